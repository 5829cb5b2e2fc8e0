/*
 * Runs the edit colour pass over a form and checks what it leaves on the controls: colours, fonts,
 * browser focus handlers, required markers and form labels. The fixture fills in the theme
 * settings before a test adds its edits, and Theme then walks the whole form. Several tests run
 * the pass more than once, since the markers and labels it creates must be found again by name and
 * not added twice.
 */
#include "platform/ui/edits.h"
#include "platform/ui/media.h"
#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

using testing::HasSubstr;

class EditTheme : public LayoutTest {
 protected:
  // The edit colour holds red in its lowest byte, as TColor does, so $00010203 becomes #030201 in
  // the browser's style.
  EditTheme() {
    State().CONFIG_LAYOUT_APPLY_FONT_ALL = "ON";
    State().CONFIG_LAYOUT_APP_FONT = "Themed";
    State().CONFIG_LAYOUT_EDIT_COLOR = "$00010203";
    State().varC_JSNAME_HTMLFRAME = "O9";
  }
  void Theme() { dm_zk()->zk_AdjustEditColors(form); }
};

// The three controls differ in one respect each. The plain edit takes the theme colour, also for
// the placeholder in its hint. The second opts out and keeps white, yet its focus handler still
// sends the request. The read-only memo turns grey and gets no focus handler.
TEST_F(EditTheme, ColoursAndFocusHandlersFollowTheHint) {
  auto& plain = Add<TUniEdit>({.name = "ed", .hint = "[[ cls:[[EDIT_COLOR]] ]]"});
  auto& own = Add<TUniEdit>({.hint = "[[theme-color:off|focus-color:off]]", .color = clWhite});
  auto& locked = Add<TUniMemo>({});
  locked.set_read_only(true);
  Theme();

  EXPECT_EQ(plain.hint(), "[[cls:$00010203]]");
  EXPECT_THAT((std::array{plain.color(), own.color(), locked.color()}),
              testing::ElementsAre(0x010203, clWhite, 0xD0D0D0));
  EXPECT_EQ(form.Find<TUniLabel>("first")->font().name, "Themed");
  EXPECT_EQ(own.font().name, "");
  EXPECT_EQ(
      plain.client_events().Value("onblur"),
      R"js(function focusout(sender, eOpts){  document.getElementById(sender.getInputId( )).style.backgroundColor = "#030201";)js"
      R"js(   document.getElementById(sender.getInputId( )).style.color = "#000000";   ajaxRequest( O9  , "_onBlur", )js"
      R"js(                [                 "pform=" + 'MainForm',                 "pobj=" + 'ed'                ]);})js");
  EXPECT_THAT(own.client_events().Value("onfocus"), HasSubstr("eOpts){  ajaxRequest( O9"));
  EXPECT_EQ(locked.client_events().Value("onfocus"), "");
  EXPECT_EQ(plain.client_events().Value("afterrender"), "function afterrender(sender, eOpts){ }");
}

// The name goes into a JavaScript string in single quotes, so a bare quote would end the string
// early and break the handler.
TEST_F(EditTheme, AQuoteInANameStaysInsideItsString) {
  auto& edit = Add<TUniEdit>({.name = "ed'a"});
  dm_zk()->zk_AdjustEditColors(form);
  EXPECT_THAT(edit.client_events().Value("onblur"), testing::HasSubstr(R"("pobj=" + 'ed\'a' )"));
}

// The edit's right edge is at 210 and its bottom at 80, so the default place gives 210 - 6 = 204
// and 50 - 4 = 46. A place that is not known counts as bottom.
TEST_F(EditTheme, TheMarkerFollowsItsEdit) {
  auto& edit = Add<TUniEdit>({.name = "ed", .bounds = {10, 50, 200, 30}});
  const std::pair<std::string_view, Rect> cases[] = {
      {"", {204, 46, 6, 9}},          {"top", {206, 45, 6, 9}},    {"top-in", {202, 53, 6, 9}},
      {"bottom-in", {202, 70, 6, 9}}, {"bottom", {206, 79, 6, 9}}, {"anywhere", {206, 79, 6, 9}},
  };
  for (const auto& [place, box] : cases) {
    edit.set_hint(fmt::format("[[valid-required:{}]]", place));
    Theme();
    EXPECT_EQ(form.Find<TUniHTMLFrame>("zk__Requireded")->bounds(), box) << place;
  }
  // The label "first", the edit and one marker: six passes moved the same marker.
  EXPECT_EQ(form.ComponentCount(), 3u);
}

TEST_F(EditTheme, TheFormLabelIsMadeOnceAndStays) {
  auto& edit = Add<TUniEdit>({.name = "ed",
                              .bounds = {10, 50, 200, 30},
                              .hint = "[[form-label:top-in Full name|form-label-bg:#102030]]"});
  Add<TUniMemo>({.name = "memo", .bounds = {10, 90, 200, 90}, .hint = "[[form-label:Notes]]"});
  Theme();
  // The label was placed at 50 + 8 = 58 by the first pass. Moving the edit before the second pass
  // shows that an existing label is left where it is.
  edit.set_top(0);
  Theme();
  const auto& name = *form.Find<TUniLabel>("zk__FormLabeled");
  const auto& notes = *form.Find<TUniLabel>("zk__FormLabelmemo");
  EXPECT_EQ(std::tuple(name.caption(), name.left(), name.top(), name.color()),
            std::tuple("Full name", 13, 58, Rgb(0x102030)));
  EXPECT_EQ(std::tuple(notes.caption(), notes.top()), std::tuple("Notes", 98));
}

// The edit is component 1, after "first", and the report names that index and the control. The
// walk stops there, so the button behind it gets no theme font.
TEST_F(EditTheme, ABadColourEndsTheWalk) {
  State().CONFIG_LAYOUT_EDIT_COLOR = "lilac";
  Add<TUniEdit>({.name = "ed"});
  auto& later = Add<TUniButton>({});
  Theme();
  EXPECT_THAT(session.Commands("message"),
              testing::ElementsAre(
                  testing::StartsWith("zk_AdjustEditColorsExecute\r\n\r\nI=1\r\n\r\nObj:ed\r\n\r\n")));
  EXPECT_EQ(later.font().name, "");
}

}  // namespace
}  // namespace korvel
