#include <random>

#include "framework/layout/prepare_form.h"
#include "platform/ui/edits.h"
#include "platform/ui/media.h"
#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Geometry : public LayoutTest {
 protected:
  void HoldUpright() { LayOut(390, 700); }
  void HoldSideways() { LayOut(700, 390); }
};

TEST_F(Geometry, RotationUndoesWhatTheLastDeviceDid) {
  auto& first = *form.Find<TUniLabel>("first");
  first.set_hint("[[hide:mobile]]");
  auto& panel =
      Add<TUniPanel>({.bounds = {0, 0, 500, 9}, .hint = "[[hide:mobile-v|max-width:300 mobile-200]]"});
  auto& label =
      Add<TUniLabel>({.hint = "[[caption-dots:mobile-v-10 desktop-12]]", .caption = "مدیریت | کاربران"});

  HoldUpright();
  EXPECT_TRUE(first.visible());
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(panel.width(), 500);
  EXPECT_EQ(label.caption(), "مدیریت | ک...");
  LayOut();
  EXPECT_EQ(panel.width(), 300);
  EXPECT_EQ(label.caption(), "مدیریت | کار...");
  HoldSideways();
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(panel.width(), 200);
  EXPECT_EQ(label.caption(), "مدیریت | کاربران");
}

TEST_F(Geometry, AShortenedCaptionCannotAddDirectives) {
  auto& label = Add<TUniLabel>({.hint = "[[caption-dots:mobile-v-4]]", .caption = "Please hide:mobile"});
  HoldUpright();
  HoldSideways();
  EXPECT_TRUE(label.visible());
  EXPECT_EQ(label.caption(), "Please hide:mobile");
}

// First paint, then resizes between a phone and a desktop: each pass after the first on a device keeps the
// caption, and the renderer's link, badge and icon stay whole around the cut text.
TEST_F(Geometry, ACutCaptionKeepsTheRenderersMarkup) {
  State().CONFIG_LAYOUT_LINK_COLOR = "clBlue";
  State().CONFIG_LAYOUT_LINKHOVER_COLOR = "clRed";
  const auto link = [](std::string_view text) {
    return fmt::format(
        R"(<a href="/help" target="_blank" onmouseover="this.style.color='#FF0000';)"
        R"(this.style.textDecoration='none';" onmouseout="this.style.color='#0000FF';">{}</a>)",
        text);
  };
  const auto badged = [](std::string_view text) {
    return fmt::format(R"(<span>{}<span class="align-label-left-center badge bg-danger">3</span></span>)",
                       text);
  };
  const auto starred = [](std::string_view text) {
    return fmt::format(R"(<i class=" fas fa-star fa-1x"></i><span>{}</span>)", text);
  };
  const struct {
    std::string_view hint, caption;
    std::string phone, desktop;
  } cases[] = {
      {"[[label-link:/help|caption-dots:mobile-v-5]]", "Administration", link("Admin..."),
       link("Administration")},
      {"[[badge:3 color:danger|caption-dots:desktop-2]]", "Admin", badged("Admin"), badged("Ad...")},
      {"[[link:/help|badge:3 color:danger|caption-dots:mobile-v-5 desktop-7]]", "Administration",
       badged(link("Admin...")), badged(link("Adminis..."))},
      {"[[ico:fas-star|append|caption-dots:mobile-v-5]]", "Win 2x points", starred("Win 2..."),
       starred("Win 2x points")},
      {"[[caption-dots:mobile-v-3 desktop-30]]", "R&amp;D | مدیریت", "R&amp;D...", "R&amp;D | مدیریت"},
  };
  std::vector<TUniLabel*> labels;
  for (const auto& row : cases) labels.push_back(&Add<TUniLabel>({.hint = row.hint, .caption = row.caption}));
  const auto expect_all = [&](bool phone, std::string_view when) {
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i]->caption(), phone ? cases[i].phone : cases[i].desktop)
          << cases[i].hint << ", " << when;
    }
  };

  Render();
  HoldUpright();
  expect_all(true, "first paint");
  for (const bool phone : {true, false, false, true, false}) {
    phone ? HoldUpright() : LayOut();
    expect_all(phone, "laid out");
    Render();
    expect_all(phone, "rendered");
  }
}

TEST_F(Geometry, ANewCaptionTakesTheWholePlaceOfTheStoredOne) {
  const std::string address = "/" + std::string(150, 'a');
  auto& label = Add<TUniLabel>(
      {.hint = "[[label-link:" + address + "|caption-dots:desktop-5]]", .caption = "Administration"});
  Render();
  LayOut();
  label.set_caption("Accounts");
  Render();
  LayOut();
  EXPECT_THAT(label.caption(), testing::EndsWith(">Accou...</a>"));
  HoldUpright();
  EXPECT_THAT(label.caption(), testing::StartsWith("<a href=\"" + address + "\""));
  EXPECT_THAT(label.caption(), testing::EndsWith(">Accounts</a>"));
}

