// The page that a new session answers with; docs/protocol.md describes it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/base/published.h"
#include "platform/server/main_module.h"

namespace korvel {

class StartPage {
 public:
  explicit StartPage(std::chrono::milliseconds keep_alive) : keep_alive_(keep_alive) { LookAtFiles(); }

  // Which files exist, and in which version, is too much to find out for each page.
  void LookAtFiles();

  std::string Render(std::string_view session_id, const TUniGUIMainModule& module,
                     std::string_view style_sheet) const;

 private:
  struct Files {
    std::string head_lines;
    std::string libraries_json;
  };

  std::string ConfigJson(const TUniGUIMainModule& module, const Files& files) const;

  const std::chrono::milliseconds keep_alive_;
  Published<Files> files_;
};

}  // namespace korvel
