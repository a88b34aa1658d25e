/*
 * Stores how a pointer looks and turns it into a painted path. Shapes, built in or the client's
 * own, are outlines in a unit space, with y running from start to end and x across. The setters
 * keep only what the client gave; paint fills the blanks from the meter's `fits`, scales by the
 * meter's length and turns the outline towards the pointer's direction.
 */
#include "meter/pointer.h"

namespace vizire {
namespace {

// The client's constant that parts one outline from the next.
constexpr double newShape = static_cast<std::int32_t>(0xB0000001);

// Each shape from its start (y = 0) to its end (y = 1), half a width to either side.
std::vector<Point> outlineOf(PointerShape shape) {
  switch (shape) {
    case PointerShape::Diamond: return {{0, 0}, {0.5, 0.22}, {0, 1}, {-0.5, 0.22}};
    case PointerShape::Triangular: return {{-0.5, 0}, {0.5, 0}, {0, 1}};
    case PointerShape::Arrow:
      return {{-0.16, 0}, {0.16, 0}, {0.16, 0.72}, {0.5, 0.72}, {0, 1}, {-0.5, 0.72}, {-0.16, 0.72}};
    case PointerShape::Arrow2:
      return {{-0.14, 0}, {0.14, 0}, {0.14, 0.74}, {0.5, 0.64}, {0, 1}, {-0.5, 0.64}, {-0.14, 0.74}};
    // Both have the same rectangle; only what `fits` returns for each can set them apart.
    case PointerShape::Line:
    case PointerShape::Line2: return {{-0.5, 0}, {0.5, 0}, {0.5, 1}, {-0.5, 1}};
    case PointerShape::Pencil: return {{-0.5, 0}, {0.5, 0}, {0.5, 0.8}, {0, 1}, {-0.5, 0.8}};
    case PointerShape::Triangular2: return {{-0.25, 0}, {0.25, 0}, {0.5, 0.16}, {0, 1}, {-0.5, 0.16}};
  }
  return {};
}

}  // namespace

PointerOutline FromArgument<PointerOutline>::from(const Argument& argument) {
  PointerOutline outline;
  outline.parts.emplace_back();
  const std::size_t count = argument.size();
  for (std::size_t i = 0; i < count;) {
    if (argument[i].number() == newShape) {
      // A separator at the front, or two in a row, adds no empty outline.
      if (!outline.parts.back().empty()) outline.parts.emplace_back();
      ++i;
      continue;
    }
    // The bound is tested first, so the item after x is read only if there is one.
    if (i + 1 >= count || argument[i + 1].number() == newShape) argument.reject("has an x without its y");
    outline.parts.back().push_back({argument[i].number(), argument[i + 1].number()});
    i += 2;
  }
  // Parts that enclose no area are dropped quietly: a triangle, a separator and two points leave
  // just the triangle. The argument is rejected only when no part is left.
  std::erase_if(outline.parts, [](const std::vector<Point>& part) { return part.size() < 3; });
  if (outline.parts.empty()) argument.reject("has fewer than three points");
  return outline;
}

void MeterPointer::setShape(PointerShape pointerType, std::optional<double> lengthRatio,
                            std::optional<double> widthRatio) {
  // Every shape setter replaces all four fields, so a start offset from an earlier
  // setShapeAndOffset does not linger, and an omitted ratio returns to the meter's default.
  shape = pointerType, start.reset(), end = lengthRatio, width = widthRatio;
}

void MeterPointer::setShape2(PointerOutline pointerCoor, std::optional<double> lengthRatio,
                             std::optional<double> widthRatio) {
  shape = std::move(pointerCoor), start.reset(), end = lengthRatio, width = widthRatio;
}

void MeterPointer::setShapeAndOffset(PointerShape pointerType, std::optional<double> startOffset,
                                     std::optional<double> endOffset, std::optional<double> widthRatio) {
  shape = pointerType, start = startOffset, end = endOffset, width = widthRatio;
}

void MeterPointer::setShapeAndOffset2(PointerOutline pointerCoor, std::optional<double> startOffset,
                                      std::optional<double> endOffset, std::optional<double> widthRatio) {
  shape = std::move(pointerCoor), start = startOffset, end = endOffset, width = widthRatio;
}

void MeterPointer::paint(Painter painter, Point pivot, Point direction, double length,
                         const std::function<PointerFit(PointerShape)>& fits) const {
  if (isGap(value) || painter.palette().isInvisible(fill)) return;
  // Null when the client gave an outline of its own.
  const auto* code = std::get_if<PointerShape>(&shape);
  // An outline of the client's own is as wide as its coordinates say, in the meter's lengths.
  const PointerFit fit = code ? fits(*code) : PointerFit{0, fits(PointerShape::Diamond).end, 1};
  // Offsets are shares of the length: on a meter of 200 pixels, 0.1 and 0.9 run from 20 to 180,
  // and a point with y = 0.5 lies 100 pixels from the pivot.
  const double from = start.value_or(fit.start) * length, to = end.value_or(fit.end) * length;
  // Thinner than a pixel, a line flickers in and out of sight.
  const double across = std::max(std::abs(width.value_or(fit.width) * length), 1.5);
  // The direction turned by a right angle, also a unit vector, so an x of 0.5 with a width of 10
  // lies 5 pixels to the side.
  const Point normal{-direction.y, direction.x};
  Path path;
  const auto place = [&](const std::vector<Point>& part) {
    std::vector<Point> points;
    for (const Point& point : part)
      points.push_back(pivot + direction * std::lerp(from, to, point.y) + normal * (point.x * across));
    // All parts gather in one path, which is filled and stroked once.
    path.append(Path::polygon(points));
  };
  if (code) {
    place(outlineOf(*code));
  } else {
    for (const std::vector<Point>& part : std::get<PointerOutline>(shape).parts) place(part);
  }
  const Color edgeColor = edge.value_or(painter.palette().brightened(fill, 0.6));
  painter.fill(path, fill);
  painter.stroke(path, orMain(edgeColor, fill), 1);
}

}  // namespace vizire
