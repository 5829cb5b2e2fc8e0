#include "platform/server/custom_style_sheets.h"

#include <fmt/core.h>

#include "platform/base/digest.h"
#include "platform/server/server_module.h"

namespace korvel {
namespace {

constexpr size_t kVersionsKept = 16;
constexpr std::string_view kPrefix = "custom-", kSuffix = ".css";

}  // namespace

bool CustomStyleSheets::IsAddress(std::string_view path) {
  return path.starts_with(kPrefix) && path.ends_with(kSuffix);
}

std::string CustomStyleSheets::CurrentAddress() {
  const std::lock_guard lock(mutex_);
  return fmt::format("{}{}{}", kPrefix, Current().version(), kSuffix);
}

HttpResponse CustomStyleSheets::Answer(const HttpRequest& request) {
  const std::string_view name = After(request.path(), kPrefix);
  const std::string_view version = name.substr(0, name.size() - kSuffix.size());
  const std::lock_guard lock(mutex_);
  for (const Sheet& sheet : sheets_) {
    if (sheet.content.version() == version) return sheet.content.Answer(request, version);
  }
  // The page came from another instance, or from before a restart.
  return Current().Answer(request, version);
}

const CachedContent& CustomStyleSheets::Current() {
  const std::shared_ptr<const std::string> text = TUniGUIServerModule::Instance().CustomCSS.Get();
  for (const Sheet& sheet : sheets_) {
    if (sheet.text == text || *sheet.text == *text) return sheet.content;
  }
  if (sheets_.size() == kVersionsKept) sheets_.pop_back();
  sheets_.push_front({text, CachedContent(*text, "text/css; charset=utf-8", Md5Hex(*text).substr(0, 16))});
  return sheets_.front().content;
}

}  // namespace korvel
