#include "platform/base/escape.h"
#include "platform/server/gzip.h"
#include "tests/platform/server/server_test.h"

namespace korvel {
namespace {

using Events = ServerTest;

TEST_F(Events, ParametersComeFromTheAddressAndTheFormAsValidText) {
  probe.on_create = [] {
    std::string all;
    for (const auto& [name, value] : UniSession().parameters()) all += fmt::format("[{}|{}]", name, value);
    throw std::runtime_error(all);
  };
  TestConnection connection(port());
  const Received failure = connection.Ask("POST", "/?a=%3Cb+%FF&&flag", kForm, "RefId=x%26y=z");
  EXPECT_EQ(failure.status, 500);
  EXPECT_EQ(failure.body, EscapeHtml("[a|<b \uFFFD][flag|][RefId|x&y=z]"));
  EXPECT_EQ(connection.Ask("POST", "/", kForm, std::string(20000, 'a')).status, 413);
}

TEST_F(Events, MalformedOnesChangeNothing) {
  BootedTab tab(port());
  const std::string good = tab.Message("count", 2);
  const std::pair<std::string_view, std::string> damages[] = {
      {"}}", "}"},
      {R"("seq":2)", R"("seq":"2")"},
      {R"("seq":2)", R"("seq":0)"},
      {R"("seq":2)", R"("seq":-2)"},
      {R"("seq":2)", R"("seq":2.5)"},
      {R"("session")", R"("other")"},
      {R"("MainForm")", "7"},
      {R"("MainForm")", R"("")"},
      {"count", "\xFF"},
      {"{}", "[]"},
      {"{}", R"({"a":{}})"},
      {"{}", R"({},"values":{"a":null})"},
      {"{}", std::string(100000, '[') + std::string(100000, ']')},
  };
  for (const auto& [part, damage] : damages) {
    EXPECT_EQ(Post(ReplaceAll(good, part, damage)).status, 400) << damage.substr(0, 40);
  }
  EXPECT_EQ(Post(tab.Message("count", 3)).status, 409);
  EXPECT_EQ(Post(ReplaceAll(good, tab.id, "unknown")).status, 410);
  EXPECT_EQ(Get("/_event").status, 405);
  EXPECT_THAT(Post(good).body, HasSubstr("count 1"));
  EXPECT_EQ(Post(tab.Message("boot", 1)).status, 409);
}

TEST_F(Events, ARetryGetsTheStoredReplyWithItsCookiesInEitherEncoding) {
  Tab tab(port());
  Post(tab.Message("boot", 1), "Cookie: other=1\r\nCookie: given=a%20b\r\n");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Post(tab.Message("cookie", 2)).Header("Set-Cookie"), "copy=a%20b; Path=/");
  }

  const std::string text(5000, 'x');
  const std::string echo = tab.Message("echo", 3, fmt::format(R"({{"text":"{}"}})", text));
  const Received packed = Post(echo, kGzip), plain = Post(echo);
  ASSERT_EQ(packed.Header("Content-Encoding"), "gzip");
  EXPECT_EQ(Gunzip(packed.body), plain.body);
  EXPECT_THAT(plain.body, HasSubstr(text));
  EXPECT_EQ(probe.finished, 2);
}

TEST_F(Events, ThoseThatArriveDuringAHandlerWaitForIt) {
  BootedTab tab(port());
  TestConnection(port()).Send("POST", "/_event", "", tab.Message("hold", 2));
  ASSERT_TRUE(Eventually([&] { return probe.held == 1; }));

  TestConnection retry(port()), next(port());
  retry.Send("POST", "/_event", "", tab.Message("hold", 2));
  next.Send("POST", "/_event", "", tab.Message("count", 3));
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(probe.finished, 0);

  probe.released = true;
  EXPECT_THAT(retry.Receive().body, HasSubstr("held 1"));
  EXPECT_THAT(next.Receive().body, HasSubstr("count 2"));
  EXPECT_EQ(probe.held, 1);
}

TEST_F(Events, AHandlerThatWaitsInADialogServesRetriesAndFurtherEvents) {
  BootedTab tab(port());
  const Received dialog = tab.Ask("ask");
  EXPECT_THAT(dialog.body, HasSubstr("Dialog"));
  EXPECT_EQ(Post(tab.Message("ask", tab.seq)).body, dialog.body);
  EXPECT_THAT(tab.Ask("throw").body, HasSubstr("broken handler"));
  EXPECT_THAT(tab.Ask("answer").body, HasSubstr("answered 1"));
  EXPECT_THAT(tab.Ask("count").body, HasSubstr("count 1"));
}

TEST_F(Events, OpenDialogsCannotTakeAllThreads) {
  options.sessions.most_threads = 2;
  BootedTab first(port()), second(port()), third(port());
  first.Ask("ask");
  EXPECT_THAT(second.Ask("ask").body, HasSubstr("Too many open dialogs"));
  EXPECT_THAT(third.Ask("count").body, HasSubstr("count 1"));
}

TEST_F(Events, HandlersThatHangHoldNobodyElseUp) {
  std::list<BootedTab> waiting;
  for (int i = 0; i < 200; ++i) waiting.emplace_back(port()).Send("hold");
  ASSERT_TRUE(Eventually([&] { return probe.held == 200; }));
  EXPECT_THAT(BootedTab(port()).Ask("count").body, HasSubstr("count 1"));

  probe.released = true;
  for (Tab& tab : waiting) EXPECT_THAT(tab.connection.Receive().body, HasSubstr("held 1"));
}

TEST_F(Events, ConcurrentSessionsKeepToThemselves) {
  constexpr int kUsers = 8, kVisits = 25;
  const auto visit = [port = port()](bool leaves_dialog_open) {
    BootedTab tab(port);
    tab.Ask("ask");
    for (int i = 1; i <= 5; ++i) EXPECT_THAT(tab.Ask("count").body, HasSubstr(fmt::format("count {}", i)));
    if (!leaves_dialog_open) {
      EXPECT_THAT(tab.Ask("answer").body, HasSubstr("answered 1"));
    }
    // The closing races with a last event.
    tab.Send("count");
    TestConnection(port).Ask("POST", "/_event", "", tab.Message("close", 0));
    EXPECT_THAT(tab.connection.Receive().status, testing::AnyOf(200, 410));
  };
  {
    std::vector<std::jthread> users;
    for (int user = 0; user < kUsers; ++user) {
      users.emplace_back([&] {
        for (int i = 0; i < kVisits; ++i) visit(i % 2 == 0);
      });
    }
  }
  EXPECT_TRUE(Eventually([&] { return probe.destroyed == kUsers * kVisits; }));
}

}  // namespace
}  // namespace korvel
