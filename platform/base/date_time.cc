#include "platform/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <regex>

#include "platform/base/file.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr TDateTime kRunning = TDateTime::min();
std::atomic<TDateTime> frozen_at{kRunning};

}  // namespace

TDateTime Now() {
  if (const TDateTime frozen = frozen_at; frozen != kRunning) return frozen;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TDateTime(std::chrono::seconds(now + local.tm_gmtoff));
}

UniversalTime UniversalNow() {
  if (const TDateTime frozen = frozen_at; frozen != kRunning) return UniversalTime(frozen.time_since_epoch());
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

FrozenClock::FrozenClock(TDateTime moment) { frozen_at = moment; }

FrozenClock::~FrozenClock() { frozen_at = kRunning; }

std::string FormatDateTime(std::string_view pattern, TDateTime moment, char date_separator) {
  const std::chrono::year_month_day date(DayOf(moment));
  const std::chrono::hh_mm_ss time(moment - DayOf(moment));
  const std::string letters = AsciiLower(pattern);

  std::string result;
  char previous_field = 0;
  for (size_t at = 0, run = 0; at < letters.size(); at += run) {
    const char letter = letters[at];
    run = std::min(letters.find_first_not_of(letter, at), letters.size()) - at;
    const auto field = [&](int64_t value, size_t digits) {
      result += fmt::format("{:0{}}", value, digits);
      previous_field = letter;
    };
    const size_t digits = std::min<size_t>(run, 2);
    if (letter == 'y') {
      run > 2 ? field(static_cast<int>(date.year()), 4) : field(static_cast<int>(date.year()) % 100, 2);
    } else if (letter == 'm') {
      field(previous_field == 'h' ? time.minutes().count() : static_cast<unsigned>(date.month()), digits);
    } else if (letter == 'd') {
      field(static_cast<unsigned>(date.day()), digits);
    } else if (letter == 'h') {
      field(time.hours().count(), digits);
    } else if (letter == 's') {
      field(time.seconds().count(), digits);
    } else if (letter == '/') {
      result.append(run, date_separator);
    } else {
      result += pattern.substr(at, run);
    }
  }
  return result;
}

std::string DateToStr(TDateTime moment) { return FormatDateTime(TFormatSettings().ShortDateFormat, moment); }

std::string TimeToStr(TDateTime moment) { return FormatDateTime(TFormatSettings().LongTimeFormat, moment); }

std::string TimeZoneProblem(std::string_view value) {
  if (value.starts_with(':')) value.remove_prefix(1);
  if (value.empty() || value == "UTC" || value == "GMT") return "";
  const char* folder = std::getenv("TZDIR");
  const std::string file = value.starts_with('/')
                               ? std::string(value)
                               : fmt::format("{}/{}", folder ? folder : "/usr/share/zoneinfo", value);
  if (FileExists(file)) return "";
  // A rule such as "IRST-3:30" or "<+0330>-3:30" needs no file.
  static const std::regex kRule(R"((<[^>]+>|[A-Za-z]{3,})[+-]?[0-9].*)");
  if (!Contains(value, "/") && std::regex_match(value.begin(), value.end(), kRule)) return "";
  return "this system knows no such time zone (is the package tzdata installed?)";
}

}  // namespace korvel
