#pragma once

#include "paint/painter.h"

namespace vizire {

struct BoxStyle {
  Color fill = colors::transparent;
  Color edge = colors::transparent;  // inside the box
  Effect effect;
  Corners corners;
  double edgeWidth = 1;  // in pixels; a flat border's thickness takes its place
};

// For a bar, `growth` is the side at its end, which lighting effects follow.
void paintBox(Painter painter, const Rect& rect, const BoxStyle& style, std::optional<Alignment> growth = {});

// Any other outline, filled and lit as the effect says, with a rim that follows the outline, and its edge over it.
void paintRaised(Painter painter, const Path& outline, Color fill, Color edge, const Effect& effect,
                 double edgeWidth = 1);

// The brightness of a surface, from the cosines of its angles to the light and to the highlight.
double brightnessOf(const Lighting& lighting, double towardsLight, double towardsHighlight);

// Across a cylinder that is lit from the front, and a little from the side where the shades begin.
Shades cylinderShades(const Lighting& lighting = {});

}  // namespace vizire
