// The URL parameter that says what is to be paid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/payment/keys.h"
#include "host/payment/order.h"
#include "platform/base/error.h"

namespace korvel {

enum class TokenForm {
  // "IIDPay=12,13": the amount and the customer are in the database.
  kRows,
  // "PaymentID=7&Amount=1000,2500&CustomerID=9&PaymentMethod=1"
  kDirect,
};

struct TokenContent {
  TokenForm form;
  // Its invoice numbers are plain decimal numbers without leading zeros, at least one.
  Order order;
  // The direct form's amounts as they are listed, which need not be one for each invoice.
  std::vector<int64_t> AMOUNTArray = {};
  std::string PaymentMethod = {};
};

// A link that cannot be paid. The message says why, in words for the log; it holds none of the link.
class EBadLink : public EConvertError {
  using EConvertError::EConvertError;
};

// Unscrambles hexadecimal text; a last odd character is ignored. Throws EBadLink.
std::string DecodeToken(std::string_view token, const TokenKey& key);

// Throws EBadLink for a text of neither form, and for an invoice number or an amount that is not decimal
// digits.
TokenContent ParseToken(std::string_view decoded);

}  // namespace korvel
