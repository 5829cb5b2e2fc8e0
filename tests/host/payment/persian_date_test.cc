/*
 * Compares the Gregorian to Jalali conversion with ICU day by day and with fixed dates around the
 * turn of the year, then checks the short and long payment texts built from one time point.
 */
#include "host/payment/persian_date.h"

#include <ostream>
#include <utility>

#include <gtest/gtest.h>
#include <unicode/calendar.h>

namespace korvel {

// gtest finds this by argument-dependent lookup, so it has to stay outside the unnamed namespace
// below.
void PrintTo(const JalaliDate& date, std::ostream* out) {
  *out << date.year << '/' << date.month << '/' << date.day;
}

namespace {

using namespace std::chrono;

// Until 2124 every version of ICU's Persian calendar agrees; later versions move some leap days after that.
TEST(GregorianToJalali, AgreesWithIcuOnEveryDayUntil2124) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Calendar> icu(
      icu::Calendar::createInstance(*icu::TimeZone::getGMT(), "fa@calendar=persian", status));
  for (local_days day{1y / 1 / 1}; day < local_days{2124y / 3 / 20}; ++day) {
    icu->setTime(static_cast<UDate>(milliseconds(day.time_since_epoch()).count()), status);
    // ICU counts months from 0, so the first month comes back as 0 and is compared as 1.
    const JalaliDate expected = {icu->get(UCAL_EXTENDED_YEAR, status), icu->get(UCAL_MONTH, status) + 1,
                                 icu->get(UCAL_DATE, status)};
    ASSERT_EQ(GregorianToJalali(day), expected) << DateToStr(day);
  }
}

// Where the 33-year rule puts a leap day a year before the equinox does.
TEST(GregorianToJalali, FollowsTheEquinoxWhereTheRuleDrifts) {
  // 1503 is a leap year here: it begins on 20 March 2124, and 20 March 2125 is still its day 30 of
  // month 12.
  const std::pair<local_days, JalaliDate> cases[] = {
      {local_days{2124y / 3 / 19}, {1502, 12, 29}},  {local_days{2124y / 3 / 20}, {1503, 1, 1}},
      {local_days{2125y / 3 / 20}, {1503, 12, 30}},  {local_days{2256y / 3 / 19}, {1634, 12, 29}},
      {local_days{2256y / 3 / 20}, {1635, 1, 1}},    {local_days{3609y / 3 / 20}, {2988, 1, 1}},
      {local_days{9999y / 12 / 31}, {9378, 10, 10}},
  };
  for (const auto& [day, expected] : cases) EXPECT_EQ(GregorianToJalali(day), expected) << DateToStr(day);
}

TEST(SetPaymentDate, WritesBothTexts) {
  PaymentDates dates;
  dates.SetPaymentDate(local_days{2023y / 3 / 21} + 14h + 5min + 9s);
  EXPECT_EQ(dates.PaymentDate, "1402/01/01 14:05:09");
  EXPECT_EQ(dates.LongDateS, "سهشنبه 1 فروردين 1402 - 14:05:09 1402/01/01");

  // At midnight the time is left out but its separators stay: the short text ends in a space, and
  // the long one has two spaces after the dash.
  dates.SetPaymentDate(local_days{2025y / 3 / 20});
  EXPECT_EQ(dates.PaymentDate, "1403/12/30 ");
  EXPECT_EQ(dates.LongDateS, "پنجشنبه 30 اسفند 1403 -  1403/12/30");
}

}  // namespace
}  // namespace korvel
