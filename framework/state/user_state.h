// Who uses the session, and on what.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/date_time.h"
#include "platform/server/client_info.h"

namespace korvel {

struct UserState {
  TDateTime vUserLoginTimeStamp{};
  std::string vUserEmail;
  std::string vUserName;
  std::string varC_User;
  std::string varC_User_Avatar;
  std::string varC_User_Permissions;
  std::string varC_Password;
  // The administrator password as an MD5 digest in upper case.
  std::string varC_UserPassAdmin;
  int varI_User = 0;
  bool varB_LoginProcessed = false;

  std::string varC_CompanyName;
  // Names the customer's folder.
  std::string varC_Doc_Customer;
  std::string varC_NameSalesMan;
  int varI_CodeSalesMan = 0;
  int varI_Code_Company = 0;
  int varI_Code_CompanyMain = 0;
};

struct DeviceState {
  std::string vUserBrowserType;
  std::string vUserBrowserVersion;
  std::string vUSer_SO;
  double vLatitude = 0;
  double vLongitude = 0;
  TUniPlatforms uPlat{};

  bool varB_iOS = false;
  bool varB_Android = false;
  bool varB_Desktop = false;
  bool varB_Tablet = false;
  bool varB_Screen_LandScape = false;
  // Laid out as a phone's screen, which a narrow desktop window is too.
  bool varB_Mobile_Screen = false;
  bool varB_Mobile_Screen_Portrait = false;
  bool varB_Mobile_Screen_Landscape = false;
  // While blocks are being laid out.
  bool varB_Resizing = false;
  // While the box that tells of a layout error is open.
  bool reporting_layout_error = false;

  // In pixels.
  int varI_BlockWidth = 0;
  int varI_ScreenWidth = 0;
  int varI_ScreenHeight = 0;

  // Where the pointer last was.
  int varI_PosX = 0;
  int varI_PosY = 0;
  int varI_PosH = 0;
  int varI_PosW = 0;
};

}  // namespace korvel
