/*
 * Checks what a render pass adds around controls: tooltips, classes, side buttons, input icons,
 * media children and QR pictures. Tests put a hint on a control, call Render() and read the
 * control, the children it gained or the commands queued for the browser. Most of them render more
 * than once, since a pass runs over its own results and must neither create a child twice nor take
 * room twice. The tests of side buttons also press them and compare the script that comes out.
 */
#include <fmt/core.h>

#include "framework/layout/render/qr_picture.h"
#include "platform/base/digest.h"
#include "platform/ui/edits.h"
#include "platform/ui/media.h"
#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Extends the plain form fixture, so a test's own controls are the first on the form.
class RenderControls : public FormTest {
 protected:
  // What the side button that `hint` makes beside an edit does, once `typed` is in the edit.
  std::vector<std::string> PressSideButton(std::string_view hint, std::string_view prefix,
                                           std::string_view typed) {
    // Each call adds a new edit, and the button's name ends in the edit's name, so buttons of
    // earlier calls do not get in the way.
    auto& edit = Add<TUniEdit>({.hint = hint});
    edit.set_text(typed);
    Render();
    // Rendering may queue scripts too; after this the list holds what the click sends.
    session.ForgetReplies();
    // The prefix must fit the hint, because the result of the search is used without a check.
    session.Click(*form.FindComponent(std::string(prefix) + edit.name()));
    return session.Scripts();
  }
};

TEST_F(RenderControls, TooltipsCarryTheirSubKeys) {
  // Options such as t: and w: are cut out of the text and leave their blanks behind. A width that
  // is no number is dropped. Quotes are escaped for the script, but one already escaped is not
  // escaped twice, and a lone backslash at the end is doubled, as it would otherwise swallow the
  // closing quote.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[[hint:Format: dd/mm]]", R"(   html: " Format: dd/mm")"},
      {"[[hint:Format: dd/mm t:Dates w:200]]", R"( width: 200,  title: 'Dates',   html: " Format: dd/mm  ")"},
      {"[[hint:A d:900 c:info]]",
       R"( cls: 'zk-tip-info zk-tip-text-black', dismissDelay: 900,    html: " A  ")"},
      {"[[hint:A c:info-light]]",
       R"( cls: 'zk-tip-info-light zk-tip-title-info-light zk-tip-text-info-light',   html: " A ")"},
      {"[[hint:A c:gray]]", R"( cls: 'zk-tip-gray',   html: " A ")"},
      {"[[hint:A c:default w:x]]", R"( cls: 'default',   html: " A  ")"},
      {R"([[hint:Say "hi" t:It's]])", R"( title: 'It\'s',   html: " Say \"hi\" ")"},
      {R"([[hint:Say \"hi\\" t:It\'s\]])", R"( title: 'It\'s\\',   html: " Say \"hi\\\" ")"},
      // Behind a blank the Bootstrap pass has the last word.
      {"[[cls:a | hint:A t:B |x]]", R"(   html: "A t:B")"},
      {"[[cls:a | hint:A\nB]]", R"(   html: "A B")"},
  };
  for (const auto& [hint, options] : cases) {
    auto& edit = Add<TUniEdit>({.hint = hint});
    Render();
    // Doubled braces stand for single ones in the format string; the one real placeholder takes
    // the options.
    EXPECT_EQ(edit.client_events().Value("afterrender"),
              fmt::format("function afterrender(sender, eOpts){{Ext.create('Ext.tip.ToolTip',{{  target: "
                          "sender.getEl(),    trackMouse: true,{}}})}}",
                          options));
  }
  // On a label that becomes an input, texthint belongs to the input and must not be read as the
  // hint: key of a tooltip.
  auto& input = Add<TUniLabel>({.hint = "[[bsedit:|texthint:Name]]"});
  Render();
  EXPECT_TRUE(input.client_events().empty());
}

