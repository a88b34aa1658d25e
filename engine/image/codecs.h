// The raster file formats.
#pragma once

#include "image/quantize.h"

namespace vizire {

enum class ImageFormat { Png, Gif, Jpeg, WirelessBitmap, Bmp, Svg, Svgz, Pdf };
enum class PaletteMode { Try, Force, Never };

template <>
struct FromArgument<ImageFormat> : Enumerated<ImageFormat::Png, ImageFormat::Pdf> {};
template <>
struct FromArgument<PaletteMode> : Enumerated<PaletteMode::Try, PaletteMode::Never> {};

// By its extension; none for one that is unknown.
std::optional<ImageFormat> formatOfFile(std::string_view name);

struct RasterOptions {
  PaletteMode paletteMode = PaletteMode::Try;
  Dither dither = Dither::None;
  bool interlace = false;
  int quality = 80;
};

// Formats without transparency show white behind the picture.
Bytes encodePng(const Bitmap& bitmap, const RasterOptions& options = {});
Bytes encodeGif(const Bitmap& bitmap, const RasterOptions& options);
Bytes encodeJpeg(const Bitmap& bitmap, const RasterOptions& options);
Bytes encodeWirelessBitmap(const Bitmap& bitmap, const RasterOptions& options);
Bytes encodeBmp(const Bitmap& bitmap);

// None for a file that is cut off, corrupt, or not of the expected format. Throws for one that is over the limits.
std::optional<Bitmap> decodeImage(const Bytes& file, std::optional<ImageFormat> expected = {});

}  // namespace vizire
