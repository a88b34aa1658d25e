#pragma once

#include <cstdint>

#include "paint/path.h"

namespace vizire {

struct Pen {
  double width = 1;
  std::uint32_t dashCode = 0;  // see dashLengths
  bool isRound = false;        // joins and ends; otherwise mitred and cut square
};

// The lengths of line and space, in turn, of a pattern code: one byte each, from the highest that is not zero. They
// grow with a thick line's width. Empty for a solid line.
std::vector<double> dashLengths(const Pen& pen);

// The polygons that the pen covers along the path, as far as it runs within `visible`, to be filled by winding.
void strokeOutline(const Path& path, const Pen& pen, const Rect& visible,
                   const std::function<void(std::span<const Point>)>& visit);

}  // namespace vizire
