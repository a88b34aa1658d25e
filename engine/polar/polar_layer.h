// The layers of a polar chart: a series of radii at angles, drawn as a line, an area, their splines, or vectors.
#pragma once

#include "paint/arrow.h"
#include "xy/layer.h"

namespace vizire {

class PolarChart;

// A point of a layer, laid out.
struct PolarPoint {
  std::size_t item;
  double value, angle;       // on the radial and the angular axis
  double length, direction;  // of a vector: in pixels, and in degrees clockwise from twelve o'clock
  Point at;
};

class PolarLayer : public Object {
 public:
  enum class Kind { Line, Area, SplineLine, SplineArea, Vector };

  PolarLayer(PolarChart& chart, Kind kind, std::size_t index, Series data, Color color, std::string name);
  virtual ~PolarLayer() = default;

  // A colour of -1 and an empty name keep the layer's own.
  void setData(Series data, OrAuto<Color> color, std::string name);
  // The angle of each point on the angular axis; without them, the points are spread evenly round the circle.
  void setAngles(Series angles);
  // The outline of an area, and the edge of symbols and arrows.
  void setBorderColor(Color edgeColor) { edgeColor_ = edgeColor; }
  // Of a line, an area's outline, or a vector's stem.
  void setLineWidth(Length w) { lineWidth_ = w; }
  // A shape by its code, or an image file drawn within a square of the size.
  void setDataSymbol(Argument symbol, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edgeColor,
                     Length lineWidth) {
    points_.setDataSymbol(std::move(symbol), size, fillColor, edgeColor, lineWidth);
  }
  void setDataSymbol2(std::string image) { points_.setDataSymbol2(std::move(image)); }
  void setDataSymbol3(const DrawArea& image) { points_.setDataSymbol3(image); }
  void setDataSymbol4(Series polygon, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edge) {
    points_.setDataSymbol4(std::move(polygon), size, fillColor, edge);
  }
  // Symbol sizes from z values: in pixels (0), or in units of the radial axis (any other type).
  void setSymbolScale(Series zData, int scaleType);
  // The size of the hot spot about each point, in pixels.
  void setImageMapWidth(double width) { ownMap_.setWidth(width); }
  std::string getImageCoor(int dataItem, std::optional<double> offsetX, std::optional<double> offsetY) const;
  std::string getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                              std::optional<std::string> extraAttr, std::optional<double> offsetX,
                              std::optional<double> offsetY) const;
  // Labels each point: fields value, angle, label, dataSetName, dataItem, and for vectors length and direction.
  void setDataLabelFormat(std::string formatString) { points_.setDataLabelFormat(std::move(formatString)); }
  TextBox& setDataLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
    return points_.setDataLabelStyle(std::move(font), fontSize, fontcolor, fontAngle);
  }
  TextBox& addCustomDataLabel(int i, std::string label, std::string font, FontSize fontSize, Color fontcolor,
                              double fontAngle) {
    return points_.labels.addOwn(0, i, std::move(label), std::move(font), fontSize, fontcolor, fontAngle);
  }
  // Hot spots: their default link, query and attributes; "{disable}" as the link leaves the layer out.
  void setHTMLImageMap(std::string url, std::optional<std::string> queryFormat, std::optional<std::string> extraAttr) {
    ownMap_.set(std::move(url), std::move(queryFormat), std::move(extraAttr));
  }
  void setSymbolOffset(double offsetX, double offsetY) { points_.setSymbolOffset(offsetX, offsetY); }

  // For the chart.
  Kind kind() const { return kind_; }
  const Series& data() const { return points_.data; }
  bool hasAngles() const { return !angles_.empty(); }
  std::size_t itemCount() const { return points_.data.size(); }
  Color color() const { return points_.color; }
  const std::string& name() const { return points_.name; }
  // The radial values that the layer needs room for.
  Range valueRange() const;
  std::vector<PolarPoint> place() const;
  void paint(DepthStack& stack, int z) const;
  std::optional<LegendEntry> legendEntry() const;
  // The hot spots as the chart is laid out, built once for each layout, without the layer's own link.
  const SpotIndex& laidSpots() const;
  // The same spots, made one at a time for an image map.
  void eachHotSpot(const SpotVisitor& visit) const;
  // The link and attributes that the layer set for its own hot spots, in the chart's map.
  void applyOwnImageMap(HotSpot& spot) const { ownMap_.apply(spot); }

 protected:
  virtual void paintShape(Painter painter, const std::vector<PolarPoint>& points) const;
  Fields fieldsOf(const PolarPoint& point) const;
  double lineWidth(double usual) const { return lineWidth_.value_or(usual); }

  PolarChart* chart_;
  Kind kind_;
  std::size_t index_;
  DataSet points_;  // the data, colour, name, symbol and labels
  Series angles_;
  std::optional<Color> edgeColor_;
  std::optional<double> lineWidth_;

  // Of lines.
  bool closesLoop_ = true;
  std::optional<Color> gapColor_;
  std::optional<double> gapWidth_;
  double tension_ = 0;

 private:
  void paintSymbols(Painter painter, const std::vector<PolarPoint>& points) const;
  // How large a point's symbol is drawn; nothing where its z value is a gap.
  std::optional<Size> symbolSizeOf(const PolarPoint& point) const;
  void paintLabels(Painter painter, const std::vector<PolarPoint>& points) const;

  SymbolScale symbolScale_;
  OwnImageMap ownMap_;
  mutable UntilChanged<SpotIndex> spots_;
};

