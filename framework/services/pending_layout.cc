#include "framework/services/dm_zk.h"

namespace korvel {

std::string tdm_zk::zk_GetDeviceType() { return {}; }
TUniControl* tdm_zk::zk_ScreenUpdate(bool) { return {}; }
std::string tdm_zk::zk_GetActiveFormFrameNameInMainTab() { return {}; }
std::string tdm_zk::zk_GetJSID(const TComponent&) { return {}; }
std::string tdm_zk::zk_GetJSName(const TComponent&) { return {}; }
void tdm_zk::zk_GetObjParent(TComponent*, const TUniControl*, int&, int&, TComponent*) {}
void tdm_zk::zk_ShowHideObject(TUniControl&, TUniControl&, int, int, int, bool, bool, bool, bool) {}
void tdm_zk::zk_SetFocus(TComponent*) {}
void tdm_zk::zk_ObjectEnabled(TComponent&, const TUniControl*, bool) {}
bool tdm_zk::zk_ObjectExists(std::string_view) { return {}; }
std::string tdm_zk::zk_OnResize(std::string_view, bool) { return {}; }
void tdm_zk::zk_MaskAdjust(TUniControl&, TZKMaskType, std::string_view) {}
void tdm_zk::zk_ApplyEditMasks(TComponent&) {}
std::string tdm_zk::zk_ExtEvtKeyDownOnlyNumbers() { return {}; }
void tdm_zk::zk_ProtectForm(TComponent&) {}
void tdm_zk::zk_ResizeBlocks(TUniControl*, bool, bool, bool) {}
void tdm_zk::zk_AdjustEditColors(TComponent&) {}

}  // namespace korvel
