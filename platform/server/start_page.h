// The page that a new session answers with; docs/protocol.md describes it.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/base/published.h"
#include "platform/server/main_module.h"

namespace korvel {

class StartPage {
 public:
  // Which files exist, and in which version, is too much to find out for each page. The first look is
  // made at once; then a page looks again when the last look is `recheck` old, so that an idle server
  // looks at nothing.
  StartPage(std::chrono::milliseconds keep_alive, std::chrono::milliseconds recheck);

  std::string Render(std::string_view session_id, const TUniGUIMainModule& module,
                     std::string_view style_sheet);

 private:
  struct Files {
    std::string head_lines;
    std::string libraries_json;
  };

  using Clock = std::chrono::steady_clock;

  static Files LookAtFiles();
  std::shared_ptr<const Files> CurrentFiles();
  std::string ConfigJson(const TUniGUIMainModule& module, const Files& files) const;

  const std::chrono::milliseconds keep_alive_;
  const std::chrono::milliseconds recheck_;
  Published<Files> files_;
  std::mutex look_mutex_;
  // Of the last look that a page made.
  std::atomic<Clock::rep> looked_at_ = 0;
};

}  // namespace korvel
