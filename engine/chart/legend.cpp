/*
 * A legend gathers its entries, fits them into the room it is given, and paints them or reports
 * them as hot spots. entries() merges the automatic keys with the client's, and layOutAt()
 * measures and arranges them for one text size and room. layOutEntries() calls that with other
 * rooms and smaller sizes until the entries fit, then keeps the result for later calls. Painting
 * and hot spots pair entry i with rectangle i of that layout, so both lists must keep the same
 * order.
 */
#include "chart/legend.h"

#include <algorithm>
#include <cmath>

#include "core/limits.h"

namespace vizire {
namespace {

constexpr double legendMargin = 5;
constexpr double smallestLegendSize = 6;  // points, the least that entries shrink to for room

LegendEntry keyOf(std::string text, Color color, double lineWidth, DrawArea* symbol) {
  LegendEntry entry{std::move(text), color, lineWidth, symbol ? symbol->picture() : Picture()};
  const std::string label = entry.text;
  entry.fields = fieldsOf({{"dataSetName", Field(label)}, {"label", Field(label)}});
  return entry;
}

}  // namespace

LegendBox::LegendBox(const LaidOut& owner, const Theme& theme, Entries automatic)
    : TextBox(owner, theme), automatic_(std::move(automatic)) {
  // These defaults go straight into the members, so no bit in `settings` marks them as the
  // client's choice.
  margins = {legendMargin, legendMargin, legendMargin, legendMargin};
  style.size = 10;
}

void LegendBox::addKey(std::string label, Color color, double lineWidth, DrawArea* symbol) {
  require(keys_.size() < limits::tableCells, "the legend has too many keys");
  // A position of -1 stands for the end of the list, which is why addKey2 refuses negative ones.
  keys_.emplace_back(-1, keyOf(std::move(label), color, lineWidth, symbol));
}

void LegendBox::addKey2(int pos, std::string label, Color color, double lineWidth, DrawArea* symbol) {
  require(pos >= 0, "pos is negative");
  require(keys_.size() < limits::tableCells, "the legend has too many keys");
  keys_.emplace_back(pos, keyOf(std::move(label), color, lineWidth, symbol));
}

void LegendBox::setKeySize(Length keyWidth, OrAuto<Length> keyHeight, OrAuto<Length> keyGap) {
  // A key without a height is square. An automatic gap below leaves the earlier one as it was.
  keySize_ = {keyWidth, keyHeight.value_or(keyWidth)};
  if (keyGap) keyGap_ = *keyGap;
}

void LegendBox::setKeySpacing(Length keySpacing, OrAuto<Length> lineSpacing) {
  keySpacing_ = keySpacing;
  if (lineSpacing) lineSpacing_ = *lineSpacing;
}

void LegendBox::setKeyBorder(Color edgeColor, Effect raisedEffect) {
  keyBorder_.edge = edgeColor;
  keyBorder_.effect = raisedEffect;
}

std::vector<LegendEntry> LegendBox::entries() const {
  std::vector<LegendEntry> all = automatic_ ? automatic_() : std::vector<LegendEntry>();
  for (const auto& [pos, key] : keys_) {
    // Positions count in the list as built so far, and one past the end appends. With automatic
    // entries A and B, inserting C at 0 and then D at 0 gives D, C, A, B.
    const auto at = pos < 0 ? all.end() : all.begin() + std::min<std::ptrdiff_t>(pos, std::ssize(all));
    all.insert(at, key);
  }
  // Reversing comes after the insertions and before the numbering, so `dataSet` is the place of an
  // entry as shown, not the order in which it was added.
  if (isReversed) std::reverse(all.begin(), all.end());
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The lookup outlives this loop and replaces the entry's own, so it holds copies of the old
    // fields and the index. The entry's own field goes before one from the extra list.
    Fields extra = [fields = all[i].fields, list = extraFields, i](std::string_view name) -> std::optional<Field> {
      if (std::optional<Field> field = fields ? fields(name) : std::nullopt) return field;
      return list ? list->find(name, i) : std::nullopt;
    };
    all[i].fields = fieldsOf({{"dataSet", Field(i)}}, std::move(extra));
  }
  return all;
}

