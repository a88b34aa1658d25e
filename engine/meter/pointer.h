// A pointer of a meter, and the outlines of its shapes.
#pragma once

#include <variant>

#include "chart/depth.h"
#include "paint/painter.h"

namespace vizire {

enum class PointerShape { Diamond, Triangular, Arrow, Arrow2, Line, Pencil, Triangular2, Line2 };

template <>
struct FromArgument<PointerShape> : Enumerated<PointerShape::Diamond, PointerShape::Line2> {};

// Outlines of x and y pairs, y from 0 at the start to 1 at the end, x across; several are parted by NewShape.
struct PointerOutline {
  std::vector<std::vector<Point>> parts;
};

template <>
struct FromArgument<PointerOutline> {
  static PointerOutline from(const Argument& argument);
};

// Where a pointer lies when nothing says otherwise, in shares of its meter's length.
struct PointerFit {
  double start, end, width;
};

// Where in the z-order the parts of a meter lie.
namespace meterDepth {
inline constexpr int body = depth::chartBack;  // rings, backgrounds and zones
inline constexpr int colorScale = depth::chartBack + 1;
inline constexpr int bars = depth::plotArea;
inline constexpr int scale = depth::gridLines;
inline constexpr int pointers = 0x6000;
inline constexpr int cap = 0x6800;
inline constexpr int glare = 0x7000;
}  // namespace meterDepth

class MeterPointer : public Object {
 public:
  MeterPointer(double position, Color fillColor, std::optional<Color> edgeColor, PointerShape pointerType)
      : value(position), fill(fillColor), edge(edgeColor), shape(pointerType) {}

  void setColor(Color fillColor, std::optional<Color> edgeColor) { fill = fillColor, edge = edgeColor; }
  void setPos(Datum position) { value = position.value; }
  void setShape(PointerShape pointerType, std::optional<double> lengthRatio, std::optional<double> widthRatio);
  void setShape2(PointerOutline pointerCoor, std::optional<double> lengthRatio, std::optional<double> widthRatio);
  void setZOrder(int order) { z = order; }
  void setShapeAndOffset(PointerShape pointerType, std::optional<double> startOffset, std::optional<double> endOffset,
                         std::optional<double> widthRatio);
  void setShapeAndOffset2(PointerOutline pointerCoor, std::optional<double> startOffset,
                          std::optional<double> endOffset, std::optional<double> widthRatio);

  // From `pivot` towards `direction`, a unit vector, on a meter `length` long; `fits` gives each shape's defaults.
  void paint(Painter painter, Point pivot, Point direction, double length,
             const std::function<PointerFit(PointerShape)>& fits) const;

  double value;  // a gap draws no pointer
  Color fill;
  std::optional<Color> edge;  // none: a darker fill
  std::variant<PointerShape, PointerOutline> shape;
  std::optional<double> start, end, width;
  int z = meterDepth::pointers;
};

}  // namespace vizire
