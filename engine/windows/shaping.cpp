// Lines of text through Uniscribe: itemized, put in display order and shaped.
#include <usp10.h>
#include <windows.h>

#include <map>
#include <unordered_map>

#include "automation/text.h"
#include "core/session.h"
#include "text/shaping.h"

namespace vizire::platform {
namespace {

// Shaping at this size gives measures in ems to within a 2048th.
constexpr int unitsPerEm = 2048;

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The thread's device context, with the fonts that it has shaped with and the lines that it has shaped.
class ShapingContext {
 public:
  ShapingContext() = default;
  ShapingContext(const ShapingContext&) = delete;
  ~ShapingContext() {
    forgetFonts();
    DeleteDC(context_);
  }
  operator HDC() const { return context_; }

  // A chart shapes the same labels again as it lays itself out.
  std::unordered_map<std::u32string, std::vector<ShapedRun>> lines;

  // Between lines, so that no cache in use goes.
  void limit() {
    if (faces_.size() > 64) forgetFonts();
    if (lines.size() > 4000) lines.clear();
  }

  // The script cache of the font, selected; null where GDI would put another family in the font's place. A font
  // file that is not installed is made known to this process alone.
  SCRIPT_CACHE* select(const Font& font) {
    auto [entry, isNew] = faces_.try_emplace(font.id);
    Face& face = entry->second;
    if (isNew) {
      DWORD count = 0;
      if (!isInstalled(font.family))
        face.added = AddFontMemResourceEx(const_cast<std::uint8_t*>(font.file().data()),
                                          static_cast<DWORD>(font.file().size()), nullptr, &count);
      open(face, font);
    }
    if (!face.isSame) return nullptr;
    SelectObject(context_, face.handle);
    return &face.cache;
  }

 private:
  struct Face {
    HFONT handle = nullptr;
    SCRIPT_CACHE cache = nullptr;
    HANDLE added = nullptr;
    bool isSame = false;
  };

  bool isInstalled(const std::string& family) {
    LOGFONTW wanted{.lfCharSet = DEFAULT_CHARSET};
    const std::wstring name = automation::widen(family);
    if (name.size() >= LF_FACESIZE) return true;
    std::copy(name.begin(), name.end(), wanted.lfFaceName);
    bool isFound = false;
    EnumFontFamiliesExW(context_, &wanted, noteFound, reinterpret_cast<LPARAM>(&isFound), 0);
    return isFound;
  }

