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
    throw EBadLink("the token is not hexadecimal text");
  }
  return byte;
}

// Only plain digits, so that the bank, the card and the log all read one number. Empty entries, such as a
// last comma leaves, are dropped.
std::vector<std::string> InvoiceNumbers(std::string_view list) {
  std::vector<std::string> numbers;
  for (const std::string_view part : Split(list, ',')) {
    if (part.empty()) continue;
    const std::optional<int64_t> number = DecimalNumber(part);
    if (!number) throw EBadLink("an invoice number is not a decimal number");
    numbers.push_back(std::to_string(*number));
  }
  if (numbers.empty()) throw EBadLink("it names no invoice");
  return numbers;
}

// Plain digits too: a sign, a blank or a base would be read one way here and another by whoever wrote it.
std::vector<int64_t> Amounts(std::string_view list) {
  std::vector<int64_t> amounts;
  for (const std::string_view part : Split(list, ',')) {
    const std::optional<int64_t> amount = DecimalNumber(part);
    if (!amount) throw EBadLink("an amount is not a decimal number");
    amounts.push_back(*amount);
  }
  return amounts;
}

int64_t Total(std::span<const int64_t> amounts) {
  try {
    return SumRials(amounts);
  } catch (const EIntOverflow&) {
    throw EBadLink("its total is too large");
  }
}

// The pairs count by their position, whatever their names.
TokenContent ParseDirectForm(std::string_view text) {
  const auto next_value = [&text] {
    const std::string_view value = After(Before(text, "&"), "=");
    text = After(text, "&");
    return value;
  };
  TokenContent content = {TokenForm::kDirect, {.PAYMENTIDArray = InvoiceNumbers(next_value())}};
  content.AMOUNTArray = Amounts(next_value());
  content.order.AMOUNT = Total(content.AMOUNTArray);
  content.order.CUSTID = next_value();
  content.PaymentMethod = After(text, "=");
  return content;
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

TokenContent ParseToken(std::string_view decoded) {
  // The systems that issue tokens write their own code page. Other bytes would not come back from a cookie
  // as they were signed.
  const std::string text = IsUtf8(decoded) ? std::string(decoded) : Windows1256ToUtf8(decoded);
  if (std::ranges::all_of(kDirectNames, [&](std::string_view name) { return Contains(text, name); })) {
    return ParseDirectForm(text);
  }
  if (!Contains(text, "IIDPay")) throw EBadLink("the token is of neither form");
  return {TokenForm::kRows, {.PAYMENTIDArray = InvoiceNumbers(After(text, "="))}};
}

}  // namespace korvel
