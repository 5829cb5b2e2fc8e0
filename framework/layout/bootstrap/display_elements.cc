#include "framework/layout/bootstrap/display_elements.h"

#include <fmt/core.h>

#include "framework/layout/lookup.h"
#include "framework/state/state.h"
#include "framework/text/string_helpers.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

std::string Input(const LabelElement& element, std::string_view type) {
  return fmt::format(R"(<input type="{}" class="form-control" placeholder="{}">)", type,
                     TextAfter(element.written, "texthint:"));
}

std::string InputGroup(std::string_view classes, std::string_view icon, std::string_view input) {
  return fmt::format(R"(<div class="{}"><div class="input-group-prepend"><span class="input-group-text">)"
                     R"(<i class="{}"></i></span></div>{}</div>)",
                     classes, icon, input);
}

void ShowInputWithIcon(const LabelElement& element, std::string_view type) {
  const std::string input = Input(element, type);
  if (!Contains(element.directive, "icon:")) return element.Show(input);
  element.Show(
      InputGroup("input-group mb-3", fmt::format("fas fa-{}", WordAfter(element.directive, "icon:")), input));
}

}  // namespace

void RenderHeading(LabelElement& element) {
  const std::string key = element.directive.substr(0, 5);
  if (key.size() < 5 || !key.starts_with("bsh") || key[3] < '1' || key[3] > '6' || key[4] != ':') return;

  const std::string rest = RemoveAll(element.directive, key);
  element.directive = Contains(rest, "cls:") ? FirstWord(TextAfter(rest, "cls:")) : rest;
  element.Show(fmt::format("<h{0}>{1}</h{0}>", key[3], StripHtmlTags(element.label.caption())));
  if (element.directive.empty()) return;
  zk_AddCls(element.label, State().RTL ? "align-label-right-center" : "align-label-left-center");
}

// Any icon name draws the camera; forms rely on that.
void RenderHtmlLabel(LabelElement& element) {
  const std::string html = RemoveAll(element.directive, "bslabel:");
  element.Show(Contains(html, "fa-") ? R"(<i class="fas fa-camera "></i> )" + element.label.caption() : html);
}

void RenderSubmitButton(LabelElement& element) {
  const std::string_view style = TextAfter(element.directive, ":");
  const std::string_view text =
      Contains(style, "caption:") ? Trim(TextAfter(element.written, "caption:")) : "";
  element.Show(fmt::format(R"(<button type="submit" class="btn btn-{}">{}</button>)",
                           Before(style, "caption:"), text));
}

void RenderButtonGroup(LabelElement& element) {
  element.Show(Lines({
                         R"(<div class="row">)",
                         R"(  <div class="col-md-12 text-center">)",
                         R"(     <div class="btn-group btn-group-justified">)",
                         R"(        <button type="button" class="btn ButtonThemeTab">btn 1</button>)",
                         R"(     </div>)",
                         R"(     <div class="btn-group">)",
                         R"(        <button type="button" class="btn btn-primary">btn 2</button>)",
                         R"(     </div>)",
                         R"(     <div class="btn-group">)",
                         R"(        <button type="button" class="btn btn-primary">btn 3</button>)",
                         R"(     </div>)",
                         R"(  </div>)",
                         R"(</div>)",
                     })
                   .text());
}

void RenderTextInput(LabelElement& element) { element.Show(Input(element, "text")); }

void RenderEmailInput(LabelElement& element) { ShowInputWithIcon(element, "email"); }

void RenderPasswordInput(LabelElement& element) { ShowInputWithIcon(element, "password"); }

void RenderTextArea(LabelElement& element) {
  element.Show(fmt::format(R"(<textarea class="form-control" rows="{}"></textarea>)",
                           StrToIntDef(WordAfter(element.directive, "rows:"), 3)));
}

void RenderDateInput(LabelElement& element) {
  element.Show(InputGroup("input-group", "fa fa-calendar",
                          R"(<input type="text" class="form-control" data-inputmask="'alias': 'dd/mm/yyyy'")"
                          R"( data-mask="" im-insert="true">)"));
}

}  // namespace korvel
