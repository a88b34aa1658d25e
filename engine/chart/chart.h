// What every chart has: a size, a background and a frame, titles, texts and lines, a palette, fonts and a notation,
// and its output.
#pragma once

#include <deque>

#include "chart/depth.h"
#include "chart/legend.h"
#include "chart/table.h"
#include "core/json.h"
#include "output/output.h"
#include "surface/draw_area.h"

namespace vizire {

class Chart : public Root, public LaidOut {
 public:
  Chart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  void setSize(Length width, Length height);
  void setBorder(Color color) { background_.edge = color; }
  void setBackground(Color bgColor, std::optional<Color> edgeColor, Effect raisedEffect);
  void setWallpaper(std::string image);
  void setBgImage(std::string image, Alignment align);
  void setTransparentColor(Color color);
  void setAntiAlias(bool shapes, TextSmoothing text);
  void setSearchPath(std::string path) { theme_.searchPath = std::move(path); }
  void setRoundedFrame(Color outside, double r1, OrAuto<double> r2, OrAuto<double> r3, OrAuto<double> r4);
  void setThickFrame(Length thickness, std::optional<Color> frameColor, std::optional<Color> outerEdgeColor,
                     std::optional<Color> innerEdgeColor);
  void setDropShadow(Color color, double offsetX, double offsetY, Length blurRadius);

  TextBox& addTitle2(Alignment alignment, std::string text, std::string font, FontSize fontSize, Color fontColor,
                     Color bgColor, Color edgeColor);
  TextBox& addTitle(std::string text, std::string font, FontSize fontSize, Color fontColor, Color bgColor,
                    Color edgeColor);
  TextBox& addText(double x, double y, std::string text, std::string font, FontSize fontSize, Color fontColor,
                   Alignment alignment, double angle, bool vertical);
  Line& addLine(double x1, double y1, double x2, double y2, Color color, Length lineWidth);

  // A chart has one legend: adding it again moves it and gives it new settings.
  LegendBox& addLegend(double x, double y, bool vertical, std::string font, FontSize fontSize);
  LegendBox& addLegend2(double x, double y, int noOfCols, std::string font, FontSize fontHeight);
  LegendBox& getLegend();
  LegendBox& layoutLegend();
  ZtmlTable& addTable(double x, double y, Alignment alignment, int col, int row);

  void setColor(int paletteEntry, Color color);
  void setColors(Colors colors) { theme_.palette.set(0, colors); }
  void setColors2(int paletteEntry, Colors colors);
  Color getColor(int paletteEntry) const;
  Color halfColor(std::optional<Color> color) const;
  Color autoColor();
  Color adjustBrightness(Color color, double brightness) const;

  void setDefaultFonts(std::string normal, std::optional<std::string> bold, std::optional<std::string> italic,
                       std::optional<std::string> boldItalic);
  void setFontTable(int index, std::string font);
  void setNumberFormat(std::string thousandSeparator, std::string decimalPointChar, std::string signChar);
  void setMonthNames(Texts names);
  void setWeekDayNames(Texts names);
  void setAMPM(std::string am, std::string pm);
  // A chart held by a multi-chart writes numbers and dates as that one does, but for what it set itself.
  void takeNotation(const Notation& holders);
  std::string formatValue(Datum value, std::string format) const;
  // Lists of values for format strings and hot spots, known as field0, field1 and so on: item i goes with the i-th
  // entry of the legend, and with the i-th point of a data set.
  void addExtraField(Texts texts) { extraFields_.add(std::move(texts)); }
  void addExtraField2(Series numbers) { extraFields_.add(std::move(numbers)); }
  const ExtraFields& extraFields() const { return extraFields_; }

  void layout() const { layOut(); }
  void layOut() const override;
  int getWidth() const { return roundToInt(size_.width); }
  int getHeight() const { return roundToInt(size_.height); }
  // The chart's place within the charts that hold it.
  int getAbsOffsetX() const { return roundToInt(absoluteOffset().x); }
  int getAbsOffsetY() const { return roundToInt(absoluteOffset().y); }

  // Surfaces of the chart's own: one drawn over it, a picture of it, and a layer over both that comes and goes.
  DrawArea& getDrawArea();
  DrawArea& makeChart3();
  DrawArea& initDynamicLayer();
  void removeDynamicLayer();
  void setResource(std::string id, const DrawArea& drawareaObj) { theme_.resources[id] = drawareaObj.picture(); }
  void setResourcePicture(std::string id, Picture picture) { theme_.resources[id] = std::move(picture); }

