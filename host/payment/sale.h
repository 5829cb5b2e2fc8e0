// The two halves of a sale: before the payer goes to the bank, and after the payer is back.
#pragma once

#include <optional>
#include <string>

#include "host/payment/order.h"
#include "host/payment/persian_date.h"

namespace korvel {

class DbConnection;
class IPaymentGateway;

struct PayAnswer {
  bool accepted() const { return code == "0"; }

  std::string code;
  // What the bank's start page wants as RefId; only when accepted.
  std::string reference;
};

// Asks the bank to open a payment. An order that could not be recorded afterwards throws before that.
PayAnswer RequestPayment(const Order& order, IPaymentGateway& gateway, DbConnection& database);

struct Receipt {
  Order order;
  // The bank's sale reference.
  std::string RRN;
  PaymentDates dates;
};

// Verifies, settles and records the sale; nothing when the bank refuses it. After an exception the outcome
// is open, and another call takes the sale up wherever it stopped. Every outcome is logged.
std::optional<Receipt> CompleteSale(const Order& order, IPaymentGateway& gateway, DbConnection& database);

}  // namespace korvel
