#include "host/shell/form_opener.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "framework/layout/bootstrap/tab_bars.h"
#include "framework/layout/lookup.h"
#include "framework/services/dm_zk.h"
#include "framework/services/menus/menu_definitions.h"
#include "framework/services/menus/menu_lines.h"
#include "framework/state/state.h"
#include "framework/text/class_lookup.h"
#include "framework/text/hint.h"
#include "framework/text/string_helpers.h"
#include "host/shell/forms.h"
#include "host/shell/hand_off.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"
#include "platform/base/scope_exit.h"
#include "platform/server/admin_password.h"
#include "platform/server/registry.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr std::string_view kBasicRegisterClass = "TfrmCadBasics";
constexpr int kDefaultTabLimit = 5;
constexpr int kMostCopiesOfForm = 8;

int PageCount() { return State().oPgGeneral ? State().oPgGeneral->PageCount() : 0; }

// An address that the deployment has not set opens no empty window.
void OpenLink(std::string_view address) {
  if (!address.empty()) dm_zk()->zk_OpenLink(address, "_blank");
}

// Once a tab in the middle has closed, the number of pages may still be in use by one further on.
std::string FreeSuffix(const TUniForm& main_form, std::string_view class_name, int number) {
  while (main_form.FindComponent(fmt::format("tab{}__{}", class_name, number))) ++number;
  return fmt::format("__{}", number);
}

// The main form owns the frames that are opened here, so the parent's children count as well.
TUniFrame* FindFrameIn(const TUniControl& parent, std::string_view name) {
  auto* frame = FindControl<TUniFrame>(name, &parent);
  if (frame) return frame;
  frame = FindControl<TUniFrame>(name);
  return frame && frame->parent() == &parent ? frame : nullptr;
}

void ListFrameInParent(const TUniControl& frame) {
  const std::string entry = fmt::format(";{} ", frame.name());
  if (!Contains(State().varC_FormsInParent, entry)) State().varC_FormsInParent += entry;
}

// The limit on tabs does not hold for these forms, and a browser can repeat the click that opens one.
void RequireRoomForCopy(const RegisteredClass& form_class) {
  const auto copies =
      std::ranges::count(UniApplication().Components(), form_class.name, &TComponent::ClassName);
  if (copies >= kMostCopiesOfForm) throw Exception("Too many copies of this form are open");
}

void ShowNewestTabs() {
  State().varI_TabIni = std::max(PageCount() - 1 - (State().varB_Mobile_Screen ? 1 : 6), 0);
}

}  // namespace

FormOpener::FormOpener(OpenerHost host, const OpenRequest& request)
    : host_(std::move(host)),
      request_(request),
      selection_(Select(request, host_.texts)),
      class_name_(selection_.form_class.linked_name.empty() ? kBasicRegisterClass
                                                            : selection_.form_class.name) {}

void FormOpener::Run() {
  if (selection_.form_class.name.empty()) {
    const std::string_view item = SpanText(selection_.caption);
    if (!item.empty() && item == LowerCase(State().MNU_OTHERS_OPEN_TICKET)) OpenLink(SupportTicketAddress());
    return;
  }
  host_.form.ShowMask("");
  const ScopeExit unmask([this] { host_.form.HideMask(); });
  if (request_.pSync) UniSession().Synchronize();

  State().varC_FormSource_Search = selection_.form_class.name;
  if (ReuseOpenTab() || (Node() && Node()->data)) return;
  PrepareSession();
  if (selection_.record && selection_.record->Master) RequireAdministrator();
  RequireRoomForTab();
  Open();
}

