#include "platform/server/client_info.h"

#include <algorithm>

#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

// Browsers also name those that they descend from, so the first match counts.
constexpr struct {
  std::string_view mark, type;
} kBrowsers[] = {
    {"Edg/", "edge"},
    {"EdgA/", "edge"},
    {"EdgiOS/", "edge"},
    {"OPR/", "opera"},
    {"Firefox/", "firefox"},
    {"FxiOS/", "firefox"},
    {"SamsungBrowser/", "samsung"},
    {"Chrome/", "chrome"},
    {"CriOS/", "chrome"},
    {"Version/", "safari"},
};

constexpr TUniPlatforms kApple = upMobile | upiOS;

constexpr struct {
  std::string_view mark, system;
  TUniPlatforms platforms;
} kSystems[] = {
    {"iPad", "iOS", kApple | upTablet | upiPad},
    {"iPod", "iOS", kApple | upPhone | upiPod},
    {"iPhone", "iOS", kApple | upPhone | upiPhone},
    {"Android", "Android", upMobile | upAndroid},
    {"Mobile", "", upMobile | upPhone},
    {"Windows", "Windows", upDesktop},
    {"Macintosh", "macOS", upDesktop},
    {"CrOS", "ChromeOS", upDesktop},
    {"Linux", "Linux", upDesktop},
};

bool IsLanguageTag(std::string_view tag) {
  constexpr size_t kLongest = 35;
  return tag.size() <= kLongest &&
         std::ranges::all_of(tag, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// Only a well-formed tag, as the language goes on to name files.
std::string FirstLanguage(std::string_view accept_language) {
  const std::string_view tag = Trim(Before(Before(accept_language, ","), ";"));
  if (!IsLanguageTag(tag)) return "";
  const std::string_view region = After(tag, "-");
  return AsciiLower(Before(tag, "-")) +
         (region.empty() ? "" : '_' + AsciiUpper(ReplaceAll(region, "-", "_")));
}

}  // namespace

TUniClientInfoRec ClientInfoOf(std::string_view user_agent, std::string_view accept_language) {
  TUniClientInfoRec client{.Language = FirstLanguage(accept_language)};
  const auto is_named = [user_agent](const auto& entry) { return Contains(user_agent, entry.mark); };

  if (const auto* browser = std::ranges::find_if(kBrowsers, is_named); browser != std::end(kBrowsers)) {
    client.BrowserType = browser->type;
    client.BrowserVersion = StrToIntDef(Before(FirstWord(After(user_agent, browser->mark)), "."), 0);
  }
  if (const auto* system = std::ranges::find_if(kSystems, is_named); system != std::end(kSystems)) {
    client.OSType = system->system;
    client.Platforms = system->platforms;
  }
  if (client.Platforms & upAndroid) client.Platforms |= Contains(user_agent, "Mobile") ? upPhone : upTablet;
  return client;
}

}  // namespace korvel
