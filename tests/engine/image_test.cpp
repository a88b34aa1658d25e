/*
 * Checks packing, checksums, PNG encoding, channel rounding and exact palettes, mostly against a
 * second source of the answer. zlib unpacks what the quick packer wrote and supplies the expected
 * Adler-32, while a small PNG reader here turns encoded files back into pixels. That reader and
 * the packing tests share one inflating helper, which itself reports a stream that zlib rejects.
 * Random input comes from fixed seeds, so a failure repeats with the same data.
 */
#include <zlib.h>

#include <random>
#include <set>

#include "image/bitmap.h"
#include "image/byte_sums.h"
#include "image/codecs.h"
#include "image/deflate.h"
#include "image/quantize.h"
#include "support/engine_support.h"

namespace {

// Here `size` is the most the caller expects. The spare byte gives zlib a buffer even for empty
// data and lets a result one byte too long show up as a wrong length. The call sets `length` to
// what was really unpacked.
Bytes inflated(const Bytes& packed, std::size_t size) {
  Bytes data(size + 1);
  uLongf length = static_cast<uLongf>(data.size());
  EXPECT_EQ(uncompress(data.data(), &length, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
  data.resize(length);
  return data;
}

// Rows of a picture as the PNG encoder filters them: mostly nothing, with lines and edges across.
Bytes filteredRows(int width, int height) {
  Bytes rows;
  for (int y = 0; y < height; ++y) {
    // Each row starts with its filter number: 1 (sub) for rows 0, 7, 14 and so on, 2 (up) for the
    // others.
    rows.push_back(y % 7 ? 2 : 1);
    for (int x = 0; x < 3 * width; ++x) rows.push_back((x + 5 * y) % 211 < 4 ? static_cast<std::uint8_t>(x * y) : 0);
  }
  return rows;
}

using QuickDeflate = EngineTest;

TEST_F(QuickDeflate, InflatesToWhatWasPacked) {
  std::uint32_t seed = 12345;
  // The seed is captured by reference, so each call carries the sequence on and gives different
  // bytes. The shift takes the higher bits, as the low ones of such a generator repeat after a
  // short period.
  const auto noise = [&](std::size_t size) {
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    return bytes;
  };
  Bytes text;
  for (int i = 0; text.size() < 200000; ++i)
    text.insert(text.end(), {'a', 'b', static_cast<std::uint8_t>('0' + i % 10)});
  // Repeats just within the window, and just beyond it.
  Bytes far = noise(32768);
  // The copy starts 32768 bytes after its source, the longest distance that deflate can express.
  far.insert(far.end(), far.begin(), far.begin() + 600);
  // One byte further, a match back to the first block would have no valid distance.
  Bytes beyond = noise(32769);
  beyond.insert(beyond.end(), beyond.begin(), beyond.begin() + 600);
  // Lengths matter as much as content: a match covers at most 258 bytes, so a run of 259 is one
  // literal and one full match.
  const struct {
    const char* name;
    Bytes data;
  } cases[] = {
      {"nothing", {}},
      {"one byte", {7}},
      {"four bytes", {1, 2, 3, 4}},
      {"one run", Bytes(1000000, 0)},
      {"a run of 259", Bytes(259, 9)},
      {"noise", noise(300000)},
      {"text", text},
      {"far", far},
      {"beyond", beyond},
      {"rows", filteredRows(800, 500)},
  };
  for (const auto& [name, data] : cases) {
    const Bytes packed = quicklyDeflated(data);
    EXPECT_EQ(inflated(packed, data.size()), data) << name;
  }
}

TEST_F(QuickDeflate, PacksRowsAboutAsTightlyAsZlib) {
  // The rows take 500 x 2401 = 1200500 bytes. The limit for the zeros works out at 3875 x 20 / 8 +
  // 200 = 9887 bytes in whole numbers.
  const Bytes rows = filteredRows(800, 500), zeros(1000000, 0);
  EXPECT_LT(quicklyDeflated(rows).size(), 1.25 * deflated(rows, Wrapping::Zlib, 1).size());
  // A run costs a length and a distance, at most 20 bits, for every 258 bytes.
  EXPECT_LT(quicklyDeflated(zeros).size(), 1000000 / 258 * 20 / 8 + 200);
}

// The pixels of a PNG file as the format defines them, for the filters that the encoder uses: none, sub and up.
Bitmap pixelsOfPng(const Bytes& file) {
  std::size_t at = 8;
  const auto number = [&](std::size_t from) {
    return static_cast<std::uint32_t>(file.at(from) << 24 | file.at(from + 1) << 16 | file.at(from + 2) << 8 |
                                      file.at(from + 3));
  };
  int width = 0, height = 0, type = 0, interlaced = 0;
  Bytes packed, palette, opacities;
  // A chunk is its data plus 12 bytes: length and name before it, a checksum after it. The first
  // chunk follows the 8 bytes of the signature.
  while (at + 12 <= file.size()) {
    const std::size_t length = number(at);
    const std::string name(file.begin() + at + 4, file.begin() + at + 8);
    const Bytes data(file.begin() + at + 8, file.begin() + at + 8 + length);
    if (name == "IHDR") width = number(at + 8), height = number(at + 12), type = data.at(9), interlaced = data.at(12);
    if (name == "PLTE") palette = data;
    if (name == "tRNS") opacities = data;
    // The data may be cut into several chunks at any byte; together they are one zlib stream, so
    // they are joined before inflating.
    if (name == "IDAT") packed.insert(packed.end(), data.begin(), data.end());
    at += 12 + length;
  }
  // Bytes per pixel, at eight bits a sample: a palette index, RGB or RGBA.
  const std::size_t size = type == 3 ? 1 : type == 2 ? 3 : 4;
  // An upper bound only: the term with the height leaves room for a filter byte per row in all
  // seven passes.
  const Bytes rows = inflated(packed, 2 * (static_cast<std::size_t>(width) * height * size + height * 8));
  Bitmap bitmap(width, height);
  // Each pass is its first column, first row, column step and row step. Interlaced files store
  // seven such passes one after another.
  const std::vector<std::array<int, 4>> passes =
      interlaced ? std::vector<std::array<int, 4>>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                 : std::vector<std::array<int, 4>>{{0, 0, 1, 1}};
  std::size_t in = 0;
  for (const auto& [left, top, across, down] : passes) {
    // Rounded up: 5 pixels from column 0 in steps of 2 give 3. A pass without columns has no
    // filter bytes in the stream either, so it must be skipped whole.
    const std::size_t count = width > left ? (width - left + across - 1) / across : 0;
    if (!count) continue;
    // The first row of every pass is filtered against zeros, not against the last row of the pass
    // before.
    Bytes above(count * size, 0);
    for (int y = top; y < height; y += down) {
      const int filter = rows.at(in++);
      Bytes row(rows.begin() + in, rows.begin() + in + count * size);
      in += count * size;
      // Undone in place from left to right, because "sub" adds the byte one pixel back after that
      // has been restored. The sums wrap at 256, as the format wants.
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (filter == 1 && i >= size) row[i] += row[i - size];
        if (filter == 2) row[i] += above[i];
        EXPECT_LE(filter, 2);
      }
      for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* p = &row[k * size];
        Rgba& pixel = bitmap.row(y)[left + k * across];
        if (type == 3) {
          // PNG stores red first and the pixel takes blue first, hence the reversed order. Indexes
          // past the end of the opacities are opaque.
          pixel = {palette.at(3 * p[0] + 2), palette.at(3 * p[0] + 1), palette.at(3 * p[0]),
                   p[0] < opacities.size() ? opacities[p[0]] : std::uint8_t{255}};
        } else {
          pixel = {p[2], p[1], p[0], size == 4 ? p[3] : std::uint8_t{255}};
        }
      }
      above = row;
    }
  }
  return bitmap;
}

// The loops that take sixteen bytes at a time, against the plain ones that stand in for them without SSE2, on lengths
// around a group and around the longest run that is summed before it is reduced; Adler-32 also against zlib's.
TEST(ByteSums, SixteenAtATimeAgreeWithThePlainLoops) {
  std::mt19937 random(7);
  for (const std::size_t size : {0, 1, 15, 16, 17, 33, 5551, 5552, 5553, 5568, 5569, 11104, 100003}) {
    // Bytes of 255 make the sums grow fastest, so a run too long before reducing would overflow
    // here first.
    Bytes noise(size), full(size, 255), varied(size);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    // Every third byte differs from the noise.
    for (std::size_t i = 0; i < size; ++i) varied[i] = static_cast<std::uint8_t>(noise[i] + (i % 3 == 0));
    for (const Bytes* data : {&noise, &full}) {
      const auto expected = static_cast<std::uint32_t>(adler32(1, data->data(), static_cast<uInt>(size)));
      EXPECT_EQ(adler32Of(*data), expected) << size;
      EXPECT_EQ(plainly::adler32Of(*data), expected) << size;
    }
    // Positions 0, 3, 6 and so on differ: for 16 bytes that is (16 + 2) / 3 = 6. Adding 1 to 255
    // wraps to 0, which still differs.
    const std::size_t thirds = (size + 2) / 3;
    EXPECT_EQ(differingBytes(noise.data(), varied.data(), size), thirds) << size;
    EXPECT_EQ(plainly::differingBytes(noise.data(), varied.data(), size), thirds) << size;
    EXPECT_EQ(differingBytes(full.data(), noise.data(), size),
              plainly::differingBytes(full.data(), noise.data(), size));
  }
}

TEST(Png, HoldsEveryPixelInEachKindOfFile) {
  std::mt19937 random(7);
  // At 1 x 1 only the first interlaced pass holds a pixel. Only 40 x 11 has more than 256 pixels,
  // so smaller noise could fit a palette too.
  for (const auto& [width, height] : {std::pair{1, 1}, {5, 3}, {17, 9}, {40, 11}}) {
    for (const bool interlace : {false, true}) {
      // Noise, opaque and not, and a few colours, which take a palette.
      for (const int kind : {0, 1, 2}) {
        Bitmap bitmap(width, height);
        for (Rgba& pixel : bitmap.pixels()) {
          // Kind 2 draws from three values: 0, 0x3F1F07 and 0x7E3E0E. In kind 1 the lowest bit of
          // the opacity is set, so no pixel is fully transparent.
          const std::uint32_t bits = kind == 2 ? random() % 3 * 0x3F1F07 : random();
          pixel = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                   static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(kind == 1 ? bits >> 24 | 1 : 255)};
        }
        const Bitmap decoded = pixelsOfPng(encodePng(bitmap, {PaletteMode::Try, Dither::None, interlace}));
        // The sizes are asserted first because the loop below indexes both pictures alike.
        ASSERT_EQ(decoded.width(), width);
        ASSERT_EQ(decoded.height(), height);
        for (std::size_t i = 0; i < bitmap.pixels().size(); ++i) {
          ASSERT_EQ(decoded.pixels()[i], bitmap.pixels()[i])
              << width << " x " << height << ", kind " << kind << (interlace ? " interlaced" : "") << ", pixel " << i;
        }
      }
    }
  }
}