TEST_F(RenderControls, PanelsGetCornerAndBorderClasses) {
  // The word "no" adds nothing for round and border, so the class from cls stays alone. With the
  // animation on, a grid block gets two classes: fade:off takes away the fading one, animate:off
  // both.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[[round:t l]]", "clsRoundPaneltopleft"},
      {"[[round:all|cls:x]]", "clsRoundPanel x"},
      {"[[round:no|cls:x|border:no]]", "x"},
      {"[[border:b red border-round]]", "zk-border-bottom red clsRoundPanel"},
      {"[[border:all border-round]]", "zk-border- clsRoundPanel"},
      {"[[cols:xs-12]]", "zk-anim-block-resize zk-fade-in"},
      {"[[cols:xs-12|cls:x|fade:off]]", "x zk-anim-block-resize"},
      {"[[cols:xs-12|cls:x|animate:off]]", "x"},
  };
  // The two classes for animation depend on this setting, so it has to be on before the first row
  // is rendered.
  State().CONFIG_LAYOUT_GRIDBLOCK_ANIM = "ON";
  for (const auto& [hint, classes] : cases) {
    auto& panel = Add<TUniContainerPanel>({.hint = hint});
    Render();
    // Send() hands over the changes queued so far, so each row sees the classes of its own panel.
    EXPECT_THAT(session.Send(), HasSubstr(fmt::format(R"("classes":"{}")", classes)));
    // Later passes find the class already there and must not write it into the hint a second time.
    const std::string settled = panel.hint();
    Render();
    EXPECT_EQ(panel.hint(), settled);
  }

  // With the setting off, the same hint stays untouched.
  State().CONFIG_LAYOUT_GRIDBLOCK_ANIM = "OFF";
  auto& still = Add<TUniContainerPanel>({.hint = "[[cols:xs-12]]"});
  Render();
  EXPECT_EQ(still.hint(), "[[cols:xs-12]]");
}

// Each button takes 25 pixels and a gap of 2, so two take 54 and the edit shrinks from 200 to 146.
// It now ends at 156; the mail button starts at 158 and the link button at 185, ending at 210,
// where the edit used to end. Three passes must take this room once.
TEST_F(RenderControls, SideButtonsTakeTheirRoomOnceAndDoNotOverlap) {
  auto& block = Add<TUniContainerPanel>({.name = "zkBlock1", .bounds = {0, 0, 400, 100}});
  auto& edit = Add<TUniEdit>({.name = "ed", .bounds = {10, 20, 200, 30}, .hint = "[[link:|mail:]]"}, &block);
  auto& marker = Add<TUniLabel>({.name = "zk__Requireded", .bounds = {200, 20, 8, 8}}, &block);
  Render(3);

  EXPECT_EQ(edit.width(), 146);
  // The marker is tied to the edit by its name and moves along: 200 - 54 = 146.
  EXPECT_EQ(marker.left(), 146);
  auto& link = *form.Find<TUniSpeedButton>("zkBtnLink_ed");
  EXPECT_EQ(link.bounds(), (Rect{185, 20, 25, 30}));
  EXPECT_EQ(form.Find<TUniControl>("zkBtnEmail_ed")->bounds(), (Rect{158, 20, 25, 30}));
  // Held at the right, the button keeps its distance from that edge when the block gets wider.
  EXPECT_EQ(link.anchors(), akTop | akRight);
  EXPECT_THAT(link.caption(), HasSubstr("fas fa-link"));
  EXPECT_TRUE(link.HasCls("ButtonThemeCrud"));
}

TEST_F(RenderControls, SideButtonsOpenWhatWasTypedAndNothingElse) {
  const struct {
    std::string_view hint, typed, prefix, script;
  } cases[] = {
      {"[[link:]]", "example.org", "zkBtnLink_", "window.open('http://example.org', '_blank');"},
      {"[[link:]]", "HTTPS://a.b/'", "zkBtnLink_", R"(window.open('HTTPS://a.b/\'', '_blank');)"},
      {"[[link:]]", "javascript:x()//http", "zkBtnLink_",
       "window.open('http://javascript:x()//http', '_blank');"},
      {"[[link:]]", "", "zkBtnLink_", "window.open('', '_blank');"},
      {"[[link:a.b]]", "other", "zkBtnLink_", "window.open('http://a.b', '_blank');"},
      {"[[dial:]]", "12\";x()", "zkBtnPhone_", R"(window.location.href="tel:12%22%3Bx")"},
      {"[[dial:]]", "+98 21 1234 5678", "zkBtnPhone_", R"(window.location.href="tel:+98-21-1234-5678")"},
      {"[[dial:]]", " (021) 1234-5678. ", "zkBtnPhone_", R"(window.location.href="tel:021-1234-5678")"},
      {"[[dial:]]", "۰۲۱.۱۲۳۴ ٥٦", "zkBtnPhone_", R"(window.location.href="tel:021-1234-56")"},
      {"[[dial:]]", "021\u00A01234\u202F5678", "zkBtnPhone_", R"(window.location.href="tel:021-1234-5678")"},
      {"[[dial:]]", "\u200E021-1234-5678\u200E", "zkBtnPhone_",
       R"(window.location.href="tel:021-1234-5678")"},
      {"[[dial:]]", "\u202B۰۹۱۲\u200C۳۴۵\u2013۶۷۸۹\u202C", "zkBtnPhone_",
       R"(window.location.href="tel:0912-345-6789")"},
      {"[[dial:]]", "\u2067+98\u2009(21)\u2014\u20661234\u2069\u3000٥\u2069", "zkBtnPhone_",
       R"(window.location.href="tel:+98-21-1234-5")"},
      {"[[dial:]]", "*140#", "zkBtnPhone_", R"(window.location.href="tel:%2A140%23")"},
      {"[[dial:]]", "", "zkBtnPhone_", R"(window.location.href="tel:")"},
      {"[[mail:]]", "a@b.c", "zkBtnEmail_", R"(window.location.href="mailto:a@b.c")"},
      {"[[mail:]]", "\u200Fa@b.c\u200E", "zkBtnEmail_", R"(window.location.href="mailto:a@b.c")"},
      {"[[link:]]", "\u202Aexample.org\u202C", "zkBtnLink_", "window.open('http://example.org', '_blank');"},
  };
  for (const auto& [hint, typed, prefix, script] : cases) {
    // ElementsAre with one script also fails if the click sends a second one.
    EXPECT_THAT(PressSideButton(hint, prefix, typed), ElementsAre(script));
  }
}

