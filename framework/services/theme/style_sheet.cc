#include "framework/services/theme/style_sheet.h"

#include <fmt/core.h>

#include <deque>
#include <mutex>

#include "framework/services/theme/placeholders.h"
#include "platform/base/escape.h"
#include "platform/base/settings.h"
#include "platform/base/shared_file.h"
#include "platform/server/server_module.h"

namespace korvel {
namespace {

// Phones and desktops start sessions in turn, and their sheets differ.
constexpr size_t kKeptSheets = 4;

// Equal for as long as neither file has changed.
struct Templates {
  std::shared_ptr<const std::string> main;
  std::shared_ptr<const std::string> user_defined;
  bool operator==(const Templates&) const = default;
};

struct BuiltSheet {
  Templates templates;
  ThemeValues theme;
  Direction direction;
  std::shared_ptr<const std::string> css;
  std::shared_ptr<const std::vector<std::string>> meta;
};

Templates LoadTemplates() {
  const std::string stem = FilesFolder() + "css/servermodule_customcss";
  return {LoadSharedFile(stem + ".css"), LoadSharedFile(stem + "_userdef.css")};
}

std::string JoinedText(const Templates& templates) {
  if (!templates.main) return "";
  return templates.user_defined ? *templates.main + "\n" + *templates.user_defined : *templates.main;
}

std::vector<std::string> FontLinks(std::string_view font) {
  return {
      R"(<link rel="preconnect" href="https://fonts.googleapis.com">)",
      R"(<link rel="preconnect" href="https://fonts.gstatic.com" crossorigin>)",
      fmt::format(R"(<link rel="stylesheet" href="https://fonts.googleapis.com/css2?family={})"
                  R"(:ital,wght@0,300;0,400;0,500;0,700;1,300;1,400;1,500;1,700&display=swap">)",
                  ReplaceAll(PercentEncode(font, " "), " ", "+")),
  };
}

// Every session start asks for a sheet, and nearly always for one that an earlier session has built.
const BuiltSheet& FindOrBuild(std::deque<BuiltSheet>& kept, const Templates& templates,
                              const ThemeValues& theme, Direction direction) {
  for (const BuiltSheet& sheet : kept) {
    if (sheet.templates == templates && sheet.direction == direction && sheet.theme == theme) return sheet;
  }
  kept.push_front({templates, theme, direction,
                   std::make_shared<std::string>(FillPlaceholders(JoinedText(templates), theme, direction)),
                   std::make_shared<std::vector<std::string>>(FontLinks(theme.CONFIG_LAYOUT_APP_FONT))});
  if (kept.size() > kKeptSheets) kept.pop_back();
  return kept.front();
}

}  // namespace

void PublishStyleSheet(const ThemeValues& theme, Direction direction) {
  static std::mutex mutex;
  static std::deque<BuiltSheet> kept;

  const Templates templates = LoadTemplates();
  const std::lock_guard lock(mutex);
  const BuiltSheet& sheet = FindOrBuild(kept, templates, theme, direction);
  TUniGUIServerModule& server = TUniGUIServerModule::Instance();
  server.CustomCSS.Set(sheet.css);
  server.CustomMeta.Set(sheet.meta);
}

}  // namespace korvel
