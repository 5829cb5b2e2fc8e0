#include "host/payment/persian_date.h"

#include <fmt/core.h>

namespace korvel {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kWeekdays[] = {
    "يكشنبه",    // Sunday
    "دوشنبه",    // Monday
    "سهشنبه",    // Tuesday
    "چهارشنبه",  // Wednesday
    "پنجشنبه",   // Thursday
    "جمعه",      // Friday
    "شنبه",      // Saturday
};

struct Month {
  std::string_view name;
  int days;
};

// Only a leap year reaches the last month's 30th day. One to a line, as editors reorder right-to-left text.
// clang-format off
constexpr Month kMonths[] = {
    {"فروردين", 31},
    {"ارديبهشت", 31},
    {"خرداد", 31},
    {"تير", 31},
    {"مرداد", 31},
    {"شهريور", 31},
    {"مهر", 30},
    {"آبان", 30},
    {"آذر", 30},
    {"دي", 30},
    {"بهمن", 30},
    {"اسفند", 30},
};
// clang-format on

// Eight years in every 33 are leap years.
constexpr int DaysBeforeYear(int year) { return 365 * (year - 1) + (8 * year + 21) / 33; }

// Counted back from a known New Year's Day.
constexpr chrono::local_days kEpoch =
    chrono::local_days(chrono::year(2021) / 3 / 21) - chrono::days(DaysBeforeYear(1400));

}  // namespace

JalaliDate GregorianToJalali(chrono::local_days day) {
  const int days = static_cast<int>((day - kEpoch).count());
  int year = days / 366 + 1;
  while (DaysBeforeYear(year + 1) <= days) ++year;

  JalaliDate date = {year, 1, days - DaysBeforeYear(year) + 1};
  for (; date.day > kMonths[date.month - 1].days; ++date.month) date.day -= kMonths[date.month - 1].days;
  return date;
}

void PaymentDates::SetPaymentDate(TDateTime moment) {
  const chrono::local_days day = DayOf(moment);
  const JalaliDate date = GregorianToJalali(day);
  const std::string digits = fmt::format("{}/{:02}/{:02}", date.year, date.month, date.day);
  // Exactly midnight is written as a date without a time.
  const std::string time = moment == day ? "" : TimeToStr(moment);

  PaymentDate = digits + " " + time;
  LongDateS = fmt::format("{} {} {} {} - {} {}", kWeekdays[chrono::weekday(day).c_encoding()], date.day,
                          kMonths[date.month - 1].name, date.year, time, digits);
}

}  // namespace korvel
