// From a menu item's target, or from a caller's names, to the class that is to be opened.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

struct FormClass {
  // Such as "TFRMCADclientes", or "TFRMlink:" and an address. Empty when there is nothing to open.
  std::string name = {};
  // The name without its "TFRM" or "TFRMCAD".
  std::string linked_name = {};
  // For varC_Table_Search, where a table that is taken as it stands has a blank on either side.
  std::string table = {};
  bool modal = false;
  // A form that was asked for by name keeps its own title.
  bool named = false;
};

// A target is "table", "__Form", "table__Form", "table__reportName" or "__link:address"; "modal_" before a
// form's name makes it modal.
FormClass ResolveMenuFormClass(std::string_view target);

struct FormNames {
  std::string_view table = {};
  std::string_view form = {};
  bool report = false;
  bool modal = false;
};

// Without a table, `last_table`, the one searched last, stands in.
FormClass ResolveFormClassFromTable(const FormNames& names, std::string_view last_table);

// The key by which a side-menu record is sought for a table name such as "clientes_ADD" or "vendas-Pedido".
struct TableKey {
  std::string table;
  std::string target;
};
TableKey ParseTableKey(std::string_view table_name);

}  // namespace korvel