// Measures every entry, then arranges them in one of three ways, chosen by `columns`. Rectangles
// are relative to the legend's top left corner, with the margins included. Nothing is dropped
// here: entries may pass the room, which the caller checks.
LegendBox::Layout LegendBox::layOutAt(const std::vector<LegendEntry>& all, double textSize, Size content) const {
  Layout layout;
  const double keyGap = keyGap_.value_or(std::round(keySize_.width / 2)), spacing = keySpacing_.value_or(10);
  const double lineGap = lineSpacing_.value_or(2);
  std::vector<Size> sizes;
  TextStyle lineStyle = style;
  lineStyle.size = textSize;
  // The height of one line at this size, used below to estimate how tall a wrapped text would be.
  const double lineHeight = TextBlock(theme(), "X", lineStyle).size().height;
  for (const LegendEntry& entry : all) {
    TextStyle entryStyle = style;
    // The text stands right beside its key, whatever the alignment of the legend.
    entryStyle.justification = 0;
    entryStyle.size = textSize;
    // The legend's own text, if set, is a pattern that is expanded with the fields of each entry.
    const std::string label = text.empty() ? entry.text : expand(text, entry.fields, theme().notation);
    const bool hasKey = entry.lineWidth != LegendEntry::textOnly;
    const Size key = entry.keySize.value_or(keySize_);
    const double keyWidth = hasKey ? key.width + keyGap : 0;
    TextBlock block(theme(), label, entryStyle);
    // A text wider than the room wraps at its words. One that would be taller than the room even so, as its widest
    // line alone would make as many lines of the room's width, is not wrapped only to be left out: so that a text of
    // a hundred thousand characters costs no more than one line of it.
    const double wrapWidth = std::max(content.width - keyWidth, 1.0);
    if (keyWidth + block.size().width > content.width &&
        std::ceil(block.size().width / wrapWidth) * lineHeight <= content.height) {
      entryStyle.maxWidth = wrapWidth;
      block = TextBlock(theme(), label, entryStyle);
    }
    const Size own = block.size();
    layout.texts.push_back(std::move(block));
    sizes.push_back({keyWidth + own.width, std::max(hasKey ? key.height : 0, own.height)});
  }
  const std::size_t count = sizes.size();
  const Point origin{margins.left, margins.top};
  const auto place = [&](std::size_t i, Point at) { layout.entries.push_back(Rect::at(at, sizes[i])); };
  // Rows of so many entries each, every column as wide as its widest entry.
  const auto rowHeights = [&](std::size_t perRow) {
    // Rounds up, so a last row that is not full counts: 7 entries at 3 a row make 3 rows.
    std::vector<double> heights((count + perRow - 1) / perRow);
    for (std::size_t i = 0; i < count; ++i) heights[i / perRow] = std::max(heights[i / perRow], sizes[i].height);
    return heights;
  };
  const auto tallness = [&](const std::vector<double>& heights) {
    double sum = 0;
    for (const double row : heights) sum += row;
    // Gaps lie only between rows: three rows of 12 with a gap of 2 are 40 tall. The empty case is
    // apart because size() - 1 would wrap around.
    return heights.empty() ? 0 : sum + lineGap * static_cast<double>(heights.size() - 1);
  };
  if (columns <= 0) {
    // In one row, each entry as wide as it is, wrapping at the room's width.
    Point next = origin;
    double rowHeight = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // The first entry of a row stays there even if it is wider than the room, since a new row
      // would give it no more width.
      if (next.x > origin.x && next.x + sizes[i].width > origin.x + content.width)
        next = {origin.x, next.y + rowHeight + lineGap}, rowHeight = 0;
      place(i, next);
      next.x += sizes[i].width + spacing;
      rowHeight = std::max(rowHeight, sizes[i].height);
    }
  } else if (columns == 1 && tallness(rowHeights(1)) > content.height) {
    // A column that would pass the bottom of the room flows into the next.
    Point next = origin;
    double columnWidth = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // The first entry of a column is likewise placed however tall it is. Columns are added
      // without regard to the width of the room.
      if (next.y > origin.y && next.y + sizes[i].height > origin.y + content.height)
        next = {next.x + columnWidth + spacing, origin.y}, columnWidth = 0;
      place(i, next);
      next.y += sizes[i].height + lineGap;
      columnWidth = std::max(columnWidth, sizes[i].width);
    }
  } else {
    // Rows too tall for the room take more entries each.
    // The fewest that fit, found by halving, since rows of more entries are no taller in all.
    auto perRow = static_cast<std::size_t>(columns);
    if (perRow < count && tallness(rowHeights(perRow)) > content.height) {
      std::size_t fewest = perRow + 1, most = count;
      // `most` starts at one row of all the entries without being tested, so the search can end on
      // a number that is still too tall.
      while (fewest < most) {
        const std::size_t middle = fewest + (most - fewest) / 2;
        if (tallness(rowHeights(middle)) > content.height)
          fewest = middle + 1;
        else
          most = middle;
      }
      perRow = fewest;
    }
    // If even the number found is too tall, more entries a row gained nothing, and the client's
    // columns are used again.
    if (tallness(rowHeights(perRow)) > content.height) perRow = static_cast<std::size_t>(columns);
    // There may be fewer entries than columns, so no more widths are kept than there are entries
    // to fill them.
    std::vector<double> columnWidths(std::min(perRow, std::max<std::size_t>(count, 1)));
    for (std::size_t i = 0; i < count; ++i)
      columnWidths[i % perRow] = std::max(columnWidths[i % perRow], sizes[i].width);
    const std::vector<double> heights = rowHeights(perRow);
    Point next = origin;
    for (std::size_t i = 0; i < count; ++i) {
      if (i % perRow == 0 && i > 0) next = {origin.x, next.y + heights[i / perRow - 1] + lineGap};
      place(i, next);
      next.x += columnWidths[i % perRow] + spacing;
    }
  }
  return layout;
}

