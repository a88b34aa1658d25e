/*
 * Paints filled shapes with lighting effects, for boxes in paintBox and for any other outline in
 * paintRaised. Both go the same way: fillWithEffect fills the shape, shaded or plain, and returns
 * the strength of the bevel, then the rim is laid over the fill, and the border comes last so that
 * it stays on top. The shades are lists of positions from 0 to 1 with a brightness for each. No
 * state is kept between calls.
 */
#include "paint/box_style.h"

namespace vizire {
namespace {

// Light on the top and the left, shadow on the other two; the other way round when sunken.
void paintBevel(Painter painter, const Rect& rect, Corners corners, double thickness, double strength) {
  // Half the shorter side is the limit, as a wider bevel would turn the inner rectangle inside
  // out. The sign of the thickness matters only for which half gets the light.
  const double width = std::min({std::abs(thickness), rect.width() / 2, rect.height() / 2});
  if (!(width > 0)) return;
  const Rect inner = rect.grown(-width);
  const Paint light = opaqueWhite.withAlpha(toChannel(150 * strength)),
              shadow = opaqueBlack.withAlpha(toChannel(100 * strength));
  const double middle = std::min(rect.width(), rect.height()) / 2;
  for (const bool isTopLeft : {true, false}) {
    const Paint& paint = isTopLeft == (thickness > 0) ? light : shadow;
    const Alignment corner = isTopLeft ? Alignment::TopLeft : Alignment::BottomRight;
    // An L-shaped band along two sides: out along the rectangle by way of its corner, and back
    // along the inner one. The two bands meet on diagonals at the bottom left and the top right.
    const auto half = [&](const Rect& within) {
      return Path::polygon({rect.point(Alignment::BottomLeft), rect.point(corner), rect.point(Alignment::TopRight),
                            within.point(Alignment::TopRight), within.point(corner),
                            within.point(Alignment::BottomLeft)});
    };
    if (corners.areSquare()) {
      painter.fill(half(inner), paint);
      continue;
    }
    // Rounded corners need a true ring, so the ring is filled by the even-odd rule and clipped to
    // one half at a time. The clip reaches in to the middle, so it cuts the ring only at the two
    // diagonals.
    painter.clipped(half(rect.grown(-middle)), [&](Painter clipped) {
      clipped.fill(Path::rectangle(rect, corners).append(Path::rectangle(inner, corners.grown(-width))), paint,
                   FillRule::EvenOdd);
    });
  }
}

// A direction unpacked from its four bits can be 0 to 15, so codes that are not accepted here must
// have a fallback before the cast.
Alignment sideOf(int code, Alignment otherwise) {
  return code >= 1 && code <= 9 && code != 5 ? static_cast<Alignment>(code) : otherwise;
}

Shades glassShades(int glare) {
  if (glare <= 1) return {{0, 1.15}, {0.4, 0.92}, {1, 1.5}};
  // Two stops at the same position make a hard edge: with glare 2 the brightness drops from 1.35
  // to 0.92 at 0.3 of the way.
  const double edge = glare == 2 ? 0.3 : 0.48;
  return {{0, 3.5}, {edge, 1.35}, {edge, 0.92}, {1, 1.35}};
}

}  // namespace

double brightnessOf(const Lighting& lighting, double towardsLight, double towardsHighlight) {
  const double matt = lighting.ambient + lighting.diffuse * std::max(towardsLight, 0.0);
  const double gloss = lighting.specular * std::pow(std::max(towardsHighlight, 0.0), std::max(lighting.shininess, 1.0));
  return matt / std::max(1 - 0.7 * gloss, 0.1);
}

Shades cylinderShades(const Lighting& lighting) {
  constexpr int steps = 16;
  constexpr double lightAngle = -0.5;
  Shades shades;
  for (int i = 0; i <= steps; ++i) {
    // Even steps across the width are not even steps in angle: the arcsine turns position 0, 0.5
    // and 1 into -90, 0 and 90 degrees. The highlight peaks where facing is -0.25, about 0.38 of
    // the way across.
    const double position = static_cast<double>(i) / steps, facing = std::asin(2 * position - 1);
    shades.push_back({position, brightnessOf(lighting, std::cos(facing - lightAngle),
                                             std::cos(std::min(std::abs(2 * facing - lightAngle) * 0.75, 2.0)))});
  }
  return shades;
}

namespace {

// Fills the outline as the effect shades it, and says how strong a bevel goes round it; the bounds are where the
// shades run across.
double fillWithEffect(Painter painter, Path outline, const Rect& bounds, Color fill, const Effect& effect,
                      std::optional<Alignment> growth) {
  using enum Alignment;
  const auto shadeFrom = [&](Alignment side, const Shades& shades) {
    painter.fillShaded(outline, fill, bounds.point(side), bounds.point(opposite(side)), shades);
  };
  // Without a growth side the longer side decides, and a square counts as upright.
  const bool isUpright = growth ? growth == Top || growth == Bottom : bounds.height() >= bounds.width();
  switch (effect.kind) {
    // The result scales the opacity of the bevel: at 1 the light side has alpha 150, at 0.25 a
    // quarter of that, and at 0 there is no bevel.
    case Effect::Kind::Bevel: painter.fill(std::move(outline), fill); return 1;
    case Effect::Kind::FlatBorder: painter.fill(std::move(outline), fill); return 0;
    case Effect::Kind::Glass: shadeFrom(sideOf(effect.direction, Top), glassShades(effect.glare)); return 0.25;
    case Effect::Kind::SoftLight:
      shadeFrom(sideOf(effect.direction, Top), {{0, 2}, {0.45, 1.1}, {1, 0.88}});
      return 0.25;
    case Effect::Kind::BarLight:
      // The shades begin at the foot of the bar, opposite its growth, so startBrightness belongs
      // to the foot and endBrightness to the end.
      shadeFrom(opposite(growth.value_or(Top)), {{0, effect.startBrightness}, {1, effect.endBrightness}});
      return 0;
    case Effect::Kind::Cylinder: {
      const Alignment along = sideOf(effect.direction, isUpright ? Top : Left);
      // The shades run across the cylinder, so one that lies along left and right is shaded from
      // the top.
      shadeFrom(along == Left || along == Right ? Top : Left, cylinderShades(effect.lighting));
      return 0;
    }
    case Effect::Kind::Phong: shadeFrom(isUpright ? Left : Top, cylinderShades(effect.lighting)); return 0;
  }
  return 0;
}

}  // namespace

void paintBox(Painter painter, const Rect& rect, const BoxStyle& style, std::optional<Alignment> growth) {
  if (rect.isEmpty()) return;
  const Effect& effect = style.effect;
  const Color edge = orMain(style.edge, style.fill);
  const bool hasEdge = !painter.palette().isInvisible(edge);
  if (effect.isNone() && !hasEdge && painter.palette().isInvisible(style.fill)) return;

  const double bevel = fillWithEffect(painter, Path::rectangle(rect, style.corners), rect, style.fill, effect, growth);
  // hasEdge counts as 0 or 1 here, so with an edge the bevel begins one pixel further in.
  if (bevel > 0) paintBevel(painter, rect.grown(-hasEdge), style.corners.grown(-hasEdge), effect.thickness, bevel);

  const bool isFlatBorder = effect.kind == Effect::Kind::FlatBorder;
  const double width =
      std::min({isFlatBorder ? effect.thickness : style.edgeWidth, rect.width() / 2, rect.height() / 2});
  const Color border = hasEdge || !isFlatBorder ? edge : painter.palette().brightened(style.fill, 0.7);
  // A stroke lies half on either side of its path, so the path moves in by half the width: a
  // border of 4 runs 2 inside and covers 0 to 4.
  if ((hasEdge || isFlatBorder) && width > 0)
    painter.stroke(Path::rectangle(rect.grown(-width / 2), style.corners.grown(-width / 2)), border, std::abs(width));
}

void paintRaised(Painter painter, const Path& outline, Color fill, Color edge, const Effect& effect, double edgeWidth) {
  const Rect bounds = outline.bounds();
  if (bounds.isEmpty()) return;
  const double bevel = fillWithEffect(painter, outline, bounds, fill, effect, {});
  // The rim of a shape of any outline: light where the outline faces up or left, shadow where it faces down or
  // right, each as wide as the shape reaches beyond a copy of itself moved that far the other way.
  const double thickness = effect.kind == Effect::Kind::FlatBorder ? 0 : effect.thickness;
  if (bevel > 0 && thickness != 0) {
    // The frame must enclose the moved copies, so that the even-odd fill covers what lies outside
    // the copy. Clipped to the outline, that leaves just the rim. A negative thickness moves the
    // copies the other way, which swaps light and shadow.
    const Path around = Path::rectangle(bounds.grown(std::abs(thickness) + 1));
    const Point by{thickness, thickness};
    const Paint light = opaqueWhite.withAlpha(toChannel(150 * bevel)),
                shadow = opaqueBlack.withAlpha(toChannel(100 * bevel));
    painter.clipped(outline, [&](Painter inside) {
      inside.fill(Path(around).append(outline.moved(by)), light, FillRule::EvenOdd);
      inside.fill(Path(around).append(outline.moved(by * -1)), shadow, FillRule::EvenOdd);
    });
  }
  if (effect.kind == Effect::Kind::FlatBorder && effect.thickness > 0) {
    const Color border = painter.palette().isInvisible(edge) ? painter.palette().brightened(fill, 0.7) : edge;
    // The clip cuts off the outer half of the stroke, so it is drawn at double width: a thickness
    // of 3 is stroked 6 wide.
    painter.clipped(outline, [&](Painter inside) { inside.stroke(outline, border, 2.0 * effect.thickness); });
  } else if (!painter.palette().isInvisible(edge) && edgeWidth > 0) {
    painter.stroke(outline, edge, edgeWidth);
  }
}

}  // namespace vizire
