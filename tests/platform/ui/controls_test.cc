/*
 * Plays browser events against controls on a main form and checks their bounds, the JSON replies
 * and what the handlers did. The fixture gives each test its own session, booted with a screen of
 * 800 by 600. Tests whose handler waits in a dialog queue the user's next actions with
 * WillAnswer() before the click that opens it, because that click does not return until the wait
 * is over or unwound.
 */
#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/ui/edits.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"
#include "platform/ui/timer.h"
#include "tests/support/test_session.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Controls : public testing::Test {
 protected:
  Controls() {
    // Boot() sends its event to the session that Start() makes, so the order matters.
    session.Start();
    session.Boot(800, 600);
  }
  TUniForm& form() { return *UniSession().main_form(); }

  TestSession session;
};

TEST_F(Controls, DockInTheirParentAndFollowTheScreen) {
  auto& body = form().Add<TUniPanel>({.align = alClient});
  auto& head = form().Add<TUniPanel>({.bounds = {0, 0, 0, 50}, .align = alTop});
  auto& side = form().Add<TUniPanel>({.bounds = {0, 0, 100, 0}, .align = alRight});
  // The alignment overrules the width of 7: 800 less 100 at the right is 700, and 600 less 50 at
  // the top is 550.
  body.set_width(7);
  EXPECT_EQ(body.bounds(), (Rect{0, 50, 700, 550}));

  // A hidden control gives up its docked space, so both others now start at y = 0, and the body is
  // 400 - 100 = 300 wide.
  head.set_visible(false);
  session.Send({.name = "resize", .params = {{"width", "400"}, {"height", "300"}}});
  EXPECT_EQ(side.bounds(), (Rect{300, 0, 100, 300}));
  EXPECT_EQ(body.bounds(), (Rect{0, 0, 300, 300}));
}

TEST_F(Controls, AnchorsSurviveAParentThatCollapses) {
  auto& panel = form().Add<TUniPanel>({.bounds = {0, 0, 200, 100}});
  auto& wide = panel.Add<TUniEdit>({.bounds = {10, 10, 180, 20}, .anchors = akLeft | akTop | akRight});
  auto& corner = panel.Add<TUniButton>({.bounds = {150, 70, 40, 20}, .anchors = akRight | akBottom});
  // The distances to the anchored edges must outlive a size of zero. Both controls ended 10 short
  // of the right edge, so in the new width of 300 the edit becomes 300 - 10 - 10 = 280 wide, and
  // the button moves to x = 300 - 10 - 40 = 250 and y = 200 - 10 - 20 = 170.
  panel.set_bounds({});
  panel.set_bounds({0, 0, 300, 200});
  EXPECT_EQ(wide.bounds(), (Rect{10, 10, 280, 20}));
  EXPECT_EQ(corner.bounds(), (Rect{250, 170, 40, 20}));
}

TEST_F(Controls, AReplyCarriesOnlyWhatDiffers) {
  auto& label = form().Add<TUniLabel>({.name = "lab", .bounds = {1, 2, 3, 4}, .caption = "a"});
  EXPECT_THAT(session.Send(), AllOf(HasSubstr(R"("box":[1,2,3,4])"), Not(HasSubstr("hidden"))));
  // The width is back at 3 before the next reply, so only the caption differs from what the
  // browser has.
  label.set_width(99);
  label.set_width(3);
  label.set_caption("\"b\"");
  EXPECT_EQ(session.Send(), R"({"changes":[{"caption":"\"b\"","id":)" + std::to_string(label.id()) + "}]}");
  EXPECT_EQ(session.Send(), "{}");
}

