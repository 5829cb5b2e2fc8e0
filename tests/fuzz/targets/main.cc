// libFuzzer's entry points. `--target=NAME` chooses the target; libFuzzer passes over flags with two dashes.
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "tests/fuzz/targets/target.h"

namespace {

korvel::FuzzTarget target;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (const std::string_view argument : std::span(*argv, *argc)) {
    for (const auto& [name, make] : korvel::kFuzzTargets) {
      if (argument == fmt::format("--target={}", name)) target = make();
    }
  }
  if (target) {
    // Before the statics that the target has brought into being are destroyed.
    std::atexit([] { target = nullptr; });
    return 0;
  }
  fmt::print(stderr, "usage: korvel-fuzz --target=NAME [libFuzzer's arguments]\n");
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    target({reinterpret_cast<const char*>(data), size});
  } catch (const korvel::BrokenProperty& broken) {
    fmt::print(stderr, "Broken property: {}\n", broken.text);
    std::abort();
  }
  return 0;
}
