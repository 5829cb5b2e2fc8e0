/*
 * Lays out whole forms on changing screens and checks what the hints do to live controls: hiding,
 * limits, cut captions, centring, scaling and the reports for bad hints. Each test adds controls
 * with hints and then resizes the screen, which runs the geometry pass. The controls are walked in
 * turn and the items of a hint in their written order, so a failure is judged by what was still
 * applied after it. The last test feeds random hints to the same passes.
 */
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
  // The two phone sizes swap the same sides, so going from one to the other is a plain rotation.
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
  // A bare "mobile" does not hide a control on a phone held upright.
  EXPECT_TRUE(first.visible());
  EXPECT_FALSE(panel.visible());
  // The limit of 300 is not applied while the panel is hidden; it shows up with the desktop pass
  // below.
  EXPECT_EQ(panel.width(), 500);
  EXPECT_EQ(label.caption(), R"(<bdi dir="rtl">مدیریت | ک...</bdi>)");
  LayOut();
  EXPECT_EQ(panel.width(), 300);
  // Twelve letters can only come from the whole text, not from the ten that the phone pass left.
  // Held sideways, no term applies and the caption returns uncut.
  EXPECT_EQ(label.caption(), R"(<bdi dir="rtl">مدیریت | کار...</bdi>)");
  HoldSideways();
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(panel.width(), 200);
  EXPECT_EQ(label.caption(), "مدیریت | کاربران");
}

// The whole caption has to be kept somewhere while the short one is shown. Its text looks like a
// directive, and if it were read as one, the label could vanish on rotation.
TEST_F(Geometry, AShortenedCaptionCannotAddDirectives) {
  auto& label = Add<TUniLabel>({.hint = "[[caption-dots:mobile-v-4]]", .caption = "Please hide:mobile"});
  HoldUpright();
  HoldSideways();
  EXPECT_TRUE(label.visible());
  EXPECT_EQ(label.caption(), "Please hide:mobile");
}

// Its markup is read as a browser reads it, whatever the text and the attributes hold.
TEST_F(Geometry, HidingAButtonsTextSparesItsIconAndBadge) {
  const struct {
    std::string_view caption, hidden, shown;
  } cases[] = {
      {R"(<span class="a">save<span>3</span></span>  <i class="fa-save"></i>)",
       R"(<span class="a"><span>3</span></span>  <i class="fa-save"></i>)",
       R"(<span class="a">save<span>3</span></span>  <i class="fa-save"></i>)"},
      {R"(<i title="a > b"></i><span title='<span>'>x < y</span>)",
       R"(<i title="a > b"></i><span title='<span>'></span>)",
       R"(<i title="a > b"></i><span title='<span>'>save</span>)"},
  };
  // The text that comes back is the one in the hint's caption item, not the one that was removed:
  // the second row starts with "x < y" and returns with "save". The inner span and the icon have
  // to survive both ways, and so do the signs inside quoted attributes.
  for (const auto& [caption, hidden, shown] : cases) {
    auto& button = Add<TUniBitBtn>({.hint = "[[caption-hide:mobile-v|caption:save]]", .caption = caption});
    HoldUpright();
    EXPECT_EQ(button.caption(), hidden);
    HoldSideways();
    EXPECT_EQ(button.caption(), shown);
    button.Free();
  }
}

// Scaling gives 800 x 60, and the width limit cuts that to 300 before the centring: (800 - 300) /
// 2 = 250 and (600 - 60) / 2 = 270. If the limit came after the centring, as the hint has it, the
// panel would stay at the left edge.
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
  // The failed scale stops its control before pos-l, while the second panel had moved to 7 before
  // its align failed. The last panel stays at 0 because the label's missing target ended the whole
  // walk.
  EXPECT_THAT((std::array{scaled.left(), aligned.left(), later.left()}), testing::ElementsAre(0, 7, 0));
  const std::vector<std::string> alerts = session.Commands("alert");
  for (const char* text :
       {"SCALE Obj:gone not found.", "ALIGN Obj:lost not found.", "CENTER Obj:nowhere not found."})
    EXPECT_THAT(alerts, Contains(HasSubstr(text)));
}

TEST_F(Geometry, TheErrorDialogDoesNotReportTheErrorAgain) {
  // The dialog is a form with its own layout, so reporting from inside it could go round in
  // circles. This setup brings up frmMessage, where the other tests look for an alert.
  session.root.CopyFromSource("files/images/messages");
  State().varB_LoginProcessed = true;
  Add<TUniPanel>({.hint = "[[align:lost r:5]]"});
  LayOut();
  const auto* dialog = UniApplication().Find<TUniForm>("frmMessage");
  // An assertion that ends the test, since the next line reads through the pointer.
  ASSERT_TRUE(dialog && dialog->visible());
  EXPECT_THAT(dialog->Find<TUniHTMLFrame>("memoMensagem")->html(), HasSubstr("ALIGN Obj:lost not found."));
}

TEST_F(Geometry, AnUnreadableTermIsReported) {
  // The x is no number; the report has to carry the control's name so that the bad hint can be
  // found.
  Add<TUniPanel>({.name = "paOdd", .hint = "[[scale:parent w:50%+x]]"});
  LayOut();
  EXPECT_THAT(session.Commands("alert"), Contains(HasSubstr("zk_DynamicAlignment error(paOdd): ")));
}

TEST_F(Geometry, NoHintBreaksAPass) {
  // The bar and the blank are listed three times each, which makes them more likely and gives more
  // hints with several items. The numbers include both ends of the int range and one too large for
  // a double.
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
  // A fixed seed gives the same hints on each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    for (TUniControl* control : controls) {
      std::string hint = "[[";
      for (int count = random() % 12; count > 0; --count) hint += pieces[random() % pieces.size()];
      // About one hint in eight is left without its closing brackets.
      control->set_hint(random() % 8 ? hint + "]]" : hint);
    }
    zk_PrepareForm(form, {.Align = true, .AdjustColors = true});
    // The two remainders differ in period, so six rounds go through all four pairs of width and
    // height.
    LayOut(round % 2 ? 390 : 1280, round % 3 ? 800 : 300);
  }
  // Alerts about single bad terms are to be expected here. A message command is what the colour
  // pass sends when an error ends its walk, and none may appear.
  EXPECT_THAT(session.Commands("message"), testing::IsEmpty());
}

}  // namespace
}  // namespace korvel
