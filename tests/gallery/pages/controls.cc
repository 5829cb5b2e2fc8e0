// Tooltips, side buttons, icon captions, badges, borders and an accordion.
#include "platform/ui/edits.h"
#include "tests/gallery/tiled_form.h"

namespace korvel {
namespace {

// The caption comes first here and the hint second, and the lists below rely on that order.
struct Sample {
  std::string_view caption;
  std::string_view hint;
};

// One tile for each group of samples, in the order of the calls. Most groups go through
// AddSamples, which numbers the names, so that a sample's place in its list is also its name.
class TControlsPage : public TiledForm {
 public:
  TControlsPage() {
    AddTooltips();
    AddEdits();
    AddButtons();
    AddLabels();
    AddShortenedLabels();
    AddBorders();
    AddAccordion();
  }

 private:
  // Three to a row.
  template <typename T>
  void AddSamples(std::string_view stem, std::initializer_list<Sample> samples) {
    // Nine samples fill the tile: the lefts are 10, 120 and 230, the tops 12, 82 and 152, and the
    // last row ends at 208 of 220. The eighth, with index 7, stands at 10 + 1 * 110 = 120 and 12 +
    // 2 * 70 = 152. A tenth would start at 222, below the tile.
    auto& tile = AddTile(220);
    for (int index = 0; const auto& [caption, hint] : samples) {
      // The type is the caller's choice, but the definition is the same for all of them; only
      // container panels centre their caption.
      tile.Add<T>({.name = fmt::format("{}{}", stem, index + 1),
                   .bounds = {10 + index % 3 * 110, 12 + index / 3 * 70, 100, 56},
                   .hint = hint,
                   .caption = caption,
                   .alignment = std::is_same_v<T, TUniContainerPanel> ? taCenter : taLeftJustify});
      ++index;
    }
  }

  void AddTooltips() {
    // Two hints hold characters that also have a meaning around them. The first text has a colon
    // of its own after `Format`, like those that follow the option letters. The danger sample has
    // double quotes in its text and an apostrophe in its title, either of which could end a quoted
    // string early.
    AddSamples<TUniButton>("btnTip", {{"Titled", "[[hint:Format: dd/mm t:Dates w:200]]"},
                                      {"راهنما", "[[cls:ButtonBlue | hint:مبلغ به ریال است]]"},
                                      {"gray", "[[hint:Gray t:Title c:gray]]"},
                                      {"success", "[[hint:Saved t:Title c:success]]"},
                                      {"info", "[[hint:Note t:Title c:info]]"},
                                      {"warning", "[[hint:Careful t:Title c:warning]]"},
                                      {"danger", "[[hint:\"Failed\" t:It's c:danger]]"},
                                      {"info-light", "[[hint:Note t:Title c:info-light]]"},
                                      {"danger-light", "[[hint:Failed t:Title c:danger-light]]"}});
  }

  void AddEdits() {
    // Has a text besides the name and the hint, so these samples do not go through AddSamples.
    constexpr struct {
      std::string_view name, hint, text;
    } kEdits[] = {{"edSite", "[[link:]]", "example.org"},
                  {"edPhone", "[[dial:]]", "02112345678"},
                  {"edMail", "[[mail:]]", "info@example.org"},
                  {"edContact", "[[dial:021|mail:info@example.org]]", "Two buttons"},
                  {"edUser", "[[inputico:fas-user]]", "Input icon"}};
    auto& tile = AddTile(220);
    // Five edits 41 apart, from 12 to 176, the last ending at 206 of 220. The anchors on both
    // sides let them widen with the tile.
    for (int top = 12; const auto& [name, hint, text] : kEdits) {
      tile.Add<TUniEdit>(
              {.name = name, .bounds = {10, top, 320, 30}, .anchors = akLeft | akTop | akRight, .hint = hint})
          .set_text(text);
      top += 41;
    }
  }

  void AddButtons() {
    // The eighth has an empty hint and carries ButtonRed in its caption instead.
    AddSamples<TUniButton>("btnIcon",
                           {{"ذخیره", "[[ico:fas-save|append|cls:ButtonGreen]]"},
                            {"Up", "[[ico:fas-upload|ico-pos:up|append|cls:ButtonBlue]]"},
                            {"Down", "[[ico:fas-download|ico-pos:down|append|cls:ButtonOrange]]"},
                            {"Right", "[[ico:fas-share|ico-pos:right|append|cls:ButtonPurple]]"},
                            {"Bell", "[[ico:fas-bell 2x|badge:3 color:danger]]"},
                            {"Inbox", "[[badge:12 color:primary|cls:ButtonSilver]]"},
                            {"Desktop", "[[ico:fas-desktop|append|caption-hide:mobile|cls:ButtonDark]]"},
                            {"Delete__ButtonRed", ""},
                            {"Disabled", "[[ico:fas-ban|append|cls:ButtonRed]]"}});
    // AddSamples has no way to disable a sample, so it is done afterwards, by name. The 9 is the
    // place of Disabled in the list; adding or moving a sample before it means changing the
    // number.
    Find<TUniButton>("btnIcon9")->set_enabled(false);
  }

