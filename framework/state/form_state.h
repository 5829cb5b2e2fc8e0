// The forms that a session has open, and what they hand to one another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/handle.h"

namespace korvel {

class TComponent;
class TUniForm;
class TUniFrame;
class TUniPageControl;

struct FormState {
  // The main form's "pgGeneral", if it has one.
  Handle<TUniPageControl> oPgGeneral;
  // The modal form being shown.
  Handle<TUniForm> varC_Form_Modal;
  Handle<TUniForm> varC_Form_Master;
  Handle<TUniForm> varC_Form_Detail;
  Handle<TUniFrame> varC_Frame_Master;
  Handle<TUniFrame> varC_Frame_ReportMenu;
  Handle<TComponent> Active_Component;
  int varI_Form_Detail_Left = 0;
  int varI_Form_Detail_Top = 0;

  // The frames shown inside parents, each as ";" + name + " ".
  std::string varC_FormsInParent;
  // The script name of the main form's hidden HTML frame, which receives the browser's events.
  std::string varC_JSNAME_HTMLFRAME;

  // The first and the last visible tab of a tab bar.
  int varI_TabIni = 0;
  int varI_TabEnd = 0;

  int varI_GuideTourSeq = 0;
  // The form whose tour shows a step; none once the tour has ended.
  Handle<TComponent> touring_form;
  // The tick count, in milliseconds, at which the main form was last shown.
  uint32_t varDW_LastTick = 0;
};

// Each keeps its value until the next dialog of its kind.
struct DialogAnswers {
  bool varB_Yes = false;
  bool varB_No = false;
  std::string varC_InputBox_Result1;
  std::string varC_InputBox_Result2;
  std::string varC_InputBox_Result3;
};

// What a form that is being opened is to show, search or look up.
struct SearchState {
  std::string varC_Table_Detail;
  std::string varC_LinkedFormFrame;
  std::string varC_Where;
  std::string varC_WhereExtra;
  std::string varC_Order;
  std::string varC_FieldMasks;
  std::string varC_SearchWhere;
  std::string varC_SearchOrder;
  std::string varC_FormSource_Search;
  std::string varC_Selected_FormFrame;
  std::string varC_StatusSearch;
  std::string varC_SearchWhere_Detail;
  std::string varC_SearchOrder_Detail;
  std::string varC_FormSource_Search_Detail;
  std::string varC_Selected_FormFrame_Detail;
  std::string varC_StatusSearch_Detail;
  std::string varC_PK_MasterTable;
  std::string varC_PK_DetailTable;
  std::string varC_Field_PK;
  std::string varC_Table_Search;
  std::string varC_Search_Fields;
  std::string varC_Code_ID_Field;

  std::string varC_SourceForm;
  std::string varC_SelectedItem_LookUp;
  std::string varC_GridColName;
  int varC_FrmLookUpTag = 0;

  // Ten slots in the first and fifty in the others. Left empty here: they would cost every payer 5 KB.
  std::vector<std::string> varA_FormOrigin;
  std::vector<std::string> varA_Table_Search;
  std::vector<std::string> varA_Table_ItemSel;
  std::vector<std::string> varA_FormOrigin_Aba;
};

}  // namespace korvel