// Whatever a number or an address copied from a page carries unseen goes: every format character wherever it
// stands, and any blank at either end.
TEST_F(RenderControls, SideButtonsDropWhatCannotBeSeen) {
  // The zero-width non-joiner U+200C is not in this list: between the digits of a phone number it
  // counts as a separator and becomes a dash, as a row of the test above shows.
  const std::string_view marks[] = {"\u200E", "\u200F", "\u061C", "\u00AD", "\u2061", "\u2062", "\u2063",
                                    "\u2064", "\u180E", "\u200B", "\u2060", "\uFEFF", "\u2067", "\u202E"};
  // These are tried at the ends only, because a blank between digits has a meaning and turns into
  // a dash.
  const std::string_view blanks[] = {"\u00A0", "\u3000", "\u2002", "\u205F", "\u1680", "\u2028"};
  const struct {
    // Each {0} is a place for the mark. The one between 12 and 34 shows that it goes without
    // leaving a dash: the number ends in 1234.
    std::string_view hint, prefix, typed, script;
  } buttons[] = {
      {"[[dial:]]", "zkBtnPhone_", "{0}021{0}-12{0}34{0}", R"(window.location.href="tel:021-1234")"},
      {"[[link:]]", "zkBtnLink_", "{0}exa{0}mple.org/{0}", "window.open('http://example.org/', '_blank');"},
      {"[[mail:]]", "zkBtnEmail_", "{0}info@exa{0}mple.org{0}",
       R"(window.location.href="mailto:info@example.org")"},
  };
  for (const auto& button : buttons) {
    for (const std::string_view mark : marks) {
      // The pattern comes from the table, so fmt cannot check it at compile time and needs
      // runtime().
      const std::string typed = fmt::format(fmt::runtime(button.typed), mark);
      EXPECT_THAT(PressSideButton(button.hint, button.prefix, typed), ElementsAre(button.script)) << typed;
    }
    for (const std::string_view blank : blanks) {
      // Takes the places out of the pattern and puts the blank at both ends instead.
      const std::string typed = fmt::format("{0}{1}{0}", blank, RemoveAll(button.typed, "{0}"));
      EXPECT_THAT(PressSideButton(button.hint, button.prefix, typed), ElementsAre(button.script)) << typed;
    }
  }
}

TEST_F(RenderControls, AnInputIconStandsBeforeALeftToRightEdit) {
  auto& edit = Add<TUniEdit>({.hint = "[[inputico:fas-user|cls:wide]]"});
  Render();
  EXPECT_TRUE(edit.HasCls("inputWithIcon") && edit.HasCls("inputIconBg") && edit.HasCls("wide"));
  EXPECT_EQ(edit.field_label().html, R"(<i class="fas fa-user fa-lg fa-fw" aria-hidden="true"></i>)");
  // Direction is looked up again in each pass, and the icon made by the pass before has to be
  // removed.
  State().RTL = true;
  Render();
  EXPECT_THAT(edit.field_label().html, IsEmpty());
}

