// What the engine needs of the operating system. engine/windows/ has the real thing; native tests bring their own.
#pragma once

#include <functional>

#include "core/strings.h"
#include "core/value.h"

namespace vizire::platform {

struct FontFile {
  Bytes bytes;
  std::size_t offset = 0;  // of the face, in a collection
};

// None if the family is not installed; the nearest style if it lacks this one.
std::optional<FontFile> installedFont(const std::string& family, bool bold, bool italic);
// Installed families that may have the character, the best first.
Texts familiesWith(char32_t character);
std::string fontFolder();

// Decodes a PNG, GIF, JPEG or BMP file. `allocate` is told the size, and returns room for blue, green, red, alpha.
bool decodeImage(const Bytes& file, const std::function<void*(int width, int height)>& allocate);

}  // namespace vizire::platform
