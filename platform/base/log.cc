#include "platform/base/log.h"

#include <fmt/core.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>

#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr char kLoggerName[] = "korvel";
std::shared_ptr<spdlog::logger> logger;

// Line breaks are written as "\n", so that a text cannot forge another line.
std::string OneLine(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r", "\\r"), "\n", "\\n"); }

}  // namespace

void OpenLog(const std::string& folder) {
  spdlog::drop(kLoggerName);
  logger = spdlog::daily_logger_mt(kLoggerName, folder + "/korvel.log");
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
  spdlog::flush_every(std::chrono::seconds(1));
}

void Log(std::string_view text) {
  if (!logger) return;
  const std::string line = OneLine(text);
  logger->log(spdlog::level::info, spdlog::string_view_t(line));
}

void ReportToOperator(std::string_view text) {
  const std::string line = OneLine(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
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
