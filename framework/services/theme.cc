// Loading and saving a session's look.
#include "framework/services/dm_zk.h"
#include "framework/services/theme/regional.h"
#include "framework/services/theme/style_sheet.h"
#include "framework/services/theme/theme_files.h"
#include "framework/state/state.h"
#include "platform/base/escape.h"
#include "platform/base/ini.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/base/web_address.h"
#include "platform/server/server_module.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

void ReadCurrency(const IniFile& config, ConfigValues& values) {
  values.CONFIG_CURRENCY_SYMBOL = config.ReadString("App", "currency_symbol");
  values.CONFIG_CURRENCY_NAME = config.ReadString("App", "currency_name");
  values.CONFIG_CURRENCY_NAME_PLURAL = config.ReadString("App", "currency_name_plural");
}

// The page is filled in place, so only the first session finds anything to do.
void FillSessionEndPage() {
  Published<ServerPages>& published = TUniGUIServerModule::Instance().ServerMessages;
  if (!Contains(published.Get()->TerminateTemplate, "[[")) return;
  const std::string website = EscapeHtml(AddressForPage(Setting("product_url")));
  published.Update([&](ServerPages& pages) {
    std::string& page = pages.TerminateTemplate;
    page = ReplaceAll(page, "[[MSGAPPSESSIONOVER]]", "Korvel-" + pages.TerminateMessage);
    page = ReplaceAll(page, "[[MSGSESSIONOVER]]", pages.TerminateMessage);
    page = ReplaceAll(page, "[[WEBSITE]]", website);
  });
}

std::string SqlDateFormat(std::string_view short_date, std::string_view database_kind) {
  const std::string format = AsciiLower(short_date).starts_with('m') ? "mm/dd/yyyy" : "dd/mm/yyyy";
  return database_kind == "FIREBIRD" ? ReplaceAll(format, "/", ".") : format;
}

}  // namespace

void tdm_zk::zk_LoadTheme(std::string_view pName) {
  StateModule& state = State();
  ReadThemeColors(pName.empty() ? "active" : pName, state);
  state.varC_Temp1 = ConfigFilePath();
  const auto config = LoadIni(state.varC_Temp1);
  ReadLayoutSwitches(state.varC_Temp1, config, state);
  ReadCurrency(*config, state);

  ApplyRegionalSettings();
  FillSessionEndPage();
  state.APP_SQL_DATE_FORMAT =
      SqlDateFormat(UniSession().FormatSettings.ShortDateFormat, state.CONFIG_DATABASE_FIREDAC);

  // The control panel has no use for the sheet, and payers' pages go on needing it.
  if (TUniGUIServerModule::Tag != 0) return;
  if (state.varB_Mobile_Screen) {
    state.CONFIG_LAYOUT_SCROLLBAR_SIZE = kPhoneScrollbarSize;
    state.scrollbar_size_forced = true;
  }
  PublishStyleSheet(state, state.RTL ? Direction::kRightToLeft : Direction::kLeftToRight);
}

void tdm_zk::zk_SaveTheme(std::string_view pName) {
  SessionState& state = State();
  WriteThemeColors(pName.empty() ? "default" : pName, state);
  state.varC_Temp1 = ConfigFilePath();
  WriteLayoutSwitches(state);
}

}  // namespace korvel
