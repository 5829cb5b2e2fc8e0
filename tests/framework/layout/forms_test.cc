/*
 * Checks where forms are placed and how they are prepared, from the pure box calculation up to
 * whole passes over live forms. The first test feeds hints and screens to FormBox and needs no
 * form. The others share the session state of the layout fixture: they prepare dialogs, lay out
 * listed frames, and resize the screen to see the shell follow. Order matters in them, as a later
 * step often checks what an earlier one recorded.
 */
#include "framework/layout/form_box.h"
#include "framework/layout/prepare_form.h"
#include "framework/layout/scroll_boxes.h"
#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

// A modal form is centred at its recorded size: (1280 - 360) / 2 = 460 and (800 - 360) / 2 = 220.
// Held upright, it fills the screen, except for frmMessage. Held sideways, a width of 700 is cut
// to 500 unless the hint says fix.
TEST(FormBox, FollowsHintAndScreen) {
  // The modal and aligned rows measure against the full 1280, but a form without either takes the
  // 1020 as its width.
  constexpr FormRoom kWide = {{1280, 800}, 1020, kDesktop};
  constexpr FormRoom kUpright = {{400, 800}, 400, kPortrait};
  constexpr FormRoom kSideways = {{800, 400}, 800, kLandscape};
  const struct {
    std::string_view hint;
    FormRoom room;
    Rect box;
    std::string_view name = "frmAny";
  } cases[] = {
      {"[[modal:]]", kWide, {460, 220, 360, 360}},
      {"[[modal:]]", kSideways, {220, 0, 360, 400}},
      {"[[modal:]]", kUpright, {0, 0, 400, 800}},
      {"[[modal:|width:700]]", kSideways, {150, 0, 500, 400}},
      {"[[modal:|width:700 fix|height:fix 200]]", kSideways, {50, 100, 700, 200}},
      {"[[modal:|width:max]]", kSideways, {0, 0, 800, 400}},
      {"[[modal:|min-height:10]]", kWide, {460, 220, 360, 360}},
      {"[[modal:]]", kSideways, {220, 5, 360, 390}, "frmMessage"},
      {"[[modal:]]", kUpright, {20, 220, 360, 360}, "frmMessage"},
      {"[[frm-align:right|height:max|off-right:5]]", kWide, {915, 0, 360, 800}},
      {"[[frm-align:bottom|off-left:10|off-bottom:20]]", kWide, {10, 420, 360, 360}},
      {"[[frm-align:bottom|off-right:10]]", kWide, {910, 440, 360, 360}},
      {"[[frm-align:top|off-left:10|off-top:4]]", kWide, {470, 4, 360, 360}},
      {"[[width:max|height:max]]", kWide, {7, 9, 1020, 800}},
      {"", kWide, {0, 0, 1020, 360}},
      {"", kSideways, {0, 0, 800, 360}},
      {"", kUpright, {0, 0, 400, 800}},
  };
  for (const auto& [hint, room, box, name] : cases)
    EXPECT_EQ(FormBox(name, WithRecordedSize(hint, {360, 360}), {7, 9, 360, 360}, room), box) << hint;

  // The left offset is kept free on both sides: 1280 - 2 * 40 = 1200.
  EXPECT_EQ(DetailFormBox("[[height:max]]", {40, 30, 5, 5}, {1280, 800}), (Rect{40, 0, 1200, 800}));
}

using Forms = LayoutTest;

TEST_F(Forms, EachProtectionAddsAMonitoredKeyUpToABound) {
  auto& dialog = UniApplication().Own<TUniForm>();
  // The calls add up on one dialog, so the second count comes after 102 protections in all. It
  // must stay small, or a form that is prepared again and again would grow its key list without
  // end.
  const auto keys_after = [&](int calls) {
    while (calls-- > 0) dm_zk()->zk_ProtectForm(dialog);
    return dialog.monitored_keys().Keys.size();
  };
  EXPECT_EQ(keys_after(2), 2u);
  EXPECT_LT(keys_after(100), 10u);
}

