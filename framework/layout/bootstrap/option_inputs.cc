#include "framework/layout/bootstrap/option_inputs.h"

#include <fmt/core.h>

#include "framework/layout/bootstrap/radio_name.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

// Never the id that the label has now: only a changed caption reaches the browser, whose input may have been
// clicked to no effect.
std::string NewInputId(std::string_view prefix, const TUniLabel& label) {
  const std::string_view current = Before(After(label.caption(), R"( for=")"), "\"");
  std::string id;
  do {
    id = fmt::format("{}{}__{}", prefix, EscapeHtml(label.name()), DrawElementNumber());
  } while (id == current);
  return id;
}

// It stays empty: an option's text is a neighbouring label's caption.
std::string LabelFor(std::string_view id) {
  return fmt::format(R"(<label class="form-check-label" for="{}"></label>)", id);
}

std::string ClosingParams(const LabelElement& element) {
  return fmt::format("{} , {}", EventParam("query", ""), EventParam("form", element.form.name()));
}

// `kind` is "chk" or "swt".
void ShowToggle(const LabelElement& element, std::string_view kind, std::string_view classes) {
  const TUniLabel& label = element.label;
  const std::string event = fmt::format("bs{}", kind);
  const std::string_view field = FirstWord(Trim(TextAfter(element.directive, "field:")));
  const std::string params =
      fmt::format("{}, {} , {} , {}", EventParam(event, std::to_string(label.tag())),
                  EventParam(kind, label.name()), EventParam("field", field), ClosingParams(element));
  const std::string id = NewInputId(event + "_", label);
  element.Show(fmt::format(
      R"(<div class="{}">  <input type="checkbox" {}{} class="form-check-input" {} id="{}">{}</div>)",
      classes, label.tag() == kOptionOn ? R"(checked="")" : "", label.enabled() ? "" : R"(disabled="")",
      OnClick(event, params), id, LabelFor(id)));
}

}  // namespace

void RenderCheckBox(LabelElement& element) { ShowToggle(element, "chk", "form-check"); }

void RenderSwitch(LabelElement& element) {
  const bool colored = Contains(element.directive, "*");
  element.directive = RemoveAll(element.directive, "*");
  ShowToggle(element, "swt",
             colored ? "form-check form-switch custom-switch-off-danger custom-switch-on-success"
                     : "form-check form-switch ");
}

// Each input has a name of its own, so the server groups the items and not the browser.
void RenderRadioItem(LabelElement& element) {
  const TUniLabel& label = element.label;
  const auto [field, sequence, value] = SplitRadioName(label.name());
  const std::string params =
      fmt::format("{}, {} , {} , {} , {}", EventParam("bsrgp", label.name()), EventParam("field", field),
                  EventParam("value", value), EventParam("radio", std::to_string(StrToIntDef(sequence, 0))),
                  ClosingParams(element));
  const bool checked = label.tag() == kOptionOn || label.tag() == kRadioCheckedByCode;
  const std::string id = NewInputId("customRadio", label);
  element.Show(fmt::format(R"(  <div class="form-check">    <input class="form-check-input" type="radio" )"
                           R"({checked}{onclick} name="{id}" id="{id}">{label}  </div>)",
                           fmt::arg("checked", checked ? R"( checked="" )" : ""),
                           fmt::arg("onclick", OnClick("bsrgp", params)), fmt::arg("id", id),
                           fmt::arg("label", LabelFor(id))));
}

}  // namespace korvel
