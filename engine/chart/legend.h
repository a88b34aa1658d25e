// The legend: a text box that lists keys, each a sample of a colour, a line or a symbol, with its text.
#pragma once

#include "chart/elements.h"
#include "chart/hot_spots.h"
#include "core/session.h"
#include "surface/draw_area.h"

namespace vizire {

struct LegendEntry {
  static constexpr double textOnly = -999;  // as a line width

  std::string text;
  Color color = colors::transparent;
  double lineWidth = 0;         // 0: a box of the colour; above 0: a line this wide
  Picture symbol;               // over the middle of the key
  Fields fields;                // for the text and for hot spots
  std::optional<Size> keySize;  // the legend's own where empty
};

class LegendBox : public TextBox {
 public:
  using Entries = std::function<std::vector<LegendEntry>()>;

  // `automatic` gives the entries of the chart's own parts, which come before the keys that the client adds.
  LegendBox(const LaidOut& owner, const Theme& theme, Entries automatic);

  void addKey(std::string label, Color color, double lineWidth, DrawArea* symbol);
  void addKey2(int pos, std::string label, Color color, double lineWidth, DrawArea* symbol);
  void setKeySize(Length keyWidth, OrAuto<Length> keyHeight, OrAuto<Length> keyGap);
  void setKeySpacing(Length keySpacing, OrAuto<Length> lineSpacing);
  std::string getEntryImageCoor(int dataItem, std::optional<double> offsetX, std::optional<double> offsetY) const;
  std::string getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                              std::optional<std::string> extraAttr, std::optional<double> offsetX,
                              std::optional<double> offsetY) const;
  void setKeyBorder(Color edgeColor, Effect raisedEffect);
  void setCols(int noOfCols) { columns = noOfCols; }
  void setReverse(bool b) { isReversed = b; }
  void setLineStyleKey(bool b) { hasLineKeys = b; }

  // Lays the entries out: how large the legend is, and where each entry lies from its top left corner. Entries that
  // do not fit in the room even at the smallest size are left out at the end, and have no rectangle.
  struct Layout {
    Size size;
    std::vector<Rect> entries;
    std::vector<TextBlock> texts;
    bool isSmaller = false;  // whether the entries got smaller, or some were left out, for want of room
  };
  // Laid out once for each revision of the chart and each room, however often the layout of the chart asks.
  const Layout& layOutEntries() const;
  Size size() const;
  void paint(Painter painter, const Rect& rect) const;
  // The hot spots as the chart is laid out, built once for each layout.
  const SpotIndex& laidSpots() const;

  int columns = 1;  // 0 or less: as many as one row takes
  // The room that the chart leaves the legend, margins included, from its place and where it may move: a row wraps at
  // its width and a column flows into the next at its height, unless the client sized the legend; a side of 0 sets no
  // limit. Entries that do not fit from the place get the room that moving gives, and only then get smaller.
  Size room, movedRoom;
  const ExtraFields* extraFields = nullptr;  // entry i has item i of each, as field0, field1 and so on
  bool isReversed = false, hasLineKeys = false;

 private:
  std::vector<LegendEntry> entries() const;
  Layout layOutAt(const std::vector<LegendEntry>& all, double textSize, Size content) const;
  std::vector<HotSpot> hotSpots() const;
  void paintKey(Painter painter, const Rect& key, const LegendEntry& entry) const;

  Entries automatic_;
  std::vector<std::pair<int, LegendEntry>> keys_;  // with the place that the client asked for
  Size keySize_{10, 10};
  std::optional<double> keyGap_, keySpacing_, lineSpacing_;
  BoxStyle keyBorder_{.edge = colors::automatic};
  mutable Layout laidOut_;
  // The last layout of the entries, with what it was laid out for besides the requests that the revision counts.
  struct Laid {
    std::uint64_t revision;
    Size room, movedRoom;
    int columns;
    bool isReversed, hasLineKeys;
    const ExtraFields* extraFields;
    Layout layout;
  };
  mutable std::optional<Laid> laid_;
  mutable UntilChanged<SpotIndex> spots_;
};

}  // namespace vizire
