#include "tests/platform/server/server_test.h"

namespace korvel {
namespace {

class GuardedModule : public TUniGUIServerModule {
  void UniGUIServerModuleControlPanelLogin(std::string_view Auser, std::string_view APassword,
                                           bool& LoginValid, int) override {
    LoginValid = Auser == "admin" && APassword == "p w";
  }
};

using ControlPanelTest = ServerTest;

TEST_F(ControlPanelTest, ListsSessionsWithoutTheirIdsAfterTheLogin) {
  module.reset();
  module = std::make_unique<GuardedModule>();
  module->Options = soEnableSessionMonitor;
  // Each guess claims to come through a proxy from an address of its own.
  int claims = 0;
  const auto log_in = [&](std::string_view password, std::string_view from = "127.0.0.1") {
    return TestConnection(port(), from)
        .Ask("POST", "/server", fmt::format("{}X-Real-IP: 192.0.2.{}\r\n", kForm, ++claims),
             fmt::format("user=admin&password={}", password));
  };
  const BootedTab tab(port());
  EXPECT_THAT(Get("/server?user=admin&password=p+w").body, Not(HasSubstr("127.0.0.1")));

  for (int i = 0; i < 3; ++i) EXPECT_EQ(log_in("guess").status, 403);
  EXPECT_EQ(log_in("p+w").status, 429);

  const Received list = log_in("p+w", "127.0.0.2");
  EXPECT_THAT(list.body, HasSubstr("127.0.0.1"));
  // A sanitizer's allocator reports no figure.
  EXPECT_THAT(list.body, testing::ContainsRegex(R"(Heap in use: <span id="heap">[0-9]+</span> bytes)"));
  EXPECT_THAT(list.body, Not(HasSubstr(tab.id)));
  EXPECT_THAT(root.LogText(), Not(testing::AnyOf(HasSubstr(tab.id), HasSubstr("guess"))));
}

TEST(LoginThrottleTest, DoublesTheWaitUpToALimitAndForgetsOnSuccess) {
  LoginThrottle throttle;
  auto now = LoginThrottle::Clock::now();
  for (int i = 0; i < 2; ++i) throttle.Begin("a", now);
  for (const int seconds : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 512}) {
    EXPECT_EQ(throttle.Begin("a", now).wait, 0s);
    EXPECT_EQ(throttle.Begin("a", now).wait.count(), seconds);
    now += std::chrono::seconds(seconds);
  }
  throttle.Succeeded("a");
  EXPECT_EQ(throttle.Begin("a", now).number, 1);
}

TEST(LoginThrottleTest, AFullTableForgetsItsOldestAddressesRatherThanRefuseANewOne) {
  LoginThrottle throttle;
  const auto now = LoginThrottle::Clock::now();
  for (int i = 0; i < 4; ++i) throttle.Begin("oldest", now);
  for (size_t i = 0; i < 2 * LoginThrottle::kMostAddresses; ++i)
    throttle.Begin(fmt::format("made-up {}", i), now);

  EXPECT_EQ(throttle.Begin("administrator", now).wait, 0s);
  EXPECT_EQ(throttle.Begin("oldest", now).number, 1);
  EXPECT_EQ(throttle.Begin(fmt::format("made-up {}", 2 * LoginThrottle::kMostAddresses - 1), now).number, 2);
}

}  // namespace
}  // namespace korvel
