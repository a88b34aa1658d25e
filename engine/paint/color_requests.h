// The colour requests of everything that has a theme: a chart, or a drawing surface.
#pragma once

#include "core/request_table.h"
#include "paint/color_makers.h"

namespace vizire {

// Adapts the colour makers to requests for any Owner that has a theme() and can be passed as the
// Root that keeps the brushes. The members hold no state: each takes the owner first, gathers
// loose numbers into points and sizes, and calls a maker with the owner's theme. The add function
// then ties each member to the text of its request.
template <class Owner>
struct ColorRequests {
  // The code arrives signed, and a negative one keeps its 32 bits in the cast: -1 becomes
  // 0xFFFFFFFF.
  static Color dashLineColor(Owner& owner, Color color, int patternCode) {
    return dashedColor(owner, color, static_cast<std::uint32_t>(patternCode));
  }
  // Never periodic: past either end, the colour of that end goes on.
  static Color gradientColor(Owner& owner, double startX, double startY, double endX, double endY, Color startColor,
                             Color endColor) {
    return linearGradientColor(owner, owner.theme(), {startX, startY}, {endX, endY}, startColor, endColor, false);
  }
  // Here `c` alternates positions and colours, whereas in patternColor it holds colours alone.
  static Color gradientColor2(Owner& owner, Series c, double angle, double scale1, double startX, double startY) {
    return angledGradientColor(owner, owner.theme(), c, angle, scale1, {startX, startY});
  }
  static Color patternColor(Owner& owner, Colors c, int h, std::optional<double> startX, std::optional<double> startY) {
    // The namespace must be spelled out: within this struct the bare name finds the members and
    // hides the free functions. A start that is not given counts as 0.
    return vizire::patternColor(owner, owner.theme(), c, h, {startX.value_or(0), startY.value_or(0)});
  }
  static Color patternColor2(Owner& owner, std::string filename, std::optional<double> startX,
                             std::optional<double> startY) {
    return vizire::patternColor(owner, owner.theme(), filename, {startX.value_or(0), startY.value_or(0)});
  }
  // This member is named differently from its request, which leaves the bare name
  // linearGradientColor free to find the makers outside the struct. The other three members for
  // linear and radial gradients do the same.
  static Color linearGradient(Owner& owner, double startX, double startY, double endX, double endY, Color startColor,
                              Color endColor, bool periodic) {
    return linearGradientColor(owner, owner.theme(), {startX, startY}, {endX, endY}, startColor, endColor, periodic);
  }
  static Color linearGradient2(Owner& owner, double startX, double startY, double endX, double endY, Series c,
                               bool periodic) {
    return linearGradientColor(owner, owner.theme(), {startX, startY}, {endX, endY}, c, periodic);
  }
  static Color radialGradient(Owner& owner, double cx, double cy, Length rx, Length ry, Color startColor,
                              Color endColor, bool periodic) {
    return radialGradientColor(owner, owner.theme(), {cx, cy}, {rx, ry}, startColor, endColor, periodic);
  }
  static Color radialGradient2(Owner& owner, double cx, double cy, Length rx, Length ry, Series c, bool periodic) {
    return radialGradientColor(owner, owner.theme(), {cx, cy}, {rx, ry}, c, periodic);
  }

  // Each text lists the parameters that follow the owner, in the order of the member's own. A
  // change to a member's parameters therefore needs the same change in its text.
  static void add(RequestTable::Class& requests) {
    requests.action<dashLineColor>("dashLineColor(color, patternCode)");
    requests.action<gradientColor>("gradientColor(startX, startY, endX, endY, startColor, endColor)");
    requests.action<gradientColor2>("gradientColor2(c, angle, scale1, startX, startY)");
    requests.action<patternColor>("patternColor(c, h, startX, startY)");
    requests.action<patternColor2>("patternColor2(filename, startX, startY)");
    requests.action<linearGradient>("linearGradientColor(startX, startY, endX, endY, startColor, endColor, periodic)");
    requests.action<linearGradient2>("linearGradientColor2(startX, startY, endX, endY, c, periodic)");
    requests.action<radialGradient>("radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic)");
    requests.action<radialGradient2>("radialGradientColor2(cx, cy, rx, ry, c, periodic)");
  }
};

}  // namespace vizire
