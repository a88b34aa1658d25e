/*
 * Finds pictures by name, among the theme's own resources before the files on its search path, and
 * fills its numbered table of fonts.
 */
#include "paint/theme.h"

#include "core/error.h"
#include "core/files.h"
#include "image/codecs.h"

namespace vizire {

// The pointer leads into the map itself, so it lasts no longer than that entry does.
const Picture* Theme::findResource(std::string_view id) const {
  auto found = resources.find(id);
  // An id stored with its "@" wins; failing that, "@/logo" and "@logo" both find "logo".
  if (found == resources.end() && id.starts_with('@')) found = resources.find(id.substr(id.starts_with("@/") ? 2 : 1));
  return found == resources.end() ? nullptr : &found->second;
}

Picture Theme::loadPicture(const std::string& name) const {
  if (const Picture* resource = findResource(name)) return *resource;
  const std::optional<Bytes> file = readFile(name, searchPath);
  std::optional<Bitmap> bitmap = file ? decodeImage(*file) : std::nullopt;
  if (!bitmap) fail("the image \"" + name + (file ? "\" cannot be decoded" : "\" cannot be read"));
  return Picture::of(std::make_shared<Bitmap>(std::move(*bitmap)));
}

void Theme::setDefaultFonts(std::string normal, std::optional<std::string> bold, std::optional<std::string> italic,
                            std::optional<std::string> boldItalic) {
  fontTable[0] = std::move(normal);
  std::optional<std::string>* styles[] = {&bold, &italic, &boldItalic};
  for (int i = 0; i < 3; ++i) {
    // A style that is not given leaves its slot alone, so a font set there earlier stays.
    if (*styles[i]) fontTable[i + 1] = std::move(**styles[i]);
  }
}

void Theme::setFontTable(int index, std::string font) {
  require(index >= 0 && index < 100, "index is out of range");
  fontTable[index] = std::move(font);
}

}  // namespace vizire
