/*
 * Reads one face of a font file with stb_truetype and reports its measures in ems. Font::load
 * checks the table directory, takes over the bytes, sets up the library's reader on them and works
 * out the measures once. The other methods ask that reader for single glyphs and scale the font's
 * units by emsPerUnit_. Only the kerning of pairs is remembered between calls.
 */
#include "paint/font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace vizire {
namespace {

// Bytes past the end read as 0, so a short file gives small numbers, not a read out of range. The
// bytes 01 02 make 258.
std::uint32_t bigEndian(const Bytes& bytes, std::size_t at, int size) {
  std::uint32_t number = 0;
  for (int i = 0; i < size; ++i) number = number << 8 | (at + i < bytes.size() ? bytes[at + i] : 0);
  return number;
}

// Catches the honest mistakes: a file that is no font, or only part of one.
bool hasAllTables(const Bytes& bytes, std::size_t face) {
  const std::uint32_t version = bigEndian(bytes, face, 4), tables = bigEndian(bytes, face + 4, 2);
  // The directory takes 12 bytes and 16 more for each table, so ten tables need 172 bytes from the
  // start of the face.
  if ((version != 0x10000 && version != 0x4F54544F && version != 0x74727565) || face + 12 + 16 * tables > bytes.size())
    return false;
  for (std::size_t entry = face + 12; entry < face + 12 + 16 * tables; entry += 16) {
    // The sum is made in 64 bits: in 32, an offset of 0xFFFFFFF0 and a length of 0x20 would wrap
    // to 0x10 and pass. Offsets count from the start of the file, not of the face.
    if (std::uint64_t{bigEndian(bytes, entry + 8, 4)} + bigEndian(bytes, entry + 12, 4) > bytes.size()) return false;
  }
  return true;
}

std::string familyOf(const stbtt_fontinfo& info) {
  int size = 0;
  const auto* name = reinterpret_cast<const unsigned char*>(stbtt_GetFontNameString(
      &info, &size, STBTT_PLATFORM_ID_MICROSOFT, STBTT_MS_EID_UNICODE_BMP, STBTT_MS_LANG_ENGLISH, 1));
  std::string family;
  // The name is in UTF-16 with the high byte first, and its size is in bytes. Without such a name
  // the family stays empty.
  for (int i = 0; name && i + 1 < size; i += 2) appendCharacter(family, name[i] << 8 | name[i + 1]);
  return family;
}

}  // namespace

std::optional<std::size_t> Font::faceOffset(const Bytes& file, int index) {
  constexpr std::uint32_t collection = 0x74746366;
  if (bigEndian(file, 0, 4) != collection) return index == 0 ? std::optional<std::size_t>(0) : std::nullopt;
  // The sign is tested before the cast, which would turn -1 into a huge index. The offset of face
  // 2 is read at byte 20.
  if (index < 0 || static_cast<std::uint32_t>(index) >= bigEndian(file, 8, 4)) return std::nullopt;
  return bigEndian(file, 12 + 4 * static_cast<std::size_t>(index), 4);
}

std::shared_ptr<const Font> Font::load(platform::FontFile file) {
  static thread_local std::uint64_t lastId = 0;
  if (!hasAllTables(file.bytes, file.offset)) return nullptr;
  const std::shared_ptr<Font> font(new Font);
  font->bytes_ = std::move(file.bytes);
  font->info_ = std::make_unique<stbtt_fontinfo>();
  stbtt_fontinfo& info = *font->info_;
  // The reader keeps a pointer into bytes_, so the bytes are moved to their final place first and
  // must not change while the font lives.
  if (!stbtt_InitFont(&info, font->bytes_.data(), static_cast<int>(file.offset))) return nullptr;

  const std::uint32_t unitsPerEm = bigEndian(font->bytes_, info.head + 18, 2),
                      style = bigEndian(font->bytes_, info.head + 44, 2);
  if (unitsPerEm == 0) return nullptr;
  const double scale = font->emsPerUnit_ = 1.0 / unitsPerEm;
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  const auto heightOf = [&](char letter) {
    int top = 0;
    // A font without the letter gets a height of 0, which fittedHeight in the glyph cache takes as
    // a sign to leave heights alone.
    return font->glyphOf(letter) && stbtt_GetCodepointBox(&info, letter, nullptr, nullptr, nullptr, &top) ? top * scale
                                                                                                          : 0;
  };
  font->id = ++lastId;
  font->family = familyOf(info);
  font->isBold = style & 1, font->isItalic = style & 2;
  // The library gives the descent as a negative number: -200 at 1000 units to the em becomes 0.2.
  font->ascent = ascent * scale, font->descent = -descent * scale, font->lineGap = lineGap * scale;
  font->xHeight = heightOf('x'), font->capHeight = heightOf('H');
  return font;
}

// Defined here because the header only declares stbtt_fontinfo, and the unique_ptr needs the whole
// type to delete it.
Font::~Font() = default;

int Font::glyphOf(char32_t character) const { return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character)); }

double Font::advance(int glyph) const {
  int width = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &width, nullptr);
  return width * emsPerUnit_;
}

double Font::kerning(int left, int right) const {
  // Emptied before the lookup, never after it, so that `entry` stays valid.
  if (kernings_.size() > 50'000) kernings_.clear();
  // Glyph numbers fit in 16 bits, so a pair fills one key: 3 and 5 give 0x00030005.
  const auto [entry, isNew] = kernings_.try_emplace(static_cast<std::uint32_t>(left) << 16 | right);
  if (isNew) entry->second = static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left, right));
  return entry->second * emsPerUnit_;
}

Path Font::outline(int glyph) const {
  stbtt_vertex* vertices = nullptr;
  // In a glyph made of others, a part without points leaks inside the font library, which is not ours to mend.
  const int count = stbtt_GetGlyphShape(info_.get(), glyph, &vertices);  // NOLINT(clang-analyzer-unix.Malloc)
  // The library allocates the vertices with malloc; this frees them on every way out.
  const std::unique_ptr<stbtt_vertex, void (*)(void*)> owner(vertices, std::free);
  const auto point = [&](int x, int y) { return Point{x * emsPerUnit_, -y * emsPerUnit_}; };
  Path path;
  for (const stbtt_vertex& vertex : std::span(vertices, count)) {
    const Point end = point(vertex.x, vertex.y);
    if (vertex.type == STBTT_vmove) {
      path.close().moveTo(end);
    } else if (vertex.type == STBTT_vline || path.isEmpty()) {
      path.lineTo(end);
    } else if (const Point control = point(vertex.cx, vertex.cy); vertex.type == STBTT_vcubic) {
      path.curveTo(control, point(vertex.cx1, vertex.cy1), end);
    } else {
      // A quadratic curve becomes a cubic one by putting both controls two thirds of the way to
      // the single one: from (0, 0) to (6, 0) with control (3, 3) they are (2, 2) and (4, 2).
      path.curveTo(between(path.points().back(), control, 2.0 / 3), between(end, control, 2.0 / 3), end);
    }
  }
  return path.close();
}

}  // namespace vizire