// Returns the kept layout while the session's revision and the inputs compared below are
// unchanged. The reference is into laid_, which a later call may overwrite.
const LegendBox::Layout& LegendBox::layOutEntries() const {
  const std::uint64_t now = Session::current().revision();
  const auto same = [](Size a, Size b) { return a.width == b.width && a.height == b.height; };
  if (laid_ && laid_->revision == now && same(laid_->room, room) && same(laid_->movedRoom, movedRoom) &&
      laid_->columns == columns && laid_->isReversed == isReversed && laid_->hasLineKeys == hasLineKeys &&
      laid_->extraFields == extraFields)
    return laid_->layout;
  const std::vector<LegendEntry> all = entries();
  // The room is the maximum width, or else the size that setSize gave, or else what the chart leaves.
  const auto contentOf = [&](Size given) {
    const double wrapWidth = style.maxWidth > 0 ? style.maxWidth : fixedSize ? fixedSize->width : given.width;
    const double wrapHeight = fixedSize ? fixedSize->height : given.height;
    // The margins come off the room, with at least 1 left: a width of 200 with margins of 5 leaves
    // 190. A side of 0 or less means no limit, for which 1e300 stands.
    return Size{wrapWidth > 0 ? std::max(wrapWidth - margins.left - margins.right, 1.0) : 1e300,
                wrapHeight > 0 ? std::max(wrapHeight - margins.top - margins.bottom, 1.0) : 1e300};
  };
  Size content = contentOf(room);
  const auto fits = [&](const Rect& entry) {
    // Half a pixel of slack keeps small fractions from pushing an entry out.
    const Rect inside = Rect::at({margins.left, margins.top}, content).grown(0.5);
    return entry.left >= inside.left && entry.top >= inside.top && entry.right <= inside.right &&
           entry.bottom <= inside.bottom;
  };
  const auto allFit = [&](const Layout& laid) { return std::all_of(laid.entries.begin(), laid.entries.end(), fits); };
  Layout layout = layOutAt(all, style.size, content);
  if (!allFit(layout) && (movedRoom.width != room.width || movedRoom.height != room.height)) {
    // `fits` holds `content` by reference, so from here on it judges by the moved room, as do the
    // smaller sizes tried below.
    content = contentOf(movedRoom);
    layout = layOutAt(all, style.size, content);
  }
  // Only when wrapping, more columns and moving are not enough do the entries get smaller.
  const double smallest = std::min(style.size, smallestLegendSize);
  // Goes down a point at a time and ends exactly on the smallest size: from 7.5 it tries 6.5, then
  // 5.5 raised to 6. A text that starts at 6 or less is not made smaller.
  for (double size = style.size - 1; !allFit(layout) && size > smallest - 1; --size) {
    layout = layOutAt(all, std::max(size, smallest), content);
    layout.isSmaller = true;
  }
  // What does not fit even then is left out, rather than drawn beyond the room.
  const auto firstOut = std::find_if_not(layout.entries.begin(), layout.entries.end(), fits);
  if (firstOut != layout.entries.end()) layout.isSmaller = true;
  // Everything from the first misfit on goes, even later entries that would fit. What remains is
  // the beginning of the list, so an index still means the same entry here and in entries().
  layout.entries.erase(firstOut, layout.entries.end());
  layout.texts.resize(layout.entries.size());
  Point reach;
  for (const Rect& entry : layout.entries) reach = {std::max(reach.x, entry.right), std::max(reach.y, entry.bottom)};
  // `reach` is measured from the legend's corner and already holds the left and top margins, so
  // only the other two are added.
  const Size own = layout.entries.empty() ? Size{} : Size{reach.x + margins.right, reach.y + margins.bottom};
  layout.size = fixedSize.value_or(Size{width.value_or(own.width), height.value_or(own.height)});
  // A side of 0 fits the entries.
  if (layout.size.width <= 0) layout.size.width = own.width;
  if (layout.size.height <= 0) layout.size.height = own.height;
  laid_ = Laid{now, room, movedRoom, columns, isReversed, hasLineKeys, extraFields, std::move(layout)};
  return laid_->layout;
}

