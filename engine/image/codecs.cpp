// The two simple formats, and what is checked before a file goes to the system's decoders.
#include "image/codecs.h"

#include <zlib.h>

#include "core/files.h"
#include "core/platform.h"

namespace vizire {
namespace {

std::string_view textOf(const Bytes& file) { return {reinterpret_cast<const char*>(file.data()), file.size()}; }

// Reads as zero beyond the end.
std::uint32_t numberAt(const Bytes& file, std::size_t at, int size, std::endian order) {
  std::uint32_t number = 0;
  for (int i = 0; i < size; ++i) {
    const std::size_t index = at + (order == std::endian::big ? i : size - 1 - i);
    number = number << 8 | (index < file.size() ? file[index] : 0);
  }
  return number;
}

// The decoders make do with part of a file, and fill the rest in grey.
bool isWholePng(const Bytes& file) {
  // The first chunk follows the 8 bytes of the signature. Each chunk has 12 bytes besides its
  // data: length, type and checksum, 4 each.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t size = numberAt(file, at, 4, std::endian::big);
    // Subtracting from the file size, which the loop condition keeps from going below zero, avoids
    // adding an unchecked length to the position.
    if (size > file.size() - at - 12) return false;
    // The checksum covers the type and the data, but not the length.
    if (crc32(0, &file[at + 4], size + 4) != numberAt(file, at + 8 + size, 4, std::endian::big)) return false;
    if (textOf(file).substr(at + 4, 4) == "IEND") return true;
    at += size + 12;
  }
  return false;
}

bool isWholeGif(const Bytes& file) {
  const auto byteAt = [&](std::size_t at) { return numberAt(file, at, 1, std::endian::big); };
  // The top bit says whether there is a colour table, and the low three bits give its size: 0
  // means 2 colours in 6 bytes, 7 means 256 colours in 768.
  const auto tableSize = [&](std::size_t flags) { return byteAt(flags) & 0x80 ? 6u << (byteAt(flags) & 7) : 0; };
  // The header and the screen descriptor take 13 bytes, with the flags of the global table at byte
  // 10.
  for (std::size_t at = 13 + tableSize(10); at < file.size(); ++at) {
    if (file[at] == ';') return true;
    if (file[at] != '!' && file[at] != ',') return false;
    // An extension has two bytes before its data blocks; an image has a 10-byte descriptor, its
    // own table if any, and the code size. The loop below then hops over the blocks to the zero
    // length that ends them, which the outer loop steps past. Reads beyond the end give zero, so a
    // cut-off file ends it too.
    at += file[at] == '!' ? 2 : 11 + tableSize(at + 9);
    while (byteAt(at)) at += byteAt(at) + 1;
  }
  return false;
}

bool isWholeJpeg(const Bytes& file) {
  // Segments before the scan may hold a thumbnail with an end marker of its own.
  std::size_t at = 2;
  // Goes from segment to segment up to the start of the scan, 0xDA. A length counts its own two
  // bytes but not the marker, hence the 2 added; a repeated 0xFF is padding and moves on by one.
  while (at + 4 < file.size() && file[at] == 0xFF && file[at + 1] != 0xDA) {
    at += file[at + 1] == 0xFF ? 1 : 2 + numberAt(file, at + 2, 2, std::endian::big);
  }
  return textOf(file).find("\xFF\xD9", at) != std::string_view::npos;
}

std::optional<ImageFormat> formatOfWholeFile(const Bytes& file) {
  const std::string_view text = textOf(file);
  if (text.starts_with("\x89PNG") && isWholePng(file)) return ImageFormat::Png;
  if (text.starts_with("GIF8") && isWholeGif(file)) return ImageFormat::Gif;
  if (text.starts_with("\xFF\xD8") && isWholeJpeg(file)) return ImageFormat::Jpeg;
  if (text.starts_with("BM") && file.size() > 26 && numberAt(file, 2, 4, std::endian::little) <= file.size())
    return ImageFormat::Bmp;
  // Two zero bytes are a weak signature, so this test comes after the others.
  if (file.size() > 4 && file[0] == 0 && file[1] == 0) return ImageFormat::WirelessBitmap;
  return std::nullopt;
}

std::optional<Bitmap> decodeWirelessBitmap(const Bytes& file) {
  std::size_t at = 2;
  // Seven bits to a byte, highest first, with the top bit set when more follow: 0x81 0x00 is 128.
  // Four bytes give at most 28 bits, which fit an int. A number that does not end gives 0, which
  // is rejected below.
  const auto takeNumber = [&] {
    int number = 0;
    for (int digits = 0; digits < 4 && at < file.size(); ++digits) {
      number = number << 7 | (file[at] & 0x7F);
      if (file[at++] < 0x80) return number;
    }
    return 0;
  };
  const int width = takeNumber(), height = takeNumber();
  const std::uint64_t rowSize = (width + 7) / 8;
  // Checked before the bitmap is made, so a header that claims more rows than the file holds
  // allocates nothing.
  if (width == 0 || height == 0 || rowSize * height > file.size() - at) return std::nullopt;
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y, at += rowSize) {
    for (int x = 0; x < width; ++x) bitmap.row(y)[x] = file[at + x / 8] & 0x80 >> x % 8 ? opaqueWhite : opaqueBlack;
  }
  return bitmap;
}

}  // namespace