class PolarLineLayer : public PolarLayer {
 public:
  using PolarLayer::PolarLayer;
  // Whether the line goes on from the last point back to the first; it does unless told otherwise.
  void setCloseLoop(bool b) { closesLoop_ = b; }
  // A line of its own across each gap, in the layer's width for -1.
  void setGapColor(Color lineColor, OrAuto<double> lineWidth);
};

class PolarSplineLineLayer : public PolarLineLayer {
 public:
  using PolarLineLayer::PolarLineLayer;
  // 0 is the usual curve; towards 1 it straightens.
  void setTension(double tension) { tension_ = tension; }
};

class PolarSplineAreaLayer : public PolarLayer {
 public:
  using PolarLayer::PolarLayer;
  void setTension(double tension) { tension_ = tension; }
};

// An arrow at each point: a length on the scale of the radial axis, or in pixels times the length scale, and a
// direction in degrees clockwise from twelve o'clock.
class PolarVectorLayer : public PolarLayer {
 public:
  PolarVectorLayer(PolarChart& chart, std::size_t index, Series rData, Series aData, Series lengths, Series directions,
                   double lengthScale, Color color, std::string name);

  // A length scale of 0 measures the lengths on the radial axis.
  void setVector(Series lengths, Series directions, double lengthScale);
  // The arrows' heads, stems, alignment and margins, as `ArrowStyle` says, the same as on an XY chart.
  void setArrowHead(double width, double height) { arrow_.setHead(width, height); }
  void setArrowHead2(Series polygon) { arrow_.setHead2(polygon); }
  void setArrowStem(Series polygon) { arrow_.setStem(polygon); }
  void setArrowAlignment(Alignment alignment) { arrow_.setAlignment(alignment); }
  // The legend key's size; a width of 0 is the height.
  void setIconSize(Length height, Length width);
  void setVectorMargin(double startMargin, std::optional<double> endMargin) {
    arrow_.setMargin(startMargin, endMargin);
  }

  std::optional<Size> iconSize() const { return iconSize_; }

 protected:
  void paintShape(Painter painter, const std::vector<PolarPoint>& points) const override;

 private:
  Series lengths_, directions_;
  double lengthScale_ = 0;
  ArrowStyle arrow_;
  std::optional<Size> iconSize_;
  friend class PolarLayer;
};

}  // namespace vizire
