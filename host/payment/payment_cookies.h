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
  // The customer, the amount, the day and the number of invoices.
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

PaymentCookies SignOrder(const Order& order, std::string_view reference, TDateTime now,
                         std::string_view secret);

// Nothing when the cookies are not as SignOrder made them with that secret.
std::optional<Order> ReadSignedOrder(const PaymentCookies& cookies, std::string_view secret);

// A browser drops a cookie that is too large without a word.
bool FitsInCookies(const Order& order);

}  // namespace korvel
