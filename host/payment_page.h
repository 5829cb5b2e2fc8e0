#pragma once

#include <memory>
#include <optional>

#include "host/payment/sale.h"
#include "host/payment_card.h"
#include "platform/db/connection.h"
#include "platform/ui/timer.h"

namespace korvel {

// The main form's payment: it sends the payer to the bank, and finishes the sale when the payer is back.
// The two halves run in different sessions, with only the signed cookies between them.
class PaymentPage {
 public:
  // Builds the card in `blocks`, a control of the main form.
  explicit PaymentPage(TUniControl& blocks);
  PaymentPage(const PaymentPage&) = delete;

  // Loads what the URL's token names and starts the countdown.
  void Open();
  // Finishes the payment that the browser's cookies tell of, if any.
  void FinishReturn();

  // Of the sale that this session has finished.
  const std::optional<Receipt>& receipt() const { return receipt_; }

  // Null stands for the bank's own.
  void set_gateway(std::shared_ptr<IPaymentGateway> gateway) { gateway_ = std::move(gateway); }

 private:
  void UniTimer1Timer();
  void UniButton3Click();

  void SetCounting(bool counting);
  void StartCountdown();
  void LoadOrder();
  // Shows what the link still owes, as the database has it now. False when that is not what the card
  // showed, or nothing.
  bool Offer();
  // After a return without a receipt.
  bool Tried(const Order& order) const;
  void Pay();
  void ShowRefusal(const std::string& code);
  void ShowReceipt();
  // How a return from the bank ended without a receipt: what the payer was told.
  enum class ReturnEnd { kNone, kRefund, kPaid };
  void EndReturnWithoutReceipt(ReturnEnd end);
  void ShowReturnEnd();
  IPaymentGateway& gateway();

  TUniControl& blocks_;
  PaymentCard card_;
  TUniTimer& UniTimer1;
  int cntTimer1Call = 0;
  DbConnection FDConnection1;
  std::shared_ptr<IPaymentGateway> gateway_;

  // What the URL's token says, and what it says it in.
  std::optional<TokenContent> link_;
  std::string link_text_;
  // What the card offers. It is never mixed with the cookies' order, which may be another.
  std::optional<Order> order_;
  std::optional<Receipt> receipt_;
  // The cookies still hold a sale whose outcome is open.
  bool return_unfinished_ = false;
  // The order number of a return that ended without a receipt.
  std::string tried_order_;
  // A return ended here without a receipt, so the button has nothing to pay unless the URL names an order.
  ReturnEnd return_end_ = ReturnEnd::kNone;
};

}  // namespace korvel
