#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/gateway/payment_gateway.h"
#include "platform/db/connection.h"
#include "tests/fuzz/targets/site.h"

namespace korvel {

class ScriptedBank : public IPaymentGateway {
 public:
  struct Call {
    std::string operation;
    TUniStrings arguments;
    std::string answer = {};
  };

  std::string Invoke(std::string_view operation, std::span<const SoapArgument> arguments) override;

  // For the next calls, where "!" is a time-out. With none left, the bank agrees to everything.
  std::deque<std::string> answers;
  std::vector<Call> calls;
};

// The payment page on the sample database and a scripted bank.
class Shop : public Site {
 public:
  static constexpr std::string_view kCookieSecret = "a-cookie-secret-of-32-characters";
  // The text of a link to two of the sample's invoices.
  static constexpr std::string_view kSampleLink = "IIDPay=1001,1002";
  static inline const BrowserEvent kPay = {"MainForm.UniButton3", "click"};

  Shop();

  // Scrambled with the shop's key.
  static std::string TokenOf(std::string_view text);
  static SessionRequest LinkTo(std::string_view text, std::string_view device = "");

  // What the rows that are marked as paid owe together.
  int64_t PaidAmount();
  // Puts the bank and the invoices back as they were, and gives the rows that had been marked as paid.
  std::vector<int64_t> Reset();

  const std::shared_ptr<ScriptedBank> bank = std::make_shared<ScriptedBank>();

 private:
  DbConnection database_;
};

}  // namespace korvel
