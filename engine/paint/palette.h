#pragma once

#include <variant>

#include "paint/paint.h"

namespace vizire {

// What a special colour stands for.
struct Brush : SpecialColor {
  struct Dashed {
    Color color;
    std::uint32_t code;
  };
  // Two colours in two places, which are known only once the chart is laid out.
  struct Zoned {
    Color below, above;
    std::function<std::pair<Rect, Rect>()> places;
  };
  // A paint that is known only once the chart is laid out.
  struct Deferred {
    Rgba representative;
    std::function<Paint()> paint;
  };
  using Definition = std::variant<Paint, Dashed, Zoned, Deferred>;

  explicit Brush(Definition defined) : definition(std::move(defined)) {}

  // Null for a colour that is not special, or no longer.
  static const Definition* of(Color color);

  // The key tells this colour from its owner's others: a number for the kind of colour, then its parameters.
  enum Kind { dashed, linear, radial, angular, pattern, zoned, scaled };
  static Color add(Root& owner, std::vector<double> key, Definition definition);

  Definition definition;
};

class Palette {
 public:
  Palette();

  // Beyond the last entry the data colours come round again.
  Color entry(int index) const;
  void set(int first, const Colors& colors);

  // With palette entries looked up.
  Color resolved(Color color) const;
  // The one plain colour that stands for it: a gradient's middle, a dash's ink.
  Rgba flat(Color color) const;
  bool isInvisible(Color color) const;
  Color brightened(Color color, double brightness) const;

 private:
  Colors entries_;
};

}  // namespace vizire
