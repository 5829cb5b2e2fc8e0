#include "framework/layout/prepare_form.h"

#include <algorithm>

#include "framework/layout/form_box.h"
#include "framework/layout/layout_services.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/layout/scroll_boxes.h"
#include "framework/state/state.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

FormRoom RoomBeside(const TUniControl* menu) {
  const Size screen = ScreenSize();
  const int menu_width = menu && State().CONFIG_LAYOUT_MENU_TYPE != "1" ? menu->width() : 0;
  return {screen, screen.width - menu_width, CurrentDevice()};
}

void RecordSize(TUniForm& form) {
  const TUniControl& measured = form.align() == alClient && form.parent() ? *form.parent() : form;
  form.set_hint(WithRecordedSize(form.hint(), measured.bounds().size()));
}

}  // namespace

bool IsMainFormName(std::string_view name) {
  return EqualsIgnoreCase(name, "MainForm") || EqualsIgnoreCase(name, "mf");
}

void zk_PrepareForm(TUniControl& Form, PrepareFlags flags) {
  StateModule& state = State();
  LayoutServices& services = Services();
  TUniForm* const window = Form.As<TUniForm>();
  const bool modal = window && Contains(Form.hint(), "modal:");

  Form.set_rtl(state.RTL);
  services.zk_ProtectForm(Form);
  state.varC_Form_Modal = modal ? window : nullptr;
  if (window) zk_AddCls(Form, state.CONFIG_LAYOUT_ROUND_FORM == "ON" ? "form-rounded" : "form-noborder");
  zk_ResetScrollBoxes(Form);

  TUniControl* menu =
      services.zk_ScreenUpdate(flags.MainMenuExists && !modal && !IsMainFormName(Form.name()));
  if (window && !modal) Form.set_bounds(WithMaximums(Form.hint(), Form.bounds(), RoomBeside(menu)));
  if (flags.Align) zk_AlignForms(menu, flags.ResizeBlocks);

  if (flags.AdjustColors) services.zk_AdjustEditColors(Form);
  services.zk_RenderControls(Form, nullptr);
  if (!flags.ResizeBlocks) services.zk_BootStrapRender(&Form, false, nullptr);
}

void zk_AlignForms(TUniControl* MenuPanel, bool ResizeBlocks) {
  if (TUniForm* detail = State().varC_Form_Detail.get()) {
    RecordSize(*detail);
    detail->set_bounds(DetailFormBox(detail->hint(), detail->bounds(), ScreenSize()));
    if (ResizeBlocks) Services().zk_ResizeBlocks(detail, true, true, true);
  } else if (!MenuPanel) {
    MenuPanel = FindControl("paLayoutMainMenu");
  }

  for (TComponent* component : UniApplication().Components()) {
    auto* form = component->As<TUniForm>();
    if (!form || form->freed() || form->name() == "MainForm") continue;
    RecordSize(*form);
    form->set_bounds(FormBox(form->name(), form->hint(), form->bounds(), RoomBeside(MenuPanel)));
    if (ResizeBlocks) Services().zk_ResizeBlocks(form, Contains(form->hint(), "modal:"), true, true);
  }
}

void zk_ResizeListedFrames() {
  const std::string list = State().varC_FormsInParent;
  std::vector<const TUniControl*> done;
  for (const std::string_view entry : Split(list, ';')) {
    TUniControl* frame = FindControl(FirstWord(entry));
    if (!frame || std::ranges::find(done, frame) != done.end()) continue;
    done.push_back(frame);
    Services().zk_ResizeBlocks(frame, true, true, true);
  }
}

}  // namespace korvel
