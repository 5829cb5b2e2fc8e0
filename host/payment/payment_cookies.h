// A payment's state while the payer is at the bank. The browser carries it, so any instance can finish it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/payment/order.h"
#include "platform/base/date_time.h"

namespace korvel {

struct PaymentCookies {
  // The order number and the gateway's payment reference.
  std::string MellatCookie;
  // The customer, the amount, the part of it for invoices that the table does not hold, when it was signed
  // (in UTC) and the number of invoices.
  std::string PaymentCookie;
  // The invoice numbers.
  std::string PaymentRowCookie;
  // The integrity code over the other three.
  std::string PaymentCodeCookie;
};

struct CookieField {
  std::string_view name;
  std::string PaymentCookies::*value;
};

inline constexpr CookieField kPaymentCookieFields[] = {
    {"MellatCookie", &PaymentCookies::MellatCookie},
    {"PaymentCookie", &PaymentCookies::PaymentCookie},
    {"PaymentRowCookie", &PaymentCookies::PaymentRowCookie},
    {"PaymentCodeCookie", &PaymentCookies::PaymentCodeCookie},
};

std::string IntegrityCode(const PaymentCookies& cookies, std::string_view secret);

PaymentCookies SignOrder(const Order& order, std::string_view reference, UniversalTime now,
                         std::string_view secret);

struct SignedOrder {
  Order order;
  UniversalTime signed_at;

  bool operator==(const SignedOrder&) const = default;
};

// Whether the integrity code is that of the cookies with this secret.
bool IsSignedWith(const PaymentCookies& cookies, std::string_view secret);

// Nothing when the cookies are not as SignOrder made them with that secret; the cookies that earlier versions
// signed, in other forms, among them.
std::optional<SignedOrder> ReadSignedOrder(const PaymentCookies& cookies, std::string_view secret);

// Long enough for the bank's payment page and for its reversal of a sale that was not verified. After that
// the bank has settled or reversed the sale for good, and the merchant may have opened its rows again, so
// old cookies could mark them with a sale that was paid long before.
inline constexpr std::chrono::hours kLongestReturn{2};

// How far apart the clocks of two instances may be.
inline constexpr std::chrono::minutes kClockSlack{10};

enum class ReturnTime { kInTime, kTooLate, kAheadOfTheClock };

ReturnTime TimeOfReturn(const SignedOrder& order, UniversalTime now);

// A browser drops a cookie that is too large without a word.
bool FitsInCookies(const Order& order);

}  // namespace korvel
