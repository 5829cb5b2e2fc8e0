#include "host/payment/order.h"

#include "platform/base/error.h"
#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {

std::vector<std::string> SplitText(std::string_view text, char delimiter) {
  const std::vector<std::string_view> parts = Split(text, delimiter);
  return {parts.begin(), parts.end()};
}

std::string JoinText(std::span<const std::string> parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (&part != parts.data()) text += separator;
    text += part;
  }
  return text;
}

int64_t AddRials(int64_t total, int64_t amount) {
  if (__builtin_add_overflow(total, amount, &total)) throw EIntOverflow("The total amount is too large");
  return total;
}

int64_t SumRials(std::span<const int64_t> amounts) {
  int64_t total = 0;
  for (const int64_t amount : amounts) total = AddRials(total, amount);
  return total;
}

std::string InvoiceNumbersText(const Order& order) { return JoinText(order.PAYMENTIDArray, " و "); }

std::string AmountText(const Order& order) { return GroupThousands(order.AMOUNT) + " ريال "; }

}  // namespace korvel