TEST_F(Geometry, HidingAButtonsTextSparesItsIconAndBadge) {
  const std::string_view caption = R"(<span class="a">save<span>3</span></span>  <i class="fa-save"></i>)";
  auto& button = Add<TUniBitBtn>({.hint = "[[caption-hide:mobile-v|caption:save]]", .caption = caption});
  HoldUpright();
  EXPECT_EQ(button.caption(), R"(<span class="a"><span>3</span></span>  <i class="fa-save"></i>)");
  HoldSideways();
  EXPECT_EQ(button.caption(), caption);
}

TEST_F(Geometry, ItemsApplyInTheirOrderToTheLimitedSize) {
  auto& box = Add<TUniPanel>({.name = "paBox", .bounds = {10, 10, 800, 600}});
  auto& inner = Add<TUniPanel>({.hint = "[[scale:parent w:100% h:10%|center:paBox xy|max-width:300]]"}, &box);
  LayOut();
  EXPECT_EQ(inner.bounds(), (Rect{250, 270, 300, 60}));
}

TEST_F(Geometry, AMissingTargetEndsTheControlOrForALabelTheWalk) {
  auto& scaled = Add<TUniPanel>({.hint = "[[scale:gone w:5|pos-l:7]]"});
  auto& aligned = Add<TUniPanel>({.hint = "[[pos-l:7|align:lost r:5]]"});
  Add<TUniLabel>({.hint = "[[center:nowhere x]]"});
  auto& later = Add<TUniPanel>({.hint = "[[pos-l:7]]"});
  LayOut();
  EXPECT_THAT((std::array{scaled.left(), aligned.left(), later.left()}), testing::ElementsAre(0, 7, 0));
  const std::vector<std::string> alerts = session.Commands("alert");
  for (const char* text :
       {"SCALE Obj:gone not found.", "ALIGN Obj:lost not found.", "CENTER Obj:nowhere not found."})
    EXPECT_THAT(alerts, Contains(HasSubstr(text)));
}

TEST_F(Geometry, TheErrorDialogDoesNotReportTheErrorAgain) {
  session.root.CopyFromSource("files/images/messages");
  State().varB_LoginProcessed = true;
  Add<TUniPanel>({.hint = "[[align:lost r:5]]"});
  LayOut();
  const auto* dialog = UniApplication().Find<TUniForm>("frmMessage");
  ASSERT_TRUE(dialog && dialog->visible());
  EXPECT_THAT(dialog->Find<TUniHTMLFrame>("memoMensagem")->html(), HasSubstr("ALIGN Obj:lost not found."));
}

TEST_F(Geometry, AnUnreadableTermIsReported) {
  Add<TUniPanel>({.name = "paOdd", .hint = "[[scale:parent w:50%+x]]"});
  LayOut();
  EXPECT_THAT(session.Commands("alert"), Contains(HasSubstr("zk_DynamicAlignment error(paOdd): ")));
}

TEST_F(Geometry, NoHintBreaksAPass) {
  const std::vector<std::string_view> pieces = Split(
      "[[,]],|,|,|, , , ,-,+,*,/,(,),%,.,=,0,7,2147483647,-2147483648,1e4000,é,parent,first,cols:,hr:,md-,"
      "hr-childs:,hr-sumchild:,expanded-,hide:,desktop,mobile-,v-,noborder-all,width:,min-height:,off:,-top,"
      "scale:parent ,w:,h:,screenwidth,align:first ,r:,b:,center:parent ,x:,pos-r:,caption-dots:,fontsize-r:,"
      "modal:,frm-align:bottom,off-left:,form-label:,valid-required:",
      ',');
  auto& block = Add<TUniPanel>({.name = "zkBlock1"});
  auto& dialog = UniApplication().Own<TUniForm>("frmAny");
  TUniControl* const controls[] = {&dialog, &block,
                                   &Add<TUniLabel>({.name = "zkBlock2", .caption = "Name"}, &block),
                                   &Add<TUniEdit>({.name = "zkBlock3"}, &block)};
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    for (TUniControl* control : controls) {
      std::string hint = "[[";
      for (int count = random() % 12; count > 0; --count) hint += pieces[random() % pieces.size()];
      control->set_hint(random() % 8 ? hint + "]]" : hint);
    }
    zk_PrepareForm(form, {.Align = true, .AdjustColors = true});
    LayOut(round % 2 ? 390 : 1280, round % 3 ? 800 : 300);
  }
  EXPECT_THAT(session.Commands("message"), testing::IsEmpty());
}

}  // namespace
}  // namespace korvel
