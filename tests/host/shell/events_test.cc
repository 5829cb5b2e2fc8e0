/*
 * Sends browser events to the shell's form by name with text parameters, then checks the reply,
 * the state kept for the session and the controls. Since the names and values come from the
 * browser, many cases use ones that are unknown, out of reach or malformed, which have to leave
 * things as they are.
 */
#include "platform/base/number.h"
#include "platform/ui/edits.h"
#include "tests/host/shell/shell_fixture.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Events = ShellTest;

TEST_F(Events, NamesMatchExactlyButForTheGeolocationAndTheTabBars) {
  Raise("_geolocation", {{"lat", "35.7"}, {"lng", "51.4"}});
  // The name matches in spite of its case, but an empty latitude must not overwrite the position
  // that is already known.
  Raise("_GeoLocation", {{"lat", ""}, {"lng", "0"}});
  EXPECT_EQ(form.latitude() + " " + form.longitude(), "35.7 51.4");

  // Text that is no number is read as 0. The misspelt names that follow get an empty reply and
  // leave y at 7.
  Raise("_getXY", {{"x", "abc"}, {"y", "7"}});
  for (const char* name : {"", "_GETXY", "_OnResize"}) EXPECT_EQ(Raise(name, {{"y", "9"}}), "{}");
  EXPECT_EQ(State().varI_PosX, 0);
  EXPECT_EQ(State().varI_PosY, 7);
}

TEST_F(Events, ShownParametersAreEscaped) {
  const std::string attack = "<img src=x onerror='alert(1)'>";
  for (const char* name : {"_dashboard", "_notifications", "_mainFloatButton"}) {
    const std::string reply = Raise(name, {{"item", attack}, {"tipo", attack}});
    EXPECT_THAT(reply, testing::AllOf(HasSubstr("&lt;img"), Not(HasSubstr("<img"))));
    Raise("_CloseForm", {{"form", "frmMessage"}});
  }
  Raise("_CopyToClipBoard", {{"content", attack}});
  EXPECT_THAT(session.Scripts().back(), Not(HasSubstr("<img")));
}

TEST_F(Events, OnlyControlsOfTheRightKindAndWithinReachRespond) {
  auto& hidden = form.Add<TUniPanel>({.visible = false});
  auto& disabled = form.Add<TUniPanel>({.enabled = false});
  // The click handler sets the tag to 1. The name is sent with every kind of event, so a control
  // counts as responding if any one of them reaches it.
  const auto responds = [&](TUniControl& control) {
    control.set_on_click([](TComponent& sender) { sender.set_tag(1); });
    const std::string& name = control.name();
    for (const char* event : {"_actionCol", "bsswt", "bschk", "bsrgp"}) {
      Raise(event, {{"form", "MainForm"}, {"btn", name}, {"swt", name}, {"chk", name}, {"bsrgp", name}});
    }
    return control.tag() == 1;
  };
  EXPECT_TRUE(responds(form.Add<TUniBitBtn>({.name = "edit"})));
  // A hidden parent does not keep a button from responding, but a disabled one does, as the button
  // named inside shows.
  EXPECT_TRUE(responds(hidden.Add<TUniBitBtn>({.name = "behindACell"})));
  EXPECT_TRUE(responds(form.Add<TUniLabel>({.name = "news", .hint = "[[bschk:]]"})));
  EXPECT_FALSE(responds(form.Add<TUniButton>({.name = "pay"})));
  EXPECT_FALSE(responds(form.Add<TUniLabel>({.name = "amount"})));
  EXPECT_FALSE(responds(form.Add<TUniBitBtn>({.name = "off", .enabled = false})));
  EXPECT_FALSE(responds(disabled.Add<TUniBitBtn>({.name = "inside"})));
  EXPECT_FALSE(responds(form.Add<TUniLabel>({.name = "locked", .hint = "[[bsswt:]]", .enabled = false})));
  EXPECT_FALSE(responds(hidden.Add<TUniLabel>({.name = "bsrgpA01_x"})));
}

TEST_F(Events, ARadioItemClearsItsOwnGroupAlone) {
  // The tag 999 tells an item that was left alone from one that was cleared to 0.
  const auto add = [&](std::string_view name) { return &form.Add<TUniLabel>({.name = name, .tag = 999}); };
  const TUniLabel* items[] = {add("bsrgpCOLOR01_red"), add("bsrgpColor02_blue_db"), add("bsrgpCOLORS01_all")};
  Raise("bsrgp", {{"form", "MainForm"}, {"bsrgp", "bsrgpColor02_blue_db"}});
  // Group names are compared without case, so COLOR and Color are one group. COLORS only begins
  // the same way and keeps its 999.
  EXPECT_THAT((std::array{items[0]->tag(), items[1]->tag(), items[2]->tag()}), ElementsAre(0, 1, 999));
}

