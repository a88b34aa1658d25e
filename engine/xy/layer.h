// The layers of an XY chart and their data sets: what is drawn from the data, and how data sets combine. Each kind of
// layer is a subclass: bars, lines and the like beside this file, the layers of kinds of their own in xylayers/.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>

#include "chart/hot_spots.h"
#include "chart/legend.h"
#include "chart/point_marks.h"
#include "paint/codes.h"
#include "paint/spline.h"
#include "surface/draw_area.h"

namespace vizire {

class Axis;
class ColorAxis;
class Layer;
class Mark;
class XYChart;

class DataSet : public Object {
 public:
  DataSet(const LaidOut& owner, const Theme& theme, Series values, Color dataColor, std::string text)
      : data(std::move(values)), color(dataColor), name(std::move(text)), labels(owner, theme), theme_(&theme) {}

  void setData(Series values) { data = std::move(values), firstItem = 0; }
  void setDataName(std::string text) { name = std::move(text); }
  void setDataColor(Color dataColor, std::optional<Color> edge, std::optional<Color> shadow,
                    std::optional<Color> shadowEdge);
  void setLineWidth(Length w) { lineWidth = w; }
  void setDataLabelFormat(std::string formatString) { labels.setFormat(std::move(formatString)); }
  TextBox& setDataLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
    return labels.setStyle(std::move(font), fontSize, fontcolor, fontAngle);
  }
  // A shape by its code, or an image file drawn within a square of the size.
  void setDataSymbol(Argument symbol, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edge,
                     Length width);
  // An image file, a drawing surface's picture, or a polygon, as the symbol.
  void setDataSymbol2(std::string image);
  void setDataSymbol3(const DrawArea& image);
  void setDataSymbol4(Series polygon, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edge);
  double getValue(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) >= firstItem ? valueAt(data, i - firstItem) : gap;
  }
  std::string getDataName() const { return name; }
  Color getDataColor() const { return color; }
  // Against the second y axis, or an axis that addAxis gave, whatever the layer uses.
  void setUseYAxis2(bool b) { usesYAxis2 = b, yAxis = nullptr; }
  void setUseYAxis(const Axis& axis) { yAxis = &axis, usesYAxis2.reset(); }
  // The x value of point i.
  double getPosition(int i) const;
  Axis& getUseYAxis() const;
  std::string getLegendIcon() const;
  // Symbols drawn this many pixels right and down of their points.
  void setSymbolOffset(double offsetX, double offsetY) { symbolOffset = {offsetX, offsetY}; }

  Series data;
  std::size_t firstItem = 0;  // that data[0] is the value of: the items before it are gaps
  Color color;
  std::string name;
  std::optional<Color> edgeColor;
  std::optional<double> lineWidth;
  PointSymbol symbol;
  SymbolSize symbolSize{5, 5};
  std::optional<Color> symbolFill, symbolEdge;
  PointLabels labels;  // a format and style of the data set's own, before the layer's
  int group = 0;       // the data group that it belongs to
  Layer* layer = nullptr;
  std::optional<bool> usesYAxis2;
  const Axis* yAxis = nullptr;
  Point symbolOffset;
  std::optional<Color> shadowColor, shadowEdgeColor;

 private:
  const Theme* theme_;
};

// What stands for the line of one data set of a layer, for an inter-line layer to fill against.
class DataLine : public Object {
 public:
  DataLine(const Layer& owner, std::size_t set) : layer(&owner), dataSet(set) {}
  const Layer* layer;
  std::size_t dataSet;
};

enum class DataCombine { Overlay, Stack, Depth, Side, Percentage };

template <>
struct FromArgument<Monotonicity> : Enumerated<Monotonicity::None, Monotonicity::Auto> {};

template <>
struct FromArgument<DataCombine> : Enumerated<DataCombine::Overlay, DataCombine::Percentage> {};

