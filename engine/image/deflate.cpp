#include "image/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include "core/session.h"

namespace vizire {

namespace {

// A stream kept for each thread, wrapping and level, reset for each use: making one allocates and clears a few
// hundred kilobytes, which a small picture would otherwise pay for every time.
struct Stream {
  Stream(Wrapping format, int compression) : wrapping(format), level(compression) {
    const int window = wrapping == Wrapping::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
    if (deflateInit2(&stream, level, Z_DEFLATED, window, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  }
  Stream(const Stream&) = delete;
  ~Stream() { deflateEnd(&stream); }

  Wrapping wrapping;
  int level;
  z_stream stream{};
};

// The thread's session keeps them, and frees them when it ends. A thread_local with a destructor would instead leave
// a process whose threads had used them hanging at its end, in the threads library's lock of thread keys.
struct Streams : std::vector<std::unique_ptr<Stream>> {};

z_stream& streamFor(Wrapping wrapping, int level) {
  Streams& streams = Session::current().shared<Streams>();
  for (const auto& kept : streams) {
    if (kept->wrapping == wrapping && kept->level == level) {
      deflateReset(&kept->stream);
      return kept->stream;
    }
  }
  return streams.emplace_back(std::make_unique<Stream>(wrapping, level))->stream;
}

}  // namespace

Bytes deflated(std::span<const std::uint8_t> data, Wrapping wrapping, int level) {
  z_stream& stream = streamFor(wrapping, level);
  stream.next_in = data.data();
  stream.avail_in = static_cast<uInt>(data.size());
  Bytes packed(deflateBound(&stream, static_cast<uLong>(data.size())));
  for (int status = Z_OK; status != Z_STREAM_END;) {
    if (stream.total_out == packed.size()) packed.resize(2 * packed.size() + 0x4000);
    stream.next_out = packed.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(packed.size() - stream.total_out);
    status = deflate(&stream, Z_FINISH);
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) throw std::bad_alloc();
  }
  packed.resize(stream.total_out);
  return packed;
}

}  // namespace vizire
