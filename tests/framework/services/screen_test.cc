/*
 * Checks how the screen size and platform steer the layout, and which scripts and control
 * properties the animation, focus and mask services produce. The device flags follow from the size
 * and platform a session is opened with, so that test opens a new session for each row. The other
 * tests share the form fixture and read scripts in the order they were sent.
 */
#include <fmt/core.h>

#include "framework/layout/animation.h"
#include "platform/ui/edits.h"
#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DeviceType, FollowsPlatformAndScreen) {
  // A desktop up to 740 pixels wide counts as a portrait phone, and at 741 it is a desktop again.
  // A size of 0 by 0 is treated as a desktop as well, and so is an iPad of 700 by 900.
  const struct {
    TUniPlatforms platforms;
    Size screen;
    bool portrait, landscape;
  } cases[] = {
      {upDesktop, {740, 740}, true, false},       {upDesktop, {741, 800}, false, false},
      {upDesktop, {0, 0}, false, false},          {upTablet, {1280, 800}, false, true},
      {upiPad | upiOS, {700, 900}, false, false},
  };
  for (const auto& [platforms, screen, portrait, landscape] : cases) {
    FrameworkSession session;
    session.Open(screen.width, screen.height, platforms);
    const DeviceState& state = State();
    EXPECT_EQ(
        std::tuple(state.varB_Mobile_Screen_Portrait, state.varB_Mobile_Screen_Landscape, state.varB_Desktop),
        std::tuple(portrait, landscape, !portrait && !landscape))
        << screen.width;
  }
}

using Screen = FormTest;

TEST_F(Screen, TheSideMenuNeedsMoreThan1024Pixels) {
  auto& menu = Add<TUniPanel>({.name = "paLayoutMainMenu"});
  const auto width_on = [&](int screen, const char* kind) {
    State().varI_ScreenWidth = screen;
    State().CONFIG_LAYOUT_MENU_TYPE = kind;
    // -1 means that the update reported false, which keeps it apart from a menu set to width 0.
    return dm_zk()->zk_ScreenUpdate(true) ? menu.width() : -1;
  };
  EXPECT_EQ(width_on(1025, "3"), 260);
  EXPECT_EQ(width_on(1024, "3"), 0);
  EXPECT_EQ(width_on(1025, "1"), -1);
}

TEST_F(Screen, SlidesStartAndEndByTheirFlags) {
  auto& sender = Add<TUniButton>({.bounds = {0, 50, 80, 30}});
  // The centred rows fit a screen of 1280 by 800: left is (1280 - 200) / 2 = 540 and the shown top
  // (800 - 200) / 2 = 300. A panel 900 high is taller than that, so its shown top is -50, and its
  // hidden top, the negated value, is 50.
  const struct {
    bool centre, top_down;
    int height, left, start, shown, hidden;
  } cases[] = {
      {false, true, 200, 12, -100, 30, -200},  {false, false, 200, 12, 800, 800, 800},
      {true, true, 200, 540, -270, 300, -300}, {true, false, 200, 540, 500, 300, 800},
      {true, true, 900, 540, -970, -50, 50},
  };
  for (const auto& [centre, top_down, height, left, start, shown, hidden] : cases) {
    auto& panel = Add<TUniPanel>({.bounds = {0, 0, 200, height}, .visible = false});
    // Leaves only this panel's two tweens to compare, one for showing and one for hiding.
    session.ForgetReplies();
    for (const bool show : {true, false}) {
      dm_zk()->zk_ShowHideObject(sender, panel, 12, 9999, 0, false, show, centre, top_down);
      EXPECT_EQ(panel.tag(), show);
    }
    const auto tween = [&panel](int top) {
      return fmt::format(R"js(gsap.to({}, {{  duration: 0.4, ease: "power1.out(0.4)",   top:{}}});)js",
                         panel.JSId(), top);
    };
    // The panel keeps its start position on the server even after both calls, because the movement
    // happens only in the browser's script.
    EXPECT_EQ(std::pair(panel.left(), panel.top()), std::pair(left, start));
    EXPECT_THAT(session.Scripts(), ElementsAre(tween(shown), tween(hidden)));
  }
}

TEST_F(Screen, ATweenWritesOnlyWholePositiveTurnsAndScales) {
  // A negative turn and a fractional scale are left out of the script, while the whole scale of 2
  // is written. Ease 14 and direction 3 have no names, which leaves the bare ".()".
  zk_GsapTween(form, {.Prop = "x", .Value = "5", .Duration = "1", .Rotate = "-90", .Scale = "2"});
  zk_GsapTween(form, {.Prop = "x", .Value = "5", .Duration = "1", .Ease = 14, .EaseDir = 3, .Scale = "0.5"});
  EXPECT_THAT(session.Scripts(), ElementsAre(HasSubstr("{  duration: 1,   x:5, scale: 2});"),
                                             HasSubstr(R"js(ease: ".()",   x:5});)js")));
}

TEST_F(Screen, FocusOnNothingIsReported) {
  dm_zk()->zk_SetFocus(nullptr);
  EXPECT_THAT(session.Commands("alert"), ElementsAre(HasSubstr("zk_SetFocus failed.")));
}

using Masks = FormTest;

TEST_F(Masks, GoToThePlugInOrToTheControl) {
  // Set before the masks are applied, because the date picker takes its display format from here.
  UniSession().FormatSettings.ShortDateFormat = "yyyy/MM/dd";
  auto& named = Add<TUniEdit>({.hint = "[[mask:cpf]]"});
  named.set_input_mask("999");
  auto& custom = Add<TUniEdit>({.hint = "[[mask:Date]]"});
  auto& date = Add<TUniEdit>({.hint = "[[mask:date]]"});
  auto& picker = Add<TUniDateTimePicker>({.hint = "[[mask:date]]"});
  auto& moment = Add<TUniDateTimePicker>({.hint = "[[mask:cpf]]"});
  picker.set_kind(tUniDateTime);
  moment.set_kind(tUniDateTime);
  Add<TUniMemo>({.hint = "[[mask:cpf]]"});
  dm_zk()->zk_ApplyEditMasks(form);

  const auto call = [](const TComponent& edit, std::string_view pattern) {
    return fmt::format(R"js($("#{}_id-inputEl").inputmask("{}");)js", edit.JSName(), pattern);
  };
  // A known name such as "cpf" is replaced by its pattern, while "Date" with a capital is passed
  // on as a pattern itself. The plain edit with "date" sends no script, as its mask goes to the
  // control. The picker with "cpf" and the memo send none either.
  EXPECT_THAT(session.Scripts(),
              ElementsAre(call(named, "999.999.999-99"), call(custom, "Date"), call(picker, "99/99/9999")));
  // The mask "999" is cleared once the plug-in takes over, so that two masks don't work on one
  // edit.
  EXPECT_EQ(std::pair(named.input_mask(), date.input_mask()),
            std::pair(std::string(), std::string("99/99/9999")));
  EXPECT_EQ(std::tuple(picker.kind(), picker.date_format()), std::tuple(tUniDate, "yyyy/MM/dd"));
  EXPECT_EQ(moment.kind(), tUniDateTime);
}

}  // namespace
}  // namespace korvel
