#include "chart/legend.h"

#include "core/limits.h"

namespace vizire {
namespace {

constexpr double legendMargin = 5;

LegendEntry keyOf(std::string text, Color color, double lineWidth, DrawArea* symbol) {
  LegendEntry entry{std::move(text), color, lineWidth, symbol ? symbol->picture() : Picture()};
  const std::string label = entry.text;
  entry.fields = fieldsOf({{"dataSetName", Field(label)}, {"label", Field(label)}});
  return entry;
}

}  // namespace

LegendBox::LegendBox(const LaidOut& owner, const Theme& theme, Entries automatic)
    : TextBox(owner, theme), automatic_(std::move(automatic)) {
  margins = {legendMargin, legendMargin, legendMargin, legendMargin};
  style.size = 10;
}

void LegendBox::addKey(std::string label, Color color, double lineWidth, DrawArea* symbol) {
  require(keys_.size() < limits::tableCells, "the legend has too many keys");
  keys_.emplace_back(-1, keyOf(std::move(label), color, lineWidth, symbol));
}

void LegendBox::addKey2(int pos, std::string label, Color color, double lineWidth, DrawArea* symbol) {
  require(pos >= 0, "pos is negative");
  require(keys_.size() < limits::tableCells, "the legend has too many keys");
  keys_.emplace_back(pos, keyOf(std::move(label), color, lineWidth, symbol));
}

void LegendBox::setKeySize(Length keyWidth, OrAuto<Length> keyHeight, OrAuto<Length> keyGap) {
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
    const auto at = pos < 0 ? all.end() : all.begin() + std::min<std::ptrdiff_t>(pos, std::ssize(all));
    all.insert(at, key);
  }
  if (isReversed) std::reverse(all.begin(), all.end());
  for (std::size_t i = 0; i < all.size(); ++i) {
    Fields extra = [fields = all[i].fields, list = extraFields, i](std::string_view name) -> std::optional<Field> {
      if (std::optional<Field> field = fields ? fields(name) : std::nullopt) return field;
      return list ? list->find(name, i) : std::nullopt;
    };
    all[i].fields = fieldsOf({{"dataSet", Field(i)}}, std::move(extra));
  }
  return all;
}

LegendBox::Layout LegendBox::layOutEntries() const {
  Layout layout;
  const std::vector<LegendEntry> all = entries();
  const double keyGap = keyGap_.value_or(std::round(keySize_.width / 2)), spacing = keySpacing_.value_or(10);
  const double lineGap = lineSpacing_.value_or(2);
  std::vector<Size> sizes;
  for (const LegendEntry& entry : all) {
    TextStyle entryStyle = style;
    entryStyle.justification = 0;
    const std::string label = text.empty() ? entry.text : expand(text, entry.fields, theme().notation);
    const TextBlock& block = layout.texts.emplace_back(theme(), label, entryStyle);
    const bool hasKey = entry.lineWidth != LegendEntry::textOnly;
    const Size own = block.size();
    const Size key = entry.keySize.value_or(keySize_);
    sizes.push_back({(hasKey ? key.width + keyGap : 0) + own.width, std::max(hasKey ? key.height : 0, own.height)});
  }
  // Columns as wide as their widest entry; in one row, each entry as wide as it is, wrapping at the maximum width, or
  // else at the width that setSize gave, or else at the edge of the chart.
  const double wrapWidth = style.maxWidth > 0 ? style.maxWidth : fixedSize ? fixedSize->width : rowRoom;
  const double maxWidth = wrapWidth > 0 ? wrapWidth - margins.left - margins.right : 1e300;
  const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(all.size(), 1);
  std::vector<double> columnWidths(std::min(perRow, std::max<std::size_t>(all.size(), 1)));
  for (std::size_t i = 0; i < sizes.size() && columns > 0; ++i)
    columnWidths[i % perRow] = std::max(columnWidths[i % perRow], sizes[i].width);
  Point next{margins.left, margins.top};
  double rowHeight = 0, right = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const bool startsRow = columns > 0 ? i % perRow == 0 && i > 0
                                       : next.x > margins.left && next.x + sizes[i].width > margins.left + maxWidth;
    if (startsRow) next = {margins.left, next.y + rowHeight + lineGap}, rowHeight = 0;
    const double columnWidth = columns > 0 ? columnWidths[i % perRow] : sizes[i].width;
    layout.entries.push_back(Rect::at(next, {sizes[i].width, sizes[i].height}));
    right = std::max(right, next.x + columnWidth);
    next.x += columnWidth + spacing;
    rowHeight = std::max(rowHeight, sizes[i].height);
  }
  const Size own = sizes.empty() ? Size{} : Size{right + margins.right, next.y + rowHeight + margins.bottom};
  layout.size = fixedSize.value_or(Size{width.value_or(own.width), height.value_or(own.height)});
  // A side of 0 fits the entries.
  if (layout.size.width <= 0) layout.size.width = own.width;
  if (layout.size.height <= 0) layout.size.height = own.height;
  return layout;
}

Size LegendBox::size() const { return layOutEntries().size; }

void LegendBox::paintKey(Painter painter, const Rect& key, const LegendEntry& entry) const {
  const bool isLine = entry.lineWidth > 0 || hasLineKeys;
  if (isLine) {
    const double y = std::floor(key.center().y);
    painter.line({key.left, y}, {key.right - 1, y}, entry.color, std::max(entry.lineWidth, 1.0));
  } else {
    const Color edge =
        keyBorder_.edge == colors::automatic ? painter.palette().brightened(entry.color, 0.7) : keyBorder_.edge;
    paintBox(painter, key, {entry.color, edge, keyBorder_.effect});
  }
  if (entry.symbol) {
    painter.picture(entry.symbol, Rect::at(key.center(), entry.symbol.size, Alignment::Center).topLeft());
  }
}

void LegendBox::paint(Painter painter, const Rect& rect) const {
  laidOut_ = layOutEntries();
  paintBackground(painter, rect);
  const std::vector<LegendEntry> all = entries();
  const double keyGap = keyGap_.value_or(std::round(keySize_.width / 2));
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
  const Layout layout = layOutEntries();
  std::vector<HotSpot> spots;
  for (std::size_t i = 0; i < all.size(); ++i) {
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