// TextBox::placeAt calls this through the virtual, and so places the legend by its entries rather
// than by its text.
Size LegendBox::size() const { return layOutEntries().size; }

void LegendBox::paintKey(Painter painter, const Rect& key, const LegendEntry& entry) const {
  // With hasLineKeys an entry of line width 0 gets a line as well, drawn at least 1 wide.
  const bool isLine = entry.lineWidth > 0 || hasLineKeys;
  if (isLine) {
    const double y = std::floor(key.center().y);
    // The line's end is a pixel that is drawn, hence the 1 taken off: a key from 10 to 20 covers
    // pixels 10 to 19.
    painter.line({key.left, y}, {key.right - 1, y}, entry.color, std::max(entry.lineWidth, 1.0));
  } else {
    const Color edge =
        keyBorder_.edge == colors::automatic ? painter.palette().brightened(entry.color, 0.7) : keyBorder_.edge;
    paintBox(painter, key, {entry.color, edge, keyBorder_.effect});
  }
  if (entry.symbol) {
    // The symbol comes last, over the line or box, centred and in its own size.
    painter.picture(entry.symbol, Rect::at(key.center(), entry.symbol.size, Alignment::Center).topLeft());
  }
}

void LegendBox::paint(Painter painter, const Rect& rect) const {
  laidOut_ = layOutEntries();
  paintBackground(painter, rect);
  const std::vector<LegendEntry> all = entries();
  // This must stay the same formula as in layOutAt, or the texts would not stand where they were
  // measured.
  const double keyGap = keyGap_.value_or(std::round(keySize_.width / 2));
  // The layout may hold fewer entries than the list, since those that did not fit were left out.
  for (std::size_t i = 0; i < all.size() && i < laidOut_.entries.size(); ++i) {
    const Rect place = laidOut_.entries[i].moved(rect.topLeft());
    const TextBlock& block = laidOut_.texts[i];
    double textLeft = place.left;
    if (all[i].lineWidth != LegendEntry::textOnly) {
      const Size key = all[i].keySize.value_or(keySize_);
      paintKey(painter, Rect::at({place.left, place.center().y - key.height / 2}, key).snapped(), all[i]);
      textLeft += key.width + keyGap;
    }
    block.draw(painter, {textLeft, std::round(place.center().y - block.size().height / 2)});
  }
}

std::vector<HotSpot> LegendBox::hotSpots() const {
  const std::vector<LegendEntry> all = entries();
  const Layout& layout = layOutEntries();
  std::vector<HotSpot> spots;
  for (std::size_t i = 0; i < all.size() && i < layout.entries.size(); ++i) {
    // place() is where the owner last put the legend, so the owner must have laid it out before;
    // laidSpots sees to that.
    spots.push_back(HotSpot::rectangle(layout.entries[i].moved(place().topLeft()), all[i].fields,
                                       "dataSet={dataSet}&dataSetName={dataSetName}"));
  }
  return spots;
}

const SpotIndex& LegendBox::laidSpots() const {
  return spots_.get([&] {
    owner().layOut();
    return SpotIndex(hotSpots());
  });
}

std::string LegendBox::getEntryImageCoor(int dataItem, std::optional<double> offsetX,
                                         std::optional<double> offsetY) const {
  const std::vector<HotSpot>& spots = laidSpots().spots();
  // The index counts entries as shown. One that was left out for want of room gives an empty
  // string, as does a negative index, which is tested before the cast to unsigned.
  if (dataItem < 0 || static_cast<std::size_t>(dataItem) >= spots.size()) return "";
  return spots[dataItem].area({offsetX.value_or(0), offsetY.value_or(0)});
}

std::string LegendBox::getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                                       std::optional<std::string> extraAttr, std::optional<double> offsetX,
                                       std::optional<double> offsetY) const {
  return htmlImageMap(laidSpots().spots(), std::move(url), std::move(queryFormat), std::move(extraAttr), offsetX,
                      offsetY, theme().notation);
}

}  // namespace vizire