  void setOutputOptions(std::string options) { output_.setOptions(options); }
  void enableVectorOutput() { theme_.keepsAllShapes = true; }
  Bytes makeChart2(ImageFormat format) const;
  int makeChart(std::string filename) const;

  // Hot spots of what is drawn, in the chart's pixels.
  std::string getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                              std::optional<std::string> extraAttr, std::optional<double> offsetX,
                              std::optional<double> offsetY) const;
  // The chart's geometry, and what it shows, for a viewer in the browser; both are JSON.
  std::string getChartMetrics() const;
  std::string getJsChartModel(std::string options) const;

  // Every spot of the chart in the order of its image map: each kind visits its own, made one at a time where there
  // can be millions, then the legend's; hotSpots gathers them.
  virtual void forEachHotSpot(const SpotVisitor& visit) const;
  std::vector<HotSpot> hotSpots() const;
  virtual Json metrics() const;
  virtual Json model(bool withHotSpots) const;

  const Theme& theme() const { return theme_; }
  Size size() const { return size_; }
  // The whole chart, laid out.
  Picture picture() const;

  // Set by the chart that holds this one.
  struct Placement {
    std::weak_ptr<const Chart> holder;  // which may go before this one
    Point offset;
  };
  std::optional<Placement> placement;
  Point absoluteOffset() const;

 protected:
  // Within the frame, and beyond the titles that stand at its sides.
  const Rect& contentArea() const { return contentArea_; }
  // A kind of chart places its own parts here; it is called whenever anything has changed since the last time.
  virtual void layOutContent() const {}
  virtual void paintContent(DepthStack& stack) const { (void)stack; }
  // The legend's entries for the chart's own parts.
  virtual std::vector<LegendEntry> legendEntries() const { return {}; }
  // How well the plot of this kind fits a room of that size; a round plot fits by its shorter side.
  virtual double plotFit(Size room) const { return room.width * room.height; }
  // Whether what the content laid out reaches into the box. A kind that does not say leaves the legend where it is.
  virtual bool reaches(const Rect& box) const { return (void)box, false; }
  // Where the script placed the plot, which then keeps its place: a legend beside it stays beside it. A round plot
  // says whether a box reaches into it.
  virtual std::optional<Rect> placedPlot() const { return std::nullopt; }
  virtual bool reachesPlacedPlot(const Rect& box) const {
    const std::optional<Rect> plot = placedPlot();
    return plot && plot->grown(-0.5).overlaps(box);
  }

  // Lets charts that this one holds find it while it lives.
  std::weak_ptr<const Chart> lifeline() const { return lifeline_; }

  Theme theme_;

 private:
  struct Frame {
    Color outside = colors::transparent;
    Corners corners;
    double thickness = 0;
    std::optional<Color> color, outerEdge, innerEdge;
  };
  struct Shadow {
    Color color;
    Point offset;
    double blur;
  };

  Rect chartBox() const;  // the background, beside the drop shadow
  void placeLegend(const Rect& area) const;
  void paintBackground(Painter painter) const;
  void paintFrame(Painter painter) const;

  Size size_;
  BoxStyle background_;
  Picture wallpaper_, backgroundImage_;
  Alignment backgroundImageAlignment_ = Alignment::Center;
  Frame frame_;
  std::optional<Shadow> shadow_;
  OutputSettings output_;
  std::deque<TextBox> titles_, texts_;
  std::deque<Line> lines_;
  std::unique_ptr<LegendBox> legend_;
  ExtraFields extraFields_;
  std::deque<ZtmlTable> tables_;
  int nextAutoColor_ = 0;
  // The parts of the notation that this chart's own setters gave it.
  enum NotationPart : unsigned { numberMarks = 1, monthNames = 2, weekDayNames = 4, amAndPm = 8 };
  unsigned ownNotation_ = 0;
  Notation own_;
  DrawArea *canvas_ = nullptr, *snapshot_ = nullptr, *dynamicLayer_ = nullptr;
  bool showsDynamicLayer_ = false;

  std::shared_ptr<const Chart> lifeline_{this, [](const Chart*) {}};
  mutable UntilChanged<bool> laidOut_;
  mutable Rect contentArea_;
};

}  // namespace vizire
