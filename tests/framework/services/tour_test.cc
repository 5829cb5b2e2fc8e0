#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/ui/edits.h"
#include "platform/ui/page_control.h"
#include "tests/support/framework_session.h"

namespace korvel {
namespace {

using testing::HasSubstr;

class Tour : public testing::Test {
 protected:
  Tour() {
    form.Add<TUniPanel>({.bounds = {60, 30, 900, 300}})
        .Add<TUniButton>({.name = "target", .bounds = {40, 20, 80, 30}});
    overlay.Add<TUniPanel>({.name = "paMessage", .bounds = {0, 0, 200, 100}});
  }

  void WriteTour(std::string_view steps) { session.root.Write("files/guide-tour/mainform.ini", steps); }

  FrameworkSession session;
  TUniForm& form = session.Open(1280, 800);
  TUniPanel& overlay = form.Add<TUniPanel>({.name = "paTourTransp", .visible = false});
};

// The message goes by the arrow even off the screen: the browser, which knows the scroll, holds it in view.
TEST_F(Tour, PlacesTheArrowAndTheMessageBesideIt) {
  const struct {
    std::string side, offsets;
    int left, top, message_left, message_top;
  } cases[] = {
      {"up", "Offset_x=$A\nOffset_y=4", 110, 76, 110, 111},
      {"left", "Offset_x=10\nOffset_y=junk", 150, 50, 185, 50},
      {"right", "Offset_x=1200\nOffset_y=700", 1220, 750, 1180, 750},
      {"down", "Offset_y=-10", 100, 40, 100, -60},
  };
  for (const auto& step : cases) {
    auto& arrow =
        overlay.Add<TUniLabel>({.name = "labImg" + step.side, .bounds = {0, 0, 40, 40}, .visible = false});
    WriteTour(fmt::format("[object0]\nname=target\narrow={}\n{}", step.side, step.offsets));
    dm_zk()->zk_ShowTour(form);
    EXPECT_TRUE(arrow.visible());
    EXPECT_EQ(arrow.bounds(), (Rect{step.left, step.top, 40, 40})) << step.side;
    EXPECT_THAT(RemoveAll(session.Scripts().back(), " "),
                HasSubstr(fmt::format("x:{},y:{},", step.message_left, step.message_top)));
  }
}

TEST_F(Tour, ReportsAMissingControlAndEndsAtTheFirstStepWithoutAName) {
  auto& memo = overlay.Add<TUniMemo>({.name = "memoTour"});
  WriteTour("[object0]\nname=target\ntext=سلام\n[object1]\nname=gone\n");
  dm_zk()->zk_ShowTour(form);
  EXPECT_TRUE(overlay.visible());
  EXPECT_EQ(memo.text(), "سلام");

  dm_zk()->zk_NextTour(nullptr, form);
  dm_zk()->zk_ShowTourAgain();
  EXPECT_THAT(session.Commands("alert"), testing::ElementsAre(HasSubstr("objCurrent:<strong>gone")));

  dm_zk()->zk_NextTour(nullptr, form);
  EXPECT_FALSE(overlay.visible());
  EXPECT_EQ(memo.text(), "");
}

// The browser brings the subject into view first, and the arrow and the message with it.
TEST_F(Tour, PlacesTheStepAgainOnceTheFormsHaveFollowedANewScreenSize) {
  auto& target = *form.Find<TUniControl>("target");
  auto& highlight = overlay.Add<TUniPanel>({.name = "paObjFeatured"});
  auto& arrow = overlay.Add<TUniLabel>({.name = "labImgup", .bounds = {0, 0, 40, 40}});
  WriteTour("[object0]\nname=target\narrow=up\n");
  dm_zk()->zk_ShowTour(form);
  EXPECT_THAT(session.Send(), HasSubstr(fmt::format(R"("shownBeside":[{},{}])", target.id(), arrow.id())));

  dm_zk()->zk_ShowTourAgain();
  target.set_left(300);
  session.Send();
  EXPECT_EQ(highlight.left(), 360);
  EXPECT_EQ(arrow.left(), 360);
  EXPECT_THAT(RemoveAll(session.Scripts().back(), " "), HasSubstr("x:360,y:115,"));

  dm_zk()->zk_NextTour(nullptr, form);
  const size_t scripts = session.Scripts().size();
  dm_zk()->zk_ShowTourAgain();
  EXPECT_EQ(session.Scripts().size(), scripts);
  EXPECT_FALSE(overlay.visible());
}

// The pieces of a step lie on the frame's own overlay, and the message glides to a point of the window.
TEST_F(Tour, PlacesItsPiecesInTheOverlayOfAFrameThatStandsAside) {
  auto& tabs = form.Add<TUniPageControl>({.bounds = {0, 0, 1280, 800}});
  const struct {
    std::string_view holder;
    TUniControl& parent;
    Rect frame;
    int window_left, window_top;
  } cases[] = {
      {"a frame at 300,100", form, {300, 100, 600, 400}, 300, 100},
      {"a frame in a tab", tabs.Add<TUniTabSheet>({}), {0, 0, 600, 400}, 0, TUniPageControl::kTabBarHeight},
  };
  for (const auto& [holder, parent, bounds, window_left, window_top] : cases) {
    auto& frame = parent.Add<TUniFrame>({.name = "frame", .bounds = bounds});
    frame.Add<TUniPanel>({.bounds = {20, 40, 300, 200}})
        .Add<TUniButton>({.name = "target", .bounds = {10, 10, 80, 30}});
    auto& own_overlay = frame.Add<TUniPanel>({.name = "paTourTransp", .visible = false});
    auto& highlight = own_overlay.Add<TUniPanel>({.name = "paObjFeatured"});
    auto& arrow = own_overlay.Add<TUniLabel>({.name = "labImgleft", .bounds = {0, 0, 40, 40}});
    own_overlay.Add<TUniPanel>({.name = "paMessage", .bounds = {0, 0, 200, 100}});
    session.root.Write("files/guide-tour/frame.ini", "[object0]\nname=target\narrow=left\nOffset_x=10\n");

    dm_zk()->zk_ShowTour(frame);
    EXPECT_EQ(highlight.bounds(), (Rect{30, 50, 80, 30})) << holder;
    EXPECT_EQ(arrow.bounds(), (Rect{80, 50, 40, 40})) << holder;
    EXPECT_THAT(RemoveAll(session.Scripts().back(), " "),
                HasSubstr(fmt::format("x:{},y:{},", window_left + 115, window_top + 50)))
        << holder;
    frame.Free();
  }
}

}  // namespace
}  // namespace korvel
