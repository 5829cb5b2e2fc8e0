#include "platform/base/log.h"

#include <fmt/core.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr char kLoggerName[] = "korvel";
std::shared_ptr<spdlog::logger> logger;

// Line breaks are written as "\n", so that a text cannot forge another line.
std::string OneLine(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r", "\\r"), "\n", "\\n"); }

// Each line's time is a microsecond at least after the one before, so that sorting the lines of all instances
// by their text keeps those of one process in the order in which they were written.
spdlog::log_clock::time_point TimeOfNextLine() {
  using std::chrono::microseconds;
  static std::atomic<int64_t> last{0};
  const int64_t now =
      std::chrono::duration_cast<microseconds>(spdlog::log_clock::now().time_since_epoch()).count();
  int64_t previous = last.load();
  int64_t next = std::max(now, previous + 1);
  while (!last.compare_exchange_weak(previous, next)) next = std::max(now, previous + 1);
  return spdlog::log_clock::time_point(microseconds(next));
}

}  // namespace

void OpenLog(const std::string& folder) {
  spdlog::drop(kLoggerName);
  logger = spdlog::daily_logger_mt(kLoggerName, folder + "/korvel.log");
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%f %v");
  spdlog::flush_every(std::chrono::seconds(1));
}

void Log(std::string_view text) {
  if (!logger) return;
  const std::string line = OneLine(text);
  logger->log(TimeOfNextLine(), spdlog::source_loc{}, spdlog::level::info, spdlog::string_view_t(line));
}

void ReportToOperator(std::string_view text) {
  const std::string line = OneLine(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  Log(text);
}

void InformOperator(std::string_view text) {
  const std::string line = OneLine(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
  Log(text);
}

void FlushLog() {
  if (logger) logger->flush();
}

void RepeatedLine::Report(const std::string& line) {
  ++count_;
  const auto now = std::chrono::steady_clock::now();
  if (now < quiet_until_) return;
  Log(count_ == 1 ? line : fmt::format("{} ({} times since it was last logged)", line, count_));
  count_ = 0;
  quiet_until_ = now + kQuiet;
}

}  // namespace korvel
