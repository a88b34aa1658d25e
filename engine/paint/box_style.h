#pragma once

#include "paint/painter.h"

namespace vizire {

struct BoxStyle {
  Color fill = colors::transparent;
  Color edge = colors::transparent;  // one pixel, inside the box
  Effect effect;
  Corners corners;
};

// For a bar, `growth` is the side at its end, which lighting effects follow.
void paintBox(Painter painter, const Rect& rect, const BoxStyle& style, std::optional<Alignment> growth = {});

// The brightness of a surface, from the cosines of its angles to the light and to the highlight.
double brightnessOf(const Lighting& lighting, double towardsLight, double towardsHighlight);

// Across a cylinder that is lit from the front, and a little from the side where the shades begin.
Shades cylinderShades(const Lighting& lighting = {});

}  // namespace vizire
