/*
 * Checks the HTML that a render pass makes of a control's caption and hint, and that more passes
 * do not change it. The pass replaces the caption with its own output, so the next one meets HTML
 * where the text was and must still arrive at the same result. The tables run through
 * ExpectStableCaptions(), which compares caption and hint after one pass and again after three.
 * Other tests change the phone, the direction or the enabled state between passes.
 */
#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::Not;

class Captions : public FormTest {
 protected:
  struct Case {
    std::string_view hint;
    std::string_view caption;
    // Owns its text, since many rows join it from pieces; the other two are views of literals.
    std::string expected;
  };

  // Controls of earlier rows stay on the form and are rendered again with each later row.
  template <typename T>
  void ExpectStableCaptions(std::initializer_list<Case> cases) {
    for (const auto& [hint, caption, expected] : cases) {
      auto& control = Add<T>({.hint = hint, .caption = caption});
      Render();
      EXPECT_EQ(control.caption(), expected) << hint;
      // The first pass may still rewrite the hint, so it is read here and not before.
      const std::string settled_hint = control.hint();
      // A pass that took its own output for the text would wrap it again, and the caption would
      // grow.
      Render(2);
      EXPECT_EQ(control.caption(), expected) << hint;
      EXPECT_EQ(control.hint(), settled_hint);
    }
  }

  const std::string badge = R"(<span class="align-label-left-center badge bg-danger">3</span>)";
};

TEST_F(Captions, LabelsSettleInOnePass) {
  // Colours are given by name and must reach the link as "#0000FF" and "#FF0000".
  State().CONFIG_LAYOUT_LINK_COLOR = "clBlue";
  State().CONFIG_LAYOUT_LINKHOVER_COLOR = "clRed";
  const std::string link =
      R"(<a href="/help" target="_blank" onmouseover="this.style.color='#FF0000';)"
      R"(this.style.textDecoration='none';" onmouseout="this.style.color='#0000FF';">Help</a>)";
  // An icon replaces the text unless "append" comes behind it: with "append" in front, the icon
  // stands alone. The class from cls-ico goes to the icon and to the text beside it, which
  // therefore carries "b c".
  ExpectStableCaptions<TUniLabel>({
      {"[[ico:fas-user 2x|append]]", "Name", R"(<i class=" fas fa-user  fa-2x"></i><span>Name</span>)"},
      {"[[ico:pi-home]]", "Name", R"(<i class=" pi picto-home fa-1x"></i>)"},
      {"[[append|ico:fas-user]]", "Name", R"(<i class=" fas fa-user fa-1x"></i>)"},
      {"[[ico:fas-user|cls:a|cls-ico:b|cls-caption:c|append|badge:3 color:danger]]", "Name",
       R"(<i class="b fas fa-user fa-1x"></i><span class="b c">Name)" + badge + "</span>"},
      {"[[field-ico:STATE value=1:far-bell ds:orders]]", "", R"(<i class=" far fa-bell fa-1x"></i>)"},
      {"[[badge:3 color:danger]]", "Mail", "<span>Mail" + badge + "</span>"},
      {"[[label-link:/help]]", "Help", link},
      {"[[link:/help|badge:3 color:danger]]", "Help", "<span>" + link + badge + "</span>"},
      {"[[bsh3:|badge:3 color:danger]]", "Mail", "<h3>Mail3</h3>"},
      {"[[ico-stack:fas-user]]", "",
       R"(<span class="fa-stack ">  <i class="fas fa-circle fa-stack-2x text-primary"></i>)"
       R"(  <i class="fas fa-user fa-stack-1x fa-inverse"></i></span>)"},
      {"[[ico-stack:far-bell type:square size:2x cls:text-danger]]", "",
       R"(<span class="fa-stack fa-2x">  <i class="fas fa-square fa-stack-2x text-danger"></i>)"
       R"(  <i class="far fa-bell fa-stack-1x fa-inverse"></i></span>)"},
  });
}

