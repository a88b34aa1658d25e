/*
 * Flattens the picture onto white as three bytes a pixel and has stb_image_write encode it into a
 * byte vector.
 */
#include "image/codecs.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace vizire {

Bytes encodeJpeg(const Bitmap& bitmap, const RasterOptions& options) {
  Bytes channels, file;
  channels.reserve(bitmap.pixels().size() * 3);
  for (const Rgba pixel : bitmap.pixels()) {
    const Rgba flat = over(pixel, opaqueWhite);
    channels.insert(channels.end(), {flat.red, flat.green, flat.blue});
  }
  // It captures nothing, so that it converts to the plain function pointer the library takes; the
  // vector comes back through the context pointer.
  const auto append = [](void* target, void* data, int size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), bytes, bytes + size);
  };
  stbi_write_jpg_to_func(append, &file, bitmap.width(), bitmap.height(), 3, channels.data(),
                         std::clamp(options.quality, 1, 100));
  return file;
}

}  // namespace vizire