TEST_F(Controls, SendAColourAsTheBrowserLastSawIt) {
  auto& label = form().Add<TUniLabel>({.name = "lab"});
  // Collects the new label first, so that later replies show only the change of colour.
  session.Send();
  const auto colour_sent = [&](TColor color) {
    label.set_color(color);
    const std::string reply = session.Send();
    const size_t at = reply.find(R"("color":)");
    // The key with its quotes and colon is 8 characters long; the value runs from there to the
    // next comma or brace.
    return at == reply.npos ? std::string("none")
                            : reply.substr(at + 8, reply.find_first_of(",}", at) - at - 8);
  };
  // Black is a colour like any other, and only no colour at all stands for the empty text.
  EXPECT_EQ(colour_sent(clBlack), R"("#000000")");
  EXPECT_EQ(colour_sent(clBlack), "none");
  EXPECT_EQ(colour_sent(clNone), R"("")");
  EXPECT_EQ(colour_sent(Rgb(0x0143A1)), R"("#0143A1")");
  // A different TColor that gives the same empty text. Setting clNone after it sends nothing,
  // since the browser already has that text.
  EXPECT_EQ(colour_sent(clNone + 1), R"("")");
  EXPECT_EQ(colour_sent(clNone), "none");
}

TEST_F(Controls, IgnoreInputThatTheUserCouldNotHaveGiven) {
  auto& panel = form().Add<TUniPanel>({});
  auto& edit = panel.Add<TUniEdit>({.name = "ed"});
  auto& button = panel.Add<TUniButton>({.name = "btn"});
  std::vector<std::string> seen;
  button.set_on_click([&](TComponent&) { seen.push_back(edit.text()); });
  auto& timer = form().Own<TUniTimer>("timer");
  timer.OnTimer = [&](TComponent&) { seen.push_back("tick"); };
  // The typed text travels with the click and must be applied before the handler reads it.
  const auto type_and_click = [&](std::string text) {
    return session.Send({.target = "MainForm.btn", .name = "click", .values = {{"MainForm.ed", text}}});
  };

  EXPECT_THAT(type_and_click("one"), Not(HasSubstr("one")));
  // A read-only edit refuses "two" but the button still works, so the handler sees "one" a second
  // time. Under a disabled or hidden panel the click itself is dropped.
  edit.set_read_only(true);
  type_and_click("two");
  panel.set_enabled(false);
  type_and_click("three");
  panel.set_enabled(true);
  panel.set_visible(false);
  type_and_click("four");
  session.Send({"MainForm.timer", "timer"});
  EXPECT_THAT(seen, ElementsAre("one", "one"));

  // The browser shows the text that the user typed, so emptying it on the server is a change that
  // must be sent.
  edit.set_text("");
  EXPECT_THAT(session.Send(), HasSubstr(R"("text":"")"));
}

TEST_F(Controls, AClosedTabTakesItsFrameAlongAndANeighbourTakesOver) {
  auto& pages = form().Add<TUniPageControl>({.align = alClient});
  pages.Add<TUniTabSheet>({.name = "first"});
  auto& second = pages.Add<TUniTabSheet>({.name = "second"});
  auto& third = pages.Add<TUniTabSheet>({.name = "third"});
  // The form owns the frame while the tab is its parent. Closing the tab must free it all the
  // same, and the handle then tests false instead of dangling.
  const Handle<TUniFrame> frame = &form().Own<TUniFrame>("frame");
  frame->set_parent(&third);
  third.set_closable(true);
  session.Send({"MainForm.third", "activate"});
  EXPECT_EQ(pages.active_page_index(), 2);
  // Names clash regardless of case.
  EXPECT_THROW(second.set_name("THIRD"), EComponentError);

  EXPECT_THAT(session.Send({"MainForm.third", "close"}), HasSubstr("removed"));
  EXPECT_FALSE(frame);
  EXPECT_EQ(form().FindComponent("frame"), nullptr);
  EXPECT_EQ(pages.active_page(), &second);
}

TEST_F(Controls, TreeNodesStandInDisplayOrderAndOldIdsSelectNothing) {
  auto& menu = form().Add<TUniTreeMenu>({.name = "menu"});
  TUniTreeNode& group = menu.AddChild(nullptr, "group");
  menu.AddChild(nullptr, "last");
  const std::string item = std::to_string(menu.AddChild(&group, "item").id());
  // "item" was added after "last" but stands at index 1, right behind its parent.
  EXPECT_EQ(menu.items()[1]->text(), "item");

  session.Send({"MainForm.menu", "click", {{"node", item}}});
  EXPECT_EQ(menu.selected(), menu.items()[1].get());
  // The new node must not take over the id of a cleared one, or a late click from the browser
  // would select it.
  menu.Clear();
  menu.AddChild(nullptr, "new");
  session.Send({"MainForm.menu", "click", {{"node", item}}});
  EXPECT_EQ(menu.selected(), nullptr);
}

TEST_F(Controls, AWaitingHandlerGoesOnWhenItsDialogCloses) {
  TModalResult result = mrNone;
  auto& open = form().Add<TUniButton>({.name = "open"});
  open.set_on_click([&](TComponent&) {
    auto& dialog = UniApplication().Own<TUniForm>("dialog");
    dialog.Add<TUniButton>({.name = "ok"}).set_on_click([&](TComponent&) { dialog.Close(mrOk); });
    result = dialog.ShowModal();
  });
  // The waiting ShowModal() takes these in order: the ping leaves the dialog open, and the click
  // on "ok" closes it and lets the handler go on.
  session.WillAnswer({.name = "ping"});
  session.WillAnswer({"dialog.ok", "click"});
  session.Click(open);
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(UniApplication().FindComponent("dialog"), nullptr);

  // No answer is left this time, so the wait ends by unwinding the handler.
  EXPECT_THROW(session.Click(open), SessionUnwind);
}

TEST_F(Controls, WhatComesAndGoesWhileAHandlerWaitsDoesNotPileUp) {
  const auto token = std::make_shared<int>();
  long most_holders = 0;
  auto& churn = form().Add<TUniButton>({.name = "churn"});
  churn.set_on_click([&](TComponent&) {
    // Counted before this click adds its own button, so it shows what earlier clicks left behind.
    // The test holds one reference; if freed buttons lingered until the outer handler returned,
    // the third click would count 3.
    most_holders = std::max(most_holders, token.use_count());
    auto& passing = form().Add<TUniButton>({});
    passing.set_on_click([token](TComponent&) {});
    passing.Free();
  });
  auto& open = form().Add<TUniButton>({.name = "open"});
  open.set_on_click([](TComponent&) { UniApplication().Own<TUniForm>().ShowModal(); });

  for (int i = 0; i < 3; ++i) session.WillAnswer({churn.Path(), "click"});
  EXPECT_THROW(session.Click(open), SessionUnwind);
  EXPECT_EQ(most_holders, 1);
}

TEST_F(Controls, AnExceptionIsShownAndTheSessionGoesOn) {
  auto& button = form().Add<TUniButton>({});
  button.set_on_click([](TComponent&) { throw EAbort(); });
  session.Click(button);
  button.set_on_click([](TComponent&) { throw Exception("broken"); });
  session.Click(button);
  // EAbort ends its handler without a message, so "broken" stands alone.
  EXPECT_THAT(session.Commands("message"), ElementsAre("broken"));
  EXPECT_FALSE(UniSession().terminated());

  // This type ends the session instead of showing a message, and its text arrives escaped for
  // HTML.
  button.set_on_click([](TComponent&) { throw EUniSessionException("<fatal>"); });
  session.Click(button);
  EXPECT_THAT(session.Commands("end"), ElementsAre("&lt;fatal&gt;"));
}

}  // namespace
}  // namespace korvel
