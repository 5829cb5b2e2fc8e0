/*
 * Encodes menu entries and their permissions as text in the session's arrays. An entry becomes its
 * level in leading brackets, its caption and then a series of keys; a permission becomes the
 * item's line number, a dot and a word in the session's language. Both go through one append step
 * that grows the array and advances the caller's index, so the indexes must be carried from call
 * to call.
 */
#include "framework/services/menus/menu_lines.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/base/escape.h"

namespace korvel {
namespace {

// The order must match the words in WordsOf, as zk_AddMenuPermissions pairs letter and word by
// position.
constexpr std::string_view kPermissionLetters = "AIEDM";
using PermissionWords = std::array<std::string_view, kPermissionLetters.size()>;

PermissionWords WordsOf(TZKLanguagesType language) {
  switch (language) {
    // Empty words are skipped by the caller, so rights given as letters write no permission in
    // these two languages.
    case ltUNDEF:
    case ltpt_PT:
      return {};
    case ltpt_BR:
    case ltes_ES:
      return {"Acessar", "Cadastrar", "Alterar", "Excluir", "ZKMaster"};
    case ltfr_FR:
      return {"Accès", "Cadastre", "Éditer", "Supprimer", "ZKMaster"};
    case ltde_DE:
      return {"Zugang", "Kataster", "Redigieren", "Löschen", "ZKMaster"};
    case ltit_IT:
      return {"Accesso", "Catasto", "Redigere", "Cancellare", "ZKMaster"};
    case lttr_TR:
      return {"Erişim", "Kadastro", "Düzenlemek", "Silmek", "ZKMaster"};
    case ltru_RU:
      return {"Доступ", "Вставка", "Редактировать", "Удалить", "ZKMaster"};
    case ltar_SA:
      return {"عرض", "جديد", "تعديل", "حذف", "ZKMaster"};
    default:
      return {"Access", "Insert", "Edit", "Delete", "ZKMaster"};
  }
}

// The index moves on after the write, so a failure leaves it where it was. A negative index makes
// at() throw instead of writing outside the array.
void Append(std::vector<std::string>& array, int& next_index, std::string text) {
  if (next_index >= std::ssize(array)) array.resize(next_index + 1);
  array.at(next_index) = std::move(text);
  ++next_index;
}

std::string LineOf(MenuEntry entry) {
  // Has to precede the clearing of form and table below, or a group would lose the field name
  // derived from them.
  if (entry.field.empty()) entry.field = entry.table.empty() ? entry.form : entry.table;
  if (entry.level == kSeparatorLevel) entry.caption = kSeparatorLine;
  if (entry.level > kItemLevel) entry.form = entry.table = "";
  // When form and table have the same name, the line carries it once, as the table.
  if (entry.form == entry.table) entry.form = "";

  // Level 2 with "MEGA DEMO" gives "]]MEGA DEMO"; a separator's level of -1 gives no bracket.
  std::string line = std::string(std::max(entry.level, 0), ']').append(entry.caption);
  const auto add_value = [&](std::string_view key, std::string_view value) {
    if (!value.empty()) line.append(key).append(value);
  };
  add_value(" ico:", entry.icon);
  add_value(" tbl:", entry.table);
  add_value(" fld:", entry.field);
  if (entry.hidden) line += " hide:";
  if (entry.not_shown) line += " notshow:";
  if (entry.master) line += " m:";
  if (entry.ask_new) line += " asknew:";
  if (entry.generate_id) line += " genid:";
  if (!entry.close_button) line += " closebtn:";
  // Modal is part of the form's name in the line, so it leaves no trace on an entry without a
  // form.
  add_value(entry.modal ? " frm:modal_" : " frm:", entry.form);
  return line;
}

}  // namespace

void zk_BuildMenuItem(std::vector<std::string>& menu, int& next_index, const MenuEntry& entry) {
  try {
    Append(menu, next_index, LineOf(entry));
  } catch (const std::exception& error) {
    dm_zk()->zk_ShowSweetAlert(
        "zk_BuildMenuItem", fmt::format("Item: {}( {} )", entry.caption, EscapeHtml(error.what())), "error");
  }
}

void zk_AddMenuPermissions(std::vector<std::string>& permissions, int next_menu_index,
                           std::string_view rights, int& next_index) {
  const auto add = [&](std::string_view word) {
    Append(permissions, next_index, fmt::format("{}.{}", next_menu_index - 1, word));
  };
  // "<A>" passes as letters, while "Export" has no brackets and is written whole, as in
  // "7.Export".
  const bool letters = Contains(rights, "<") && Contains(rights, ">") &&
                       rights.find_first_of(kPermissionLetters) != rights.npos;
  if (!letters) return add(rights);

  const PermissionWords words = WordsOf(State().varLT_Lang);
  for (size_t i = 0; i < words.size(); ++i) {
    // The words follow the order of kPermissionLetters, not of the rights: "<DA>" writes access
    // before delete, and a repeated letter counts once.
    if (Contains(rights, kPermissionLetters.substr(i, 1)) && !words[i].empty()) add(words[i]);
  }
}

}  // namespace korvel
