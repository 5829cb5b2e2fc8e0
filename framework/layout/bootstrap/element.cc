#include "framework/layout/bootstrap/element.h"

#include <fmt/core.h>

#include "framework/text/string_helpers.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"

namespace korvel {

void LabelElement::Show(std::string_view html) const {
  label.set_text_conversion(txtHTML);
  label.set_caption(html);
}

int DrawElementNumber() { return RandomInt(1, 900); }

std::string EventText(std::string_view text) {
  return fmt::format("'{}'", EscapeHtml(EscapeScript(text, '\'')));
}

std::string EventParam(std::string_view name, std::string_view value) {
  return EventText(fmt::format("{}={}", name, value));
}

std::string OnClick(std::string_view event, std::string_view params) {
  return fmt::format(R"(onclick="ajaxRequest( MainForm.htmlFrame, {} , [{}] );")", EventText(event), params);
}

void Lines::Add(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) text_.append(line).append("\r\n");
}

std::string Lines::OnOneLine() const { return CrLfToSpace(text_); }

}  // namespace korvel
