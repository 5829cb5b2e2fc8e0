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
  const auto log_in = [this](std::string_view password, std::string_view from) {
    return TestConnection(port()).Ask("POST", "/server", fmt::format("{}X-Real-IP: {}\r\n", kForm, from),
                                      fmt::format("user=admin&password={}", password));
  };
  const BootedTab tab(port());
  EXPECT_THAT(Get("/server?user=admin&password=p+w").body, Not(HasSubstr("127.0.0.1")));

  for (int i = 0; i < 3; ++i) EXPECT_EQ(log_in("guess", "192.0.2.1").status, 403);
  EXPECT_EQ(log_in("p+w", "192.0.2.1").status, 429);

  const Received list = log_in("p+w", "192.0.2.2");
  EXPECT_THAT(list.body, HasSubstr("127.0.0.1"));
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

}  // namespace
}  // namespace korvel
