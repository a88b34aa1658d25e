/*
 * Reads a client's output options and encodes a picture in the format asked for. PDF and SVG are
 * written from the page and return early; the other formats share one rasterized bitmap, where the
 * left-out colour is first made transparent for PNG and GIF.
 */
#include "output/output.h"

#include "core/limits.h"
#include "image/deflate.h"
#include "paint/raster.h"

namespace vizire {

void OutputSettings::setOptions(std::string_view options) {
  // The options go into a copy that replaces the settings after the last one has passed, so a bad
  // third option does not leave the first two applied.
  OutputSettings changed = *this;
  for (const std::string_view option : split(options, ';')) {
    const std::size_t equals = std::min(option.find('='), option.size());
    const std::string name = lowerCase(trimmed(option.substr(0, equals)));
    // A missing or unreadable number becomes 0, which the range check refuses. The bounds on
    // `equals` keep both substr calls valid for an option without "=".
    const double value = parseNumber(option.substr(std::min(equals + 1, option.size()))).value_or(0);
    if (name != "width" && name != "height" && name != "quality")
      fail("\"" + name + "\" is not an option; there are width, height and quality");
    if (value < 1 || value > (name == "quality" ? 100 : limits::pixelsPerSide))
      fail("the option " + name + " is out of range");
    if (name == "width") changed.vector.width = value;
    if (name == "height") changed.vector.height = value;
    if (name == "quality") changed.raster.quality = roundToInt(value);
  }
  *this = changed;
}

Bytes encode(const Picture& picture, ImageFormat format, const OutputSettings& settings) {
  const Page page{picture, settings.vector};
  if (format == ImageFormat::Pdf) return writePdf({&page, 1});
  if (format == ImageFormat::Svgz) return deflated(bytesOf(writeSvg(page)), Wrapping::Gzip, 6);
  if (format == ImageFormat::Svg) {
    const std::string text = writeSvg(page);
    return {text.begin(), text.end()};
  }

  Bitmap bitmap = rasterize(picture);
  if (settings.vector.leftOut && (format == ImageFormat::Png || format == ImageFormat::Gif)) {
    std::replace(bitmap.pixels().begin(), bitmap.pixels().end(), *settings.vector.leftOut, Rgba{});
  }
  switch (format) {
    case ImageFormat::Gif: return encodeGif(bitmap, settings.raster);
    case ImageFormat::Jpeg: return encodeJpeg(bitmap, settings.raster);
    case ImageFormat::WirelessBitmap: return encodeWirelessBitmap(bitmap, settings.raster);
    case ImageFormat::Bmp: return encodeBmp(bitmap);
    default: return encodePng(bitmap, settings.raster);
  }
}

}  // namespace vizire
