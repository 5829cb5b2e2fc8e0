// Sets and reads the labels that are drawn as check boxes, switches and radio items.
#include <fmt/core.h>

#include "framework/layout/bootstrap/radio_name.h"
#include "framework/layout/lookup.h"
#include "framework/services/dm_zk.h"
#include "platform/base/error.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

void SetOptionTag(TComponent& owner, std::string_view name, int tag, bool render) {
  TComponent* option = owner.FindComponent(name);
  if (!option) return;
  option->set_tag(tag);
  if (render) dm_zk()->zk_BootStrapRender(&owner, true, option);
}

void CheckOption(TComponent& owner, std::string_view name, bool state, bool render) {
  SetOptionTag(owner, name, state ? kOptionOn : kOptionOff, render);
}

// Enabling an option also switches it on, and disabling it switches it off.
void EnableOption(TComponent& owner, std::string_view name, bool state, bool render) {
  if (auto* option = owner.Find<TUniControl>(name)) option->set_enabled(state);
  CheckOption(owner, name, state, render);
}

// Should code have checked several items, the asking item wins when it stands at the place that its own
// sequence names, and otherwise the last one.
int CheckedSequence(const TUniLabel& asking) {
  const int own_place = StrToIntDef(SplitRadioName(asking.name()).sequence, 0);
  int sequence = 0;
  int place = 0;
  for (const TUniLabel* item : RadioGroupOf(asking)) {
    ++place;
    if (item->tag() != kOptionOn) continue;
    sequence = StrToInt(SplitRadioName(LowerCase(item->name())).sequence);
    if (place == own_place) break;
  }
  return sequence;
}

std::string CheckedValue(const TUniLabel& asking) {
  for (const TUniLabel* item : RadioGroupOf(asking)) {
    if (item->tag() == kOptionOn) return std::string(SplitRadioName(LowerCase(item->name())).value);
  }
  return "";
}

template <typename Result>
Result ReadGroupOrAbort(std::string_view service, Result (*read)(const TUniLabel&), const TUniLabel& asking) {
  try {
    return read(asking);
  } catch (const std::exception&) {
    HideMainFormMask();
    dm_zk()->zk_ShowSweetAlert(fmt::format("bsrgp( {} )", service), "Invalid / nonexistent item", "error");
    throw EAbort();
  }
}

}  // namespace

std::string tdm_zk::zk_GetParamFromRGP(std::string_view pName, TZKRGPParamType pParam) {
  const RadioName parts = SplitRadioName(pName);
  return std::string(pParam == rptSEQ ? parts.sequence : pParam == rptVALUE ? parts.value : parts.field);
}

void tdm_zk::zk_RgpCheck(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender) {
  SetOptionTag(pFrame, pObj, pState ? kRadioCheckedByCode : kRadioUncheckedByCode, pRender);
}

void tdm_zk::zk_SwtCheck(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender) {
  CheckOption(pFrame, pObj, pState, pRender);
}

void tdm_zk::zk_ChkCheck(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender) {
  CheckOption(pFrame, pObj, pState, pRender);
}

void tdm_zk::zk_RgpEnabled(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender) {
  EnableOption(pFrame, pObj, pState, pRender);
}

void tdm_zk::zk_SwtEnabled(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender) {
  EnableOption(pFrame, pObj, pState, pRender);
}

void tdm_zk::zk_ChkEnabled(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender) {
  EnableOption(pFrame, pObj, pState, pRender);
}

void tdm_zk::zk_RgpInitialize(TComponent& pFrame) {
  for (TComponent* component : pFrame.Components()) {
    const std::string name = AsciiLower(component->name());
    if (component->Is<TUniLabel>() && name.starts_with(kRadioPrefix) && Contains(name, "_db")) {
      component->set_tag(kRadioNotInitialized);
    }
  }
}

int tdm_zk::zk_GetItemIndexFromRgp(const TUniLabel& pLabel) {
  return ReadGroupOrAbort("zk_GetItemIndexFromRgp", CheckedSequence, pLabel);
}

std::string tdm_zk::zk_GetValueFromRgp(const TUniLabel& pLabel) {
  return ReadGroupOrAbort("zk_GetValueFromRgp", CheckedValue, pLabel);
}

int tdm_zk::zk_GetTagFromChk(const TUniLabel& pLabel) { return pLabel.tag(); }

}  // namespace korvel
