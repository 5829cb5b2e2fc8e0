#include "host/shell/form_class.h"

#include <fmt/core.h>

#include "framework/services/menus/menu_lines.h"
#include "framework/text/class_lookup.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kRegisterPrefix = "TFRMCAD";
constexpr std::string_view kFormPrefix = "TFRM";
constexpr std::string_view kModalMark = "__modal_";
constexpr size_t kLongestName = 100;

FormClass Prefixed(std::string_view prefix, std::string_view linked_name, FormClass rest) {
  rest.name = std::string(prefix).append(linked_name);
  rest.linked_name = linked_name;
  return rest;
}

std::string Padded(std::string_view table) { return fmt::format(" {} ", table); }
std::string TablePart(std::string_view target) { return std::string(Trim(Before(target, "__"))); }
std::string_view FormPart(std::string_view target) {
  return Trim(FirstChars(After(target, "__"), kLongestName));
}

}  // namespace

FormClass ResolveMenuFormClass(std::string_view target) {
  if (Trim(target).empty()) return {.table = Padded(target)};
  if (!Contains(target, "__")) return Prefixed(kRegisterPrefix, Trim(target), {.table = Padded(target)});

  const std::string table = TablePart(target);
  // An address is taken whole, whatever marks it happens to hold.
  const bool link = table.empty() && After(target, "__").starts_with(kLinkMark);
  if (link) return Prefixed(kFormPrefix, After(target, "__"), {.named = true});
  if (Contains(target, "__report")) {
    return Prefixed(kFormPrefix, FormPart(target), {.table = Padded(target), .named = true});
  }

  // The table goes from the front alone: "Pedido__PedidoItens" names "PedidoItens".
  std::string form = RemoveAll(target.substr(target.find("__")), kModalMark);
  if (form.starts_with("__")) form = RemoveAll(form, "__");
  return Prefixed(table.empty() ? kFormPrefix : kRegisterPrefix, form,
                  {.table = table, .modal = Contains(target, kModalMark), .named = table.empty()});
}

FormClass ResolveFormClassFromTable(const FormNames& names, std::string_view last_table) {
  const std::string table = Trim(names.table).empty() ? std::string(last_table) : Padded(names.table);
  if (names.form.empty())
    return Prefixed(kRegisterPrefix, Trim(table), {.table = table, .modal = names.modal});
  if (names.report) return Prefixed(kFormPrefix, FormPart(table), {.table = table, .modal = names.modal});
  if (names.modal) {
    return Prefixed(kFormPrefix, names.form, {.table = TablePart(table), .modal = true, .named = true});
  }
  const bool has_register = FindClassByName(std::string(kRegisterPrefix).append(names.form)) != nullptr;
  return Prefixed(has_register ? kRegisterPrefix : kFormPrefix, names.form,
                  {.table = std::string(names.table), .named = true});
}

TableKey ParseTableKey(std::string_view table_name) {
  const std::string name(Before(RemoveAll(table_name, "_ADD"), "__"));
  const std::string table(Before(name, "-"));
  const std::string_view form = FirstChars(After(name, "-"), kLongestName);
  return {table, std::string(Trim(form.empty() ? table : fmt::format("{}__{}", table, form)))};
}

}  // namespace korvel
