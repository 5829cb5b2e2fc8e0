// What the data module does as a session starts, and two small general services.
#include <fmt/core.h>

#include <algorithm>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/file.h"
#include "platform/base/folder_check.h"
#include "platform/base/settings.h"
#include "platform/server/session.h"
#include "platform/ui/transfer_settings.h"

namespace korvel {
namespace {

// Below the customer's folder.
constexpr struct {
  std::string AppPaths::*field;
  std::string_view path;
} kCustomerFolders[] = {
    {&AppPaths::APP_PATH_COMPANY, ""},
    {&AppPaths::APP_PATH_APPS, ""},
    {&AppPaths::APP_PATH_SYSTEM, ""},
    {&AppPaths::APP_PATH_HELP, "help/"},
    {&AppPaths::APP_PATH_DATA, "data/"},
    {&AppPaths::APP_PATH_CERTIFICATES, "data/certificates/"},
    {&AppPaths::APP_PATH_BUGERRORS, "data/errors/"},
    {&AppPaths::APP_PATH_UPLOADS, "data/uploads/"},
    {&AppPaths::APP_PATH_DOWNLOADS, "data/downloads/"},
    {&AppPaths::APP_PATH_CONTROL, "data/cfg/"},
    {&AppPaths::APP_PATH_MENUS, "data/menus/"},
    {&AppPaths::APP_PATH_IMAGES, "data/images/"},
};

void zk_SetSessionDefaults() {
  StateModule& state = State();
  state.vUserEmail = Setting("user_email");
  state.vUserName = "vazorozoroze";
  state.vUserLoginTimeStamp = Now();
  state.varC_User_Avatar = R"(C:\inetpub\wwwroot\Pellith\uploads\usuarios\avatar_4.png)";
  state.varI_User = 1;
  state.varC_NameSalesMan = state.varC_User;
  state.varI_CodeSalesMan = 0;
  state.varI_Code_Company = 1;
  state.varI_Code_CompanyMain = 1;
  state.varC_CompanyName = "Dastrel Sistemas";
  state.varC_Doc_Customer = Setting("customer_document", "customer");
  state.varB_Processed = true;
}

void zk_GetClientInfo() {
  const TUniClientInfoRec& client = UniSession().client_info();
  StateModule& state = State();
  state.vUserBrowserType = client.BrowserType;
  state.vUserBrowserVersion = std::to_string(client.BrowserVersion);
  state.vUSer_SO = client.OSType;
}

void CreateCustomerFolders(const AppPaths& paths) {
  static FolderCheck check;
  check.Run({paths.APP_PATH_COMPANY, paths.APP_PATH_DATA}, [&paths] {
    for (const auto& [field, path] : kCustomerFolders) {
      // The customer's folder comes into being with the first one below it.
      if (!path.empty()) CreateFolders(paths.*field);
    }
    return true;
  });
}

void zk_SetAppPaths(bool create, std::string_view document) {
  if (!IsPlainFileName(document)) {
    throw EInOutError(fmt::format("The setting customer_document is no folder name: {}", document));
  }
  const std::string company = fmt::format("{}{}/", FilesFolder(), document);
  AppPaths& paths = State();
  for (const auto& [field, path] : kCustomerFolders) paths.*field = fmt::format("{}{}", company, path);
  if (create) CreateCustomerFolders(paths);
}

}  // namespace

void tdm_zk::DataModuleCreate() {
  zk_SetSessionDefaults();
  zk_GetClientInfo();
  zk_SetAppPaths(true, State().varC_Doc_Customer);
  uniFileUp.TargetFolder = StartFolder() + "uploads";
}

bool tdm_zk::zk_ForceDirectories(std::string_view pPath) {
  try {
    CreateFolders(std::string(pPath) + '/');
    return true;
  } catch (const std::exception& error) {
    zk_ShowError(fmt::format("Upload:{}<br><br>{}", State().MSG_ERROR, EscapeHtml(error.what())));
    return false;
  }
}

int tdm_zk::zk_GetIndexFromArray(std::string_view pStr, std::span<const std::string_view> pArray) {
  const auto found =
      std::ranges::find_if(pArray, [pStr](std::string_view element) { return element.starts_with(pStr); });
  return pStr.empty() || found == pArray.end() ? 0 : static_cast<int>(found - pArray.begin()) + 1;
}

}  // namespace korvel
