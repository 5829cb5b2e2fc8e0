#include "host/shell/selection.h"

#include <fmt/core.h>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "framework/text/string_helpers.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"

namespace korvel {
namespace {

// The index of the first record whose field, in lower case, is `sought`; 0 for none.
size_t FindRecord(std::string rgSide_Menu::*field, std::string_view sought) {
  SessionState& state = State();
  const std::vector<rgSide_Menu>& records = state.varA_FSideMenu;
  state.varI_NumMenu = static_cast<int>(records.size());
  size_t index = 1;
  while (index < records.size() && LowerCase(records[index].*field) != sought) ++index;
  // The empty text would find the first item that has no target.
  state.varB_Processed = index < records.size() && !sought.empty();
  return state.varB_Processed ? index : 0;
}

// Gives the table's name without its marks.
std::string LookUpTable(std::string_view table_name, Selection& selection) {
  const auto [table, target] = ParseTableKey(table_name);
  selection.item_text = target;
  State().varC_Table_Search = table;
  if (const size_t index = FindRecord(&rgSide_Menu::Table, target)) {
    selection.record = State().varA_FSideMenu[index];
    State().varC_SelectedItem_FSideMenu = selection.record->Option;
  }
  return table;
}

void SelectNode(const TUniTreeNode& node, const ShellTexts& texts, Selection& selection) {
  selection.node_id = node.id();
  selection.caption = LowerCase(Trim(node.text()));
  selection.item_text = SpanText(selection.caption);
  const size_t index = FindRecord(&rgSide_Menu::Option, selection.caption);
  if (index == 0) return;
  try {
    selection.record = State().varA_FSideMenu[index];
    selection.form_class = ResolveMenuFormClass(selection.record->Table);
    State().varC_SelectedItem_FSideMenu = selection.record->Option;
  } catch (const std::exception& error) {
    State().varC_LastErrorMsg += " " + FailureText(error);
    ReportOpenFailure(fmt::format(R"(<h2 style="color: gray;text-align: center;">{}{}) !</h2><br>{})",
                                  texts.cMSG_MENU_TRIGGER_ERROR, index, State().varC_LastErrorMsg));
    throw EAbort();
  }
}

void SelectByNames(const OpenRequest& request, std::string_view table, Selection& selection) {
  selection.form_class = ResolveFormClassFromTable({.table = table,
                                                    .form = request.pFormFrameName,
                                                    .report = request.pIsMenuReport,
                                                    .modal = request.pIsModal},
                                                   State().varC_Table_Search);

  // A form that is asked for by name goes by its title, and a table by its menu item.
  const std::string& title = request.pFormFrameTitle;
  std::string& item = State().varC_SelectedItem_FSideMenu;
  const bool named = selection.form_class.named;
  if (named && !title.empty()) {
    item = title;
  } else if (!selection.record || (named && request.pIsModal)) {
    item = title.empty() ? ProperCase(table) : title;
  }
  // Tabs without a caption could not be told apart.
  if (item.empty()) item = request.pFormFrameName;
  selection.item_text = item;
  selection.caption = (named && !request.pIsModal) || selection.record ? item : LowerCase(Trim(item));
}

}  // namespace

Selection Select(const OpenRequest& request, const ShellTexts& texts) {
  SessionState& state = State();
  state.varC_FieldMasks.clear();
  state.varC_SelectedItem_FSideMenu.clear();
  state.varC_PK_MasterTable.clear();

  Selection selection;
  selection.adds_record = Contains(request.pTableName, "_ADD");
  const std::string table = selection.adds_record || request.pRecord > 0
                                ? LookUpTable(request.pTableName, selection)
                                : request.pTableName;
  if (!request.pMenu) {
    SelectByNames(request, table, selection);
  } else if (const TUniTreeNode* node = request.pMenu->selected()) {
    SelectNode(*node, texts, selection);
  }
  state.varC_Table_Search = selection.form_class.table;
  state.varC_LinkedFormFrame = selection.form_class.linked_name;
  return selection;
}

std::string_view SpanText(std::string_view caption) {
  return Trim(Contains(caption, "<span>") ? Before(After(caption, "<span>"), "<") : caption);
}

void ReportOpenFailure(std::string_view html) {
  dm_zk()->zk_ShowError(fmt::format("{}<br><br>{}", html, State().MSG_CONTACT_SUPPORT));
}

std::string FailureText(const std::exception& error) {
  return fmt::format("{}: {}", State().MSG_ERROR, EscapeHtml(error.what()));
}

}  // namespace korvel
