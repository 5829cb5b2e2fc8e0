// What whole payment pages share: files, the style sheet, the database's pool. Also run under
// ThreadSanitizer.
#include <gmock/gmock.h>

#include <thread>

#include "host/main_module.h"
#include "tests/host/payment/payment_fixture.h"

namespace korvel {
namespace {

using ConcurrentSessions = PaymentFixture;

struct NoDialogs : SessionChannel {
  BrowserEvent ReplyAndWait(Reply) override { throw SessionUnwind(); }
};

std::string OpenCard(const std::string& token, const TUniClientInfoRec& client) {
  NoDialogs channel;
  TUniGUISession session({.parameters = {{"Token", token}}, .client = client}, channel);
  session.Start();
  return session.HandleEvent({.name = "boot", .params = {{"width", "390"}, {"height", "800"}}}).json;
}

TEST_F(ConcurrentSessions, EachShowsItsOwnInvoice) {
  Registrations().main_module = Make<Tmm>;
  root.CopyFromSource("files/css");
  const struct {
    std::string token_text, amount;
    TUniClientInfoRec client;
  } payers[] = {{"IIDPay=12", "2,000,000,000", {.Language = "fa", .Platforms = upMobile | upAndroid}},
                {"IIDPay=13", "1,500,000,500", {.Language = "en_US", .Platforms = upDesktop}}};

  std::vector<std::jthread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&payer = payers[i % 2]] {
      for (int visit = 0; visit < 10; ++visit) {
        EXPECT_THAT(OpenCard(TokenOf(payer.token_text), payer.client), testing::HasSubstr(payer.amount));
      }
    });
  }
}

}  // namespace
}  // namespace korvel