TEST_F(Captions, ButtonsSettleInOnePass) {
  const std::string icon = R"(<i class="fas fa-save fa-1x "></i>)";
  const std::string text = R"(<span class="align-btn-caption">Save</span>)";
  // What follows "__" in a caption is a class and goes from the text, so "Save__ButtonGreen" shows
  // "Save". The same signs inside a link are left alone. A text given by "zkbtn_" outranks the
  // caption, and an icon without "append" drops the text but keeps the badge.
  ExpectStableCaptions<TUniButton>({
      {"[[ico:fas-save|append]]", "Save", icon + text},
      {"[[ico:fas-save|append]]", "Save__ButtonGreen", icon + text},
      {"[[ico:fas-save|ico-pos:up|append]]", "Save", icon + "<br>" + text},
      {"[[ico:fas-save|ico-pos:down|append]]", "Save", text + "<br>" + icon},
      {"[[ico:fas-save|ico-pos:right|append]]", "Save", text + "  " + icon},
      {"[[ico:fas-save 3x|cls-ico:red]]", "Save", R"(<i class="fas fa-save fa-3x red"></i>)"},
      {"[[ico:fas-save|badge:3 color:danger]]", "Save", icon + badge},
      {"[[cls:ButtonRed|badge:3 color:danger]]", "Save", "<span>Save" + badge + "</span>"},
      {"[[cls:ButtonRed|link:example.org/a__b]]", "Save", "Save"},
      {"[[zkbtn_Go__ButtonBlue]]", "Save", "Go"},
      {"", "Save__ButtonGreen", "Save"},
  });
}

TEST_F(Captions, ButtonClassesFollowTheEnabledState) {
  // One button takes its class from the caption and the other from the hint, as both ways must add
  // "disabled".
  auto& named = Add<TUniBitBtn>({.caption = "Save__ButtonGreen", .enabled = false});
  auto& hinted = Add<TUniButton>({.hint = "[[cls:ButtonRed wide | center:parent x]]", .enabled = false});
  Render();
  EXPECT_TRUE(named.HasCls("ButtonGreen") && named.HasCls("disabled"));
  EXPECT_TRUE(hinted.HasCls("ButtonRed") && hinted.HasCls("wide") && hinted.HasCls("disabled"));

  // The class has to go again by itself, while the pass works on controls that it has already
  // rewritten.
  named.set_enabled(true);
  hinted.set_enabled(true);
  Render();
  EXPECT_FALSE(named.HasCls("disabled") || hinted.HasCls("disabled"));
}

// The first pass removes the name from the caption, so the second can only bring it back from
// where the pass has stored it.
TEST_F(Captions, HiddenTextComesBackWhenThePhoneTurns) {
  auto& label = Add<TUniLabel>({.hint = "[[ico:fas-user|append|caption-hide:mobile-v]]", .caption = "Name"});
  HoldPhone(true);
  Render();
  EXPECT_THAT(label.caption(), Not(HasSubstr("Name")));
  HoldPhone(false);
  Render();
  EXPECT_THAT(label.caption(), HasSubstr("Name"));
}

// Its words are no directives: not a size, not "append", not a key behind ";" or "[[", not a new item.
TEST_F(Captions, AStoredCaptionCannotChangeTheHint) {
  // The text is expected exactly as typed, line breaks and signs included, and the icon at its
  // plain size even if the text says "2x".
  const auto user = [](std::string_view text) {
    return R"(<i class=" fas fa-user fa-1x"></i><span>)" + std::string(text) + "</span>";
  };
  // The later passes matter most here, as they rebuild the caption from the stored text. A "|"
  // must not split the hint, and a typed "%7C", the escaped form of that sign, must not come back
  // as "|".
  ExpectStableCaptions<TUniLabel>({
      {"[[ico:fas-user|append]]", "Win 2x points", user("Win 2x points")},
      {"[[ico:fas-user|append]]", "a|link:evil cls:b", user("a|link:evil cls:b")},
      {"[[ico:fas-user|append]]", "x;cls:red [[badge:1 ]] 100% %7C_zkbtn_",
       user("x;cls:red [[badge:1 ]] 100% %7C_zkbtn_")},
      {"[[ico:fas-user|append]]", "two\r\nlines\t3x", user("two\r\nlines\t3x")},
  });
}

TEST_F(Captions, AnIconMirrorsOnlyRightToLeft) {
  auto& label = Add<TUniLabel>({.hint = "[[ico:fas-reply rtl:fa-flip-horizontal]]"});
  Render();
  EXPECT_FALSE(label.HasCls("fa-flip-horizontal"));
  // The direction is read in each pass, so changing it needs another Render() to take effect. The
  // class goes to the label and not into the icon's HTML.
  State().RTL = true;
  Render();
  EXPECT_TRUE(label.HasCls("fa-flip-horizontal"));
  EXPECT_EQ(label.caption(), R"(<i class=" fas fa-reply fa-1x"></i>)");
}

}  // namespace
}  // namespace korvel
