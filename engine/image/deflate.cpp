#include "image/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

namespace vizire {

Bytes deflated(std::span<const std::uint8_t> data, Wrapping wrapping, int level) {
  z_stream stream{};
  const int window = wrapping == Wrapping::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
  if (deflateInit2(&stream, level, Z_DEFLATED, window, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);
  stream.next_in = data.data();
  stream.avail_in = static_cast<uInt>(data.size());

  Bytes packed(deflateBound(&stream, static_cast<uLong>(data.size())));
  for (int status = Z_OK; status != Z_STREAM_END;) {
    if (stream.total_out == packed.size()) packed.resize(2 * packed.size() + 0x4000);
    stream.next_out = packed.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(packed.size() - stream.total_out);
    status = deflate(&stream, Z_FINISH);
  }
  packed.resize(stream.total_out);
  return packed;
}

}  // namespace vizire