  // A font that is selected cannot be deleted.
  void release(HFONT font) {
    if (!font) return;
    SelectObject(context_, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }

  void open(Face& face, const Font& font) {
    const std::wstring family = automation::widen(font.family);
    release(face.handle);
    face.handle = family.size() < LF_FACESIZE
                      ? CreateFontW(-unitsPerEm, 0, 0, 0, font.isBold ? FW_BOLD : FW_NORMAL, font.isItalic, FALSE,
                                    FALSE, DEFAULT_CHARSET, OUT_OUTLINE_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH, family.c_str())
                      : nullptr;
    if (!face.handle) return;
    SelectObject(context_, face.handle);
    wchar_t selected[LF_FACESIZE] = {};
    GetTextFaceW(context_, LF_FACESIZE, selected);
    face.isSame = CompareStringOrdinal(selected, -1, family.c_str(), -1, TRUE) == CSTR_EQUAL;
  }
  void forgetFonts() {
    for (auto& [font, face] : faces_) {
      ScriptFreeCache(&face.cache);
      release(face.handle);
      if (face.added) RemoveFontMemResourceEx(face.added);
    }
    faces_.clear();
  }

  HDC context_ = CreateCompatibleDC(nullptr);
  std::map<std::uint64_t, Face> faces_;  // by the fonts' ids, which are never used again on the thread
};

// The level of the paragraph: that of its first letter with a direction of its own.
BYTE paragraphLevel(const std::wstring& text) {
  std::vector<WORD> types(text.size());
  if (!GetStringTypeW(CT_CTYPE2, text.data(), static_cast<int>(text.size()), types.data())) return 0;
  for (const WORD type : types) {
    if (type == C2_LEFTTORIGHT || type == C2_RIGHTTOLEFT) return type == C2_RIGHTTOLEFT;
  }
  return 0;
}

struct Piece {
  int begin, end;  // in UTF-16 units
  SCRIPT_ANALYSIS analysis;
  std::size_t face;
};

// Glyphs from left to right, and for each unit the first glyph of its cluster.
struct Shaped {
  std::vector<WORD> glyphs, clusters;
  std::vector<SCRIPT_VISATTR> attributes;
  std::vector<int> advances;
  std::vector<GOFFSET> offsets;
};

std::optional<Shaped> shape(ShapingContext& context, const Font& font, const wchar_t* units, int count,
                            SCRIPT_ANALYSIS& analysis) {
  SCRIPT_CACHE* cache = context.select(font);
  if (!cache) return std::nullopt;
  Shaped shaped;
  shaped.clusters.resize(static_cast<std::size_t>(count));
  int glyphs = 0;
  for (int room = count * 3 / 2 + 16;; room *= 2) {
    shaped.glyphs.resize(static_cast<std::size_t>(room));
    shaped.attributes.resize(static_cast<std::size_t>(room));
    HRESULT result = ScriptShape(context, cache, units, count, room, &analysis, shaped.glyphs.data(),
                                 shaped.clusters.data(), shaped.attributes.data(), &glyphs);
    // The font lacks the script's forms: its glyphs as they are.
    if (result == USP_E_SCRIPT_NOT_IN_FONT) {
      analysis.eScript = SCRIPT_UNDEFINED;
      result = ScriptShape(context, cache, units, count, room, &analysis, shaped.glyphs.data(), shaped.clusters.data(),
                           shaped.attributes.data(), &glyphs);
    }
    if (result == E_OUTOFMEMORY && room < 64 * count) continue;
    if (FAILED(result)) return std::nullopt;
    break;
  }
  shaped.glyphs.resize(static_cast<std::size_t>(glyphs));
  shaped.attributes.resize(static_cast<std::size_t>(glyphs));
  shaped.advances.resize(static_cast<std::size_t>(glyphs));
  shaped.offsets.resize(static_cast<std::size_t>(glyphs));
  ABC width{};
  if (FAILED(ScriptPlace(context, cache, shaped.glyphs.data(), glyphs, shaped.attributes.data(), &analysis,
                         shaped.advances.data(), shaped.offsets.data(), &width)))
    return std::nullopt;
  return shaped;
}

std::vector<ShapedRun> shape(ShapingContext& context, std::u32string_view text, std::span<const std::size_t> faces,
                             std::span<const Font* const> fonts) {
  std::wstring units;
  std::vector<std::size_t> characterOf;  // of each unit
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t character = text[i];
    if (character >= 0x10000) {
      units += static_cast<wchar_t>(0xD7C0 + (character >> 10));
      units += static_cast<wchar_t>(0xDC00 + (character & 0x3FF));
      characterOf.insert(characterOf.end(), 2, i);
    } else {
      units += static_cast<wchar_t>(character);
      characterOf.push_back(i);
    }
  }
  const int count = static_cast<int>(units.size());
  if (count == 0 || ScriptIsComplex(units.data(), count, SIC_COMPLEX) != S_OK) return {};

  SCRIPT_CONTROL control{};
  SCRIPT_STATE state{};
  state.uBidiLevel = paragraphLevel(units);
  std::vector<SCRIPT_ITEM> items(static_cast<std::size_t>(count) + 2);
  int itemCount = 0;
  if (FAILED(ScriptItemize(units.data(), count, static_cast<int>(items.size()) - 1, &control, &state, items.data(),
                           &itemCount)))
    return {};
  // Items of one script and direction, cut where the face changes.
  std::vector<Piece> pieces;
  for (int item = 0; item < itemCount; ++item) {
    for (int unit = items[item].iCharPos; unit < items[item + 1].iCharPos; ++unit) {
      const std::size_t face = faces[characterOf[static_cast<std::size_t>(unit)]];
      if (unit == items[item].iCharPos || face != pieces.back().face) {
        pieces.push_back({unit, unit + 1, items[item].a, face});
      } else {
        pieces.back().end = unit + 1;
      }
    }
  }
  std::vector<BYTE> levels;
  for (const Piece& piece : pieces) levels.push_back(static_cast<BYTE>(piece.analysis.s.uBidiLevel));
  std::vector<int> visualToLogical(pieces.size()), logicalToVisual(pieces.size());
  if (FAILED(
          ScriptLayout(static_cast<int>(pieces.size()), levels.data(), visualToLogical.data(), logicalToVisual.data())))
    return {};

