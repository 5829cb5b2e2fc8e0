#include "platform/ui/media.h"
#include "framework/text/string_helpers.h"
#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Media : public FormTest {
 protected:
  std::string HtmlFor(std::string_view hint) {
    frame.set_html("own");
    frame.set_hint(hint);
    Render();
    return frame.html();
  }

  TUniPanel& panel = Add<TUniPanel>({.bounds = {0, 0, 300, 200}, .caption = "Design"});
  TUniHTMLFrame& frame = Add<TUniHTMLFrame>({}, &panel);
};

TEST_F(Media, FramesShowWhatTheirFirstKeyAllows) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "own"},
      {"[[center:parent x|bsimg:a.png]]", "own"},
      {"[[bsimg:a.png?v=2]]", R"(class="img-responsive" src="a.png&amp;v=2")"},
      {"[[bsimg:a.png|img-cls:rounded]]", R"(class="rounded" src="a.png")"},
      {"[[bscarousel:a.jpg|transition-fade]]", R"(class="carousel carousel-fade")"},
      {"[[bsvideo:my-clip.mp4 muted controls]]",
       R"(<div class="video-file-responsive"><video width="100%" height="100%" controls muted>)"
       R"(     <source src="my-clip.mp4" type="video/mp4">    </video>  </div>)"},
      {"[[bsvideo:a.webm w:320 h:240 loop]]", R"(<div><video width="320" height="240" loop>)"},
  };
  for (const auto& [hint, html] : cases) EXPECT_THAT(HtmlFor(hint), HasSubstr(html));
  EXPECT_EQ(HtmlFor("[[bsqrcode:text]]"), "");
}

TEST_F(Media, ARepeatedPassLeavesACarouselRunning) {
  const std::string html = HtmlFor("[[bscarousel:a.jpg|\r\n bscarousel:a.jpg |bscarousel:b.jpg]]");
  EXPECT_EQ(CountOccurrences("data-bs-slide-to", html), 3);
  EXPECT_THAT(html,
              AllOf(HasSubstr(R"(src="a.jpg" alt="slide1")"), HasSubstr(R"(src="b.jpg" alt="slide2")")));
  Render();
  EXPECT_EQ(frame.html(), html);

  frame.set_hint("[[bscarousel:c.jpg]]");
  Render();
  EXPECT_THAT(frame.html(), HasSubstr("c.jpg"));
}

TEST_F(Media, AHostedPlayerIsSizedForTheDevice) {
  session.root.SetSetting("video_domain", "tube.example");
  constexpr std::string_view kHint = "[[bsvideo:https://tube.example/v width-640 mobile-h-400 height-360]]";
  EXPECT_THAT(HtmlFor(kHint), HasSubstr(R"(<iframe width="640" height="388" src="https://tube.example/v")"));
  EXPECT_EQ(frame.bounds().size(), (Size{640, 388}));
  EXPECT_EQ(panel.height(), 388);
  EXPECT_THAT(HtmlFor("[[bsvideo:https://tube.example/v width-640]]"), HasSubstr(R"(width="" height="339")"));

  HoldPhone(false);
  EXPECT_THAT(HtmlFor(kHint), HasSubstr(R"(width="400" height="242")"));
  HoldPhone(true);
  EXPECT_THAT(HtmlFor(kHint), HasSubstr(R"(width="" height="339")"));
}

TEST_F(Media, PanelsBecomeCards) {
  panel.set_hint("[[cols:6|bscard__]]");
  Render();
  EXPECT_EQ(panel.caption(), "Design");

  panel.set_hint("[[bscardheader_primary__Orders]]");
  auto& body = Add<TUniPanel>({.hint = "[[bscard__]]"});
  Render();
  EXPECT_THAT(panel.body_html(), AllOf(HasSubstr(R"("card card-primary")"), HasSubstr(">Orders</h3>")));
  EXPECT_FALSE(panel.border());
  EXPECT_EQ(panel.caption(), "");
  EXPECT_TRUE(body.HasCls("clsRoundPanelForm"));
}

}  // namespace
}  // namespace korvel