  void AddLabels() {
    // The last three have no caption, so that nothing but the icon of their hint is there to show.
    AddSamples<TUniLabel>("labIcon", {{"کاربر", "[[ico:fas-user|append]]"},
                                      {"Large", "[[ico:fas-star 2x|cls-ico:text-warning|append]]"},
                                      {"Mail", "[[ico:far-envelope|append|badge:7 color:success]]"},
                                      {"News", "[[badge:new color:info]]"},
                                      {"A link", "[[label-link:https://example.org/]]"},
                                      {"A caption that wraps onto a second line", "[[label-wrap:]]"},
                                      {"", "[[ico-stack:fas-user size:2x]]"},
                                      {"", "[[ico-stack:fas-lock type:square size:2x cls:text-danger]]"},
                                      {"", "[[ico:fas-reply 2x rtl:fa-flip-horizontal]]"}});
  }

  // Cut to fit the device, inside the link, before the badge and beside the icon; then cut in either
  // direction, by what a reader sees as a letter, with markup that only a browser's reading tells from text.
  void AddShortenedLabels() {
    // In HTML a `>` inside a quoted attribute does not end the tag, and a `<` before a space does
    // not start one, so the span is markup and `x < y` is text. The last caption reads as 11
    // characters, two more than its limit of 9: four for the word, whose accent is a code point of
    // its own, a space, one for the three emoji joined by U+200D, a space, and four for the
    // letters written as references.
    AddSamples<TUniLabel>(
        "labDots",
        {{"Administration", "[[label-link:https://example.org/|caption-dots:mobile-v-5 desktop-8]]"},
         {"Admin", "[[badge:3 color:danger|caption-dots:mobile-v-2]]"},
         {"Win 2x points", "[[ico:fas-star|append|caption-dots:mobile-v-5]]"},
         {"مدیریت Users کاربران", "[[caption-dots:mobile-v-12 desktop-9]]"},
         {"Users مدیریت کاربران", "[[caption-dots:mobile-v-9 desktop-9]]"},
         {"تبریک 🎉 پرداخت شد", "[[caption-dots:mobile-v-7 desktop-7]]"},
         {R"(<span title="a > b">Administration</span>)", "[[caption-dots:mobile-v-6 desktop-6]]"},
         {"x < y and y > z", "[[caption-dots:mobile-v-5 desktop-5]]"},
         {"Cafe\u0301 \U0001F468\u200D\U0001F469\u200D\U0001F467 &#1605;&#1583;&#1740;&#1585;",
          "[[caption-dots:mobile-v-9 desktop-9]]"}});
  }

  void AddBorders() {
    // The captions name the sides in the hint's own letters, so each panel can be checked against
    // what it says.
    AddSamples<TUniContainerPanel>("paBorder", {{"all", "[[border:all]]"},
                                                {"all, round", "[[border:all border-primary border-round]]"},
                                                {"b", "[[border:b border-danger]]"},
                                                {"l", "[[border:l]]"},
                                                {"tl", "[[border:tl]]"},
                                                {"br", "[[border:br]]"},
                                                {"round all", "[[round:all|cls:bg-info]]"},
                                                {"round t", "[[round:t|cls:bg-warning]]"},
                                                {"round b l", "[[round:b l|cls:bg-info]]"}});
  }

  // Builds three sections, each a head and a body. The head's label carries a collapse hint that
  // names the body, so the two must get the same name from `block`.
  void AddAccordion() {
    // The second member is not a whole hint here but the end of one, put straight after the body's
    // name. It therefore starts with a space or a bar: the second section gives
    // `[[collapse:zkBlock121 collapsed|append]]`.
    constexpr Sample kSections[] = {
        {"Invoices", ""}, {"Customer", " collapsed"}, {"Help", "|icons:fas-plus fas-minus"}};
    constexpr std::string_view kNested = "[[cols:12|hr-childs:xs-exp sm-exp md-exp|noborder-all]]";
    auto& tile = AddTile(220, "hr-childs:xs-exp sm-exp md-exp");
    for (int number = 1; const auto& [caption, options] : kSections) {
      // Names the parts of a section by its number and a digit: 0 for the head, 1 for the body and
      // 2 for the block inside it. The first section has zkBlock110, zkBlock111 and zkBlock112.
      const auto block = [number](int part) { return fmt::format("zkBlock1{}{}", number, part); };
      auto& head = tile.Add<TUniContainerPanel>(
          {.name = block(0), .bounds = {0, 0, kTileWidth, 32}, .hint = "[[cols:12|border:b|noborder-all]]"});
      AddRow(head, fmt::format("labSection{:02}", number), 4, 24,
             fmt::format("[[collapse:{}{}|append]]", block(1), options), caption);
      // Has the same corner, 0, 0, as the head, so these bounds do not say which of them stands
      // above the other.
      auto& body =
          tile.Add<TUniContainerPanel>({.name = block(1), .bounds = {0, 0, kTileWidth, 50}, .hint = kNested});
      body.Add<TUniContainerPanel>({.name = block(2),
                                    .bounds = {0, 0, kTileWidth, 24},
                                    .hint = "[[cols:12]]",
                                    .caption = fmt::format("The section {}", caption)});
      ++number;
    }
  }
};

const GalleryPage kPage("controls", Make<TControlsPage>);

}  // namespace
}  // namespace korvel
