#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/ui/edits.h"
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

TEST_F(Tour, PlacesTheArrowAndKeepsTheMessageOnTheScreen) {
  const struct {
    std::string side, offsets;
    int left, top, message_left, message_top;
  } cases[] = {
      {"up", "Offset_x=$A\nOffset_y=4", 110, 76, 110, 111},
      {"left", "Offset_x=10\nOffset_y=junk", 150, 50, 185, 50},
      {"right", "Offset_x=1200\nOffset_y=700", 1220, 750, 1070, 690},
      {"down", "Offset_y=-10", 100, 40, 100, 0},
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
  EXPECT_THAT(session.Commands("alert"), testing::ElementsAre(HasSubstr("objCurrent:<strong>gone")));

  dm_zk()->zk_NextTour(nullptr, form);
  EXPECT_FALSE(overlay.visible());
  EXPECT_EQ(memo.text(), "");
}

}  // namespace
}  // namespace korvel