std::optional<ImageFormat> formatOfFile(std::string_view name) {
  using enum ImageFormat;
  constexpr std::pair<std::string_view, ImageFormat> extensions[] = {
      {"png", Png}, {"gif", Gif}, {"jpg", Jpeg},  {"jpeg", Jpeg}, {"wmp", WirelessBitmap}, {"wbmp", WirelessBitmap},
      {"bmp", Bmp}, {"svg", Svg}, {"svgz", Svgz}, {"pdf", Pdf}};
  for (const auto& [extension, format] : extensions) {
    if (extension == extensionOf(name)) return format;
  }
  return std::nullopt;
}

Bytes encodeWirelessBitmap(const Bitmap& bitmap, const RasterOptions& options) {
  Bytes file = {0, 0};
  for (const int number : {bitmap.width(), bitmap.height()}) {
    for (const int shift : {14, 7}) {
      // Leading groups of zero bits are left out: 300 skips the shift by 14, then writes 0x82 here
      // and 0x2C below.
      if (number >> shift) file.push_back(0x80 | (number >> shift & 0x7F));
    }
    file.push_back(number & 0x7F);
  }
  const Bytes isWhite = indexedInGreys(bitmap, 2, options.dither).indexes;
  for (std::size_t i = 0; i < isWhite.size(); ++i) {
    // The bit position starts again with each row, so a row begins on a new byte and the unused
    // low bits of its last byte stay zero.
    const std::size_t bit = i % bitmap.width() % 8;
    if (bit == 0) file.push_back(0);
    file.back() |= isWhite[i] << (7 - bit);
  }
  return file;
}

Bytes encodeBmp(const Bitmap& bitmap) {
  constexpr int headersSize = 54, pixelsPerMetre = 3780;
  // Rows are padded to a multiple of four bytes: five pixels take 15 bytes and fill 16.
  const int rowSize = (bitmap.width() * 3 + 3) / 4 * 4, dataSize = rowSize * bitmap.height();
  Bytes file = {'B', 'M'};
  file.reserve(headersSize + dataSize);
  // Each field is written as 32 bits, lowest byte first. One of them joins two 16-bit fields: 1
  // plane and 24 bits a pixel.
  for (const int field : {headersSize + dataSize, 0, headersSize, 40, bitmap.width(), bitmap.height(), 1 | 24 << 16, 0,
                          dataSize, pixelsPerMetre, pixelsPerMetre, 0, 0}) {
    for (const int shift : {0, 8, 16, 24}) file.push_back(static_cast<std::uint8_t>(field >> shift));
  }
  // The zeros added here serve as the padding at the end of the rows.
  file.resize(headersSize + dataSize);
  for (int y = 0; y < bitmap.height(); ++y) {
    // The file holds the bottom row first.
    std::uint8_t* next = &file[headersSize + (bitmap.height() - 1 - y) * rowSize];
    for (int x = 0; x < bitmap.width(); ++x) {
      const Rgba pixel = over(bitmap.row(y)[x], opaqueWhite);
      *next++ = pixel.blue, *next++ = pixel.green, *next++ = pixel.red;
    }
  }
  return file;
}

std::optional<Bitmap> decodeImage(const Bytes& file, std::optional<ImageFormat> expected) {
  const std::optional<ImageFormat> format = formatOfWholeFile(file);
  // The contents decide the format, so a file whose format differs from the expected one gives
  // none.
  if (!format || (expected && expected != format)) return std::nullopt;
  if (format == ImageFormat::WirelessBitmap) return decodeWirelessBitmap(file);
  Bitmap bitmap;
  // The decoder gets its memory through this callback, so the Bitmap constructor checks the size,
  // and throws if it is over the limits, before any pixel is written.
  const auto allocate = [&](int width, int height) -> void* { return (bitmap = Bitmap(width, height)).row(0); };
  if (!platform::decodeImage(file, allocate)) return std::nullopt;
  // Clear pixels all become the same value, so hidden colours do not count as different ones
  // later.
  for (Rgba& pixel : bitmap.pixels()) pixel = pixel.alpha ? pixel : Rgba{};
  return bitmap;
}

}  // namespace vizire
