#include "paint/theme.h"

#include "core/files.h"
#include "image/codecs.h"

namespace vizire {

const Picture* Theme::findResource(std::string_view id) const {
  auto found = resources.find(id);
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

}  // namespace vizire
