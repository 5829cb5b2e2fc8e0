#include "host/shell/hand_off.h"

#include "platform/ui/edits.h"

namespace korvel {
namespace {

void SetText(const TUniControl& frame, std::string_view name, std::string_view text) {
  if (auto* edit = frame.Find<TUniCustomEdit>(name)) edit->set_text(text);
}

void Click(const TUniControl& frame, std::string_view name) {
  if (auto* button = frame.Find<TUniControl>(name)) button->Click();
}

// False when there is no operation, or the frame takes none.
bool PassOperation(TUniControl& frame, const OpenRequest& request) {
  auto* code = frame.Find<TUniControl>("ed_codmaster");
  if (request.pCallFormOp == aftNone || !code) return false;
  code->set_hint(std::to_string(request.pRecord));
  if (request.pCallFormOp == aftShow) code->set_tag(-1);
  if (request.pCallFormOp == aftEdit) code->set_tag(-2);
  if (request.pCallFormOp == aftShowReg) code->set_tag(-3);
  if (request.pCallFormOp == aftInsert) frame.set_tag(1);
  return true;
}

}  // namespace

void BriefFrame(TUniControl& frame, const OpenRequest& request, const Selection& selection) {
  frame.set_tag(selection.adds_record ? 1 : 0);
  PassOperation(frame, request);
  if (selection.record) {
    SetText(frame, "ed_GenNextID_OnNew", selection.record->GenID ? "true" : "false");
    SetText(frame, "ed_AskNewRec_AfterPost", selection.record->AskNew ? "true" : "false");
  }
  auto* item = frame.Find<TUniControl>("ed_Table_ItemSel");
  if (item && selection.adds_record) item->set_hint("add;");
}

void HandOffRecord(TUniControl& frame, const OpenRequest& request) {
  if (!PassOperation(frame, request)) return;
  if (request.pRecord == 0) return Click(frame, "btnSearchCRUD");

  if (auto* field = frame.Find<TUniComboBox>("cbxSearchCRUDField1")) field->set_item_index(0);
  const auto* grid = frame.Find<TUniControl>("dbgSearchCRUD");
  const bool quick = grid && Contains(grid->hint(), "model-crud:1");
  SetText(frame, quick ? "edQuickSearch" : "edSearchCRUD1", std::to_string(request.pRecord));
  Click(frame, quick ? "btnQuickSearch" : "btnSearchCRUD");
  SetText(frame, "edSearchCRUD1", "");
}

}  // namespace korvel
