#pragma once

#include <string>

#include "platform/ui/component.h"

namespace korvel {

struct SessionMessages {
  std::string InvalidSessionMessage = "Invalid session or session Timeout.";
  std::string TerminateMessage = "Web session terminated.";
  std::string UnavailableErrMsg = "Communication failure.";
};

// Options, combined with "|".
using TBrowserOptions = uint8_t;
inline constexpr TBrowserOptions boDisableMouseRightClick = 1, boDisableChromeRefresh = 2;

struct Viewport {
  bool UserScalable = true;
  double InitialScale = 1;
  double MaximumScale = 10;
};

// The first component of every session. Its create handler runs after those of the data modules.
class TUniGUIMainModule : public TDataModule {
 public:
  virtual void UniGUIMainModuleCreate() {}
  virtual void UniGUIMainModuleDestroy() {}
  virtual void UniGUIMainModuleBrowserClose() {}
  // Milliseconds to go on for; 0 ends the session.
  virtual void UniGUIMainModuleSessionTimeout(int& /*ExtendTimeOut*/) {}

  bool RTL = false;
  // What the page tells the browser that it is written in.
  std::string PageLanguage = "en";
  TBrowserOptions BrowserOptions = 0;
  Viewport DesktopViewport;
  SessionMessages ServerMessages;
};

}  // namespace korvel
