/*
 * Settles the session's language and replaces its interface texts with one language's set.
 * zk_LoadMessages turns CONFIG_LANGUAGE into an enumerator, TextLanguage maps it to the language
 * whose texts serve it, and RowFor finds that set in kTextSets. The set is copied into the session
 * first and adjusted next. The two composed messages come last, because they read the yes and no
 * values that were just copied.
 */
#include "framework/services/messages.h"

#include <fmt/core.h>

#include "framework/services/dm_zk.h"
#include "framework/services/messages/text_set.h"
#include "framework/state/state.h"

namespace korvel {
namespace {

constexpr struct {
  TZKLanguagesType language;
  const TextSet& set;
} kTextSets[] = {
    {ltpt_BR, kBrazilianPortuguese},
    {lten_US, kEnglish},
    {ltes_ES, kSpanish},
    {ltfr_FR, kFrench},
    {ltde_DE, kGerman},
    {ltit_IT, kItalian},
    {lttr_TR, kTurkish},
    {ltru_RU, kRussian},
    {ltar_SA, kArabic},
};

// The texts that some languages lack.
constexpr std::string_view ConstantTexts::*kOptionalTexts[] = {&ConstantTexts::MSG_CONFIRMATION_CODE,
                                                               &ConstantTexts::MSG_VALIDATE_BLANK_FIELD};

bool BorrowsEnglish(TZKLanguagesType language) {
  return language == ltzn_CH || language == ltin_ID || language == ltth_TH || language == lthi_IN;
}

// `texts` is a copy, so its gaps can be filled from the session without touching the constant set.
// Only the two kOptionalTexts are kept this way; any other member that a set leaves out overwrites
// the session's value with its default.
void AssignTexts(ConstantTexts texts, ConstantTexts& session) {
  for (const auto field : kOptionalTexts) {
    if ((texts.*field).empty()) texts.*field = session.*field;
  }
  session = texts;
}

void AssignBorrowersToolsMenu(ConstantTexts& texts) {
  texts.MNU_TOOLS_USERS = "Usuarios";
  texts.MNU_TOOLS_SETTINGS = "AJUSTES";
  texts.MNU_TOOLS_VERSIONS = "VERSIONES";
  texts.MNU_TOOLS_UPDATE = "Actualizar registro";
}

// Only brace fields are replaced; every %s passes through for a later fill. The pattern is checked
// at run time, so a stray brace or an unknown name in a translation throws fmt::format_error. A
// pattern need not use all three names.
std::string Compose(std::string_view pattern, const SessionState& state) {
  return fmt::format(fmt::runtime(pattern), fmt::arg("yes", state.VALUE_YES), fmt::arg("no", state.VALUE_NO),
                     fmt::arg("error", state.varC_LastErrorMsg));
}

}  // namespace

TZKLanguagesType TextLanguage(TZKLanguagesType language) {
  return language == lten_GB || BorrowsEnglish(language) ? lten_US : language;
}

void zk_LoadMessages() {
  SessionState& state = State();
  state.varLT_Lang =
      static_cast<TZKLanguagesType>(dm_zk()->zk_GetIndexFromArray(state.CONFIG_LANGUAGE, LANGUAGE_CODES));
  const auto* row = RowFor(TextLanguage(state.varLT_Lang), kTextSets);
  // varLT_Lang has already changed at this point, while the texts stay as they were.
  if (!row) return;

  AssignTexts(row->set.texts, state);
  // lten_GB is served with English texts too, but it is no borrower and keeps the English tools
  // entries.
  if (BorrowsEnglish(state.varLT_Lang)) AssignBorrowersToolsMenu(state);
  state.MSG_VALIDATE_INVALID_VALUE = Compose(row->set.invalid_value, state);
  state.MSG_BUGERROR_REGISTER_CAN_NOT_DELETE = Compose(row->set.cannot_delete, state);
}

}  // namespace korvel