bool FormOpener::ReuseOpenTab() {
  TUniPageControl* pages = State().oPgGeneral.get();
  if (!pages) return false;
  const std::string sought = LowerCase(SpanText(selection_.item_text));
  for (TUniTabSheet* sheet : pages->Pages()) {
    if (LowerCase(SpanText(sheet->caption())) != sought) continue;
    pages->set_active_page(*sheet);
    if (TUniControl* frame = ContentOfSheetNamed(sheet->name())) HandOffRecord(*frame, request_);
    if (request_.pCloseMenu) dm_zk()->zk_ScreenUpdate(true);
    // For the tab bar, which would go on marking the page before.
    dm_zk()->zk_BootStrapRender(&host_.form, false, nullptr);
    return true;
  }
  return false;
}

TUniTreeNode* FormOpener::Node() const {
  return request_.pMenu ? request_.pMenu->FindNode(selection_.node_id) : nullptr;
}

void FormOpener::PrepareSession() {
  SessionState& state = State();
  page_count_ = PageCount();
  state.varC_SearchWhere.clear();
  state.varC_SearchOrder.clear();
  state.varC_StatusSearch.clear();
  state.varC_FieldMasks.clear();
  state.varC_Selected_FormFrame = selection_.caption;

  const bool single_tab = state.CONFIG_LAYOUT_TAB_OFF == "ON" && state.oPgGeneral;
  if (single_tab && state.oPgGeneral->active_page_index() > 0) state.oPgGeneral->active_page()->Close();
}

void FormOpener::RequireAdministrator() {
  host_.form.HideMask();
  // Folds the side menu of a narrow screen, beside which the dialog would have no room.
  dm_zk()->zk_ScreenUpdate(true);
  dm_zk()->zk_ShowInputBox("Admin Access", "Admin Password", "", "", "", true, false, false, "[[modal:]]");
  // Taken out, so that the password does not stay in the session.
  if (IsAdminPassword(std::exchange(State().varC_InputBox_Result1, ""))) return;
  dm_zk()->zk_ShowWarning(State().MSG_INVALID_PASSWORD);
  throw EAbort();
}

void FormOpener::RequireRoomForTab() {
  const std::string& limit = State().CONFIG_LAYOUT_TAB_MAX_OPENED;
  if (page_count_ <= StrToIntDef(limit, kDefaultTabLimit)) return;
  dm_zk()->zk_ShowSweetAlertSimple(ReplaceAll(State().MSG_BUGERROR_MAX_TAB_OPENED, "%s", EscapeHtml(limit)));
  throw EAbort();
}

void FormOpener::Open() {
  const std::string_view no_such_item = State().MSG_BUGERROR_MENU_DO_NOT_EXIST;
  State().varC_LastErrorMsg.clear();
  const RegisteredClass* found = FindClassByName(class_name_);
  if (!found && Contains(class_name_, kLinkMark)) return OpenLink(Trim(After(class_name_, kLinkMark)));
  if (!found) {
    return Report(fmt::format("{}{}</strong><br><br>{}", host_.texts.cMSG_MENU_TRIGGER_ERROR2(),
                              EscapeHtml(class_name_), no_such_item));
  }
  try {
    OpenClass(*found);
  } catch (const std::exception& error) {
    // Left open, the empty tab would be found again and stand in for the item.
    if (sheet_) sheet_->Close();
    const bool class_exists = found->is_frame && !Contains(error.what(), "Unregistered");
    Report(class_exists ? FailureText(error) : fmt::format("{} {}", no_such_item, FailureText(error)));
  }
}

void FormOpener::Report(std::string_view html) {
  State().varC_LastErrorMsg = html;
  ReportOpenFailure(html);
}

void FormOpener::OpenClass(const RegisteredClass& found) {
  // A frame cannot stand alone, so it gets a tab also when its item says modal.
  const bool modal = selection_.form_class.modal && !found.is_frame;
  suffix_ = FreeSuffix(host_.form, class_name_, page_count_);
  if (!modal && !request_.pParent) {
    if (!State().oPgGeneral) {
      State().varC_LastErrorMsg = State().MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW;
      return dm_zk()->zk_ShowSweetAlertSimple(State().MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW);
    }
    AddSheet();
  } else if (!found.is_frame) {
    RequireRoomForCopy(found);
  }
  dm_zk()->zk_ScreenUpdate(true);
  Finish(found.is_frame ? OpenFrame(found) : modal ? OpenModalForm(found) : OpenForm(found));
}

