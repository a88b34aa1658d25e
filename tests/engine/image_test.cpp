#include <zlib.h>

#include <random>
#include <set>

#include "image/bitmap.h"
#include "image/deflate.h"
#include "image/quantize.h"
#include "support/engine_support.h"

namespace {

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
    rows.push_back(y % 7 ? 2 : 1);
    for (int x = 0; x < 3 * width; ++x) rows.push_back((x + 5 * y) % 211 < 4 ? static_cast<std::uint8_t>(x * y) : 0);
  }
  return rows;
}

using QuickDeflate = EngineTest;

TEST_F(QuickDeflate, InflatesToWhatWasPacked) {
  std::uint32_t seed = 12345;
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
  far.insert(far.end(), far.begin(), far.begin() + 600);
  Bytes beyond = noise(32769);
  beyond.insert(beyond.end(), beyond.begin(), beyond.begin() + 600);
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
  const Bytes rows = filteredRows(800, 500), zeros(1000000, 0);
  EXPECT_LT(quicklyDeflated(rows).size(), 1.25 * deflated(rows, Wrapping::Zlib, 1).size());
  // A run costs a length and a distance, at most 20 bits, for every 258 bytes.
  EXPECT_LT(quicklyDeflated(zeros).size(), 1000000 / 258 * 20 / 8 + 200);
}

TEST(Palette, TakesEveryColourUpToItsSizeAndNoMore) {
  for (const int colours : {1, 2, 255, 256, 257}) {
    // Each colour twice, far apart; drawn at random, so that some fall into the same place of a table.
    Bitmap bitmap(colours, 2);
    std::mt19937 random(colours);
    std::set<std::uint32_t> drawn;
    for (int x = 0; x < colours; ++x) {
      std::uint32_t bits;
      while (!drawn.insert(bits = random() & 0xFFFFFF).second) {
      }
      const Rgba colour{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                        static_cast<std::uint8_t>(bits >> 16), 255};
      bitmap.row(0)[x] = bitmap.row(1)[colours - 1 - x] = colour;
    }
    const auto image = indexedExactly(bitmap, 256);
    ASSERT_EQ(image.has_value(), colours <= 256) << colours;
    if (!image) continue;
    EXPECT_EQ(image->palette.size(), static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < bitmap.pixels().size(); ++i)
      EXPECT_EQ(image->palette[image->indexes[i]], bitmap.pixels()[i]) << colours << " colours, pixel " << i;
  }
}

}  // namespace
