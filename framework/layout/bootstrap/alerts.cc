#include "framework/layout/bootstrap/alerts.h"

#include <fmt/core.h>

#include "framework/state/state.h"
#include "framework/text/hint.h"

namespace korvel {
namespace {

// A label that fills its parent goes on doing so through its anchors, a pixel inside the edges.
void ShowOnce(const LabelElement& element, const std::string& html) {
  TUniLabel& label = element.label;
  if (label.align() == alClient) {
    const Rect inside = {1, 1, label.width() - 2, label.height() - 2};
    label.set_align(alNone);
    label.set_auto_size(false);
    label.set_bounds(inside);
    label.set_anchors(akAll);
  }
  element.Show(html);
  label.set_hint("");
}

struct BoxItem {
  std::string first_word;
  std::string title;
};

BoxItem ReadBoxItem(const LabelElement& element, std::string_view key, std::string_view flag) {
  const std::string value = RemoveAll(zk_GetCmdValue(key, element.directive), flag);
  return {std::string(FirstWord(value)), zk_GetCmdValue("title:", value)};
}

std::string_view AlertBoxIcon(std::string_view kind) {
  if (kind == "danger") return "ban";
  if (kind == "warning") return "fa-exclamation-triangle";
  return kind == "success" ? "check" : kind;
}

// "fa-star" gives "fas fa-star", and "fab-github" gives "fab fa-github".
std::string TileIcon(std::string_view word) {
  const std::string_view family = Contains(word, "-") ? Before(word, "-") : "";
  return family.size() <= 2 ? fmt::format("fas {}", word) : fmt::format("{} fa-{}", family, After(word, "-"));
}

struct AlertHeading {
  std::string_view icon;
  std::string_view title;
};

AlertHeading HeadingOf(std::string_view kind) {
  if (kind == "danger") return {"ban", State().MSG_DANGER};
  if (kind == "warning") return {"exclamation-triangle", State().MSG_WARNING};
  if (kind == "success") return {"check", State().MSG_SUCCESS};
  return {kind, State().MSG_INFO};
}

std::string AlertHeader(std::string_view kind, std::string_view option) {
  const auto [icon_name, title] = HeadingOf(kind);
  const std::string icon = fmt::format(R"(<i class="icon fas fa-{}"></i>)", icon_name);
  if (option.empty()) return fmt::format("<h5>{} {}</h5>", icon, title);
  if (option == "title-off") return fmt::format("<h5>{}</h5>", icon);
  return option == "icon-off" ? fmt::format("<h5>{}</h5>", title) : "";
}

}  // namespace

void RenderAlertBox(LabelElement& element) {
  const auto [kind, title] = ReadBoxItem(element, "zkalert:", "icon-off");
  const std::string_view icon_name = AlertBoxIcon(kind);
  const bool themed = Contains(icon_name, "-");
  const std::string icon =
      Contains(element.directive, " icon-off")
          ? ""
          : fmt::format(R"(   <i class="fas {}{}"></i>)", themed ? "" : "fa-", icon_name);
  ShowOnce(element, fmt::format(R"( <div class="zk-{kind}-alert zk-label-wrap">{icon})"
                                R"(   <div class="zk-{kind}-alert-content">)"
                                R"(     <div class="zk-{kind}-alert-title">{title}</div>)"
                                R"(     <div>{body}</div>   </div> </div>)",
                                fmt::arg("kind", themed ? "themed" : kind), fmt::arg("icon", icon),
                                fmt::arg("title", title), fmt::arg("body", element.label.caption())));
}

void RenderFeatureTile(LabelElement& element) {
  const auto [icon, title] = ReadBoxItem(element, "zkfeature:", "hover-off");
  ShowOnce(element,
           fmt::format(R"(<div class="feature-tiles{still}">  <div class="feature{still}">)"
                       R"(    <div class="icon{still}">      <i class="{icon}"></i>    </div>)"
                       R"(    <div class="description{still}">      <h3>{title}</h3>      <p>{body}</p>)"
                       R"(    </div>  </div></div>)",
                       fmt::arg("still", Contains(element.directive, " hover-off") ? "-no-hover" : ""),
                       fmt::arg("icon", TileIcon(icon)), fmt::arg("title", title),
                       fmt::arg("body", element.label.caption())));
}

void RenderBootstrapAlert(LabelElement& element) {
  const std::string words(Trim(RemoveAll(element.directive, "bsalert:")));
  const std::string_view kind = FirstWord(words);
  ShowOnce(element, fmt::format(R"(<div class="alert alert-{} zk-label-wrap">{}{}</div>)", kind,
                                AlertHeader(kind, Trim(After(words, " "))), element.label.caption()));
}

void ConvertLegacyAlert(TUniLabel& label) {
  constexpr std::string_view kOpening = R"(<div  class ="alert alert-)";
  constexpr std::string_view kDismissible = " alert-dismissible";
  if (!label.caption().starts_with(kOpening)) return;

  const std::string markup = label.caption().substr(kOpening.size());
  const std::string_view body = After(markup, Contains(markup, "</h5>") ? "</h5>" : ">");
  label.set_hint(fmt::format("[[ bsalert:{} ]]", Contains(markup, kDismissible) ? FirstWord(markup) : ""));
  label.set_caption(Before(FirstChars(body, 500), "</div>"));
}

}  // namespace korvel
