#include "host/main_module.h"

#include <fmt/core.h>

#include "framework/services/dm_zk.h"
#include "platform/base/file.h"
#include "platform/base/ini.h"
#include "platform/base/settings.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr std::chrono::milliseconds kTimeOutExtension = std::chrono::minutes(30);

}  // namespace

Tmm::Tmm() {
  set_name("mm");
  PageLanguage = "fa";
}

void Tmm::UniGUIMainModuleCreate() {
  SetGlobalPaths();
  SetInputMasks();
  DesktopViewport = {.UserScalable = false, .InitialScale = 1, .MaximumScale = 1};
  BrowserOptions = boDisableMouseRightClick | boDisableChromeRefresh;

  tdm_zk& services = *dm_zk();
  const int login_background = services.zk_LoadConfig();
  services.zk_GetDeviceType();
  services.zk_LoadTheme("");
  RotateLoginBackground(login_background);
}

void Tmm::SetGlobalPaths() {
  APP_PATH_FILES_GLOBAL = FilesFolder();
  APP_PATH_IMAGES_GLOBAL = APP_PATH_FILES_GLOBAL + "images/";
  APP_PATH_CSS_GLOBAL = APP_PATH_FILES_GLOBAL + "css/";
  APP_PATH_JS_GLOBAL = APP_PATH_FILES_GLOBAL + "js/";
}

void Tmm::SetInputMasks() {
  varC_Mask_Date = "!99/99/9999;1; ";
  varC_Mask_Time = "!99:99;1; ";
  varC_Mask_Phone = R"(99999\-9999;0; )";
  varC_Mask_Phone8 = R"(9999\-9999;0; )";
  varC_Mask_Phone_ddd10 = R"(\(99\)9999\-9999;0; )";
  varC_Mask_Phone_ddd11 = R"(\(99\)99999\-9999;0; )";
  varC_Mask_cnpj = R"(99\.999\.999\/9999\-99;0; )";
  varC_Mask_cpf = R"(999\.999\.999\-99;0; )";
  varC_Mask_cep = R"(99\.999\-999;0; )";
  varC_Mask_Integer = "99999999999 ";
}

// No form shows the picture, so only its number is kept.
void Tmm::RotateLoginBackground(int number) {
  const std::string picture = fmt::format(
      "{}{}{}/{}{}.jpg", APP_PATH_IMAGES_GLOBAL, varB_Mobile_Screen ? "mobile/" : "", CONFIG_APP_TYPE,
      CONFIG_APP_SUBTYPE.empty() ? "" : LowerCase(CONFIG_APP_SUBTYPE) + '/', number);
  WriteIni(ConfigFilePath(), {{"App", "loginBg", std::to_string(FileExists(picture) ? number : 1)}});
}

void Tmm::UniGUIMainModuleDestroy() { UniSession().Log(">>> mm.UniGUIMainModuleDestroy"); }

void Tmm::UniGUIMainModuleBrowserClose() { UniSession().Log(">>> mm.UniGUIMainModuleBrowserClose"); }

void Tmm::UniGUIMainModuleSessionTimeout(int& ExtendTimeOut) {
  UniSession().Log(">>> mm.UniGUIMainModuleSessionTimeout");
  ExtendTimeOut = kTimeOutExtension.count();
}

}  // namespace korvel
