// Replays the fuzzers' seeds, and the inputs with which they have found faults.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/file.h"
#include "tests/fuzz/targets/target.h"
#include "tests/support/temp_root.h"

namespace korvel {
namespace {

using Replay = testing::TestWithParam<NamedFuzzTarget>;

TEST_P(Replay, KeptInputsBreakNoProperty) {
  const FuzzTarget target = GetParam().make();
  const std::string folder = SourceFolder() + "tests/fuzz/inputs/" + std::string(GetParam().name);
  for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder)) {
    try {
      target(ReadFile(file.path()));
    } catch (const BrokenProperty& broken) {
      ADD_FAILURE() << file.path() << ": " << broken.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(kFuzzTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvel
