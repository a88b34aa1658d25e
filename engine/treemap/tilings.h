// Ways of cutting a rectangle into cells whose areas follow a list of values.
#pragma once

#include <span>
#include <vector>

#include "core/geometry.h"

namespace vizire::tiling {

enum class Method { Squarify = 1, Strip, BinaryBySize, BinaryByCount, SliceAndDice };

struct Options {
  Method method = Method::Squarify;
  Alignment start = Alignment::TopLeft;  // the corner that the first cell lies in
  bool swapXY = false;                   // rows become columns
  double aspectRatio = 1;                // that the cells tend to, width over height
  bool isVertical = false;               // of slice and dice: whether this level cuts across its height
};

// One cell for each value, in the same order; a value that is not above 0 gets an empty cell.
std::vector<Rect> tile(const Rect& area, std::span<const double> values, const Options& options);

}  // namespace vizire::tiling
