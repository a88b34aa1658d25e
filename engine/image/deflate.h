#pragma once

#include <span>

#include "core/value.h"

namespace vizire {

enum class Wrapping { Zlib, Gzip };

// The level runs from 1, the fastest, to 9, the smallest.
Bytes deflated(std::span<const std::uint8_t> data, Wrapping wrapping, int level);

// A zlib stream of a picture's filtered rows, made quickly at some cost in size.
Bytes quicklyDeflated(std::span<const std::uint8_t> data);

inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace vizire
