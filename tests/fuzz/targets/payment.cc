// What a payer or the bank can put into a payment: the link, the cookies and the gateway's answers.
#include <algorithm>

#include "host/payment/payment_cookies.h"
#include "host/payment/token.h"
#include "platform/base/number.h"
#include "tests/fuzz/targets/shop.h"
#include "tests/fuzz/targets/target.h"

namespace korvel {
namespace {

const std::vector<int64_t> kSampleRows = {1001, 1002};

// Gives the cookies that the payer takes to the bank.
std::string Pay(SessionRequest link) {
  Tab tab(std::move(link));
  tab.Play({&Shop::kPay, 1});
  return tab.CookieHeader();
}

void CheckDecoding(std::string_view input) {
  const TokenKey key = ConfiguredTokenKey();
  Require(DecodeToken(Shop::TokenOf(input), key) == input, "A token does not give its text back");
  try {
    Require(DecodeToken(input, key).size() == input.size() / 2, "A token's text has the wrong length");
  } catch (const EConvertError&) {
    // Not hexadecimal.
  }
}

// Whatever the bank has been asked to charge must be settled on the payer's return.
void CheckPayment(Shop& shop, std::string_view link_text) {
  const std::string cookies = Pay(Shop::LinkTo(link_text));
  const std::vector<ScriptedBank::Call>& calls = shop.bank->calls;
  if (calls.empty()) return;
  const Tab back({}, cookies);
  Require(calls.back().operation == "bpSettleRequest", "A payment was opened and not settled", cookies);
  Require(calls.back().arguments.Value("orderId") == calls.front().arguments.Value("orderId"),
          "Another order was settled");
  Require(shop.PaidAmount() <= StrToInt64(calls.front().arguments.Value("amount")),
          "Rows were marked for less than they owe", link_text);
  shop.Reset();
}

void CheckSignature(std::string_view input) {
  PaymentCookies cookies;
  for (const auto& [name, value] : kPaymentCookieFields) {
    cookies.*value = Before(input, ";");
    input = After(input, ";");
  }
  Require(!ReadSignedOrder(cookies, "another secret"), "Forged cookies were accepted");
  cookies.PaymentCodeCookie = IntegrityCode(cookies, Shop::kCookieSecret);
  const std::optional<SignedOrder> read = ReadSignedOrder(cookies, Shop::kCookieSecret);
  if (!read) return;
  const UniversalTime now = UniversalNow();
  Require(ReadSignedOrder(SignOrder(read->order, "REF", now, "secret"), "secret") ==
              SignedOrder{read->order, now},
          "An order does not come back from its cookies");
}

// Whether the bank answered one of the calls of an operation with success, or with the code for "done
// before".
bool Answered(const ScriptedBank& bank, std::string_view operation, std::string_view done_before) {
  return std::ranges::any_of(bank.calls, [&](const ScriptedBank::Call& call) {
    const std::string_view answer = Trim(call.answer);
    return call.operation == operation && (answer == "0" || answer == done_before);
  });
}

// A settled sale has its rows marked, and a marked row a sale that the bank verified and did not give back.
void CheckMarkedRows(Shop& shop) {
  const ScriptedBank& bank = *shop.bank;
  const bool settled = Answered(bank, "bpSettleRequest", "45");
  const bool reversed = Answered(bank, "bpReversalRequest", "48");
  const bool verified = Answered(bank, "bpVerifyRequest", "43");
  const std::vector<int64_t> marked = shop.Reset();
  Require(marked.empty() || marked == kSampleRows, "Part of the rows were marked");
  Require(!settled || marked == kSampleRows, "A settled sale did not mark its rows");
  Require(marked.empty() || (verified && !reversed),
          "Rows were marked for a sale that the bank did not keep");
}
}  // namespace

// A token, and also the text inside one.
FuzzTarget TokenTarget() {
  return [shop = std::make_shared<Shop>()](std::string_view input) {
    CheckDecoding(input);
    CheckPayment(*shop, input);
  };
}

// A Cookie header, where "{signed}" stands for the genuine cookies of the sample link. The first cookie of a
// name counts, so what comes before the mark tampers with them.
FuzzTarget CookiesTarget() {
  const auto shop = std::make_shared<Shop>();
  return [shop, genuine = Pay(Shop::LinkTo(Shop::kSampleLink))](std::string_view input) {
    CheckSignature(input);
    shop->Reset();
    const Tab back({}, ReplaceAll(input, "{signed}", genuine));
    const bool asked_bank = !shop->bank->calls.empty();
    Require(!asked_bank || Contains(input, "{signed}"), "Forged cookies reached the bank");
    Require(shop->Reset() == (asked_bank ? kSampleRows : std::vector<int64_t>()), "The wrong rows were paid");
  };
}

// The bank's answers, a line each, to a payer who pays, comes back and reloads while the cookies last.
FuzzTarget GatewayAnswersTarget() {
  return [shop = std::make_shared<Shop>()](std::string_view input) {
    constexpr int kMostReturns = 4;
    for (const std::string_view line : Split(input, '\n')) shop->bank->answers.push_back(ValidUtf8(line));
    const std::string cookies = Pay(Shop::LinkTo(Shop::kSampleLink));
    Require(cookies.empty() || Contains(shop->bank->calls.front().answer, "0,"),
            "The payer was sent to a bank that had refused");

    bool open = !cookies.empty();
    for (int returns = 0; open && returns < kMostReturns; ++returns) {
      Tab back({}, cookies);
      open = !back.session().Cookie("MellatCookie").empty();
    }
    CheckMarkedRows(*shop);
  };
}

// A document as the answer to a call, and as the service's description.
FuzzTarget GatewayDocumentsTarget() {
  return [](std::string_view input) {
    const SoapArgument arguments[] = {{"userPassword", "open&sesame", true}, {"note", std::string(input)}};
    const SoapCall call = {"urn:bank", "bpPayRequest", arguments};
    try {
      const std::string answer = ReadSoapAnswer(input, call);
      Require(answer == ValidUtf8(answer), "An answer is not UTF-8");
    } catch (const ESoapError& error) {
      Require(!Contains(error.what(), arguments[0].value), "An error shows the password", error.what());
    }
    try {
      ReadServiceDescription(input, "Service", "Port");
    } catch (const ESoapError&) {
      // The only exception that callers expect.
    }
    const std::string request = WriteSoapRequest(call);
    Require(std::ranges::count(request, '<') == 11, "An argument adds markup to a request", request);
  };
}

}  // namespace korvel
