/*
 * Counts differing bytes and computes Adler-32 sums, with plain loops in one namespace and SSE2
 * versions beside them. Without SSE2 the outer functions forward to the plain ones. With it, whole
 * groups of sixteen bytes go through vector registers and the remaining bytes, fifteen at most,
 * through a scalar loop.
 */
#include "image/byte_sums.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vizire {
namespace {

constexpr std::uint32_t adlerModulus = 65521;
// The most bytes whose sums cannot overflow 32 bits before they are reduced.
constexpr std::size_t adlerRun = 5552;

}  // namespace

namespace plainly {

std::size_t differingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
  std::size_t different = 0;
  for (std::size_t i = 0; i < count; ++i) different += a[i] != b[i];
  return different;
}

std::uint32_t adler32Of(std::span<const std::uint8_t> data) {
  std::uint32_t a = 1, b = 0;
  for (std::size_t start = 0; start < data.size(); start += adlerRun) {
    // Bytes 1 and 2 take a from 1 to 2 to 4 and b from 0 to 2 to 6, so the result is 0x00060004.
    for (const std::uint8_t byte : data.subspan(start, std::min(adlerRun, data.size() - start))) a += byte, b += a;
    a %= adlerModulus, b %= adlerModulus;
  }
  return b << 16 | a;
}

}  // namespace plainly

#ifndef __SSE2__

std::size_t differingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
  return plainly::differingBytes(a, b, count);
}
std::uint32_t adler32Of(std::span<const std::uint8_t> data) { return plainly::adler32Of(data); }

#else

std::size_t differingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
  const __m128i zero = _mm_setzero_si128();
  __m128i sums = zero;  // 255 for each byte alike
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i alike = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
    // Equal bytes compare to 255 and others to 0, and the sums collect in two 64-bit halves.
    // Sixteen bytes of which three differ add 13 * 255 = 3315; dividing by 255 gives 13 alike, and
    // 16 - 13 leaves 3.
    sums = _mm_add_epi64(sums, _mm_sad_epu8(alike, zero));
  }
  std::uint64_t halves[2];
  std::memcpy(halves, &sums, sizeof halves);
  return i - static_cast<std::size_t>((halves[0] + halves[1]) / 255) + plainly::differingBytes(a + i, b + i, count - i);
}

// The byte sums, the sums of the bytes weighted by their place in each group of sixteen, and the running total of the
// byte sums before each group, from which the weighted sum of the whole follows.
std::uint32_t adler32Of(std::span<const std::uint8_t> data) {
  constexpr std::size_t mostAtOnce = adlerRun / 16 * 16;
  std::uint32_t a = 1, b = 0;
  const std::uint8_t* at = data.data();
  std::size_t left = data.size();
  // Within a group, the first byte enters b sixteen times and the last one once, hence the falling
  // weights.
  const __m128i zero = _mm_setzero_si128(), high = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9),
                low = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  while (left >= 16) {
    const std::size_t count = std::min(left, mostAtOnce) / 16 * 16;
    __m128i sums = zero, before = zero, weighted = zero;
    for (std::size_t i = 0; i < count; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + i));
      // This must come before the group joins the sums: only the bytes of earlier groups are
      // counted sixteen more times by this one.
      before = _mm_add_epi32(before, sums);
      sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), high));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), low));
    }
    const auto total = [](__m128i lanes) {
      alignas(16) std::uint32_t part[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(part), lanes);
      return std::uint64_t{part[0]} + part[1] + part[2] + part[3];
    };
    const std::uint64_t bytesSum = total(sums);
    // The old a enters b once for each byte, so b has to be worked out before a changes. The
    // 64-bit terms keep the products from overflowing.
    b = static_cast<std::uint32_t>((b + count * std::uint64_t{a} + 16 * total(before) + total(weighted)) %
                                   adlerModulus);
    a = static_cast<std::uint32_t>((a + bytesSum) % adlerModulus);
    at += count, left -= count;
  }
  // Both sums are already reduced, or still at their start, so this short tail cannot overflow
  // them before the last modulo.
  for (; left; --left) a += *at++, b += a;
  return (b % adlerModulus) << 16 | a % adlerModulus;
}

#endif

}  // namespace vizire
