#include "framework/services/dm_zk.h"

namespace korvel {

void tdm_zk::zk_RenderControls(TComponent&, TUniControl*) {}
void tdm_zk::zk_BootStrapRender(TComponent*, bool, TComponent*) {}
void tdm_zk::zk_BitmapClear(TUniImage&) {}
std::string tdm_zk::zk_GetParamFromRGP(std::string_view, TZKRGPParamType) { return {}; }
void tdm_zk::zk_RgpCheck(TComponent&, std::string_view, bool, bool) {}
void tdm_zk::zk_SwtCheck(TComponent&, std::string_view, bool, bool) {}
void tdm_zk::zk_ChkCheck(TComponent&, std::string_view, bool, bool) {}
void tdm_zk::zk_RgpEnabled(TComponent&, std::string_view, bool, bool) {}
void tdm_zk::zk_SwtEnabled(TComponent&, std::string_view, bool, bool) {}
void tdm_zk::zk_ChkEnabled(TComponent&, std::string_view, bool, bool) {}
void tdm_zk::zk_RgpInitialize(TComponent&) {}
int tdm_zk::zk_GetItemIndexFromRgp(const TUniLabel&) { return {}; }
std::string tdm_zk::zk_GetValueFromRgp(const TUniLabel&) { return {}; }
int tdm_zk::zk_GetTagFromChk(const TUniLabel&) { return {}; }
bool tdm_zk::zk_CloseTab(TComponent*, std::string_view, std::string_view) { return {}; }
std::string tdm_zk::zk_IntToString(int) { return {}; }
void tdm_zk::zk_ConsoleLog(std::string_view) {}
void tdm_zk::zk_ErrorLog(const std::exception&) {}
std::string tdm_zk::zk_GetURLContent(std::string_view) { return {}; }
void tdm_zk::zk_OpenLink(std::string_view, std::string_view) {}
std::string tdm_zk::zk_StripHtmlTags(std::string_view) { return {}; }
std::string tdm_zk::zk_ExtractFieldNameFromSearchItem(std::string_view, bool) { return {}; }
std::string tdm_zk::zk_GetMD5(std::string_view) { return {}; }
void tdm_zk::DynamicOnClickLink(TComponent&) {}
void tdm_zk::DynamicOnClickDial(TComponent&) {}
void tdm_zk::DynamicOnClickMail(TComponent&) {}
void tdm_zk::DynamicCollapse(TComponent&) {}

}  // namespace korvel