void FormOpener::AddSheet() {
  TUniPageControl& pages = *State().oPgGeneral;
  auto& sheet = host_.form.Own<TUniTabSheet>("tab" + class_name_ + suffix_);
  sheet_ = &sheet;
  sheet.set_caption(CapitalizeWords(dm_zk()->zk_StripHtmlTags(selection_.caption)));
  sheet.set_tag(request_.pMenu ? selection_.node_id : -(RandomInt(1, 100) + RandomInt(1, 200)));
  if (selection_.record && !selection_.record->CloseBtn) sheet.set_hint("[[closebtn:false]]");
  sheet.set_closable(!IsPinnedPage(sheet));
  sheet.OnClose = host_.on_tab_close;
  sheet.set_parent(&pages);
  pages.set_active_page(sheet);
  zk_AddCls(sheet, "slide_in");
}

TUniControl& FormOpener::OpenFrame(const RegisteredClass& found) {
  TUniControl* parent = sheet_ ? sheet_.get() : request_.pParent.get();
  TUniControl* frame = sheet_ ? nullptr : FindFrameIn(*parent, class_name_.substr(1));
  if (!frame) {
    // Named before its create handler runs, which writes the name into scripts.
    std::unique_ptr<TUniControl> fresh = found.create();
    if (EqualsIgnoreCase(class_name_, kBasicRegisterClass)) {
      fresh->set_name("frmCad" + selection_.form_class.linked_name);
    }
    if (sheet_) fresh->set_name(fresh->name() + suffix_);
    frame = host_.form.Adopt(std::move(fresh)).As<TUniControl>();
  }
  frame->set_align(alClient);
  frame->set_parent(parent);
  if (!sheet_) ListFrameInParent(*frame);
  State().varC_FormSource_Search = frame->name();
  BriefFrame(*frame, request_, selection_);
  return *frame;
}

TUniControl& FormOpener::OpenForm(const RegisteredClass& found) {
  std::unique_ptr<TUniControl> fresh = found.create();
  fresh->set_name(fresh->name() + suffix_);
  auto& form = dynamic_cast<TUniForm&>(UniApplication().Adopt(std::move(fresh)));
  form.set_align(alClient);
  form.set_parent(sheet_ ? sheet_.get() : request_.pParent.get());
  State().varC_FormSource_Search = form.name();
  form.Show();
  return form;
}

TUniControl& FormOpener::OpenModalForm(const RegisteredClass& found) {
  auto& form = dynamic_cast<TUniForm&>(UniApplication().Adopt(found.create()));
  State().varC_FormSource_Search = form.name();
  if (zk_GetCmdValue("modal:", form.hint()).empty())
    form.set_hint(zk_SetCmdValue("", "modal:", form.hint(), true));
  form.ShowModal([](TModalResult) { State().varC_Form_Modal = nullptr; });
  return form;
}

void FormOpener::Finish(TUniControl& opened) {
  ShowNewestTabs();
  auto* title = opened.Find<CaptionedControl>("labTitleForm");
  if (title && (!selection_.form_class.named || Contains(selection_.form_class.table, "__report"))) {
    title->set_caption(dm_zk()->zk_StripHtmlTags(State().varC_SelectedItem_FSideMenu));
  }
  if (Node() && !request_.pParent) Node()->data = sheet_.get();
  if (request_.pCloseMenu && zk_FindComponentEx("paLayoutMainMenu")) host_.shell.zk_UpdateMainControls();
  if (sheet_) dm_zk()->zk_BootStrapRender(&host_.form, false, nullptr);
}

}  // namespace korvel
