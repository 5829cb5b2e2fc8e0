#include "platform/server/gzip.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace korvel {
namespace {

struct CompressorFree {
  void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorFree>;

// Setting a compressor up costs more than packing a short reply, so those that are free wait on a shelf.
// It keeps no more than `most_kept`, and frees the rest.
class Shelf {
 public:
  Shelf(int level, size_t most_kept) : level_(level), most_kept_(most_kept) {}

  Compressor Take() {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        Compressor compressor = std::move(free_.back());
        free_.pop_back();
        return compressor;
      }
    }
    Compressor compressor(libdeflate_alloc_compressor(level_));
    if (!compressor) throw std::bad_alloc();
    return compressor;
  }

  void Give(Compressor compressor) {
    const std::lock_guard lock(mutex_);
    if (free_.size() < most_kept_) free_.push_back(std::move(compressor));
  }

 private:
  const int level_;
  const size_t most_kept_;
  std::mutex mutex_;
  std::vector<Compressor> free_;
};

Shelf& ShelfFor(GzipEffort effort) {
  // Handler threads are many, but only as many as there are cores pack at any moment; each compressor
  // of this level takes about 205 kB.
  static Shelf fastest(1, std::max(std::thread::hardware_concurrency(), 1u));
  // A file is packed once, when it is first read, and a compressor of this level holds more than half a
  // megabyte.
  static Shelf smallest(9, 0);
  return effort == GzipEffort::kFastest ? fastest : smallest;
}

// The last four bytes, lowest first.
size_t UnpackedSize(std::string_view packed) {
  size_t size = 0;
  for (size_t i = 1; i <= 4; ++i) size = size << 8 | static_cast<unsigned char>(packed[packed.size() - i]);
  return size;
}

}  // namespace

std::string Gzip(std::string_view bytes, GzipEffort effort) {
  Shelf& shelf = ShelfFor(effort);
  Compressor compressor = shelf.Take();
  std::string packed(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()), '\0');
  packed.resize(
      libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
  shelf.Give(std::move(compressor));
  // A session keeps its last reply, and the bound is about the size of the text unpacked.
  packed.shrink_to_fit();
  return packed;
}

std::string Gunzip(std::string_view packed) {
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) throw std::bad_alloc();
  std::string bytes(UnpackedSize(packed), '\0');
  libdeflate_gzip_decompress(decompressor.get(), packed.data(), packed.size(), bytes.data(), bytes.size(),
                             nullptr);
  return bytes;
}

}  // namespace korvel
