/*
 * Makes the outlines of symbols and paints them. symbolPath picks a builder by kind; the builders
 * lay corners out in units of the radius and scale x and y separately, so unequal sizes stretch
 * the shape. paintSymbol fills and edges that outline, with gradients for the spheres, and
 * symbolPicture wraps the result into a picture of its own.
 */
#include "paint/symbol.h"

namespace vizire {
namespace {

Path regular(Point center, Size radii, int corners, double turn) {
  std::vector<Point> points;
  for (int i = 0; i < corners; ++i) {
    const Point way = heading(turn + 360.0 * i / corners);
    points.push_back({center.x + way.x * radii.width, center.y + way.y * radii.height});
  }
  return Path::polygon(points);
}

Path star(Point center, Size radii, int points) {
  std::vector<Point> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners take turns, so 5 points make 10 corners, 36 degrees apart, with each
    // inner one at 0.45 of the radius.
    const double share = i % 2 ? 0.45 : 1;
    const Point way = heading(180.0 * i / points);
    corners.push_back({center.x + way.x * radii.width * share, center.y + way.y * radii.height * share});
  }
  return Path::polygon(corners);
}

Path cross(Point center, Size radii, double armWidth, bool isDiagonal) {
  const double w = std::max(armWidth, 0.05);
  std::vector<Point> outline;
  // Twelve corners of a plus sign, from the top arm clockwise, in units of the radius.
  const Point corners[] = {{-w, -1}, {w, -1}, {w, -w}, {1, -w}, {1, w},   {w, w},
                           {w, 1},   {-w, 1}, {-w, w}, {-1, w}, {-1, -w}, {-w, -w}};
  for (const Point& corner : corners) {
    // An eighth of a turn, done before the scaling. With w at 0.2 the corner (0.2, -1) goes to
    // (0.85, -0.57), so at this width the diagonal cross does not reach the sides of its box.
    const Point turned = isDiagonal ? Point{(corner.x - corner.y) * 0.7071, (corner.x + corner.y) * 0.7071} : corner;
    outline.push_back({center.x + turned.x * radii.width, center.y + turned.y * radii.height});
  }
  return Path::polygon(outline);
}

Path arrow(Point center, Size radii, const ShapeCode& shape) {
  // Pointing up, then turned: the head over the stem, the whole as long as the symbol.
  const double length = 2, width = std::min(2 * shape.widthRatio, 4.0), stem = width * shape.stemWidthRatio;
  const double stemLength = length * shape.stemLengthRatio;
  const Point corners[] = {
      {0, -1},        {width / 2, -1 + (length - stemLength)}, {stem / 2, -1 + (length - stemLength)},  {stem / 2, 1},
      {-stem / 2, 1}, {-stem / 2, -1 + (length - stemLength)}, {-width / 2, -1 + (length - stemLength)}};
  std::vector<Point> outline;
  for (const Point& corner : corners) {
    const Point way = turned(corner, -shape.angle);
    outline.push_back({center.x + way.x * radii.width, center.y + way.y * radii.height});
  }
  return Path::polygon(outline);
}

}  // namespace

Path symbolPath(const ShapeCode& shape, Point center, Size size) {
  const Size radii{size.width / 2, size.height / 2};
  switch (shape.kind) {
    case ShapeCode::None: return {};
    case ShapeCode::Square: return Path::rectangle(Rect::at(center, size, Alignment::Center));
    case ShapeCode::Diamond: return regular(center, radii, 4, 0);
    case ShapeCode::Triangle: return regular(center, radii, 3, 0);
    case ShapeCode::RightTriangle: return regular(center, radii, 3, 90);
    case ShapeCode::LeftTriangle: return regular(center, radii, 3, 270);
    case ShapeCode::InvertedTriangle: return regular(center, radii, 3, 180);
    case ShapeCode::Cross: return cross(center, radii, shape.armWidth, false);
    case ShapeCode::Cross2: return cross(center, radii, shape.armWidth, true);
    case ShapeCode::Polygon: return regular(center, radii, shape.sides, 0);
    // Half the angle between corners: six sides are turned by 30 degrees, which brings the middle
    // of a side to where Polygon has a corner.
    case ShapeCode::Polygon2: return regular(center, radii, shape.sides, 180.0 / shape.sides);
    case ShapeCode::Star: return star(center, radii, shape.sides);
    case ShapeCode::Arrow: return arrow(center, radii, shape);
    // The spheres come here too; paintSymbol gives them their look.
    default: return Path::ellipse(center, radii);
  }
}

void paintSymbol(Painter painter, const ShapeCode& shape, Point center, Size size, Color fill, Color edge,
                 double edgeWidth) {
  const Path outline = symbolPath(shape, center, size);
  if (outline.isEmpty()) return;
  const bool isSphere = shape.kind == ShapeCode::GlassSphere || shape.kind == ShapeCode::GlassSphere2 ||
                        shape.kind == ShapeCode::SolidSphere;
  if (!isSphere) return painter.shape(outline, fill, edge, edgeWidth);
  // Lit from the top left: a highlight, the colour, and a darker rim.
  const Rgba base = painter.palette().flat(fill);
  const Size radii{size.width / 2, size.height / 2};
  const GradientStops stops = shape.kind == ShapeCode::SolidSphere
                                  ? GradientStops{{0, brightened(base, 1.6)}, {1, brightened(base, 0.55)}}
                                  : GradientStops{{0, brightened(base, 3)}, {0.45, base}, {1, brightened(base, 0.6)}};
  // The light sits 0.35 of a radius up and left, so the far rim is about 1.49 radii away, just
  // past the gradient's 1.4, and gets the last stop.
  const Point light = center + Point{-radii.width * 0.35, -radii.height * 0.35};
  painter.fill(outline, Gradient::radial(light, {radii.width * 1.4, radii.height * 1.4}, stops));
  if (shape.kind == ShapeCode::GlassSphere2) {
    // A pale glint from 0.8 to 0.1 of a radius above the centre. It must follow the gradient fill,
    // which would cover it.
    painter.fill(Path::ellipse(center + Point{0, -radii.height * 0.45}, {radii.width * 0.55, radii.height * 0.35}),
                 Paint(opaqueWhite.withAlpha(110)));
  }
  painter.stroke(outline, edge, edgeWidth);
}

Picture symbolPicture(const ShapeCode& shape, Size size, Color fill, Color edge, const Theme& theme) {
  // The extra 2 leave space for the edge. A size of 7 gives room 9 and centre 4, so the outline
  // runs from 0.5 to 7.5 and a one-pixel edge fills columns 0 and 7.
  const Size room{std::ceil(size.width) + 2, std::ceil(size.height) + 2};
  // Centred on a pixel's corner, as symbols are at their points, so that an odd size has its edges on whole pixels.
  return makePicture(room, theme, [&](Painter painter) {
    paintSymbol(painter, shape, {std::floor(room.width / 2), std::floor(room.height / 2)}, size, fill, edge);
  });
}

}  // namespace vizire
