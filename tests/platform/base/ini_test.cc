#include "platform/base/ini.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/base/file.h"
#include "platform/base/settings.h"
#include "tests/support/temp_root.h"

namespace korvel {
namespace {

TEST(Ini, WriteKeepsCommentsAndOtherKeys) {
  const TempRoot root;
  root.Write("a.ini", "; note\r\n[App]\r\nPort = 1\r\n\r\n[Other]\r\nport=2\r\n");
  WriteIni(root.PathOf("a.ini"), {{"app", "port", "3"}, {"App", "new", "x\n[Evil]"}, {"More", "k", "v"}});
  EXPECT_EQ(root.Read("a.ini"),
            "; note\r\n[App]\r\nport=3\r\nnew=x [Evil]\r\n\r\n[Other]\r\nport=2\r\n[More]\r\nk=v\r\n");

  const auto stamp = StampOf(root.PathOf("a.ini"));
  WriteIni(root.PathOf("a.ini"), {{"App", "PORT", "3"}});
  EXPECT_EQ(StampOf(root.PathOf("a.ini")), stamp);
}

TEST(Ini, ConcurrentWritersLoseNoKey) {
  const TempRoot root;
  const std::string path = root.PathOf("a.ini");
  constexpr int kWriters = 8;
  {
    std::vector<std::jthread> writers;
    for (int i = 0; i < kWriters; ++i) {
      writers.emplace_back([&, i] {
        for (int n = 1; n <= 5; ++n) WriteIni(path, {{"App", std::to_string(i), std::to_string(n)}});
      });
    }
  }
  for (int i = 0; i < kWriters; ++i) EXPECT_EQ(LoadIni(path)->ReadInteger("App", std::to_string(i), 0), 5);
}

TEST(Settings, EnvironmentOverridesTheFile) {
  const TempRoot root;
  EXPECT_EQ(Setting("probe", "default"), "default");
  root.SetSetting("probe", "a;b=c");
  EXPECT_EQ(Setting("probe", "default"), "a;b=c");
  setenv("KORVEL_PROBE", "variable", 1);
  EXPECT_EQ(Setting("probe"), "variable");
  unsetenv("KORVEL_PROBE");
}

}  // namespace
}  // namespace korvel
