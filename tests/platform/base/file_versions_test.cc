#include "platform/base/file_versions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_root.h"

namespace korvel {
namespace {

TEST(FileVersions, FollowTheContentAndLookAgainOnlyWhenDue) {
  const TempRoot root;
  const std::string path = root.PathOf("a.css");
  FileVersions always(std::chrono::milliseconds(0)), rarely(std::chrono::hours(1));
  EXPECT_EQ(always.Of(path), std::nullopt);

  root.Write("a.css", "a");
  root.Write("b.css", "a");
  EXPECT_EQ(always.Of(path), ContentVersion("a"));
  EXPECT_EQ(always.Of(path), always.Of(root.PathOf("b.css"))) << "the same bytes";
  EXPECT_EQ(rarely.Of(path), ContentVersion("a"));
  EXPECT_EQ(ContentVersion("a").size(), 16);
  EXPECT_NE(ContentVersion("a"), ContentVersion("b"));

  root.Write("a.css", "b");
  EXPECT_EQ(always.Of(path), ContentVersion("b"));
  EXPECT_EQ(rarely.Of(path), ContentVersion("a")) << "not looked at again yet";
  std::filesystem::remove(path);
  EXPECT_EQ(always.Of(path), std::nullopt);
}

}  // namespace
}  // namespace korvel
