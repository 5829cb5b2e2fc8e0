// The server's local clock, and dates as text.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace korvel {

using TDateTime = std::chrono::local_seconds;

TDateTime Now();

// The moment in UTC, which no change of a time zone's hour moves. A frozen clock gives its moment as if it
// were UTC.
using UniversalTime = std::chrono::sys_seconds;
UniversalTime UniversalNow();

// Why the value of the variable TZ names no time zone that this system knows, or empty when it does. The C
// library would keep UTC without a word.
std::string TimeZoneProblem(std::string_view value);

// Stops the clock at a moment for as long as it lives; for tests.
class FrozenClock {
 public:
  explicit FrozenClock(TDateTime moment);
  FrozenClock(const FrozenClock&) = delete;
  ~FrozenClock();
};

inline std::chrono::local_days DayOf(TDateTime moment) {
  return std::chrono::floor<std::chrono::days>(moment);
}

// Regional formats. The defaults are the process-wide ones; each session has a record of its own.
struct TFormatSettings {
  std::string CurrencyString;
  int CurrencyFormat = 0;
  std::string ShortDateFormat = "M/d/yyyy";
  std::string LongTimeFormat = "HH:mm:ss";
  char DateSeparator = '/';
  char ThousandSeparator = ',';
  char DecimalSeparator = '.';
};

// Pattern letters, in either case: d and dd, m and mm (minutes when they follow an hour), y or yy, yyyy,
// h and hh (24 hours), s and ss. A "/" is the date separator; anything else stands for itself.
std::string FormatDateTime(std::string_view pattern, TDateTime moment, char date_separator = '/');

// In the process-wide formats.
std::string DateToStr(TDateTime moment);
std::string TimeToStr(TDateTime moment);

}  // namespace korvel
