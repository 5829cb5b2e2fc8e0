#include "host/payment/payment_cookies.h"

#include <fmt/core.h>

#include "platform/base/digest.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

// Browsers keep 4096 bytes; the rest is for the cookie's name and its short fields.
constexpr size_t kLongestCookieText = 4000;

// Takes the last field off the text.
std::string_view PopField(std::string_view& text) {
  const size_t comma = text.rfind(',');
  if (comma == std::string_view::npos) return "";
  const std::string_view field = text.substr(comma + 1);
  text = text.substr(0, comma);
  return field;
}

}  // namespace

std::string IntegrityCode(const PaymentCookies& cookies, std::string_view secret) {
  // Each behind its length, so that no text can move from one cookie into the next.
  const auto counted = [](const std::string& value) { return fmt::format("{}:{}", value.size(), value); };
  return HmacSha256Hex(secret, counted(cookies.MellatCookie) + counted(cookies.PaymentCookie) +
                                   counted(cookies.PaymentRowCookie));
}

PaymentCookies SignOrder(const Order& order, std::string_view reference, TDateTime now,
                         std::string_view secret) {
  PaymentCookies cookies;
  cookies.MellatCookie = fmt::format("{},{}", order.PAYMENTID(), reference);
  cookies.PaymentCookie =
      fmt::format("{},{},{},{}", order.CUSTID, order.AMOUNT, DateToStr(now), order.PAYMENTIDArray.size());
  cookies.PaymentRowCookie = JoinText(order.PAYMENTIDArray, ",");
  cookies.PaymentCodeCookie = IntegrityCode(cookies, secret);
  return cookies;
}

std::optional<Order> ReadSignedOrder(const PaymentCookies& cookies, std::string_view secret) {
  if (!ConstantTimeEquals(cookies.PaymentCodeCookie, IntegrityCode(cookies, secret))) return std::nullopt;

  // From the right, since the customer's name may hold commas.
  std::string_view fields = cookies.PaymentCookie;
  const std::optional<int64_t> row_count = TryStrToInt64(PopField(fields));
  PopField(fields);  // the day
  const std::optional<int64_t> amount = TryStrToInt64(PopField(fields));

  std::vector<std::string> rows = SplitText(cookies.PaymentRowCookie, ',');
  if (!amount || row_count != std::ssize(rows) || rows.front() != Before(cookies.MellatCookie, ",")) {
    return std::nullopt;
  }
  return Order{std::move(rows), *amount, std::string(fields)};
}

bool FitsInCookies(const Order& order) {
  const auto fits = [](std::string_view text) { return PercentEncode(text).size() <= kLongestCookieText; };
  return fits(order.CUSTID) && fits(JoinText(order.PAYMENTIDArray, ","));
}

}  // namespace korvel
