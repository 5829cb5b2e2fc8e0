// The process's log: one file a day, flushed every second.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace korvel {

// Lines before the first call are dropped. Called before any other thread runs; throws when the folder
// cannot be written.
void OpenLog(const std::string& folder);

// One line behind a time stamp to the microsecond, later than that of the line before, so that the lines of
// all instances sort as they happened (their clocks kept in step). Line breaks in the text are written as
// "\n", so it cannot forge another.
void Log(std::string_view text);

// A line that asks the operator to mend something: to the log and to the standard error stream, which a
// service manager keeps in its journal. Lines before OpenLog() go to the stream alone. Its line breaks are
// written as in the log.
void ReportToOperator(std::string_view text);

// Logs a line that may recur many times a second at most once a minute, with how often it came since it
// was last logged. Its callers take turns.
class RepeatedLine {
 public:
  void Report(const std::string& line);

 private:
  static constexpr std::chrono::seconds kQuiet{60};
  std::chrono::steady_clock::time_point quiet_until_ = {};
  size_t count_ = 0;
};

// A line that tells the operator how something went: to the log and to the standard output stream, which a
// service manager also keeps in its journal.
void InformOperator(std::string_view text);

// Hands every line so far to the operating system, where it survives the death of the process.
void FlushLog();

}  // namespace korvel