TEST_F(RenderControls, MediaChildrenAreCreatedOnce) {
  // A name with signs that mean something in a hint: "|" would start a new item, so the child's
  // hint must carry it as %7C. This file is written before a.jpg, yet the slides come out in order
  // of name.
  session.root.Write("slides/b\"|?.png", "");
  session.root.Write("slides/a.jpg", "");
  // A file in the folder that is no picture must not become a slide.
  session.root.Write("slides/b.txt", "");
  const struct {
    std::string_view hint, prefix, child_hint;
  } cases[] = {
      {"[[pdf:a.pdf]]", "zkPdfViewer_", ""},
      {"[[qrcode:Hello]]", "zkQrCode_", "[[center:parent xy]]"},
      {"[[video:a.mp4 loop]]", "zkVideoViewer_", "[[bsvideo:a.mp4 loop|center:parent x]]"},
      {"[[img:a.png|img-cls:round]]", "zkImgViewer_", "[[bsimg:a.png|center:parent xy|img-cls:round]]"},
      {"[[carousel:a.png transition-fade|carousel:b.png]]", "zkCarouselViewer_",
       "[[bscarousel:a.png|bscarousel:b.png|center:parent xy|transition-fade]]"},
      {"[[carousel:slides interval:3000]]", "zkCarouselViewer_",
       "[[bscarousel:slides/a.jpg|bscarousel:slides/b%22%7C%3F.png|center:parent xy|interval:3000]]"},
      {"[[carousel:missing]]", "zkCarouselViewer_", "[[center:parent xy|]]"},
  };
  for (const auto& [hint, prefix, child_hint] : cases) {
    auto& panel = Add<TUniPanel>({.bounds = {5, 5, 300, 200}, .hint = hint});
    // The second pass meets the child from the first and must find it by name instead of adding
    // another.
    Render(2);
    ASSERT_EQ(panel.children().size(), 1) << hint;
    const TUniControl& child = *panel.children().front();
    EXPECT_EQ(child.name(), std::string(prefix) + panel.name());
    EXPECT_EQ(child.hint(), child_hint);
    // The child fills its panel, with a position counted from the panel's own corner, not the 5,5
    // of the panel.
    EXPECT_EQ(child.bounds(), (Rect{0, 0, 300, 200})) << hint;
  }
  // A missing folder ends in a child without slides, not in an error message.
  EXPECT_THAT(session.Commands("message"), IsEmpty());
}

TEST_F(RenderControls, AQrPictureFollowsItsText) {
  auto& panel = Add<TUniPanel>({.name = "pa", .hint = "[[qrcode:HELLO]]"});
  Render();
  auto& image = *form.Find<TUniImage>("zkQrCode_pa");
  const std::string first = image.url();
  // The signature and the header of a picture of 145 by 145 pixels.
  constexpr char kHeader[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x91\0\0\0\x91";
  // The header contains zero bytes, so its length is passed, less the terminator. Its 24 bytes
  // divide by 3, so their Base64 has no padding and is a true prefix of the whole picture's.
  EXPECT_THAT(first, StartsWith("data:image/png;base64," + Base64({kHeader, sizeof kHeader - 1})));

  // Given the panel, the function draws into the image already inside it, which is why the same
  // reference shows the change.
  zk_RenderQrCode(panel, "OTHER", &form);
  EXPECT_NE(image.url(), first);
  // After clearing, the pass draws the text of the hint again, and the same text gives the same
  // picture.
  dm_zk()->zk_BitmapClear(image);
  Render();
  EXPECT_EQ(image.url(), first);

  // A QR code holds at most 2953 bytes, so this text cannot be drawn. The old picture must be gone
  // afterwards, as it would stand for another text.
  EXPECT_THROW(zk_RenderQrCode(image, std::string(4000, 'x'), nullptr), std::exception);
  EXPECT_THAT(image.url(), IsEmpty());
  EXPECT_NO_THROW(zk_RenderQrCode(form, "no image", &form));
}

TEST_F(RenderControls, TheFirstFailureEndsThePassAndNamesItsControl) {
  Add<TUniLabel>({});
  Add<TUniPanel>({.name = "paLayoutTop"});
  auto& later = Add<TUniPanel>({.hint = "[[round:all]]"});
  // No colour has this name, so the pass fails at the panel that uses the setting.
  State().CONFIG_LAYOUT_MENU_COLOR = "no colour";
  dm_zk()->zk_RenderControls(form, nullptr);
  // The index counts from 0: the label is 0 and the failing panel 1.
  EXPECT_THAT(session.Commands("message"),
              ElementsAre(StartsWith("zk_RenderControlsExecute\r\n\r\nI=1\r\n\r\nObj:paLayoutTop\r\n\r\n")));
  EXPECT_FALSE(later.HasCls("clsRoundPanel"));

  // The bad colour is still set; a pass for this one control does not touch the failing panel and
  // so gets through.
  dm_zk()->zk_RenderControls(form, &later);
  EXPECT_TRUE(later.HasCls("clsRoundPanel"));
}

}  // namespace
}  // namespace korvel
