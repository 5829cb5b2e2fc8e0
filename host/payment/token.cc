#include "host/payment/token.h"

#include <algorithm>
#include <charconv>

#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kDirectNames[] = {"PaymentID", "Amount", "CustomerID", "PaymentMethod"};

uint8_t HexByte(std::string_view pair) {
  uint8_t byte = 0;
  if (std::from_chars(pair.begin(), pair.end(), byte, 16).ptr != pair.end()) {
    throw EConvertError("The token is not hexadecimal text");
  }
  return byte;
}

// The pairs count by their position, whatever their names.
TokenContent ParseDirectForm(std::string_view text) {
  const auto next_value = [&text] {
    const std::string_view value = After(Before(text, "&"), "=");
    text = After(text, "&");
    return value;
  };
  Order order = {.PAYMENTIDArray = SplitText(next_value(), ',')};
  const std::vector<std::string> AMOUNTArray = SplitText(next_value(), ',');
  for (const std::string& amount : AMOUNTArray) order.AMOUNT = AddRials(order.AMOUNT, StrToInt64(amount));
  order.CUSTID = next_value();
  return {TokenForm::kDirect, std::move(order), std::string(After(text, "="))};
}

}  // namespace

std::string DecodeToken(std::string_view token, const TokenKey& key) {
  std::string text;
  uint16_t running = key.seed;
  for (; token.size() >= 2; token.remove_prefix(2)) {
    const uint32_t byte = HexByte(token.substr(0, 2));
    text += static_cast<char>(byte ^ (running >> 8));
    running = static_cast<uint16_t>((byte + running) * key.multiplier + key.addend);
  }
  return text;
}

std::optional<TokenContent> ParseToken(std::string_view decoded) {
  // Other bytes would not come back from a cookie as they were signed.
  const std::string text = ValidUtf8(decoded);
  if (std::ranges::all_of(kDirectNames, [&](std::string_view name) { return Contains(text, name); })) {
    return ParseDirectForm(text);
  }
  if (!Contains(text, "IIDPay")) return std::nullopt;
  return TokenContent{TokenForm::kRows, {.PAYMENTIDArray = SplitText(After(text, "="), ',')}};
}

}  // namespace korvel
