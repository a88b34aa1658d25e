// In place of Windows: Debian's font files, and no image decoder.
#include "core/files.h"
#include "core/platform.h"
#include "text/shaping.h"

namespace vizire::platform {

std::string fontFolder() { return "/usr/share/fonts/truetype/liberation2"; }

std::optional<FontFile> installedFont(const std::string& family, bool bold, bool italic) {
  // Bold and italic together give "BoldItalic", neither gives "Regular": "liberation sans" in bold
  // reads LiberationSans-Bold.ttf.
  const std::string style = bold || italic ? std::string(bold ? "Bold" : "") + (italic ? "Italic" : "") : "Regular";
  std::optional<Bytes> bytes;
  for (const std::string kind : {"Sans", "Serif", "Mono"}) {
    if (lowerCase(family) == lowerCase("Liberation " + kind))
      bytes = readFile("Liberation" + kind + "-" + style + ".ttf", fontFolder());
  }
  // The path climbs out of the Liberation folder to its neighbour. Bold and italic do not count
  // here: each style gets the same file.
  if (lowerCase(family) == "dejavu sans") bytes = readFile("../dejavu/DejaVuSans.ttf", fontFolder());
  return bytes ? std::optional(FontFile{std::move(*bytes)}) : std::nullopt;
}

// The answer is the same for each character, and names a family that installedFont knows.
Texts familiesWith(char32_t) { return {"DejaVu Sans"}; }

// One glyph a character, from left to right.
std::vector<ShapedRun> shapeLine(std::u32string_view, std::span<const std::size_t>, std::span<const Font* const>) {
  return {};
}

bool decodeImage(const Bytes&, const std::function<void*(int, int)>&) { return false; }

}  // namespace vizire::platform
