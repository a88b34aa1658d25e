// A mark line across the plot area at a value of an axis, with its label.
#pragma once

#include "chart/depth.h"
#include "chart/elements.h"

namespace vizire {

class Axis;

class Mark : public TextBox {
 public:
  // Where a mark lies that is drawn over the layers; by default it lies with the grid, under them.
  static constexpr int overLayers = depth::gridLines + 0x1000;

  Mark(const LaidOut& owner, const Theme& theme, double markValue, Color markColor);

  void setValue(double markValue) { value = markValue; }
  void setMarkColor(Color lineColor, Color textColor, std::optional<Color> tickColor);
  void setLineWidth(Length w) { lineWidth = w; }
  void setDrawOnTop(bool b) { z = b ? overLayers : depth::gridLines; }

  // The line across the plot area at the mark's z-order, and the label beside it at labelDepth.
  void paint(Painter painter, const Axis& onAxis, const Rect& plotArea) const;
  // Places the label where it will be drawn, so that questions about its geometry have answers before drawing.
  void place(const Axis& onAxis, const Rect& plotArea) const;
  // A mark that lies with the grid keeps its label over the layers, so that no zone or bar covers the text; one that
  // the client put elsewhere keeps its label there too.
  int labelDepth() const { return z == depth::gridLines ? overLayers : z; }

  double value;
  const Axis* axis = nullptr;  // the axis that the mark belongs to
  Color lineColor, tickColor;
  double lineWidth = 1;

 private:
  Rect labelPlace(const Axis& onAxis, const Rect& plotArea) const;
  bool isWithin(const Axis& onAxis, const Rect& plotArea) const;
};

}  // namespace vizire
