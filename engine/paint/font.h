#pragma once

#include <unordered_map>

#include "core/platform.h"
#include "paint/path.h"

struct stbtt_fontinfo;

namespace vizire {

// One face of a font file. Measures are in ems, and y runs down from the base line. Not to be shared between threads.
class Font {
 public:
  // Null if the file holds no such face. The reader trusts its input: give it only what the author or the system named.
  static std::shared_ptr<const Font> load(platform::FontFile file);
  static std::optional<std::size_t> faceOffset(const Bytes& file, int index);
  ~Font();

  int glyphOf(char32_t character) const;  // 0, the font's sign for a missing one, if it has none
  double advance(int glyph) const;
  double kerning(int left, int right) const;
  Path outline(int glyph) const;
  const Bytes& file() const { return bytes_; }

  std::uint64_t id = 0;  // never reused on this thread
  std::string family;
  bool isBold = false, isItalic = false;
  double ascent = 0, descent = 0, lineGap = 0;
  double xHeight = 0, capHeight = 0;

 private:
  Font() = default;

  Bytes bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  double emsPerUnit_ = 0;
  mutable std::unordered_map<std::uint32_t, float> kernings_;
};

}  // namespace vizire
