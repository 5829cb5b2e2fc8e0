#include "platform/server/gzip.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>
#include <vector>

#include "platform/base/digest.h"
#include "platform/base/heap.h"

namespace korvel {
namespace {

TEST(Gzip, KeepsNoMoreCompressorsThanThereAreCores) {
  if (HeapBytesInUse() == 0) GTEST_SKIP() << "A sanitizer's allocator reports no figure";
  // Long enough that each thread still holds its compressor when the last one takes its own.
  const std::string text = RandomHex(1 << 20);
  EXPECT_EQ(Gunzip(Gzip(text, GzipEffort::kFastest)), text);

  const size_t before = HeapBytesInUse();
  constexpr int kThreads = 64;
  std::latch start(kThreads);
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      Gzip(text, GzipEffort::kFastest);
    });
  }
  threads.clear();

  // A compressor of this level takes about 205 kB.
  const size_t most_kept = std::thread::hardware_concurrency() * (256 << 10);
  EXPECT_LT(HeapBytesInUse(), before + most_kept + (1 << 20));
}

}  // namespace
}  // namespace korvel
