// Headings, alerts, tiles, inputs, options, the three tab bars and cards.
#include "framework/services/dm_zk.h"
#include "platform/ui/page_control.h"
#include "tests/gallery/tiled_form.h"

namespace korvel {
namespace {

// What one row shows. The caption may be left out, as the inputs do, whose hints say everything.
struct Sample {
  std::string_view hint;
  std::string_view caption = "";
};

class TBootstrapPage : public TiledForm {
 public:
  TBootstrapPage() {
    AddSamples("labHeading", 40,
               {{"[[bsh1:]]", "عنوان یک"},
                {"[[bsh2:]]", "Heading 2"},
                {"[[bsh3:]]", "Heading 3"},
                {"[[bsh5:]]", "Heading 5"},
                {"[[bslabel:fa-camera]]", "Take a photo"},
                {"[[bsbtngroup]]"}});
    AddSamples("labAlert", 65,
               {{"[[bsalert:success]]", "پرداخت با موفقیت انجام شد."},
                {"[[bsalert:info]]", "Information"},
                {"[[bsalert:warning title-off]]", "A warning without a title"},
                {"[[bsalert:danger icon-off]]", "A failure without an icon"}});
    AddSamples("labBox", 65,
               {{"[[zkalert:success title:Paid]]", "پرداخت با موفقیت انجام شد."},
                {"[[zkalert:info title:Note]]", "Information"},
                {"[[zkalert:warning title:Careful]]", "In the theme's colour"},
                {"[[zkalert:danger icon-off title:Failed]]", "Without an icon"}});
    AddSamples("labInput", 40,
               {{"[[bsedit: texthint:Name]]"},
                {"[[bsemail: icon:at texthint:Mail]]"},
                {"[[bspassword: icon:lock texthint:Password]]"},
                {"[[bsdate:]]"},
                {"[[bsmemo:rows:1]]"},
                {"[[bsbtn:primary caption:Save]]"}});
    AddOptions();
    AddSamples("labTile", 90,
               {{"[[zkfeature:fa-star title:Rewards]]", "A tile that answers the pointer"},
                {"[[zkfeature:far-clock hover-off title:Hours]]",
                 "A tile that keeps still, and whose text is "
                 "long enough to wrap"},
                {"[[zkfeature:fa-lock title:پرداخت امن]]", "درگاه بانک"}});
    AddTabBar("Tabs", "[[bstabs: pgc:pgTabs]]", 9);
    AddTabBar("Pills", "[[bspills: cls:btn-sm pgc:pgPills cls-active:ButtonBlue]]", 4);
    AddTabBar("Cards", "[[bscardtabs_x__pgCards]]", 3);
    AddCard();
  }

 private:
  // Takes six rows of 40, four of 65 or three of 90. With the gap of 10 around them, each of these
  // stacks ends at 300.
  static constexpr int kTileHeight = 310;

  // Stacks the samples in a tile of their own and numbers their names from 1. With a height of 65
  // the rows stand at 10, 85, 160 and 235, as labAlert1 to labAlert4. A further row of that height
  // would start at 310, which is already the tile's bottom edge.
  void AddSamples(std::string_view stem, int height, std::initializer_list<Sample> samples) {
    auto& tile = AddTile(kTileHeight);
    for (int index = 0; const auto& [hint, caption] : samples) {
      AddRow(tile, fmt::format("{}{}", stem, index + 1), 10 + index * (height + 10), height, hint, caption);
      ++index;
    }
  }

  // Puts seven options 35 apart, from 10 to 220, so that the last ends at 248, above the button at
  // 264. The names matter: the handler below looks three of them up again.
  void AddOptions() {
    constexpr struct {
      std::string_view name, hint;
    } kOptions[] = {{"chkNews", "[[bschk:1]]"},     {"chkLocked", "[[bschk:]]"}, {"swtPlain", "[[bsswt:]]"},
                    {"swtColored", "[[bsswt:1*]]"}, {"bsrgpCOLOR01_red", ""},    {"bsrgpCOLOR02_green", ""},
                    {"bsrgpCOLORBG01_white", ""}};
    auto& tile = AddTile(kTileHeight);
    for (int top = 10; const auto& [name, hint] : kOptions) {
      // Each option is a label, and its hint says what it becomes. The entries named bsrgp have no
      // hint, so their names are all that sets them apart from a plain label.
      tile.Add<TUniLabel>(
          {.name = name, .bounds = {10, top, 44, 28}, .hint = hint, .enabled = name != "chkLocked"});
      // The text beside the option is 20 high against 28, so 4 down centres it.
      tile.Add<TUniLabel>({.bounds = {64, top + 4, 200, 20}, .caption = name});
      top += 35;
    }
    auto& report = tile.Add<TUniLabel>({.name = "labReport", .bounds = {120, 270, 200, 20}});
    tile.Add<TUniButton>({.name = "btnRead", .bounds = {10, 264, 100, 32}, .caption = "Read"})
        .set_on_click([this, &report](TComponent&) {
          // Reads the state at the moment of the click. The check box and the switch keep theirs
          // in the label's tag, while the colour group is read through one of its members,
          // bsrgpCOLOR01_red. The report label is captured by reference, so it has to live as long
          // as the button; both belong to the same tile.
          report.set_caption(fmt::format("news {}, plain {}, colour {}", Find<TUniLabel>("chkNews")->tag(),
                                         Find<TUniLabel>("swtPlain")->tag(),
                                         dm_zk()->zk_GetValueFromRgp(*Find<TUniLabel>("bsrgpCOLOR01_red"))));
        });
  }

  // The bar finds its pages by name: the hint must mention "pg" followed by the stem, as
  // `pgc:pgTabs` does for the stem "Tabs". Renaming one without the other parts the bar from its
  // page control. The bar ends at 56 and the pages fill 60 to 120 of the tile's 130.
  void AddTabBar(const std::string& stem, std::string_view hint, int page_count) {
    auto& tile = AddTile(130, "", 6);
    AddRow(tile, "bar" + stem, 10, 46, hint);
    auto& pages = tile.Add<TUniPageControl>(
        {.name = "pg" + stem, .bounds = {10, 60, kTileWidth - 20, 60}, .anchors = akLeft | akTop | akRight});
    for (int number = 1; number <= page_count; ++number) {
      // Each sheet bears its number in a label, so that one can see which page a tab has opened.
      pages
          .Add<TUniTabSheet>(
              {.name = fmt::format("sheet{}{}", stem, number), .caption = fmt::format("Tab {}", number)})
          .Add<TUniLabel>({.bounds = {10, 16, 200, 20}, .caption = fmt::format("Page {}", number)});
    }
  }

  void AddCard() {
    // The card fills its tile, and the header and footer dock to its edges, which is why their
    // widths are given as 0. They leave 40 to 98 of the 130 free, and the body's label stands
    // there at 58.
    auto& card =
        AddTile(130, "", 6).Add<TUniPanel>({.name = "paCard", .align = alClient, .hint = "[[bscard__]]"});
    card.Add<TUniPanel>(
        {.bounds = {0, 0, 0, 40}, .align = alTop, .hint = "[[bscardheader_primary__Orders]]"});
    card.Add<TUniPanel>({.bounds = {0, 0, 0, 32}, .align = alBottom, .hint = "[[bscardfooter_]]"});
    card.Add<TUniLabel>({.bounds = {16, 58, 200, 20}, .caption = "The body of a card"});
  }
};

const GalleryPage kPage("bootstrap", Make<TBootstrapPage>);

}  // namespace
}  // namespace korvel
