// Input masks of edits and date pickers.
#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/walk.h"
#include "framework/services/dm_zk.h"
#include "framework/text/hint.h"
#include "platform/server/session.h"
#include "platform/ui/edits.h"

namespace korvel {
namespace {

// In a pattern "9" takes a digit and "A" a letter.
constexpr struct Mask {
  // A hint picks a row by its word, and the control receives the pattern, so "mask:cpf" leads to
  // 999.999.999-99.
  TZKMaskType type;
  std::string_view word, pattern;
} kMasks[] = {
    {mtUNMASK, "", "remove"},
    {mtCNPJ, "cnpj", "99.999.999/9999-99"},
    {mtCPF, "cpf", "999.999.999-99"},
    {mtPHONE, "phone", "99999-9999"},
    {mtPHONEDDD, "phoneddd", "(99)99999-9999"},
    {mtDATE, "date", "99/99/9999"},
    {mtCEP, "cep", "99.999-999"},
    {mtCARPLATE, "carplate", "AAA-9A99"},
};

// Keeps a mask's groups in their order in a right-to-left form.
constexpr std::string_view kMaskedClass = "zk-masked";

// This text goes through fmt::format, so doubled braces come out single and the lone {} takes the
// pattern.
constexpr std::string_view kMaskBeforeInit =
    R"js(function beforeInit(sender, config)          {{           config.inputMask = "{}";          }})js";

void AttachPlugIn(const TUniControl& control, std::string_view pattern) {
  UniSession().AddJS(fmt::format(R"js($("#{}-inputEl").inputmask("{}");)js", control.JSId(), pattern));
}

}  // namespace

// A custom pattern wins over pMaskType. Otherwise the type's row gives the pattern, and its way to
// the browser depends on the case: a car plate goes into the component's configuration, a date on
// a plain edit into the edit's own mask, the rest to the plug-in.
void tdm_zk::zk_MaskAdjust(TUniControl& pDbEdit, TZKMaskType pMaskType, std::string_view pCustomMask) {
  auto* edit = pDbEdit.As<TUniEdit>();
  // Cleared first, so that a date mask set by an earlier call does not stay beside the plug-in's
  // mask.
  if (edit) edit->set_input_mask("");
  if (pCustomMask.empty() && pMaskType == mtUNMASK) {
    pDbEdit.RemoveCls(kMaskedClass);
  } else {
    pDbEdit.AddCls(kMaskedClass);
  }
  if (!pCustomMask.empty()) return AttachPlugIn(pDbEdit, pCustomMask);

  // mtUNMASK without a custom pattern comes through here too: its pattern "remove" is the
  // plug-in's command for dropping a mask.
  const Mask* mask = std::ranges::find(kMasks, pMaskType, &Mask::type);
  if (mask == std::end(kMasks)) return;
  if (pMaskType == mtCARPLATE) {
    pDbEdit.SetClientEvent("beforeInit", fmt::format(kMaskBeforeInit, mask->pattern));
  } else if (pMaskType != mtDATE || pDbEdit.Is<TUniDateTimePicker>()) {
    AttachPlugIn(pDbEdit, mask->pattern);
  } else if (edit) {
    edit->set_input_mask(mask->pattern);
  }
}

void tdm_zk::zk_ApplyEditMasks(TComponent& pForm) {
  for (const auto& [index, control] : ControlsOf(pForm)) {
    const std::string value = zk_GetCmdValue("mask:", control.hint());
    if (value.empty()) continue;
    if (control.Is<TUniEdit>()) {
      const Mask* named = std::ranges::find(kMasks, value, &Mask::word);
      const bool custom = named == std::end(kMasks);
      // An unknown word such as "99-99" is itself the pattern. The type passed with it has no
      // effect, because zk_MaskAdjust looks at the custom pattern first.
      zk_MaskAdjust(control, custom ? mtUNMASK : named->type, custom ? value : "");
    } else if (auto* picker = control.As<TUniDateTimePicker>()) {
      // A date-only picker gets the date mask whatever the hint's value is; a picker of another
      // kind must ask for "date" and is then made date-only.
      if (picker->kind() != tUniDate && value != "date") continue;
      picker->set_kind(tUniDate);
      zk_MaskAdjust(control, mtDATE);
      picker->set_date_format(UniSession().FormatSettings.ShortDateFormat);
    }
  }
}

// Admits digits, and Backspace, Tab, Enter, End, Home, Left, Right, Insert and Delete.
std::string tdm_zk::zk_ExtEvtKeyDownOnlyNumbers() {
  // Codes 48 to 57 are the digits of the main row and 96 to 105 those of the numeric keypad. Up
  // (38) and Down (40) fall outside the ranges and are stopped.
  return "  function keydown(sender, e, eOpts)  {"
         "    var ok ="
         "          event.keyCode == 8 || "
         "          event.keyCode == 9 || "
         "          event.keyCode == 13 || "
         "          event.keyCode >= 35 && event.keyCode <= 37 || "
         "          event.keyCode == 39 || "
         "          event.keyCode == 45 || "
         "          event.keyCode == 46 || "
         "          event.keyCode >= 96 && event.keyCode <= 105 || "
         "          event.keyCode >= 48 && event.keyCode <= 57; "
         "      if (!ok) {"
         "          e.preventDefault();"
         "      }"
         "  }";
}

}  // namespace korvel
