#include "framework/services/translation.h"

#include <fmt/core.h>

#include "framework/layout/walk.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"
#include "platform/base/escape.h"
#include "platform/base/file.h"
#include "platform/base/folder_check.h"
#include "platform/base/ini.h"
#include "platform/base/settings.h"
#include "platform/base/shared_file.h"
#include "platform/server/session.h"
#include "platform/ui/edits.h"
#include "platform/ui/menus.h"

namespace korvel {
namespace {

constexpr std::string_view kTagMark = ":translate(";
constexpr std::string_view kValueMark = "<translate>";
constexpr std::string_view kColumnTag = "title:translate(";
constexpr std::string_view kLookupKey = "lkpfilter-empty:";

// One control, and the entries that a translation file has for it.
class Translator {
 public:
  Translator(const IniFile& file, std::string_view form_class, TUniControl& control)
      : file_(file),
        control_(control),
        key_(fmt::format("{}.{}", form_class, control.name())),
        list_(zk_NormalizeCmd(control.hint())) {}

  void Run() {
    if (control_.name().empty() || !IsMarked()) return;
    if (Contains(list_, kTagMark)) {
      TranslateColumnTitles();
    } else if (Contains(list_, kLookupKey) && Contains(list_, kValueMark)) {
      TranslateLookupFilter();
    }
    TranslateTexts();
    TranslateItems();
  }

 private:
  bool IsMarked() const {
    return zk_PosOfCmd("translate:", list_) > 0 || Contains(list_, kTagMark) || Contains(list_, kValueMark);
  }

  std::string Entry(std::string_view section, std::string_view current,
                    std::string_view key_suffix = "") const {
    if (Contains(list_, fmt::format("translate:except-{}", section))) return std::string(current);
    return file_.ReadString(section, fmt::format("{}{}", key_, key_suffix), current);
  }

  std::string Item(size_t index, std::string_view current) const {
    return Entry("items", current, fmt::format(".[{}]", index));
  }

  void TranslateColumnTitles() {
    const std::string designed = list_;
    for (std::string_view rest = designed; Contains(rest, kColumnTag);) {
      rest = After(rest, kColumnTag);
      const std::string column(Contains(rest, ")") ? Before(rest, ")") : "");
      const std::string caption = column.empty() ? "" : Entry("grid-col-caption", column, "." + column);
      list_ = ReplaceAll(list_, fmt::format("{}{})", kColumnTag, column), "title:" + caption);
    }
    control_.set_hint(list_);
  }

  void TranslateLookupFilter() {
    const std::string text =
        Entry("lkpfilter-empty", RemoveAll(zk_GetCmdValue(kLookupKey, list_), kValueMark));
    control_.set_hint(zk_SetCmdValue(fmt::format("{}{}", text, kValueMark), kLookupKey, control_.hint()));
  }

  void TranslateTexts() {
    if (auto* captioned = control_.As<CaptionedControl>()) {
      captioned->set_caption(Entry("caption", captioned->caption()));
    }
    if (auto* edit = control_.As<TUniCustomEdit>()) {
      edit->set_empty_text(Entry("emptytext", edit->empty_text()));
      edit->set_text(Entry("text", edit->text()));
    }
    if (const auto& message = control_.screen_mask()) {
      control_.set_screen_mask(Entry("screenmask.message", *message));
    }
  }

  void TranslateItems() {
    if (auto* combo = control_.As<TUniComboBox>()) {
      std::vector<std::string> items;
      for (const std::string& item : combo->items()) items.push_back(Item(items.size(), item));
      combo->set_items(items);
    } else if (auto* tree = control_.As<TUniTreeMenu>()) {
      for (size_t index = 0; const auto& node : tree->items()) node->set_text(Item(index++, node->text()));
    }
  }

  const IniFile& file_;
  TUniControl& control_;
  const std::string key_;
  std::string list_;
};

void EnsureLanguageFolders(const std::string& root) {
  static FolderCheck check;
  check.Run({root}, [&root] {
    bool all_there = true;
    for (const std::string_view code : LANGUAGE_CODES) {
      const std::string folder = std::string(root).append(code);
      if (!DirectoryExists(folder)) all_there &= dm_zk()->zk_ForceDirectories(folder);
    }
    return all_there;
  });
}

// Null when there is no such file.
std::shared_ptr<const IniFile> LoadTranslation(std::string_view root, std::string_view language,
                                               const TComponent& form) {
  // The language may come from the browser.
  if (language.empty() || !IsPlainFileName(language)) return nullptr;
  try {
    return LoadSharedFile<IniFile>(
        fmt::format("{}{}/{}.ini", root, language, AsciiLower(Before(form.name(), "__"))));
  } catch (const std::exception& error) {
    // The form still works in the language that it was designed in.
    UniSession().Log(fmt::format("zk_Translate: {}", error.what()));
    return nullptr;
  }
}

}  // namespace

void zk_Translate(TComponent& form, std::string_view language) {
  if (State().varB_ZKFoldersMissing) return;
  const std::string root = FilesFolder() + "translate/";
  EnsureLanguageFolders(root);
  const auto file = LoadTranslation(root, language, form);
  if (!file) return;

  for (const auto& [index, control] : ControlsOf(form)) {
    try {
      Translator(*file, form.ClassName(), control).Run();
    } catch (const std::exception&) {
      dm_zk()->zk_ShowError(fmt::format("zk_Translate( 2 ):[i:{} {}", index, EscapeHtml(control.name())));
    }
  }
}

}  // namespace korvel