TEST(Channel, RoundsHalfUpWithinARange) {
  const double infinity = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  // 0.5 and 254.5 tell rounding half up from rounding half to even, which would give 0 and 254.
  // NaN and the infinities need handling before any conversion to an integer, which is undefined
  // for them.
  const std::pair<double, int> cases[] = {{-infinity, 0}, {-1, 0},     {-0.5, 0},       {0, 0},        {0.49, 0},
                                          {0.5, 1},       {1.5, 2},    {127.49, 127},   {254.49, 254}, {254.5, 255},
                                          {255, 255},     {1e12, 255}, {infinity, 255}, {nan, 0}};
  for (const auto& [level, expected] : cases) EXPECT_EQ(toChannel(level), expected) << level;
}

TEST(Palette, TakesEveryColourUpToItsSizeAndNoMore) {
  for (const int colours : {1, 2, 255, 256, 257}) {
    // Each colour twice, far apart; drawn at random, so that some fall into the same place of a table.
    Bitmap bitmap(colours, 2);
    std::mt19937 random(colours);
    std::set<std::uint32_t> drawn;
    for (int x = 0; x < colours; ++x) {
      std::uint32_t bits;
      // Draws again while the colour is already in the set, so there are exactly `colours`
      // different ones.
      while (!drawn.insert(bits = random() & 0xFFFFFF).second) {
      }
      const Rgba colour{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                        static_cast<std::uint8_t>(bits >> 16), 255};
      // The second row runs backwards: with 256 colours, the first one recurs at the very end.
      bitmap.row(0)[x] = bitmap.row(1)[colours - 1 - x] = colour;
    }
    const auto image = indexedExactly(bitmap, 256);
    // With 257 colours there must be no image at all, rather than an approximate one.
    ASSERT_EQ(image.has_value(), colours <= 256) << colours;
    if (!image) continue;
    // A colour that occurs twice still gets a single entry, and the palette is not padded to 256.
    EXPECT_EQ(image->palette.size(), static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < bitmap.pixels().size(); ++i)
      EXPECT_EQ(image->palette[image->indexes[i]], bitmap.pixels()[i]) << colours << " colours, pixel " << i;
  }
}

}  // namespace
