#include "host/card_parts.h"

#include <algorithm>

#include "platform/base/escape.h"
#include "platform/ui/media.h"

namespace korvel {
namespace {

constexpr Rect kCardBox = {0, 0, 449, 450};
constexpr Rect kBandBox = {0, 0, 449, 75};
constexpr int kRowHeight = 40;

struct FrameNames {
  std::string_view header, merchant_logo, body, background, footer, network_logo;
};

TUniControl& AddFrame(TUniControl& card, const FrameNames& names) {
  auto& header = card.Add<TUniContainerPanel>(
      {.name = names.header, .bounds = kBandBox, .align = alTop, .cls = "qov-header"});
  auto& body = card.Add<TUniContainerPanel>(
      {.name = names.body, .align = alClient, .hint = kFullWidth, .cls = "qov-body"});
  auto& footer = card.Add<TUniContainerPanel>(
      {.name = names.footer, .bounds = kBandBox, .align = alBottom, .cls = "qov-footer"});

  AddPicture(header, {.name = names.merchant_logo, .align = alClient}, "merchant-logo.svg");
  AddPicture(body, {.name = names.background, .align = alClient, .cls = "qov-background"},
             "card-background.svg");
  AddPicture(footer, {.name = names.network_logo, .align = alClient}, "network-logo.svg");
  return body;
}

}  // namespace

TUniControl& AddCard(TUniControl& parent, std::string_view hint) {
  auto& card = parent.Add<TUniContainerPanel>(
      {.name = "zkBlock50", .bounds = kCardBox, .hint = hint, .cls = "qov-border"});
  card.set_rtl(true);
  return AddFrame(card, {"zkBlock100", "UniImage3", "zkBlock150", "UniImage2", "zkBlock200", "UniImage4"});
}

TUniControl& AddMobileTwin(TUniControl& parent) {
  auto& card = parent.Add<TUniContainerPanel>({.name = "zkBlock250",
                                               .bounds = kCardBox,
                                               .hint = "[[cols:xs-0 sm-0 md-0]]",
                                               .cls = "qov-border qov-twin",
                                               .visible = false});
  card.set_rtl(true);
  return AddFrame(card, {"zkBlock300", "UniImage3m", "zkBlock350", "UniImage5", "zkBlock400", "UniImage4m"});
}

TUniLabel& AddRow(TUniControl& body, const CardRow& row, std::string_view suffix) {
  const auto rows = std::ranges::count_if(body.children(), [](auto* c) { return c->HasCls("qov-value"); });
  const int top = 20 + kRowHeight * static_cast<int>(rows);
  auto& caption = body.Add<TUniLabel>({.name = std::string(row.caption_name).append(suffix),
                                       .bounds = {43, top, 165, 28},
                                       .caption = row.caption,
                                       .font = {"Roya", 20, kCardInk},
                                       .cls = "qov-caption zk-label-clear"});
  auto& value = body.Add<TUniLabel>({.name = std::string(row.value_name).append(suffix),
                                     .bounds = {215, top, 175, 28},
                                     .caption = row.placeholder,
                                     .font = {"B Nazanin", 20, kCardInk},
                                     .cls = "qov-value zk-label-clear"});
  for (TUniLabel* label : {&caption, &value}) label->AddCls(row.cls);
  return value;
}

void ShowText(TUniLabel& label, std::string_view text) {
  // The control renderer turns every label of a prepared form into HTML, so plain text would not stay plain.
  label.set_text_conversion(txtHTML);
  label.set_caption(EscapeHtml(text));
}

void AddPicture(TUniControl& parent, const ControlDefinition& definition, std::string_view file) {
  auto& picture = parent.Add<TUniImage>(definition);
  picture.set_url(std::string("files/images/QOV_Images/").append(file));
  picture.set_stretch(true);
  picture.set_proportional(true);
  picture.set_center(true);
}

}  // namespace korvel
