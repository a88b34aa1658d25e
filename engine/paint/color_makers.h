// Colours that are made on request: dashes, gradients and patterns. Each belongs to `owner`, and lasts as long as it.
#pragma once

#include "paint/theme.h"

namespace vizire {

Color dashedColor(Root& owner, Color color, std::uint32_t patternCode);

// The stops of a list that alternates positions from 0 to 256 and colours.
GradientStops gradientStopsOf(const Theme& theme, const Series& list);

// Gradients between two colours, or along a list that alternates positions from 0 to 256 and colours.
Color linearGradientColor(Root& owner, const Theme& theme, Point start, Point end, Color startColor, Color endColor,
                          bool periodic);
Color linearGradientColor(Root& owner, const Theme& theme, Point start, Point end, const Series& stops, bool periodic);
Color radialGradientColor(Root& owner, const Theme& theme, Point center, Size radii, Color startColor, Color endColor,
                          bool periodic);
Color radialGradientColor(Root& owner, const Theme& theme, Point center, Size radii, const Series& stops,
                          bool periodic);
// Along a list of stops, from `start` towards the angle, clockwise from twelve o'clock, over `scale` times 256
// pixels.
Color angledGradientColor(Root& owner, const Theme& theme, const Series& stops, double angle, double scale,
                          Point start);

// The colours, row by row, of a tile `height` pixels high, repeated from `origin`.
Color patternColor(Root& owner, const Theme& theme, const Colors& colors, int height, Point origin);
// An image file, or a resource, repeated from `origin`.
Color patternColor(Root& owner, const Theme& theme, const std::string& image, Point origin);

}  // namespace vizire
