#include "platform/base/folder_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_root.h"

namespace korvel {
namespace {

TEST(FolderCheck, RunsAgainAfterAFailureOrAChange) {
  const TempRoot root;
  FolderCheck check;
  const auto runs = [&](bool passes) {
    bool ran = false;
    check.Run({root.PathOf("parent")}, [&] { return ran = true, passes; });
    return ran;
  };
  EXPECT_TRUE(runs(true));
  EXPECT_TRUE(runs(true)) << "the parent is missing";

  CreateFolders(root.PathOf("parent/child"));
  EXPECT_TRUE(runs(false));
  EXPECT_TRUE(runs(true));
  EXPECT_FALSE(runs(true));

  std::filesystem::remove(root.PathOf("parent/child"));
  EXPECT_TRUE(runs(true));
}

}  // namespace
}  // namespace korvel
