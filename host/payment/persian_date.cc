#include "host/payment/persian_date.h"

#include <algorithm>
#include <iterator>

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

// Rounds toward minus infinity, so that years before the era's first are counted like the others.
constexpr int FloorDiv(int a, int b) { return a / b - (a % b < 0 ? 1 : 0); }

// Years whose New Year's Day comes a day before the 33-year rule's, because the rule's leap day falls a year
// too early for the equinox. From the first, 1503 (20 March 2124), up to the end of the Gregorian year 9999.
constexpr int kEarlyNewYears[] = {
    1503, 1602, 1635, 1668, 1701, 1734, 1767, 1800, 1833, 1866, 1899, 1932, 1965, 1998, 2031, 2060,
    2064, 2097, 2130, 2159, 2163, 2192, 2196, 2225, 2229, 2258, 2262, 2291, 2295, 2324, 2328, 2357,
    2361, 2390, 2394, 2423, 2427, 2456, 2460, 2489, 2493, 2522, 2526, 2555, 2559, 2588, 2592, 2621,
    2625, 2654, 2658, 2687, 2691, 2720, 2724, 2749, 2753, 2757, 2782, 2786, 2790, 2819, 2823, 2848,
    2852, 2856, 2881, 2885, 2889, 2914, 2918, 2922, 2947, 2951, 2955, 2980, 2984, 2988,
};

// Eight years in every 33 are leap years, but for the years above.
constexpr int DaysBeforeYear(int year) {
  const bool early = std::binary_search(std::begin(kEarlyNewYears), std::end(kEarlyNewYears), year);
  return 365 * (year - 1) + FloorDiv(8 * year + 21, 33) - (early ? 1 : 0);
}

// Counted back from a known New Year's Day.
constexpr chrono::local_days kEpoch =
    chrono::local_days(chrono::year(2021) / 3 / 21) - chrono::days(DaysBeforeYear(1400));

}  // namespace

JalaliDate GregorianToJalali(chrono::local_days day) {
  const int days = static_cast<int>((day - kEpoch).count());
  // A guess from the Julian year's length, which the loops put right.
  int year = FloorDiv(days * 4 + 3, 1461) + 1;
  while (DaysBeforeYear(year) > days) --year;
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
