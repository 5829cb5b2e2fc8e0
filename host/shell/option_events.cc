// Clicks on the labels that are drawn as switches, check boxes and radio items. Their state is their tag.
#include "framework/layout/bootstrap/radio_name.h"
#include "framework/layout/lookup.h"
#include "framework/services/dm_zk.h"
#include "framework/text/hint.h"
#include "host/shell/events.h"
#include "host/shell/forms.h"
#include "platform/server/session.h"
#include "platform/ui/basic_controls.h"

namespace korvel {
namespace {

TUniLabel* ClickedLabel(const AjaxEvent& event, std::string_view parameter) {
  const TUniControl* form = FindFormOrFrame(event["form"]);
  auto* label = form ? form->Find<TUniLabel>(event[parameter]) : nullptr;
  return label && label->AcceptsInput() ? label : nullptr;
}

void SetAndDraw(TUniLabel& label, int tag, bool bound_to_field = false) {
  label.set_tag(tag);
  dm_zk()->zk_BootStrapRender(label.owner(), bound_to_field, &label);
}

}  // namespace

void OnSwitchOrCheckBox(const AjaxEvent& event) {
  TUniLabel* label = ClickedLabel(event, event.name == "bsswt" ? "swt" : "chk");
  if (!label || !Contains(label->hint(), std::string(event.name) + ":")) return;

  const bool on_main_form = label->owner() == FindMainForm();
  SetAndDraw(*label, label->tag() == kOptionOff ? kOptionOn : kOptionOff,
             !zk_GetCmdValue("field:", label->hint(), !on_main_form).empty());
  if (EqualsIgnoreCase(label->name(), "swtcamera")) {
    UniSession().AddJS(label->tag() == kOptionOn ? "zk_cameraOn();" : "zk_cameraOff();");
  }
}

void OnRadioItem(const AjaxEvent& event) {
  TUniLabel* clicked = ClickedLabel(event, "bsrgp");
  if (!clicked || !Contains(LowerCase(clicked->name()), kRadioPrefix)) return;

  for (TUniLabel* item : RadioGroupOf(*clicked)) SetAndDraw(*item, kOptionOff);
  SetAndDraw(*clicked, kOptionOn);
}

}  // namespace korvel
