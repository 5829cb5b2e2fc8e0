#include "host/payment/persian_date.h"

#include <gtest/gtest.h>
#include <unicode/calendar.h>

namespace korvel {
namespace {

using namespace std::chrono;

TEST(GregorianToJalali, AgreesWithIcuOnEveryDayFrom2000To2100) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Calendar> icu(
      icu::Calendar::createInstance(*icu::TimeZone::getGMT(), "fa@calendar=persian", status));
  for (local_days day{2000y / 1 / 1}; day < local_days{2101y / 1 / 1}; ++day) {
    icu->setTime(static_cast<UDate>(milliseconds(day.time_since_epoch()).count()), status);
    const JalaliDate expected = {icu->get(UCAL_YEAR, status), icu->get(UCAL_MONTH, status) + 1,
                                 icu->get(UCAL_DATE, status)};
    ASSERT_EQ(GregorianToJalali(day), expected) << DateToStr(day);
  }
}

TEST(SetPaymentDate, WritesBothTexts) {
  PaymentDates dates;
  dates.SetPaymentDate(local_days{2023y / 3 / 21} + 14h + 5min + 9s);
  EXPECT_EQ(dates.PaymentDate, "1402/01/01 14:05:09");
  EXPECT_EQ(dates.LongDateS, "سهشنبه 1 فروردين 1402 - 14:05:09 1402/01/01");

  dates.SetPaymentDate(local_days{2025y / 3 / 20});
  EXPECT_EQ(dates.PaymentDate, "1403/12/30 ");
  EXPECT_EQ(dates.LongDateS, "پنجشنبه 30 اسفند 1403 -  1403/12/30");
}

}  // namespace
}  // namespace korvel
