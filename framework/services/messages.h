#pragma once

#include "framework/state/constants.h"

namespace korvel {

// Settles the session's language from CONFIG_LANGUAGE and fills its interface texts. A text that the
// language lacks keeps its value.
void zk_LoadMessages();

// lten_US for every language that is served with English texts; any other is its own.
TZKLanguagesType TextLanguage(TZKLanguagesType language);

// The row whose `language` is that one, or null.
template <typename Row, size_t N>
const Row* RowFor(TZKLanguagesType language, const Row (&table)[N]) {
  for (const Row& row : table) {
    if (row.language == language) return &row;
  }
  return nullptr;
}

}  // namespace korvel