TEST_F(Forms, ADialogIsPreparedAndKeepsItsFirstSize) {
  State().RTL = true;
  auto& dialog = UniApplication().Own<TUniForm>("frmAsk");
  dialog.Define({.bounds = {0, 0, 360, 360}, .hint = "[[modal:]]"});
  auto& box = dialog.Add<TUniScrollBox>({.name = "box", .align = alClient});
  auto& block = box.Add<TUniPanel>({.name = "zkBlock1", .hint = "[[cols:sm-6 md-3]]"});
  zk_PrepareForm(dialog, {.Align = true, .ResizeBlocks = true});

  // The first size goes into the hint ahead of the author's own directive. Later passes read it
  // from there, because the live bounds change with the screen.
  EXPECT_EQ(dialog.hint(), "[[height:360|zk_hupd|width:360|zk_wupd|modal:]]");
  EXPECT_EQ(State().varC_Form_Modal.get(), &dialog);
  EXPECT_TRUE(dialog.rtl());
  EXPECT_EQ(dialog.monitored_keys().Keys.at(0), (MonitoredKey{123, 123, false}));
  EXPECT_EQ(block.tag(), 6) << "a dialog's own width gives the screen class";
  // The box gives up its client alignment, so from here on the layout code has to size it itself,
  // as the phone pass below checks.
  EXPECT_EQ(box.align(), alNone);
  EXPECT_EQ(zk_GetLayoutParent(&block), &box);

  LayOut(390, 700);
  zk_AlignForms(nullptr, true);
  EXPECT_EQ(box.bounds(), (Rect{0, 0, 390, 700}));
  LayOut();
  // Preparing a form that is not modal clears the modal form from the state. The dialog is back at
  // 360 x 360 after filling a phone screen, which works only through the recorded size.
  zk_PrepareForm(form, {.Align = true});
  EXPECT_EQ(dialog.bounds(), (Rect{460, 220, 360, 360}));
  EXPECT_FALSE(State().varC_Form_Modal);
}

// No frame is called frmA, and the list must go on past it. The name frmB is also the beginning of
// frmB2, so each entry has to find its own frame.
TEST_F(Forms, ListedFramesAreLaidOutThoughSomeAreGone) {
  std::vector<TUniControl*> blocks;
  for (const std::string_view name : {"frmB", "frmB2"})
    blocks.push_back(&form.Own<TUniFrame>(name).Add<TUniPanel>({.name = "zkBlock1", .hint = "[[cols:6]]"}));
  State().varC_FormsInParent = ";frmA ;frmB ;frmB2 ";
  zk_ResizeListedFrames();
  for (const TUniControl* block : blocks) EXPECT_EQ(block->tag(), 6);
}

TEST_F(Forms, TheShellFollowsTheScreen) {
  State().CONFIG_LAYOUT_MENU_TYPE = "3";
  Add<TUniLabel>({.name = "labCompanyName"});
  auto& button = Add<TUniPanel>({.name = "btnFloatingFAB", .bounds = {0, 0, 56, 56}});
  auto& menu = Add<TUniPanel>({.name = "paLayoutMainMenu", .bounds = {0, 0, 260, 800}});
  auto& user = Add<TUniPanel>({.name = "paLayoutBgUser", .bounds = {0, 0, 0, 90}, .align = alTop}, &menu);
  auto& search = Add<TUniPanel>({.name = "paSearchTop", .bounds = {0, 90, 0, 40}, .align = alTop}, &menu);
  auto& block = Add<TUniPanel>({.name = "zkBlock1", .hint = "[[cols:lg-4 xl-2]]"});

  // The button keeps 20 pixels from the corner: 1500 - 56 - 20 = 1424 and 501 - 56 - 20 = 425. The
  // block takes its lg term, as this width is still below xl. The search panel moves above the
  // user panel, which then starts at the search panel's height of 40.
  LayOut(1500, 501);
  EXPECT_EQ(button.bounds(), (Rect{1424, 425, 56, 56}));
  EXPECT_EQ(block.tag(), 4);
  EXPECT_EQ(search.top(), 0);
  EXPECT_EQ(user.top(), 40);
  // One pixel less in height hides the user panel, and its height of 90 is kept in the tag.
  LayOut(1500, 500);
  EXPECT_FALSE(user.visible());
  EXPECT_EQ(user.tag(), 90);
  // The flag must be down again after a pass.
  EXPECT_FALSE(State().varB_Resizing);
}

}  // namespace
}  // namespace korvel
