#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "host/gateway/payment_gateway.h"
#include "host/main_form.h"
#include "host/payment_page.h"
#include "tests/support/framework_session.h"

namespace korvel {

class FakeGateway : public IPaymentGateway {
 public:
  static constexpr char kNoAnswer[] = "(time-out)";

  std::string Invoke(std::string_view operation, std::span<const SoapArgument> arguments) override {
    // What happens elsewhere while the bank works, such as another sale.
    if (const auto meanwhile = std::exchange(before[std::string(operation)], nullptr)) meanwhile();
    std::string& call = calls.emplace_back(operation);
    for (const SoapArgument& argument : arguments) call += "|" + argument.value;
    const std::string& answer = answers.at(std::string(operation));
    if (answer == kNoAnswer) throw ESoapError("The gateway timed out");
    return answer;
  }

  std::map<std::string, std::string> answers = {{"bpPayRequest", "0,REF"},
                                                {"bpSaleReferenceIdRequest", "555000111"},
                                                {"bpVerifyRequest", "0"},
                                                {"bpSettleRequest", "0"},
                                                {"bpReversalRequest", "0"}};
  // Run once, just before the next call of that operation.
  std::map<std::string, std::function<void()>> before;
  // The operation and its arguments, joined by "|".
  std::vector<std::string> calls;
};

// A browser with a cookie jar before the payment page, on SQLite and a fake gateway.
class PaymentFixture : public testing::Test, public FrameworkSession {
 protected:
  PaymentFixture() {
    Registrations().main_form = [this] {
      auto form = std::make_unique<TMainForm>();
      form->payment_page().set_gateway(bank);
      return form;
    };
    root.SetSetting("db_driver", "SQLite3");
    root.SetSetting("db_name", root.PathOf("test.db"));
    root.SetSetting("cookie_secret", "a-cookie-secret-of-32-characters");
    // With this key a token is its text in hexadecimal.
    for (const char* key : {"token_seed", "token_multiplier", "token_addend"}) root.SetSetting(key, "0");

    root.CopyFromSource("sandbox/schema.sql");
    for (const std::string& statement : SplitText(Trim(root.Read("sandbox/schema.sql")), ';')) {
      if (!statement.empty()) db.Execute(statement);
    }
    db.Execute("Insert Into ZCodes Values ('00', '03', '77', 'shop', 'bank-password', 'https://shop/back')");
    db.Execute("Insert Into RozeCustList Values (1, 'Smith, <Jones>')");
    db.Execute(
        "Insert Into RozeErrorBank Values (1, '3', '41', '<used>'), (2, '4', '25', 'of another bank')");
    db.Execute(
        "Insert Into PaymentResult (IIDPay, ICustID, NPayment, BPayed, ARefrence) Values "
        "(12, 1, 2e9, 0, Null), (13, 1, 1500000500, Null, Null), (14, 1, 40, 1, 'old'), (15, 1, 5, 0, Null)");
  }

  static std::string TokenOf(std::string_view text) {
    std::string token;
    for (const unsigned char c : text) token += fmt::format("{:02X}", c);
    return token;
  }

  void Visit(std::string_view token_text = "") { VisitWithToken(TokenOf(token_text)); }

  void VisitWithToken(const std::string& token) {
    std::string header;
    for (const auto& [name, value] : Jar()) header += name + "=" + value + "; ";
    bank->calls.clear();
    Start({.parameters = {{"token", token}}, .client = {.Language = "en_US", .Platforms = upDesktop}});
    seen_ = 0;
    Boot(1280, 800, header);
  }

  void Pay() { Send({"MainForm.UniButton3", "click"}); }
  void Tick(int times) {
    while (times-- > 0) Send({"MainForm.UniTimer1", "timer"});
  }

  std::map<std::string, std::string>& Jar() {
    for (const std::string& cookie : std::span(cookies()).subspan(std::exchange(seen_, cookies().size()))) {
      const std::string name(Before(cookie, "="));
      jar_[name] = After(Before(cookie, ";"), "=");
      if (jar_[name].empty()) jar_.erase(name);
    }
    return jar_;
  }

  // Of a label such as "MainForm.UniLabel3".
  std::string Caption(std::string_view path) {
    TComponent* label = UniApplication().FindByPath(path);
    return label ? label->As<TUniLabel>()->caption() : "(none)";
  }
  bool Counting() { return MainForm().Find<TUniTimer>("UniTimer1")->enabled(); }
  bool ReceiptShown() { return UniApplication().FindComponent("Accept") != nullptr; }

  // What the error boxes and the reports of exceptions have said.
  std::string Errors() { return JoinText(Commands("alert"), "\n") + JoinText(Commands("message"), "\n"); }

  // The paid rows with their references, such as "12:555000111 14:old".
  std::string PaidRows() {
    std::vector<std::string> paid;
    for (const Row& row : db.Query("Select * From PaymentResult Where BPayed = 1 Order By IIDPay")) {
      paid.push_back(row.AsString("IIDPay") + ":" + row.AsString("ARefrence"));
    }
    return JoinText(paid, " ");
  }

  const FrozenClock clock{std::chrono::local_days(std::chrono::year(2023) / 3 / 5) +
                          std::chrono::seconds(9 * 3600 + 4 * 60 + 7)};
  const std::shared_ptr<FakeGateway> bank = std::make_shared<FakeGateway>();
  DbConnection db;

 private:
  std::map<std::string, std::string> jar_;
  size_t seen_ = 0;
};

}  // namespace korvel
