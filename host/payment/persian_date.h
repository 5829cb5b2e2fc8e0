// The Persian solar (Jalali) calendar.
#pragma once

#include <string>

#include "platform/base/date_time.h"

namespace korvel {

struct JalaliDate {
  int year;
  int month;
  int day;
  bool operator==(const JalaliDate&) const = default;
};

JalaliDate GregorianToJalali(std::chrono::local_days day);

struct PaymentDates {
  void SetPaymentDate(TDateTime moment);

  // As the database keeps it: "1402/01/01 14:05:09".
  std::string PaymentDate;
  // The weekday and the date in words, then " - 14:05:09 1402/01/01".
  std::string LongDateS;
};

}  // namespace korvel
