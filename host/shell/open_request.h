#pragma once

#include <string>

#include "framework/state/constants.h"
#include "platform/ui/menus.h"

namespace korvel {

// What zk_AddFormFrameInTab is to open: the selected item of `pMenu`, or else what the names say.
struct OpenRequest {
  Handle<TUniTreeMenu> pMenu = {};
  std::string pFormFrameTitle = {};
  // With "_ADD" the frame opens on a new record.
  std::string pTableName = {};
  std::string pFormFrameName = {};
  bool pIsMenuReport = false;
  bool pIsModal = false;
  TZKAddFormParamType pCallFormOp = aftNone;
  int pRecord = 0;
  // Takes the place of a new tab.
  Handle<TUniControl> pParent = {};
  // Lets the browser show the load mask before the work starts.
  bool pSync = false;
  bool pCloseMenu = false;
};

}  // namespace korvel
