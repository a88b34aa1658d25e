/*
 * Looks up what a colour stands for, in two stages: palette entries are followed to the colour
 * they name, then special colours to the brush the current session holds for them. References may
 * form circles, so both walks stop at a nesting limit and end up transparent.
 */
#include "paint/palette.h"

#include "core/limits.h"

namespace vizire {
namespace {

// A colour's place here is its palette index, so inserting one would shift all that follow.
constexpr std::uint32_t defaultEntries[] = {
    0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0xFF3333, 0x33FF33,
    0x6666FF, 0xFFFF00, 0xFF66FF, 0x99FFFF, 0xFFCC33, 0xCCCCCC, 0xCC9999, 0x339966, 0x999900, 0xCC3300,
    0x669999, 0x993333, 0x006600, 0x990099, 0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF,
    0xFF6666, 0x99CC66, 0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999};

}  // namespace

// The cast is unchecked and relies on special colours being stored as brushes, as `add` does. The
// result points into the session's object and is no copy.
const Brush::Definition* Brush::of(Color color) {
  const SpecialColor* special = color.isSpecial() ? Session::current().specialColor(color) : nullptr;
  return special ? &static_cast<const Brush*>(special)->definition : nullptr;
}

Color Brush::add(Root& owner, std::vector<double> key, Definition definition) {
  // NaN has no order.
  std::replace_if(
      key.begin(), key.end(), [](double value) { return isGap(value); }, noValue);
  return Session::current().addSpecialColor(owner, std::move(key), std::make_unique<Brush>(std::move(definition)));
}

Palette::Palette() {
  for (const std::uint32_t bits : defaultEntries) entries_.push_back({bits});
}

Color Palette::entry(int index) const {
  const int count = static_cast<int>(entries_.size()), first = colors::firstDataEntry;
  // With 40 entries, index 40 gives the first data colour again. The index must not be negative;
  // `resolved` ensures this by masking.
  return entries_[index < count ? index : first + (index - first) % (count - first)];
}

void Palette::set(int first, const Colors& colors) {
  require(first + colors.size() <= limits::paletteEntries, "the palette would have too many entries");
  // The copy is needed for the padding: `entry` must keep counting the old entries. If entries_
  // grew along, each index would equal the count and yield the first data colour every time.
  Colors entries = entries_;
  while (entries.size() < first + colors.size()) entries.push_back(entry(static_cast<int>(entries.size())));
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // An automatic colour keeps what is there, which beyond the old end is the repeated data
    // colour.
    if (colors[i] != colors::automatic) entries[first + i] = colors[i];
  }
  entries_ = std::move(entries);
}

Color Palette::resolved(Color color) const {
  for (int depth = 0; depth < limits::nestingDepth && color != colors::automatic; ++depth) {
    if (!color.isPaletteEntry()) return color;
    color = entry(static_cast<int>(color.bits & 0xFFFF));
  }
  return colors::transparent;
}

// Dashed and zoned colours only lead on to another colour, so they go round the loop again. Of two
// zones the upper one counts, unless it is invisible.
Rgba Palette::flat(Color color) const {
  for (int depth = 0; depth < limits::nestingDepth; ++depth) {
    color = resolved(color);
    const Brush::Definition* brush = Brush::of(color);
    if (!brush) return Rgba::of(color.isMetal() ? Metal::decode(color).base : color);
    if (const auto* paint = std::get_if<Paint>(brush)) return paint->color;
    if (const auto* deferred = std::get_if<Brush::Deferred>(brush)) return deferred->representative;
    if (const auto* dashed = std::get_if<Brush::Dashed>(brush)) color = dashed->color;
    if (const auto* zoned = std::get_if<Brush::Zoned>(brush))
      color = isInvisible(zoned->above) ? zoned->below : zoned->above;
  }
  return {};
}

bool Palette::isInvisible(Color color) const {
  color = resolved(color);
  // True for a special colour whose brush is gone. Plain colours and metals count as visible
  // whatever their alpha.
  return !color.isPlain() && !color.isMetal() && !Brush::of(color);
}

Color Palette::brightened(Color color, double brightness) const {
  return vizire::brightened(flat(color), brightness).color();
}

}  // namespace vizire
