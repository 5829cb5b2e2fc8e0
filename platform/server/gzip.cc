#include "platform/server/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>

#include "platform/base/scope_exit.h"

namespace korvel {
namespace {

// Added to the window size, it asks for gzip's framing.
constexpr int kGzipFraming = 16;

void Connect(z_stream& stream, std::string_view input, std::string& output) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = input.size();
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = output.size();
}

// The last four bytes, lowest first.
size_t UnpackedSize(std::string_view packed) {
  size_t size = 0;
  for (size_t i = 1; i <= 4; ++i) size = size << 8 | static_cast<unsigned char>(packed[packed.size() - i]);
  return size;
}

}  // namespace

std::string Gzip(std::string_view bytes, GzipEffort effort) {
  // Small tables are quick to set up, which counts for more than the search in a short text.
  const bool fast = effort == GzipEffort::kFastest;
  z_stream stream{};
  if (deflateInit2(&stream, fast ? Z_BEST_SPEED : Z_BEST_COMPRESSION, Z_DEFLATED,
                   (fast ? 13 : MAX_WBITS) + kGzipFraming, fast ? 5 : 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const ScopeExit end([&stream] { deflateEnd(&stream); });
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  Connect(stream, bytes, packed);
  deflate(&stream, Z_FINISH);
  return packed.substr(0, stream.total_out);
}

std::string Gunzip(std::string_view packed) {
  z_stream stream{};
  if (inflateInit2(&stream, MAX_WBITS + kGzipFraming) != Z_OK) throw std::bad_alloc();
  const ScopeExit end([&stream] { inflateEnd(&stream); });
  std::string bytes(UnpackedSize(packed), '\0');
  Connect(stream, packed, bytes);
  inflate(&stream, Z_FINISH);
  return bytes;
}

}  // namespace korvel
