#include "framework/layout/caption/store.h"
#include "framework/layout/caption/text.h"
#include "framework/layout/prepare_form.h"
#include "platform/ui/edits.h"
#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class CutCaptions : public LayoutTest {
 protected:
  void HoldUpright() { LayOut(390, 700); }

  // The order of the main form, which the renderer reaches first, or that of a form that lays its blocks
  // out while it prepares itself, where the geometry pass comes first.
  void Pass(bool renderer_first, bool phone) {
    if (renderer_first) Render();
    phone ? HoldUpright() : LayOut();
    if (!renderer_first) Render();
  }
};

std::string Link(std::string_view text) {
  return fmt::format(R"(<a href="/help" target="_blank" onmouseover="this.style.color='#FF0000';)"
                     R"(this.style.textDecoration='none';" onmouseout="this.style.color='#0000FF';">{}</a>)",
                     text);
}
std::string Badged(std::string_view text) {
  return fmt::format(R"(<span>{}<span class="align-label-left-center badge bg-danger">3</span></span>)",
                     text);
}
std::string Starred(std::string_view text) {
  return fmt::format(R"(<i class=" fas fa-star fa-1x"></i><span>{}</span>)", text);
}

// First paint, then resizes between a phone and a desktop, in either order of the passes: the renderer's
// link, badge and icon stay whole around the cut text, and the icon's text is kept whole.
TEST_F(CutCaptions, KeepTheirMarkupWhicheverPassComesFirst) {
  State().CONFIG_LAYOUT_LINK_COLOR = "clBlue";
  State().CONFIG_LAYOUT_LINKHOVER_COLOR = "clRed";
  const struct {
    std::string_view hint, caption;
    std::string phone, desktop;
  } cases[] = {
      {"[[label-link:/help|caption-dots:mobile-v-5]]", "Administration", Link("Admin..."),
       Link("Administration")},
      {"[[badge:3 color:danger|caption-dots:desktop-2]]", "Admin", Badged("Admin"), Badged("Ad...")},
      {"[[link:/help|badge:3 color:danger|caption-dots:mobile-v-5 desktop-7]]", "Administration",
       Badged(Link("Admin...")), Badged(Link("Adminis..."))},
      {"[[ico:fas-star|append|caption-dots:mobile-v-5 desktop-8]]", "Win 2x points", Starred("Win 2..."),
       Starred("Win 2x p...")},
      {"[[caption-dots:mobile-v-3 desktop-30]]", "R&amp;D | مدیریت", "R&amp;D...", "R&amp;D | مدیریت"},
  };
  for (const bool renderer_first : {true, false}) {
    std::vector<TUniLabel*> labels;
    for (const auto& row : cases)
      labels.push_back(&Add<TUniLabel>({.hint = row.hint, .caption = row.caption}));
    for (const bool phone : {true, true, false, false, true, false}) {
      Pass(renderer_first, phone);
      for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->caption(), phone ? cases[i].phone : cases[i].desktop)
            << cases[i].hint << (renderer_first ? ", renderer first" : ", geometry first");
      }
    }
    EXPECT_EQ(StoredTextBesideIcon(*labels[3]), "Win 2x points");
    for (TUniLabel* label : labels) label->Free();
  }
}

// As the gallery's sample form does it: the blocks are laid out before the renderer runs.
TEST_F(CutCaptions, KeepTheirMarkupOnAFormThatLaysItselfOut) {
  auto& sample = UniApplication().Own<TUniForm>("frmSample");
  sample.Add<TUniLabel>({.name = "first"});
  auto& label =
      sample.Add<TUniLabel>({.name = "labDots",
                             .hint = "[[label-link:/help|badge:3 color:danger|caption-dots:desktop-8]]",
                             .caption = "Administration"});
  for (int times = 0; times < 2; ++times) {
    zk_PrepareForm(sample, {.Align = true, .ResizeBlocks = true});
    EXPECT_THAT(label.caption(), StartsWith(R"(<span><a href="/help")"));
    EXPECT_THAT(label.caption(), HasSubstr(">Administ...</a><span class=\"align-label-left-center badge"));
  }
  HoldUpright();
  zk_PrepareForm(sample, {.Align = true, .ResizeBlocks = true});
  EXPECT_THAT(label.caption(), HasSubstr(">Administration</a><span class=\"align-label-left-center badge"));
}

// Where the text ends in a run that goes the other way than the page, that run is isolated, or the dots
// would stand before it; digits and signs alone decide nothing.
TEST_F(CutCaptions, PutTheirDotsAtTheEndOfTheText) {
  const struct {
    bool rtl;
    std::string_view caption, cut;
  } cases[] = {
      {true, "Administration", R"(<bdi dir="ltr">Adminis...</bdi>)"},
      {true, "مدیریت کاربران", "مدیریت ..."},
      {true, "۱۲۳۴۵۶۷۸۹", "۱۲۳۴۵۶۷..."},
      {true, "کاربر Ali Reza", R"(کاربر <bdi dir="ltr">A...</bdi>)"},
      {false, "Administration", "Adminis..."},
      {false, "مدیریت کاربران", R"(<bdi dir="rtl">مدیریت ...</bdi>)"},
  };
  for (const auto& [rtl, caption, cut] : cases) {
    form.set_rtl(rtl);
    auto& label = Add<TUniLabel>({.hint = "[[label-link:/a|caption-dots:desktop-7]]", .caption = caption});
    Pass(false, false);
    EXPECT_THAT(label.caption(), HasSubstr(fmt::format(">{}</a>", cut))) << caption;
    label.Free();
  }
}

// A caption that the application sets is a new one, whatever dots it holds or lacks.
TEST_F(CutCaptions, KnowWhetherTheyWereCut) {
  auto& label = Add<TUniLabel>({.hint = "[[caption-dots:desktop-14]]", .caption = "Processing your payment"});
  LayOut();
  LayOut();
  EXPECT_EQ(label.caption(), "Processing you...");
  label.set_caption("Processing...");
  LayOut();
  EXPECT_EQ(label.caption(), "Processing...");
  HoldUpright();
  EXPECT_EQ(label.caption(), "Processing...");

  label.set_caption("Wait... then pay");
  LayOut();
  EXPECT_EQ(label.caption(), "Wait... then p...");
  Render();
  HoldUpright();
  EXPECT_EQ(label.caption(), "Wait... then pay");
}

// Blanks, signs and Persian words: whatever its length, the caption comes back byte for byte, and the hint
// says what its author wrote.
TEST_F(CutCaptions, ComeBackWholeAtAnyLength) {
  std::string latin;
  while (latin.size() < 750) latin += latin.size() % 5 == 4 ? " " : "a%|:";
  latin.resize(750);
  std::string persian;
  for (int word = 0; word < 150; ++word) persian += word ? " کلمه" : "کلمه";
  for (const std::string& caption : {latin, persian}) {
    for (const std::string_view hint :
         {"[[caption-dots:desktop-12]]", "[[ico:fas-star|append|caption-dots:desktop-12]]"}) {
      auto& label = Add<TUniLabel>({.hint = hint, .caption = caption});
      for (const bool renderer_first : {true, false, true}) {
        Pass(renderer_first, false);
        EXPECT_THAT(ShownText(label.caption()), EndsWith("...")) << hint;
        EXPECT_EQ(label.hint(), hint);
        HoldUpright();
        EXPECT_THAT(label.caption(), HasSubstr(caption)) << hint;
      }
      label.Free();
    }
  }
}

}  // namespace
}  // namespace korvel
