#include "framework/services/translation.h"

#include <gmock/gmock.h>

#include "platform/base/file.h"
#include "platform/ui/edits.h"
#include "platform/ui/menus.h"
#include "tests/support/framework_session.h"

namespace korvel {
namespace {

class Translation : public testing::Test, public FrameworkSession {
 protected:
  template <typename T>
  T& Add(std::string_view name, std::string_view hint) {
    return form.Add<T>({.name = name, .hint = hint, .caption = "designed"});
  }

  void Translate(std::string_view entries) {
    root.Write("files/translate/fa/mainform.ini", entries);
    zk_Translate(form, "fa");
  }

  TUniForm& form = Open();
};

TEST_F(Translation, ChangesOnlyMarkedControlsThatHaveAnEntry) {
  auto& marked = Add<TUniLabel>("a", "[[cols:12 | translate:]]");
  auto& unmarked = Add<TUniLabel>("b", "[[notranslate:]]");
  auto& unlisted = Add<TUniButton>("c", "[[translate:]]");
  auto& excepted = Add<TUniButton>("d", "[[translate:except-caption]]");
  excepted.set_screen_mask("Wait");
  form.set_name("MainForm__2");
  Translate(
      "\xEF\xBB\xBF[Caption]\ntestmainform.A=سلام\nTestMainForm.b=x\nTestMainForm.d=x\n"
      "[screenmask.message]\nTestMainForm.d=صبر\n");

  EXPECT_EQ(marked.caption(), "سلام");
  EXPECT_EQ(unmarked.caption(), "designed");
  EXPECT_EQ(unlisted.caption(), "designed");
  EXPECT_EQ(excepted.caption(), "designed");
  EXPECT_EQ(excepted.screen_mask(), "صبر");
  EXPECT_FALSE(marked.screen_mask());
}

TEST_F(Translation, ChangesTextsAndItems) {
  auto& combo = Add<TUniComboBox>("combo", "[[translate:]]");
  combo.set_items({"a", "b", "c"});
  auto& tree = Add<TUniTreeMenu>("tree", "[[translate:]]");
  const auto& leaf = tree.AddChild(&tree.AddChild(nullptr, "group"), "leaf");
  Translate(
      "[text]\nTestMainForm.combo=T\n[emptytext]\nTestMainForm.combo=E\n"
      "[items]\nTestMainForm.combo.[0]=A\nTestMainForm.combo.[2]=C\nTestMainForm.tree.[1]=L\n");

  EXPECT_EQ(combo.text(), "T");
  EXPECT_EQ(combo.empty_text(), "E");
  EXPECT_THAT(combo.items(), testing::ElementsAre("A", "b", "C"));
  EXPECT_EQ(leaf.text(), "L");
}

TEST_F(Translation, RewritesTagsInTheHint) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[[title:translate(i)|title:translate(n)|title:translate()]]", "title:Id|title:n|title:"},
      {"[[title:translate(open]]", "title:translate(open"},
      {"[[ grid-header:translate(H) ]]", "grid-header:translate(H)"},
      {"[[lkpfilter-empty:All<translate>|cols:6]]", "[[lkpfilter-empty:همه<translate>|cols:6]]"},
  };
  auto& panel = Add<TUniPanel>("p", "");
  for (const auto& [hint, expected] : cases) {
    panel.set_hint(hint);
    Translate("[grid-col-caption]\nTestMainForm.p.i=Id\n[lkpfilter-empty]\nTestMainForm.p=همه\n");
    EXPECT_EQ(panel.hint(), expected);
  }
}

TEST_F(Translation, MakesTheKnownFoldersAndStaysInsideThem) {
  auto& label = Add<TUniLabel>("a", "[[title:translate(x)]]");
  root.Write("files/mainform.ini", "[caption]\nTestMainForm.a=outside\n");
  for (const char* language : {"..", "ar/../..", "fa", ""}) zk_Translate(form, language);

  EXPECT_EQ(label.caption(), "designed");
  EXPECT_EQ(label.hint(), "[[title:translate(x)]]");
  EXPECT_TRUE(DirectoryExists(root.PathOf("files/translate/hi_IN")));
  EXPECT_FALSE(DirectoryExists(root.PathOf("files/translate/fa")));
}

}  // namespace
}  // namespace korvel
