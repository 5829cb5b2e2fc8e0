#pragma once

#include "host/payment/token.h"
#include "platform/ui/basic_controls.h"

namespace korvel {

// The payment page's controls, and what they show.
class PaymentCard {
 public:
  PaymentCard(TUniControl& parent, const TNotifyEvent& on_pay);

  void FitDevice(bool mobile);
  // Only when the merchant has one.
  void ShowSeal();
  void ShowOrder(const TokenContent& content);
  void ShowSecondsLeft(int seconds);
  // A countdown that stands still is not shown.
  void SetCounting(bool counting);

 private:
  // The card and its mobile twin have one each. The twin's names end in "m": UniButton3m, TimerLabelm.
  struct Face {
    Face(TUniControl& body, std::string_view suffix, const TNotifyEvent& on_pay);
    void ShowOrder(const Order& order, std::string_view invoice_numbers);

    TUniControl& card;
    TUniLabel& UniLabel3;
    TUniLabel& UniLabel5;
    TUniLabel& UniLabel7;
    TUniButton& UniButton3;
    TUniLabel& TimerLabel;
  };

  Face desktop_;
  TUniLabel& EnamadLbl;
  Face twin_;
};

}  // namespace korvel
