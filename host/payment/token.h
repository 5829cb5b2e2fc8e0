// The URL parameter that says what is to be paid.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/payment/keys.h"
#include "host/payment/order.h"

namespace korvel {

enum class TokenForm {
  // "IIDPay=12,13": the amount and the customer are in the database.
  kRows,
  // "PaymentID=7&Amount=1000,2500&CustomerID=9&PaymentMethod=1"
  kDirect,
};

struct TokenContent {
  TokenForm form;
  Order order;
  std::string PaymentMethod = {};
};

// Unscrambles hexadecimal text; a last odd character is ignored. Throws EConvertError.
std::string DecodeToken(std::string_view token, const TokenKey& key);

// Nothing for a text of neither form. Throws EConvertError or EIntOverflow for bad amounts.
std::optional<TokenContent> ParseToken(std::string_view decoded);

}  // namespace korvel