  std::vector<ShapedRun> runs;
  for (const int index : visualToLogical) {
    Piece& piece = pieces[static_cast<std::size_t>(index)];
    const int length = piece.end - piece.begin;
    const std::optional<Shaped> shaped =
        shape(context, *fonts[piece.face], units.data() + piece.begin, length, piece.analysis);
    if (!shaped) return {};
    const bool isRightToLeft = piece.analysis.fRTL;
    ShapedRun& run = runs.emplace_back(ShapedRun{piece.face,
                                                 characterOf[static_cast<std::size_t>(piece.begin)],
                                                 characterOf[static_cast<std::size_t>(piece.end - 1)] + 1,
                                                 isRightToLeft,
                                                 {}});
    // A glyph belongs to the cluster that starts nearest before it in reading order.
    const int glyphCount = static_cast<int>(shaped->glyphs.size());
    std::vector<int> ownerOf(shaped->glyphs.size(), -1);
    for (int unit = length - 1; unit >= 0; --unit) {
      const int first = shaped->clusters[static_cast<std::size_t>(unit)];
      if (first >= 0 && first < glyphCount) ownerOf[static_cast<std::size_t>(first)] = unit;
    }
    for (int step = 0, owner = 0; step < glyphCount; ++step) {
      const auto glyph = static_cast<std::size_t>(isRightToLeft ? glyphCount - 1 - step : step);
      ownerOf[glyph] = ownerOf[glyph] < 0 ? owner : (owner = ownerOf[glyph]);
    }
    // A cluster of as many glyphs as characters stands for them one by one, or else its first glyph for all.
    std::vector<std::pair<std::size_t, std::size_t>> standsFor(shaped->glyphs.size());
    for (int unit = 0; unit < length;) {
      int next = unit + 1;
      while (next < length &&
             shaped->clusters[static_cast<std::size_t>(next)] == shaped->clusters[static_cast<std::size_t>(unit)])
        ++next;
      const std::size_t first = characterOf[static_cast<std::size_t>(piece.begin + unit)],
                        characters = characterOf[static_cast<std::size_t>(piece.begin + next - 1)] + 1 - first;
      std::vector<std::size_t> glyphs;
      for (int step = 0; step < glyphCount; ++step) {
        const auto glyph = static_cast<std::size_t>(isRightToLeft ? glyphCount - 1 - step : step);
        if (ownerOf[glyph] == unit) glyphs.push_back(glyph);
      }
      for (std::size_t k = 0; k < glyphs.size(); ++k) {
        standsFor[glyphs[k]] = glyphs.size() == characters ? std::pair(first + k, std::size_t{1})
                                                           : std::pair(first, k == 0 ? characters : 0);
      }
      unit = next;
    }
    for (std::size_t glyph = 0; glyph < shaped->glyphs.size(); ++glyph) {
      run.glyphs.push_back({shaped->glyphs[glyph], standsFor[glyph].first, standsFor[glyph].second,
                            shaped->advances[glyph] / double{unitsPerEm},
                            shaped->offsets[glyph].du / double{unitsPerEm},
                            -shaped->offsets[glyph].dv / double{unitsPerEm}});
    }
  }
  return runs;
}

}  // namespace

std::vector<ShapedRun> shapeLine(std::u32string_view text, std::span<const std::size_t> faces,
                                 std::span<const Font* const> fonts) {
  ShapingContext& context = Session::current().shared<ShapingContext>();
  context.limit();
  // The text, and the id of each character's font.
  std::u32string key(text);
  for (const std::size_t face : faces) {
    const std::uint64_t id = fonts[face]->id;
    key += {static_cast<char32_t>(id), static_cast<char32_t>(id >> 32)};
  }
  if (const auto known = context.lines.find(key); known != context.lines.end()) return known->second;
  return context.lines[key] = shape(context, text, faces, fonts);
}

}  // namespace vizire::platform
