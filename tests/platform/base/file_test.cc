#include "platform/base/file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_root.h"

namespace korvel {
namespace {

TEST(File, FindsAFileWhateverTheLetterCase) {
  const TempRoot root;
  for (const char* file :
       {"files/images/Messages/info.png", "files/A.png", "files/a.png", "files/Über.svg"}) {
    root.Write(file, "");
  }
  const struct {
    const char *asked, *found;
  } cases[] = {
      {"files/images/Messages/info.png", "files/images/Messages/info.png"},
      {"files/IMAGES/messages/Info.PNG", "files/images/Messages/info.png"},
      {"files/a.png", "files/a.png"},
      {"files/a.PNG", "files/A.png"},
      {"files/über.SVG", "files/Über.svg"},
      {"files/images/messages", nullptr},
      {"files/images/messages/info.png/", nullptr},
      {"files/images/messages/error.png", nullptr},
  };
  for (const auto& [asked, found] : cases) {
    const std::optional<std::string> path = FindFileIgnoringCase(root.PathOf(asked));
    EXPECT_EQ(path, found ? std::optional(root.PathOf(found)) : std::nullopt) << asked;
  }
}

}  // namespace
}  // namespace korvel
