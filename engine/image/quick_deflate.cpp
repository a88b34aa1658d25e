// A deflate encoder for pictures, made for speed: one guess at a match for each position, no chains, and codes of
// its own for each block of symbols. On the filtered rows of a chart its output is a few percent larger than zlib's
// at the fastest level, and takes about half the time to make.
#include <algorithm>
#include <bit>
#include <cstring>

#include "image/byte_sums.h"
#include "image/deflate.h"

namespace vizire {
namespace {

constexpr std::size_t windowSize = 32768, longestMatch = 258, shortestMatch = 4;
constexpr int hashBits = 15;
// Symbols of one block; a block ends early enough that its codes stay close to what its data needs.
constexpr std::size_t symbolsPerBlock = 1 << 16;
constexpr int lengthSymbols = 286, distanceSymbols = 30, lengthLengthSymbols = 19;
constexpr std::uint8_t lengthLengthOrder[lengthLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                 11, 4,  12, 3, 13, 2, 14, 1, 15};

std::uint32_t load32(const std::uint8_t* at) {
  std::uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// A literal has no distance; a match has its length in `value`.
struct Symbol {
  std::uint16_t value, distance;
};

struct Coded {
  int symbol, extraBits, extra;
};

Coded lengthCode(int length) {
  const int offset = length - 3;
  if (offset < 8) return {257 + offset, 0, 0};
  if (length == static_cast<int>(longestMatch)) return {285, 0, 0};
  const int top = static_cast<int>(std::bit_width(static_cast<unsigned>(offset))) - 1, extraBits = top - 2;
  return {257 + 4 * (top - 1) + (offset >> extraBits & 3), extraBits, offset & ((1 << extraBits) - 1)};
}

Coded distanceCode(int distance) {
  const int offset = distance - 1;
  if (offset < 4) return {offset, 0, 0};
  const int top = static_cast<int>(std::bit_width(static_cast<unsigned>(offset))) - 1, extraBits = top - 1;
  return {2 * top + (offset >> extraBits & 1), extraBits, offset & ((1 << extraBits) - 1)};
}

// Bits go out from the lowest up, as deflate wants them.
class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : out_(out) {}

  // Room for this many more bytes, so that `put` need not check.
  void reserve(std::size_t bytes) {
    const std::size_t used = at_ - out_.data();
    if (out_.size() - used < bytes + 8) out_.resize(std::max(2 * out_.size(), used + bytes + 8));
    at_ = out_.data() + used;
  }
  void put(std::uint32_t bits, int count) {
    buffer_ |= static_cast<std::uint64_t>(bits) << filled_;
    filled_ += count;
    if (filled_ >= 32) {
      const auto word = static_cast<std::uint32_t>(buffer_);
      std::memcpy(at_, &word, 4);
      at_ += 4, buffer_ >>= 32, filled_ -= 32;
    }
  }
  // Pads to a whole byte and gives the size written.
  std::size_t finish() {
    for (; filled_ > 0; filled_ -= 8) *at_++ = static_cast<std::uint8_t>(buffer_), buffer_ >>= 8;
    filled_ = 0;
    return at_ - out_.data();
  }

 private:
  Bytes& out_;
  std::uint8_t* at_ = out_.data();
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

// Code lengths of at most `limit` bits for these counts; symbols that never occur get none. Where the best code
// would be longer, the counts are evened out until it fits.
void codeLengths(std::span<std::uint32_t> counts, int limit, std::uint8_t* lengths) {
  std::fill_n(lengths, counts.size(), 0);
  // A code needs two symbols at least to be complete.
  for (std::size_t i = 0; std::count_if(counts.begin(), counts.end(), [](auto n) { return n; }) < 2; ++i)
    counts[i] = std::max<std::uint32_t>(counts[i], 1);
  for (;;) {
    struct Node {
      std::uint64_t weight;
      int parent;
    };
    std::vector<int> leaves;
    for (std::size_t i = 0; i < counts.size(); ++i)
      if (counts[i]) leaves.push_back(static_cast<int>(i));
    std::sort(leaves.begin(), leaves.end(), [&](int a, int b) { return counts[a] < counts[b]; });
    const std::size_t n = leaves.size();
    std::vector<Node> nodes(2 * n - 1);
    for (std::size_t i = 0; i < n; ++i) nodes[i] = {counts[leaves[i]], -1};
    // Two queues: the sorted leaves, and the joined nodes, which come out in order of weight by themselves.
    std::size_t nextLeaf = 0, nextJoined = n;
    const auto lightest = [&](std::size_t made) {
      if (nextLeaf < n && (nextJoined >= made || nodes[nextLeaf].weight <= nodes[nextJoined].weight)) return nextLeaf++;
      return nextJoined++;
    };
    for (std::size_t made = n; made < nodes.size(); ++made) {
      const std::size_t a = lightest(made), b = lightest(made);
      nodes[made] = {nodes[a].weight + nodes[b].weight, -1};
      nodes[a].parent = nodes[b].parent = static_cast<int>(made);
    }
    std::vector<int> depth(nodes.size(), 0);
    int deepest = 0;
    for (std::size_t i = nodes.size() - 1; i-- > 0;) {
      depth[i] = depth[nodes[i].parent] + 1;
      if (i < n) deepest = std::max(deepest, depth[i]);
    }
    if (deepest <= limit) {
      for (std::size_t i = 0; i < n; ++i) lengths[leaves[i]] = static_cast<std::uint8_t>(depth[i]);
      return;
    }
    for (auto& count : counts) count = count ? count / 2 + 1 : 0;
  }
}

// The codes that go with the lengths, bit-reversed to be written lowest bit first.
void canonicalCodes(const std::uint8_t* lengths, int count, std::uint16_t* codes) {
  int perLength[16] = {}, next[16] = {};
  for (int i = 0; i < count; ++i) ++perLength[lengths[i]];
  perLength[0] = 0;
  for (int bits = 1, code = 0; bits < 16; ++bits) next[bits] = code = (code + perLength[bits - 1]) << 1;
  for (int i = 0; i < count; ++i) {
    if (!lengths[i]) continue;
    const unsigned code = next[lengths[i]]++;
    unsigned reversed = 0;
    for (int bit = 0; bit < lengths[i]; ++bit) reversed |= (code >> bit & 1) << (lengths[i] - 1 - bit);
    codes[i] = static_cast<std::uint16_t>(reversed);
  }
}

void writeBlock(BitWriter& bits, std::span<const Symbol> symbols, bool last) {
  std::uint32_t lengthCounts[lengthSymbols] = {}, distanceCounts[distanceSymbols] = {};
  for (const Symbol& symbol : symbols) {
    if (!symbol.distance) {
      ++lengthCounts[symbol.value];
    } else {
      ++lengthCounts[lengthCode(symbol.value).symbol];
      ++distanceCounts[distanceCode(symbol.distance).symbol];
    }
  }
  ++lengthCounts[256];
  std::uint8_t lengths[lengthSymbols + distanceSymbols];
  codeLengths(lengthCounts, 15, lengths);
  codeLengths(distanceCounts, 15, lengths + lengthSymbols);
  int lengthsUsed = lengthSymbols, distancesUsed = distanceSymbols;
  while (lengthsUsed > 257 && !lengths[lengthsUsed - 1]) --lengthsUsed;
  while (distancesUsed > 1 && !lengths[lengthSymbols + distancesUsed - 1]) --distancesUsed;

  // The two lists of lengths, one after the other, with runs shortened.
  std::uint8_t all[lengthSymbols + distanceSymbols];
  std::copy_n(lengths, lengthsUsed, all);
  std::copy_n(lengths + lengthSymbols, distancesUsed, all + lengthsUsed);
  const int total = lengthsUsed + distancesUsed;
  struct Run {
    std::uint8_t symbol, extra;
  };
  std::vector<Run> runs;
  std::uint32_t runCounts[lengthLengthSymbols] = {};
  for (int i = 0; i < total;) {
    int same = 1;
    while (i + same < total && all[i + same] == all[i]) ++same;
    int left = same;
    if (all[i] == 0) {
      for (; left >= 11; left -= std::min(left, 138))
        runs.push_back({18, static_cast<std::uint8_t>(std::min(left, 138) - 11)});
      if (left >= 3) runs.push_back({17, static_cast<std::uint8_t>(left - 3)}), left = 0;
    } else {
      runs.push_back({all[i], 0}), --left;
      for (; left >= 3; left -= std::min(left, 6))
        runs.push_back({16, static_cast<std::uint8_t>(std::min(left, 6) - 3)});
    }
    for (; left > 0; --left) runs.push_back({all[i], 0});
    i += same;
  }
  for (const Run& run : runs) ++runCounts[run.symbol];
  std::uint8_t runLengths[lengthLengthSymbols];
  codeLengths(runCounts, 7, runLengths);
  int runLengthsUsed = lengthLengthSymbols;
  while (runLengthsUsed > 4 && !runLengths[lengthLengthOrder[runLengthsUsed - 1]]) --runLengthsUsed;

  std::uint16_t lengthCodes[lengthSymbols] = {}, distanceCodes[distanceSymbols] = {},
                runCodes[lengthLengthSymbols] = {};
  canonicalCodes(lengths, lengthSymbols, lengthCodes);
  canonicalCodes(lengths + lengthSymbols, distanceSymbols, distanceCodes);
  canonicalCodes(runLengths, lengthLengthSymbols, runCodes);

  // Each symbol takes at most 15 + 5 + 15 + 13 bits.
  bits.reserve(symbols.size() * 6 + runs.size() * 2 + 64);
  bits.put(last ? 1 : 0, 1);
  bits.put(2, 2);
  bits.put(lengthsUsed - 257, 5);
  bits.put(distancesUsed - 1, 5);
  bits.put(runLengthsUsed - 4, 4);
  for (int i = 0; i < runLengthsUsed; ++i) bits.put(runLengths[lengthLengthOrder[i]], 3);
  for (const Run& run : runs) {
    bits.put(runCodes[run.symbol], runLengths[run.symbol]);
    if (run.symbol >= 16) bits.put(run.extra, run.symbol == 16 ? 2 : run.symbol == 17 ? 3 : 7);
  }
  for (const Symbol& symbol : symbols) {
    if (!symbol.distance) {
      bits.put(lengthCodes[symbol.value], lengths[symbol.value]);
      continue;
    }
    const Coded length = lengthCode(symbol.value), distance = distanceCode(symbol.distance);
    bits.put(lengthCodes[length.symbol], lengths[length.symbol]);
    if (length.extraBits) bits.put(length.extra, length.extraBits);
    bits.put(distanceCodes[distance.symbol], lengths[lengthSymbols + distance.symbol]);
    if (distance.extraBits) bits.put(distance.extra, distance.extraBits);
  }
  bits.put(lengthCodes[256], lengths[256]);
}

// How far the bytes at `earlier` repeat at `here`, up to `most`, where the first few are known to.
std::size_t matchLength(const std::uint8_t* earlier, const std::uint8_t* here, std::size_t most) {
  std::size_t length = shortestMatch;
  for (; length + 8 <= most; length += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, earlier + length, 8), std::memcpy(&b, here + length, 8);
    if (a != b) return length + std::countr_zero(a ^ b) / 8;
  }
  while (length < most && earlier[length] == here[length]) ++length;
  return length;
}

}  // namespace

Bytes quicklyDeflated(std::span<const std::uint8_t> data) {
  Bytes out(data.size() / 8 + 1024);
  BitWriter bits(out);
  bits.put(0x0178, 16);  // a 32 KB window, packed for speed

  // The last position that began with each hash, plus one; a guess, checked before it is used.
  std::vector<std::uint32_t> recent(std::size_t{1} << hashBits, 0);
  std::vector<Symbol> symbols;
  symbols.reserve(symbolsPerBlock);
  const std::uint8_t* const bytes = data.data();
  const std::size_t size = data.size();
  std::size_t at = 0;
  do {
    symbols.clear();
    while (at < size && symbols.size() < symbolsPerBlock) {
      if (at + shortestMatch <= size) {
        const std::uint32_t word = load32(bytes + at);
        std::uint32_t& slot = recent[(word * 2654435761u) >> (32 - hashBits)];
        const std::size_t candidate = slot;
        slot = static_cast<std::uint32_t>(at + 1);
        if (candidate && at + 1 - candidate <= windowSize && load32(bytes + candidate - 1) == word) {
          const std::size_t length = matchLength(bytes + candidate - 1, bytes + at, std::min(longestMatch, size - at));
          symbols.push_back({static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(at + 1 - candidate)});
          at += length;
          continue;
        }
      }
      symbols.push_back({bytes[at++], 0});
    }
    writeBlock(bits, symbols, at >= size);
  } while (at < size);
  out.resize(bits.finish() + 4);
  const std::uint32_t checksum = adler32Of(data);
  for (int i = 0; i < 4; ++i) out[out.size() - 4 + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
  return out;
}

}  // namespace vizire