// A point of a layer, laid out.
struct PlacedPoint {
  std::size_t dataSet, item;
  double x, value;                         // the data
  double base, top;                        // the value range that it covers, after stacking
  Point at;                                // the pixel of its value
  double category, valuePixel, basePixel;  // along the x axis, and along the y axis to its value and its base
  bool followsGap = false;                 // whether a gap lies between it and the point before
};

// What every kind of layer has: data sets and their x values, how they combine, colours, depth, labels, legend
// entries and hot spots. Each kind is a class of its own that paints its marks and answers for their extent.
class Layer : public Object {
 public:
  DataSet& addDataSet(Series data, OrAuto<Color> color, std::string name);
  DataSet& getDataSet(int dataSetNo);
  int getDataSetCount() const { return static_cast<int>(dataSets_.size()); }
  // Dates given as dates make an automatic x axis a scale of dates.
  void setXData(Argument xData);
  // x values spread evenly from one to the other.
  void setXData2(double minValue, double maxValue) { xSpread_ = Range{minValue, maxValue}, xData_.clear(); }
  void setLineWidth(Length w) { lineWidth_ = w; }
  virtual void setBorderColor(Color color, Effect raisedEffect);
  void setDataCombineMethod(DataCombine m) { combine_ = m; }
  // Depth in pixels; in the Depth combine, each data set lies one depth and gap further back.
  void set3D(OrAuto<Depth> d, double zGap);
  void set3D2(double xDepth, double yDepth, double xGap, double yGap);
  double getDepthX() const { return depthX_; }
  double getDepthY() const { return depthY_; }
  // Data sets in drawing order, from the back.
  DataSet& getDataSetByZ(int i);
  // Data sets added from now on form a group of that name; stacked groups stand side by side.
  void addDataGroup(std::optional<std::string> name);
  // A label over the top of one group's stack at one item.
  TextBox& addCustomGroupLabel(int dataGroup, int dataItem, std::string label, std::string font, FontSize fontSize,
                               Color fontcolor, double fontAngle);
  // Stands each point where the given data set's bar of another layer stands in its category.
  void alignLayer(const Layer& layer, int dataSet);
  // Data labels of bars and areas only where the bar or area is at least this high, in pixels.
  void setMinLabelSize(double s) { minLabelSize_ = s; }
  // Legend keys of this size.
  void setIconSize(double height, OrAuto<double> width);
  // Hot spots of bars and boxes at least this many pixels across, about their middle.
  void setMinImageMapSize(double s) { minMapSize_ = s; }
  // The order of the layer's data sets in the legend, and the place of the layer among the others there.
  void setLegendOrder(int dataSetOrder, OrAuto<int> layerOrder);
  // A label of its own for one point, or for one item's total: a format with the point's fields.
  TextBox& addCustomDataLabel(int dataSetNo, int dataItem, std::string label, std::string font, FontSize fontSize,
                              Color fontcolor, double fontAngle) {
    return labels_.addOwn(dataSetNo, dataItem, std::move(label), std::move(font), fontSize, fontcolor, fontAngle);
  }
  TextBox& addCustomAggregateLabel(int dataItem, std::string label, std::string font, FontSize fontSize,
                                   Color fontcolor, double fontAngle);
  // Mark-up that shows the legend key of a data set inside a text.
  std::string getLegendIcon(int dataSetNo);
  std::string legendIconOf(const DataSet& set);
  // The axis of a data set: its own, or the layer's.
  const Axis& yAxisOf(const DataSet& set) const;
  // The value ranges that the layer needs on each y axis that its data sets use.
  std::vector<std::pair<const Axis*, Range>> yRanges() const;
  // In front of, or behind, another layer; the very front or back without one.
  void moveFront(Layer* other);
  void moveBack(Layer* other);
  int legendPlace = 0;
  void setBaseLine(double baseLine) { baseLine_ = baseLine; }
  // Draws the layer into a rectangle of its own in place of the plot area, on the same scales; with swapXY its x
  // axis runs the other way across the chart than the chart's does.
  void setSize(double x, double y, double w, double h, bool swapXY);
  const std::optional<Rect>& ownArea() const { return ownArea_; }
  const XYChart& chart() const { return *chart_; }
  // Whether the x axis stands upright for this layer.
  bool swapsXY() const;
  void setUseYAxis2(bool b) { usesYAxis2_ = b, yAxis_ = nullptr; }
  void setUseYAxis(const Axis& axis) { yAxis_ = &axis; }
  const Axis* yAxis() const { return yAxis_; }
  int getXCoor(double v) const;
  int getYCoor(double v, bool yAxis) const;
  int getYCoor2(double v, const Axis& yAxis) const;
  Color xZoneColor(double threshold, Color belowColor, Color aboveColor);
  Color yZoneColor(double threshold, Color belowColor, Color aboveColor, bool yAxis);
  Color yZoneColor2(double threshold, Color belowColor, Color aboveColor, const Axis& yAxis);
  void setLegend(int m) { legendOrder_ = m; }
  void addExtraField(Texts texts) { extraFields_.add(std::move(texts)); }
  void addExtraField2(Series numbers) { extraFields_.add(std::move(numbers)); }
  // Hot spots: their default link, query and attributes; "{disable}" as the link leaves the layer out.
  void setHTMLImageMap(std::string url, std::optional<std::string> queryFormat, std::optional<std::string> extraAttr) {
    ownMap_.set(std::move(url), std::move(queryFormat), std::move(extraAttr));
  }
  // A link and attributes of its own, where it gave them, for the chart's image map.
  void applyOwnImageMap(HotSpot& spot) const;
  std::string getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                              std::optional<std::string> extraAttr, std::optional<double> offsetX,
                              std::optional<double> offsetY) const;
  std::string getImageCoor(int dataSetNo, int dataItem, std::optional<double> offsetX,
                           std::optional<double> offsetY) const;
  std::string getImageCoor2(int dataItem, std::optional<double> offsetX, std::optional<double> offsetY) const;
  int getXPosition(int i) const;
  double getNearestXValue(double target) const;
  int getXIndexOf(double xValue, double tolerance) const;
  // The corners of bars and boxes, rounded.
  void setRoundedCorners(std::optional<double> r1, std::optional<double> r2, std::optional<double> r3,
                         std::optional<double> r4);
  void setDataLabelFormat(std::string formatString) { labels_.setFormat(std::move(formatString)); }
  TextBox& setDataLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
    return labels_.setStyle(std::move(font), fontSize, fontcolor, fontAngle);
  }
  void setAggregateLabelFormat(std::string formatString) { aggregateFormat_ = std::move(formatString); }
  TextBox& setAggregateLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle);
  // The object that stands for a data set's line, for an inter-line layer; the same one each time. It and the two
  // below are asked of the layers of lines (the first of trend layers too), and belong to what every kind's points
  // have.
  DataLine& getLine(int dataSet);
  // The size of the hot spot about each point, in pixels.
  void setImageMapWidth(double width) { ownMap_.setWidth(width); }
  // Symbol sizes from z values: in pixels, in units of the x or y axis, or as the other end point.
  void setSymbolScale(Series zDataX, int scaleTypeX, std::optional<Series> zDataY, int scaleTypeY);
  double getMinX() const;
  double getMaxX() const;
  // On the y axis, stacking included; with False, of the values as they were given.
  double getMaxY(bool yAxis) const;
  double getMinY(bool yAxis) const;

  bool usesYAxis2() const { return usesYAxis2_; }
  bool hasXData() const { return !xData_.empty() || xSpread_; }
  bool hasTimes() const { return xIsTime_; }
  bool isPercentage() const { return combine_ == DataCombine::Percentage; }
  virtual std::size_t pointCount() const;
  double xOf(std::size_t item) const;
  // Item `item` of a series, counted from where the chart's trim begins.
  double dataAt(const Series& series, std::size_t item) const;
  double dataAt(const DataSet& set, std::size_t item) const;
  template <typename Each>
  void forEachSetAt(std::size_t item, std::size_t singleItemSets, Each each) const;
  std::size_t singleItemSets() const;
  // The x and y ranges that the layer needs, stacking included.
  virtual Range xRange() const;
  // The x range that the marks reach over, where they reach beyond their points.
  virtual Range xReach() const { return xRange(); }
  virtual Range yRange() const;
  virtual Range valueRange() const;
  virtual bool startsAtZero() const { return false; }
  Color colorOf(std::size_t dataSet) const;

  // With `thinned`, each run of a data set keeps only what ColumnThinner keeps of it in each pixel column.
  std::vector<std::vector<PlacedPoint>> place(const Axis& x, const Axis& y, bool thinned = false) const;
  virtual void paint(DepthStack& stack, int scene, const Axis& x, const Axis& y, const Rect& plotArea,
                     const Theme& theme) const;
  virtual std::vector<LegendEntry> legendEntries(const Palette& palette) const;
  std::vector<std::size_t> zOrder() const;
  virtual LegendEntry entryOf(const DataSet& set, const Palette& palette) const;
  virtual void eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const;
  // The hot spots as the chart is laid out, built once for each layout, without the layer's own link.
  const SpotIndex& laidSpots() const;
  // The line that the layer draws for a data set where it is not one through the points, in pixels; for inter-line
  // layers to fill against.
  virtual std::optional<std::vector<Point>> drawnLine(std::size_t) const { return std::nullopt; }
  // The line of a data set through one run of its points, in pixels, as inter-line layers fill against it.
  virtual std::vector<Point> lineThrough(std::vector<Point> run) const { return run; }
  // The colour axis that the layer colours by, laid out and painted with the chart; none for most.
  virtual ColorAxis* colorAxis() const { return nullptr; }

  int z = 0;

 protected:
  explicit Layer(XYChart& chart);

  // A bar's or a box's hot spot: the shape itself, or one of the least size that setMinImageMapSize asks about its
  // middle, on whole pixels.
  Rect pointableRect(const Rect& shape) const {
    const Point middle = shape.center();
    const double w = std::max(shape.width(), minMapSize_), h = std::max(shape.height(), minMapSize_);
    return {std::round(middle.x - w / 2), std::round(middle.y - h / 2), std::round(middle.x - w / 2) + std::round(w),
            std::round(middle.y - h / 2) + std::round(h)};
  }

  // How far beyond the plot area the marks may reach: half a pixel, for the width of a line along its edge.
  virtual double clipMargin() const { return 0.5; }
  // Whether the first data set is drawn in front of the others: in the Depth combine, each lies behind the one before.
  virtual bool isFirstInFront() const { return combine_ == DataCombine::Depth; }
  // The right side and the top of a box set back in depth by `shift`.
  static void paintDepthFaces(Painter painter, const Rect& box, Point shift, Color side, Color top, Color edge);
  // The band that a line sweeps when it is set back in depth by `shift`: a quadrilateral for each segment, all turned
  // the same way so that one fill covers where they overlap, and gaps left out.
  static Path ribbonOf(std::span<const Point> line, Point shift);
  // Whether the layer is drawn in depth, and the shift to its back.
  bool hasDepth() const { return depthX_ > 0 || depthY_ > 0; }
  Point depthShift() const { return {depthX_, -depthY_}; }
  // The marks of the kind, inside the plot area's clip: symbols and labels are painted over them.
  virtual void paintMarks(Painter, const Axis&, const Axis&, const std::vector<std::vector<PlacedPoint>>&) const {}
  // Whether a series has so many more points than there are columns of pixels that the points of each column look
  // the same as the few that ColumnThinner keeps.
  bool isDense() const;
  // Whether the layer draws only what ColumnThinner keeps of its points, where they carry no marks.
  virtual bool thinsPoints() const { return false; }
  bool stacks() const { return combine_ == DataCombine::Stack || combine_ == DataCombine::Percentage; }
  // Whether the label of a stacked point stands in the middle of its segment.
  virtual bool labelsWithinSegments() const { return false; }
  // The width of the line that a data set's legend key shows; 0 for a box of its colour.
  virtual double keyLineWidth(const DataSet&) const { return 0; }
  // Whether a data set's symbol stands alone in its legend key, without the line or box of its colour.
  virtual bool keysSymbolAlone(const DataSet&) const { return false; }
  // Where a point's symbol is drawn and how large, from the z values if the layer has them; nothing where its z
  // value is a gap.
  std::optional<std::pair<Point, Size>> symbolPlace(const DataSet& set, const PlacedPoint& point, const Axis& x,
                                                    const Axis& y) const;
  void paintSymbols(Painter painter, const Axis& x, const Axis& y,
                    const std::vector<std::vector<PlacedPoint>>& points) const;
  void paintLabels(Painter painter, const Axis& x, const Axis& y,
                   const std::vector<std::vector<PlacedPoint>>& points) const;
  virtual Fields fieldsOf(const Axis& x, const PlacedPoint& point) const;
  // What the link of a point's hot spot asks for where the client gives no query format.
  static constexpr std::string_view pointQuery =
      "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
  // The width that the bars or boxes of one point take of its category, less the gap between categories.
  double barWidth(const Axis& x) const;
  // Where a data set's point stands across its category, from the middle: beside the others, for bars.
  virtual double sideOffset(const Axis&, std::size_t) const { return 0; }
  // How far across its category this layer's points move to stand on the bar of the layer it is aligned with.
  double alignedOffset(const Axis& x) const;
  // The width of the bar this layer stands over when it is aligned with a layer of bars.
  std::optional<double> alignedWidth(const Axis& x) const;
  // The width of one of its bars, for a layer of bars.
  virtual std::optional<double> oneBarWidth(const Axis&) const { return std::nullopt; }

  XYChart* chart_;
  std::optional<Rect> ownArea_;
  bool swapsOwnXY_ = false;
  std::deque<DataSet> dataSets_;
  Series xData_;
  std::optional<Range> xSpread_;
  bool xIsTime_ = false;
  std::optional<double> lineWidth_;
  std::optional<Color> borderColor_;
  Effect effect_;
  DataCombine combine_ = DataCombine::Overlay;
  double depthX_ = 0, depthY_ = 0, gapX_ = 0, gapY_ = 0, baseLine_ = 0;
  using CustomLabel = PointLabels::Own;
  CustomLabel& customLabel(std::map<std::pair<int, int>, CustomLabel>& labels, std::pair<int, int> key,
                           std::string label, std::string font, FontSize fontSize, Color fontcolor, double fontAngle);
  std::map<std::pair<int, int>, CustomLabel> customTotals_;  // by -1 and item
  std::map<std::pair<int, int>, CustomLabel> groupLabels_;   // by group and item
  std::vector<std::string> groupNames_{""};
  std::optional<std::pair<const Layer*, std::size_t>> alignTo_;
  double minLabelSize_ = 0, minMapSize_ = 0;
  std::optional<Size> iconSize_;
  bool usesYAxis2_ = false;
  const Axis* yAxis_ = nullptr;
  int legendOrder_ = 0;
  double barGap_ = 0.2;  // between the bars or boxes of neighbouring points, as a share of the room of one
  std::optional<double> barWidth_;
  Corners barCorners_;
  ExtraFields extraFields_;
  OwnImageMap ownMap_;
  mutable UntilChanged<SpotIndex> spots_;
  PointLabels labels_;
  std::optional<std::string> aggregateFormat_;
  TextBox aggregateStyle_;
  std::map<std::size_t, DataLine> lines_;
  SymbolScale symbolScale_;
  friend class XYChart;
};

}  // namespace vizire
