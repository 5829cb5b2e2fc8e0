#include "framework/layout/bootstrap/cards.h"

#include <fmt/core.h>

#include "framework/layout/bootstrap/element.h"
#include "framework/layout/lookup.h"

namespace korvel {
namespace {

std::string HeaderHtml(std::string_view directive) {
  return fmt::format(R"(<div class="card card-{}">     <div class="card-header">)"
                     R"(        <h3 class="card-title">{}</h3>     </div></div>)",
                     Trim(Before(TextAfter(directive, "_"), "__")), Trim(TextAfter(directive, "__")));
}

}  // namespace

void RenderCard(TUniCustomPanel& panel, std::string_view directive) {
  const auto has = [directive](std::string_view key) { return Contains(directive, key); };
  if (!has("bscard_") && !has("bscardheader") && !has("bscardfooter")) return;

  panel.set_border(false);
  panel.set_caption("");
  if (has("bscard__")) {
    zk_AddCls(panel, "clsRoundPanelForm");
  } else if (has("bscardheader_")) {
    panel.set_body_html(HeaderHtml(directive));
  } else if (has("bscardfooter_")) {
    panel.set_body_html(R"(     <div class="card-footer">     </div>)");
  }
}

}  // namespace korvel
