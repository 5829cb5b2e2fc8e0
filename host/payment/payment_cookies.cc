#include "host/payment/payment_cookies.h"

#include <fmt/core.h>

#include <cstdio>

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

std::string MomentText(UniversalTime moment) {
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(moment));
  const std::chrono::hh_mm_ss time(moment - std::chrono::floor<std::chrono::days>(moment));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

// Only the form that MomentText writes.
std::optional<UniversalTime> ReadMoment(std::string_view text) {
  using namespace std::chrono;
  int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0, length = 0;
  if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year, &month, &day, &hours,
                  &minutes, &seconds, &length) != 6 ||
      length != std::ssize(text) ||
      MomentText(sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(hours) +
                 std::chrono::minutes(minutes) + std::chrono::seconds(seconds)) != text) {
    return std::nullopt;
  }
  return sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(hours) +
         std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

}  // namespace

std::string IntegrityCode(const PaymentCookies& cookies, std::string_view secret) {
  // Each behind its length, so that no text can move from one cookie into the next.
  const auto counted = [](const std::string& value) { return fmt::format("{}:{}", value.size(), value); };
  return HmacSha256Hex(secret, counted(cookies.MellatCookie) + counted(cookies.PaymentCookie) +
                                   counted(cookies.PaymentRowCookie));
}

PaymentCookies SignOrder(const Order& order, std::string_view reference, UniversalTime now,
                         std::string_view secret) {
  PaymentCookies cookies;
  cookies.MellatCookie = fmt::format("{},{}", order.PAYMENTID(), reference);
  cookies.PaymentCookie = fmt::format("{},{},{},{},{}", order.CUSTID, order.AMOUNT, order.unlisted_amount,
                                      MomentText(now), order.PAYMENTIDArray.size());
  cookies.PaymentRowCookie = JoinText(order.PAYMENTIDArray, ",");
  cookies.PaymentCodeCookie = IntegrityCode(cookies, secret);
  return cookies;
}

bool IsSignedWith(const PaymentCookies& cookies, std::string_view secret) {
  return ConstantTimeEquals(cookies.PaymentCodeCookie, IntegrityCode(cookies, secret));
}

std::optional<SignedOrder> ReadSignedOrder(const PaymentCookies& cookies, std::string_view secret) {
  if (!IsSignedWith(cookies, secret)) return std::nullopt;

  // From the right, since the customer's name may hold commas.
  std::string_view fields = cookies.PaymentCookie;
  const std::optional<int64_t> row_count = DecimalNumber(PopField(fields));
  const std::optional<UniversalTime> signed_at = ReadMoment(PopField(fields));
  const std::optional<int64_t> unlisted = DecimalNumber(PopField(fields));
  const std::optional<int64_t> amount = DecimalNumber(PopField(fields));

  std::vector<std::string> rows = SplitText(cookies.PaymentRowCookie, ',');
  if (!signed_at || !unlisted || !amount || row_count != std::ssize(rows) ||
      rows.front() != Before(cookies.MellatCookie, ",")) {
    return std::nullopt;
  }
  return SignedOrder{{std::move(rows), *amount, std::string(fields), *unlisted}, *signed_at};
}

ReturnTime TimeOfReturn(const SignedOrder& order, UniversalTime now) {
  if (now < order.signed_at - kClockSlack) return ReturnTime::kAheadOfTheClock;
  return now < order.signed_at + kLongestReturn ? ReturnTime::kInTime : ReturnTime::kTooLate;
}

bool FitsInCookies(const Order& order) {
  const auto fits = [](std::string_view text) { return PercentEncode(text).size() <= kLongestCookieText; };
  return fits(order.CUSTID) && fits(JoinText(order.PAYMENTIDArray, ","));
}

}  // namespace korvel