TEST_F(Events, TheTabArrowsStepTwice) {
  PressTabBar("TabRight");
  EXPECT_EQ(State().varI_TabIni, 12);
  State().varI_TabIni = 5;
  // From 5 a full double step would go below the first tab, so it stops at 0. On a mobile screen
  // the double step is only 2.
  PressTabBar("TabLeft");
  EXPECT_EQ(State().varI_TabIni, 0);
  State().varB_Mobile_Screen = true;
  PressTabBar("TabRight");
  EXPECT_EQ(State().varI_TabIni, 2);
}

TEST_F(Events, TheTabBarKeepsThePagesThatMustStay) {
  form.pages.Add<TUniTabSheet>({.name = "pinned", .hint = "[[closebtn:false]]"});
  form.pages.Add<TUniTabSheet>({.name = "tabDashBoard"});
  form.pages.Add<TUniTabSheet>({.name = "off", .enabled = false});
  PressTabBar("Tab3", "off");
  EXPECT_EQ(form.pages.active_page_index(), 0);
  // The home page, the pinned one and the disabled one refuse to close, and menu names no page, so
  // all four pages remain.
  for (const char* name : {"tabHome", "pinned", "off", "menu"}) PressTabBar("_closeTab", name);
  EXPECT_EQ(form.pages.PageCount(), 4);

  // Closing all is less strict: the pinned and the disabled page go, and only the home page and
  // the dashboard are kept.
  PressTabBar("_closeAllTabs");
  EXPECT_THAT(PageNames(), ElementsAre("tabHome", "tabDashBoard"));
}

TEST_F(Events, TheLabelOfAnEmptyEditReturnsOnBlur) {
  auto& edit = form.Add<TUniEdit>(
      {.name = "ed", .bounds = {0, 50, 90, 30}, .hint = "[[valid-required:|form-label:top]]"});
  // The helpers are found by a prefix and the name of the edit, here ed, so these names have to
  // match it.
  const auto& marker = form.Add<TUniLabel>({.name = "zk__Requireded"});
  form.Add<TUniLabel>({.name = "zk__FormLabeled", .bounds = {0, 555, 90, 20}});
  const TUniStrings names = {{"pform", "MainForm"}, {"pobj", "ed"}};

  // Focus moves the label up from 555 to 529 and hides the marker. Blur brings both back only if
  // the edit is empty; with text in it the label stays where it is.
  EXPECT_THAT(Raise("_onFocus", names), HasSubstr("529"));
  EXPECT_FALSE(marker.visible());
  edit.set_text("x");
  EXPECT_THAT(Raise("_onBlur", names), Not(HasSubstr("animate")));
  EXPECT_FALSE(marker.visible());
  edit.set_text("");
  EXPECT_THAT(Raise("_onBlur", names), HasSubstr("555"));
  EXPECT_TRUE(marker.visible());
}

TEST_F(Events, TheScrollBoxEndsAboveAnAndroidKeyboard) {
  form.sboxGridBlock.Add<TUniEdit>({.name = "ed"});
  const TUniStrings names = {{"pform", "MainForm"}, {"pobj", "ed"}};
  State().CONFIG_LAYOUT_KEYBOARD_SCROLL_ON_MOBILE = "ON";
  State().varB_Mobile_Screen = State().varB_Mobile_Screen_Portrait = State().varB_Android = true;
  Raise("_onFocus", names);
  // On an Android phone held upright 310 is left free for the keyboard.
  EXPECT_EQ(form.sboxGridBlock.height(), form.height() - 310);
  Raise("_onBlur", names);
  // The Android flag is still set, so this shows that iOS takes precedence and the box keeps its
  // full height.
  State().varB_iOS = true;
  Raise("_onFocus", names);
  EXPECT_EQ(form.sboxGridBlock.height(), form.height());
}

TEST_F(Events, AnyParametersAreHandledOrIgnored) {
  const char* const names[] = {"_actionCol", "_onFocus", "_onBlur", "_SetFormLeft",
                               "bstabs",     "bsswt",    "bsrgp"};
  const char* const values[] = {"",           "MainForm",  "dm_zk",    "pgGeneral",     "tabHome",
                                "htmlFrame",  "_closeTab", "TabRight", "_closeAllTabs", "-2147483648",
                                "2147483647", "ف"};
  for (int round = 0; round < 3000; ++round) {
    // Two rounds in three name the real form so that the events get past the form lookup. The
    // others go through the remaining values in turn.
    TUniStrings params = {{"form", round % 3 ? "MainForm" : values[round / 3 % std::size(values)]}};
    for (const char* key :
         {"btn", "x", "y", "pform", "pobj", "value", "tab", "pgcontrol", "bstabs", "swt", "bsrgp"}) {
      params.Add(key, values[RandomInt(0, std::size(values) - 1)]);
    }
    Raise(names[round % std::size(names)], params);
  }
  // No combination may show the user a message or close the home page, even though the values
  // include commands that close tabs and the limits of a 32-bit integer.
  EXPECT_THAT(session.Commands("message"), testing::IsEmpty());
  EXPECT_THAT(PageNames(), ElementsAre("tabHome"));
}

}  // namespace
}  // namespace korvel
