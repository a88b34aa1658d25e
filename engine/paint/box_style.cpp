#include "paint/box_style.h"

namespace vizire {
namespace {

// Light on the top and the left, shadow on the other two; the other way round when sunken.
void paintBevel(Painter painter, const Rect& rect, Corners corners, double thickness, double strength) {
  const double width = std::min({std::abs(thickness), rect.width() / 2, rect.height() / 2});
  if (!(width > 0)) return;
  const Rect inner = rect.grown(-width);
  const Paint light = opaqueWhite.withAlpha(toChannel(150 * strength)),
              shadow = opaqueBlack.withAlpha(toChannel(100 * strength));
  const double middle = std::min(rect.width(), rect.height()) / 2;
  for (const bool isTopLeft : {true, false}) {
    const Paint& paint = isTopLeft == (thickness > 0) ? light : shadow;
    const Alignment corner = isTopLeft ? Alignment::TopLeft : Alignment::BottomRight;
    const auto half = [&](const Rect& within) {
      return Path::polygon({rect.point(Alignment::BottomLeft), rect.point(corner), rect.point(Alignment::TopRight),
                            within.point(Alignment::TopRight), within.point(corner),
                            within.point(Alignment::BottomLeft)});
    };
    if (corners.areSquare()) {
      painter.fill(half(inner), paint);
      continue;
    }
    painter.clipped(half(rect.grown(-middle)), [&](Painter clipped) {
      clipped.fill(Path::rectangle(rect, corners).append(Path::rectangle(inner, corners.grown(-width))), paint,
                   FillRule::EvenOdd);
    });
  }
}

Alignment sideOf(int code, Alignment otherwise) {
  return code >= 1 && code <= 9 && code != 5 ? static_cast<Alignment>(code) : otherwise;
}

Shades glassShades(int glare) {
  if (glare <= 1) return {{0, 1.15}, {0.4, 0.92}, {1, 1.5}};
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
    const double position = static_cast<double>(i) / steps, facing = std::asin(2 * position - 1);
    shades.push_back({position, brightnessOf(lighting, std::cos(facing - lightAngle),
                                             std::cos(std::min(std::abs(2 * facing - lightAngle) * 0.75, 2.0)))});
  }
  return shades;
}

void paintBox(Painter painter, const Rect& rect, const BoxStyle& style, std::optional<Alignment> growth) {
  if (rect.isEmpty()) return;
  using enum Alignment;
  const Effect& effect = style.effect;
  const Color edge = orMain(style.edge, style.fill);
  const bool hasEdge = !painter.palette().isInvisible(edge);
  if (effect.isNone() && !hasEdge && painter.palette().isInvisible(style.fill)) return;

  Path outline = Path::rectangle(rect, style.corners);
  const auto shadeFrom = [&](Alignment side, const Shades& shades) {
    painter.fillShaded(outline, style.fill, rect.point(side), rect.point(opposite(side)), shades);
  };
  const auto bevel = [&](double strength) {
    paintBevel(painter, rect.grown(-hasEdge), style.corners.grown(-hasEdge), effect.thickness, strength);
  };
  const bool isUpright = growth ? growth == Top || growth == Bottom : rect.height() >= rect.width();
  switch (effect.kind) {
    case Effect::Kind::Bevel: painter.fill(std::move(outline), style.fill), bevel(1); break;
    case Effect::Kind::FlatBorder: painter.fill(std::move(outline), style.fill); break;
    case Effect::Kind::Glass: shadeFrom(sideOf(effect.direction, Top), glassShades(effect.glare)), bevel(0.25); break;
    case Effect::Kind::SoftLight:
      shadeFrom(sideOf(effect.direction, Top), {{0, 2}, {0.45, 1.1}, {1, 0.88}}), bevel(0.25);
      break;
    case Effect::Kind::BarLight:
      shadeFrom(opposite(growth.value_or(Top)), {{0, effect.startBrightness}, {1, effect.endBrightness}});
      break;
    case Effect::Kind::Cylinder: {
      const Alignment along = sideOf(effect.direction, isUpright ? Top : Left);
      shadeFrom(along == Left || along == Right ? Top : Left, cylinderShades(effect.lighting));
      break;
    }
    case Effect::Kind::Phong: shadeFrom(isUpright ? Left : Top, cylinderShades(effect.lighting)); break;
  }

  const bool isFlatBorder = effect.kind == Effect::Kind::FlatBorder;
  const double width =
      std::min({isFlatBorder ? effect.thickness : style.edgeWidth, rect.width() / 2, rect.height() / 2});
  const Color border = hasEdge || !isFlatBorder ? edge : painter.palette().brightened(style.fill, 0.7);
  if ((hasEdge || isFlatBorder) && width > 0)
    painter.stroke(Path::rectangle(rect.grown(-width / 2), style.corners.grown(-width / 2)), border, std::abs(width));
}

}  // namespace vizire
