// An axis of an XY chart: its scale (automatic, linear, logarithmic, by dates or by labels), its ticks and labels, its
// title, and where it stands.
#pragma once

#include <deque>

#include "chart/elements.h"
#include "chart/table.h"
#include "core/geometry.h"
#include "scale/date_ticks.h"
#include "scale/label_filter.h"
#include "scale/mapping.h"
#include "xy/mark.h"

namespace vizire {

class Axis : public Object {
 public:
  enum class Kind { Automatic, Linear, Logarithmic, Date, Labels };

  Axis(const LaidOut& owner, const Theme& theme, Alignment side);

  TextBox& setLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle);
  // After setFormatCondition, the format holds only for the labels that meet the condition.
  void setLabelFormat(std::string formatString);
  // The condition of the next label format: "<", "<=", ">", ">=", "=" or "!=" the operand, or "align" for a whole
  // multiple of it.
  void setFormatCondition(std::string condition, double operand);
  void setLabelGap(Length d) { labelGap_ = d; }
  TextBox& setTitle(std::string text, std::string font, FontSize fontSize, Color fontcolor);
  // Where along the axis the title stands: the alignment's left or top end, its middle, or its right or bottom end.
  void setTitlePos(Alignment alignment, Length titleGap);
  void setColors(Color axisColor, Color labelColor, std::optional<Color> titleColor, std::optional<Color> tickColor);
  void setTickLength(double majorTickLen);
  void setTickLength2(double majorTickLen, double minorTickLen);
  void setTickWidth(Length majorTickWidth, OrAuto<Length> minorTickWidth);
  void setTickColor(Color majorTickColor, std::optional<Color> minorTickColor);
  void setWidth(Length width) { width_ = width; }
  void setMargin(double topMargin, std::optional<double> bottomMargin);
  void setIndent(bool indent) { indent_ = indent; }
  void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity);
  void setRounding(bool roundMin, bool roundMax) { roundMin_ = roundMin, roundMax_ = roundMax; }
  void setTickDensity(Length majorTickSpacing, OrAuto<Length> minorTickSpacing);
  void setReverse(bool b) { isReversed_ = b; }
  TextBox& setLabels(Texts labels);
  TextBox& setLabels2(Series labels, std::optional<std::string> formatString);
  void setLinearScale(std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                      double minorTickInc);
  void setLinearScale3(std::optional<std::string> formatString);
  void setLogScale(std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                   double minorTickInc);
  void setLogScale3(std::string formatString);
  void setDateScale(std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                    double minorTickInc);
  void setDateScale2(double lowerLimit, double upperLimit, Texts labels);
  void setDateScale3(std::optional<std::string> formatString);
  // Labels spread evenly from one limit to the other.
  void setLinearScale2(double lowerLimit, double upperLimit, Texts labels);
  void setLogScale2(double lowerLimit, double upperLimit, Texts labels);
  void addLabel(double pos, std::string label);
  void addZone(double startValue, double endValue, Color color);
  Mark& addMark(double value, Color lineColor, std::string text, std::string font, FontSize fontSize);
  void placeMarks(const Rect& plotArea) const;
  void paintMarks(Painter painter, const Rect& plotArea) const;

  void setLabelStep(int majorTickStep, int minorTickStep, int majorTickOffset, OrAuto<int> minorTickOffset);
  void setTickOffset(double offset) { tickOffset_ = offset; }
  void setLabelOffset(double offset) { labelOffset_ = offset; }
  void setMinTickInc(double inc);
  void setOffset(double x, double y) { offset_ = {x, y}; }
  // Follows another axis: its scale times the slope plus the intercept, with its ticks, or with round ticks of its own.
  // Without an axis, it stops following.
  void syncAxis(const Axis* other, double slope, double intercept);
  void syncScale(const Axis* other, double slope, double intercept);
  void copyAxis(const Axis& other);
  // Label formats that take turns on a date scale, or on labels given as values: the labels that each filter selects
  // have its format. Among labels given as values, labelSpan is the least number of items from one label to the
  // next. A format of "-" makes minor ticks where its filter selects, beside the formats set before.
  void setMultiFormat(LabelFilter filter1, std::string format1, LabelFilter filter2, std::string format2, int labelSpan,
                      bool promoteFirst);
  void setMultiFormat2(LabelFilter filterId, std::string formatString, int labelSpan, bool promoteFirst);
  int getThickness() const { return owner_->layOut(), roundToInt(thickness()); }
  int getX() const;
  int getY() const;
  int getAlignment() const { return static_cast<int>(side_); }
  std::string getFormattedLabel(double v, std::string formatString) const;

  int getCoor(double v) const;
  int getLength() const;
  double getMinValue() const;
  double getMaxValue() const;
  Series getTicks() const;
  std::string getLabel(int i) const;

  // For the chart that lays the axis out.
  struct Tick {
    double value;
    bool isMajor;
    std::string label;
  };
  // Where a chart that draws the axis its own way draws it: its labels, the point of each value on its line, and the
  // way out from the line. The image maps are made of it.
  struct Drawing {
    std::vector<std::pair<Rect, const Tick*>> labels;
    std::function<Point(double)> pointOf;
    Point out;
  };
  void setDrawing(std::function<Drawing()> drawing) { drawing_ = std::move(drawing); }
  bool isHorizontal() const { return side_ == Alignment::Bottom || side_ == Alignment::Top; }
  Alignment side() const { return side_; }
  void setSide(Alignment side) { side_ = side; }
  bool hasLabels() const { return !labels_.empty(); }
  // Whether the client gave it a title or a scale of its own.
  bool isConfigured() const { return !title_.text.empty() || kind_ != Kind::Automatic || follows_; }
  std::size_t labelCount() const { return labels_.size(); }
  const std::string& labelAt(std::size_t i) const { return labels_[i]; }
  // The value that setLabels2 gave label i, if it gave values.
  std::optional<double> labelValueAt(std::size_t i) const {
    return i < labelValues_.size() ? std::optional(labelValues_[i]) : std::nullopt;
  }
  // The run of items that the chart shows, from `first`: the labels are those of the items of the run.
  void setItemRun(std::pair<std::size_t, std::size_t> run);
  // Chooses the range and the ticks for data in `data` over `pixels` of length; `isCategory` when the data are
  // positions 0, 1, 2 and so on without values of their own. Data that can never pass `bound`, such as percentages,
  // take no extension beyond it.
  void scale(Range data, double pixels, bool isCategory, bool includesZero, std::optional<Range> bound = {});
  void place(double start, double end, double position);
  // The scale over this many pixels from its start, rather than along the whole plot area.
  void setLength(double length);
  // The axis line through (x, y); an alignment other than Center puts the labels at that side of it.
  void setPos(double x, double y, Alignment align);
  // Which edge of each label lies at its tick (Left, Right, Top or Bottom), or Center, leaving out any label that
  // would come within minLabelSpace pixels of the one before.
  void setLabelAlignment(Alignment alignment, double minLabelSpace);
  // A table in place of the labels: a cell of each label, each as wide as its item (as high on an upright axis),
  // to which the client adds rows or columns. The same table each time; getLabelTable makes it if need be.
  ZtmlTable& makeLabelTable();
  ZtmlTable& getLabelTable() { return labelTable_ ? *labelTable_ : makeLabelTable(); }
  // Once the chart is laid out: what stands beside the axis takes its place.
  void settle() const {
    if (labelTable_) placeLabelTable();
  }
  mutable Rect frame;                   // the plot area that the axis was last laid out along
  mutable std::optional<Rect> picture;  // the chart's picture, which no label passes
  // Where each label is drawn, with its tick.
  std::vector<std::pair<Rect, const Tick*>> labelPlaces(const Rect& plotArea) const;
  // Hot spots of the labels, with the fields value and label.
  std::string getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                              std::optional<std::string> extraAttr, std::optional<double> offsetX,
                              std::optional<double> offsetY) const;
  // The axis cut into segments of equal value, each a hot spot mapWidth pixels across the axis line, with the fields
  // value (the middle) and minValue and maxValue.
  std::string getAxisImageMap(int noOfSegments, double mapWidth, std::string url,
                              std::optional<std::string> queryFormat, std::optional<std::string> extraAttr,
                              std::optional<double> offsetX, std::optional<double> offsetY) const;
  double start() const { return start_; }
  double end() const { return end_; }
  double position() const { return position_; }
  // A range taken as it is, with round ticks within it: for an axis that follows another.
  void scaleExactly(Range range, double pixels);
  // An automatic scale of dates, for data that came as dates.
  void preferDates() { prefersDates_ = true; }
  const std::vector<Tick>& ticks() const { return ticks_; }
  bool isLogarithmic() const { return isLog_; }
  Range range() const { return range_; }
  // The lowest and the highest value, logarithms taken back on a logarithmic scale.
  Range valueRange() const;
  // Where values fall, for an axis that follows none.
  ScaleMap scaleMap() const;
  double pixelOf(double value) const;
  double valueAt(double pixel) const;
  // How far labels, ticks and title reach out from the axis line.
  double thickness() const;
  void paint(Painter painter, const Rect& plotArea) const;
  void paintZones(Painter painter, const Rect& plotArea) const;
  // For charts that draw an axis's zones and marks in a way of their own.
  const std::vector<std::tuple<double, double, Color>>& zones() const { return zones_; }
  const std::deque<Mark>& marks() const { return marks_; }

  // Which way the axis runs, which way is outward, where its line lies and how far it is moved along itself.
  struct LineFrame {
    bool across;
    Point out;
    double line, along;
  };
  LineFrame lineFrame() const;
  double majorTickLength() const { return majorTickLength_; }
  // For a chart that draws the axis its own way.
  bool hasOwnScale() const { return kind_ != Kind::Automatic; }
  const TextBox& labelStyle() const { return labelStyle_; }
  const TextBox& titleBox() const { return title_; }
  Color lineColor() const { return axisColor_; }
  double lineWidth() const { return width_; }
  Color tickColorOf(bool isMajor) const { return isMajor ? tickColor_ : minorTickColor_.value_or(tickColor_); }
  double tickLengthOf(bool isMajor) const { return isMajor ? majorTickLength_ : minorTickLength_; }
  double tickWidthOf(bool isMajor) const { return isMajor ? majorTickWidth_ : minorTickWidth_; }
  double labelGap() const { return labelGap_; }
  double titleGap() const { return titleGap_; }

 protected:
  // Major ticks at these values in place of those the scale chose, labelled as it labels them.
  void setTicksAt(const std::vector<double>& values);

 private:
  void setScale(Kind kind, std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                double minorTickInc);
  std::vector<Tick> linearTicks(double step, double minorStep) const;
  std::vector<Tick> logTicks() const;
  // Whether the labels of the major ticks leave room between neighbours over `pixels`.
  bool labelsFit(double pixels) const;
  void scaleDates(Range values, double pixels, double intervals, bool isGiven);
  std::string formatted(double value, int decimals) const;
  Size labelSize() const;
  // The label style, with the wrapping or the turn that lets every category keep its label.
  TextStyle labelTextStyle(std::string_view label) const;
  int fitCategoryLabels(double count, double pixels, int step);
  void scaleFollower(double intervals, double pixels, double spacing);
  // The labels of these values, in order, as this scale writes them: the major ticks of the scale, or a value among
  // them. Both the drawing and getFormattedLabel take their labels from it.
  Texts labelsOf(const Series& values) const;
  Texts dateLabelsAt(const Series& ticks, DateStep step) const;
  int decimalsOf(double value) const;
  bool isSameAsFollowed() const;
  std::string itemLabel(std::size_t item) const;
  void labelTicks();
  // The rule of setMultiFormat that formats each of these values: its number, or -1 for none.
  std::vector<int> ruleOf(const Series& values) const;

  const LaidOut* owner_;
  const Theme* theme_;
  Alignment side_;
  Kind kind_ = Kind::Automatic;
  std::optional<double> lowerLimit_, upperLimit_;
  double majorStep_ = 0, minorStep_ = 0;
  std::optional<std::string> labelFormat_;
  Texts labels_, spreadLabels_;
  Texts allLabels_;  // before the chart's run of items is taken
  Series allLabelValues_, labelValues_;
  std::pair<std::size_t, std::size_t> itemRun_{0, static_cast<std::size_t>(-1)};
  void takeItemRun();
  void scaleValueLabels(double count, double pixels);
  std::vector<std::pair<double, std::string>> extraLabels_;
  std::vector<std::tuple<double, double, Color>> zones_;
  std::deque<Mark> marks_;
  TextBox labelStyle_, title_;
  Alignment titleAlignment_;
  double titleGap_ = 3, labelGap_ = 3, width_ = 1;
  Color axisColor_ = colors::line, tickColor_ = colors::line;
  std::optional<Color> minorTickColor_;
  double majorTickLength_ = 5, minorTickLength_ = 3, majorTickWidth_ = 1, minorTickWidth_ = 1;
  double topMargin_ = 0, bottomMargin_ = 0;
  std::optional<bool> indent_;
  double topExtension_ = 0.1, bottomExtension_ = 0.1, zeroAffinity_ = 0.8;
  bool roundMin_ = true, roundMax_ = true, isReversed_ = false;
  double majorSpacing_ = 0, minorSpacing_ = 0;

  struct LabelStep {
    int major, minor, majorOffset, minorOffset;
  };
  std::optional<LabelStep> labelStep_;
  double tickOffset_ = 0, labelOffset_ = 0, minTickInc_ = 0;
  Point offset_;
  struct Followed {
    const Axis* axis;
    double slope, intercept;
    bool takesTicks;
  };
  std::optional<Followed> follows_;
  struct FormatRule {
    LabelFilter filter;
    std::string format;
  };
  std::vector<FormatRule> formatRules_;
  int labelSpan_ = 1;
  bool promotesFirst_ = false;
  void applyFormatRules();

  // From the last layout.
  Range range_{0, 1};
  struct ConditionalFormat {
    std::string condition;
    double operand;
    std::string format;
  };
  std::optional<std::pair<std::string, double>> pendingCondition_;
  std::optional<double> length_;
  std::unique_ptr<ZtmlTable> labelTable_;
  void placeLabelTable() const;
  std::optional<Point> pos_;
  Alignment posAlign_ = Alignment::Center;
  std::optional<std::pair<Alignment, double>> labelAlign_;
  std::vector<ConditionalFormat> conditionalFormats_;
  std::vector<Tick> ticks_;
  double start_ = 0, end_ = 1, position_ = 0;
  bool isLog_ = false, isIndented_ = false, prefersDates_ = false;
  std::function<Drawing()> drawing_;
  std::optional<DateStep> dateStep_;
  double labelWrap_ = 0, labelTurn_ = 0, labelScale_ = 1;
  int stepDecimals_ = -1;          // of the step between major ticks
  double logStep_ = 0;             // of the ticks of a narrow logarithmic scale; 0 for powers of ten
  int logEvery_ = 0;               // powers of ten from one label to the next; 0 for as many as the decades ask
  bool logNamesMultiples_ = true;  // whether 2 and 5 times the powers of ten are labelled where there is room
  bool logTicked_ = false;         // whether the ticks are those of a logarithmic scale
  bool isItems_ = false;           // whether the scale is of items: labels, or positions counted from 0
};

}  // namespace vizire
