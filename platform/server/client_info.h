// What a request tells of the browser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvel {

// Members of the platform set, combined with "|".
using TUniPlatforms = uint16_t;
inline constexpr TUniPlatforms upDesktop = 1 << 0, upMobile = 1 << 1, upPhone = 1 << 2, upTablet = 1 << 3,
                               upAndroid = 1 << 4, upiPhone = 1 << 5, upiPad = 1 << 6, upiPod = 1 << 7,
                               upiOS = 1 << 8;

struct TUniClientInfoRec {
  std::string BrowserType = {};
  int BrowserVersion = 0;
  std::string OSType = {};
  // The browser's first choice, such as "en_US" or "fa".
  std::string Language = {};
  TUniPlatforms Platforms = upDesktop;
};

TUniClientInfoRec ClientInfoOf(std::string_view user_agent, std::string_view accept_language);

}  // namespace korvel
