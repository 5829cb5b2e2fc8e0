// Values that services leave for their callers, and scratch room for the forms of an application.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/date_time.h"

namespace korvel {

struct SessionFlags {
  bool varB_ZKFoldersMissing = false;
  bool varB_DefaulPageBar = false;
  bool varB_Use_FireDac = false;
  bool varB_APP_SoftwareHouse = false;
  bool varB_Processed = false;
  bool varB_OperationProcessed = false;
};

// The outcome of a date-range preset.
struct DateRangeState {
  TDateTime varD_DtIni{};
  TDateTime varD_DtEnd{};
  uint16_t varI_Month1 = 0;
  uint16_t varI_Day1 = 0;
  uint16_t varI_Year1 = 0;
  uint16_t varI_Month2 = 0;
  uint16_t varI_Day2 = 0;
  uint16_t varI_Year2 = 0;
  uint16_t varW_Year = 0;
  uint16_t varW_Month = 0;
  uint16_t varW_Day = 0;
  int varI_Day = 0;
  int varI_Month = 0;
  int varI_Year = 0;
};

struct ErrorMemory {
  std::string varC_LastProcFuncError;
  std::string varC_UltSQLErro;
  std::string varC_LastErrorMsg;
  std::string varC_SQLERROR;
  std::string varC_ErrorMsg;
  int varI_ApplyUpdateErrors = 0;
};

struct ScratchValues {
  long double varF_TempFloat1 = 0;
  long double varF_TempFloat2 = 0;
  long double varF_TempFloat3 = 0;
  long double varF_TempFloat4 = 0;
  long double varF_TempFloat = 0;
  int varI_Temp1 = 0;
  int varI_Temp2 = 0;
  int varI_Temp3 = 0;
  int varI_Temp4 = 0;
  int varI_Temp5 = 0;
  std::string varC_Temp1;
  std::string varC_Temp2;
  std::string varC_Temp3;
  std::string varC_Temp4;
  std::string varC_Temp5;
  std::string varC_TempLink;
  std::string varC_TempString;
  std::string varC_TempFile;
  std::string varC_CustomMsg;
  std::string varC_ZKAnimTimeLine;
  std::vector<std::string> varSL_TagParams;
  std::vector<std::string> varSL_HtmlMenu;
  std::vector<std::string> varSL_HtmlPage;

  std::string varC_SQL_GENERIC;
  std::string varC_SQL_Default_LookUps;
  std::string varC_ContentField;
  std::string varC_FieldName;
  std::string varC_FieldType;
  std::string varC_Lookup_Code;
  std::string varC_Code_ID;
};

}  // namespace korvel
