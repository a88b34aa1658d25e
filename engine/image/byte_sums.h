// Sums over runs of bytes, for the raster formats: sixteen bytes at a time where the processor has SSE2, and the
// plain loops beside them, which give the same results on any processor.
#pragma once

#include <cstdint>
#include <span>

namespace vizire {

// How many of `count` bytes differ between `a` and `b`.
std::size_t differingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count);
// The Adler-32 sum that ends a zlib stream.
std::uint32_t adler32Of(std::span<const std::uint8_t> data);

namespace plainly {
std::size_t differingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count);
std::uint32_t adler32Of(std::span<const std::uint8_t> data);
}  // namespace plainly

}  // namespace vizire
