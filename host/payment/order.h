#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// What one payment is for.
struct Order {
  // The first invoice number, which the gateway knows the order by.
  const std::string& PAYMENTID() const { return PAYMENTIDArray.front(); }

  // The invoice numbers as the token spells them; never empty.
  std::vector<std::string> PAYMENTIDArray = {""};
  // In rials.
  int64_t AMOUNT = 0;
  // The customer's name or identifier.
  std::string CUSTID = {};
  // In rials: the part of AMOUNT for invoices that the merchant's table does not hold, which a link with its
  // own amounts may name. The link's issuer answers for those.
  int64_t unlisted_amount = 0;

  bool operator==(const Order&) const = default;
};

// Every part, the empty ones too.
std::vector<std::string> SplitText(std::string_view text, char delimiter);
std::string JoinText(std::span<const std::string> parts, std::string_view separator);

// These throw EIntOverflow.
int64_t AddRials(int64_t total, int64_t amount);
int64_t SumRials(std::span<const int64_t> amounts);

// For the payer's eyes: "12 و 13" and "3,500 ريال ".
std::string InvoiceNumbersText(const Order& order);
std::string AmountText(const Order& order);

}  // namespace korvel
