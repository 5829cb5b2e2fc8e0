// The configuration file as a session reads it, and the choice of its language.
#include "framework/services/configuration.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/services/dm_zk.h"
#include "framework/services/theme/theme_files.h"
#include "framework/state/state.h"
#include "platform/base/ini.h"
#include "platform/base/number.h"
#include "platform/base/settings.h"
#include "platform/server/server_module.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr struct {
  std::string_view section, key, fallback;
  std::string SessionState::*field;
} kTextKeys[] = {
    {"App", "subtype", "", &SessionState::CONFIG_APP_SUBTYPE},
    {"DataBase", "dbms", "FIREBIRD", &SessionState::CONFIG_DATABASE_FIREDAC},
    {"DataBase", "ip", "127.0.0.1", &SessionState::CONFIG_DATABASE_HOST_IP},
    {"DataBase", "user", "sysdba", &SessionState::CONFIG_DATABASE_USERNAME},
    {"DataBase", "password", "", &SessionState::CONFIG_DATABASE_PASSWORD},
    {"DataBase", "dbname", "zk_db.fdb", &SessionState::CONFIG_DATABASE_NAME},
    {"Email", "email", "", &SessionState::CONFIG_EMAIL_SOFTWAREHOUSE_SENDER},
    {"Email", "host", "localhost", &SessionState::CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_HOST},
    {"Email", "smtpport", "587", &SessionState::CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_SMTP_PORT},
    {"Email", "user", "", &SessionState::CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_USER},
    {"Email", "password", "", &SessionState::CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_PASS},
    {"Email", "tls", "0", &SessionState::CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_TLS},
    {"Email", "ssl", "0", &SessionState::CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_SSL},
    {"Layout", "active", "blue", &SessionState::CONFIG_LAYOUT_ACTIVE_THEME},
};

// The keys read one by one below, and those of the currency.
constexpr IniKey kOtherKeys[] = {
    {"App", "session_log"},   {"App", "type"},
    {"App", "language"},      {"App", "loginBg"},
    {"DataBase", "port"},     {"Email", "confirm"},
    {"Email", "thread"},      {"App", "currency_symbol"},
    {"App", "currency_name"}, {"App", "currency_name_plural"},
};

std::string ChooseLanguage(std::string configured) {
  if (LanguageProblem(configured).empty()) return configured;
  const std::string& locale = TUniGUIServerModule::Instance().ExtLocale;
  if (locale != "[Auto]") return locale;
  const std::string& browser = UniSession().client_info().Language;
  return browser.empty() ? "pt_BR" : browser;
}

}  // namespace

std::vector<IniKey> ConfigurationFileKeys() {
  std::vector<IniKey> keys = LayoutSwitchKeys();
  for (const auto& text_key : kTextKeys) keys.push_back({text_key.section, text_key.key});
  keys.insert(keys.end(), std::begin(kOtherKeys), std::end(kOtherKeys));
  return keys;
}

std::string LanguageProblem(std::string_view value) {
  return std::ranges::count(LANGUAGE_CODES, value) > 0
             ? ""
             : fmt::format("it is none of the languages {}", fmt::join(LANGUAGE_CODES, ", "));
}

int tdm_zk::zk_LoadConfig() {
  StateModule& state = State();
  state.varC_Temp1 = ConfigFilePath();
  const std::shared_ptr<const IniFile> file = LoadIni(state.varC_Temp1);

  for (const auto& [section, key, fallback, field] : kTextKeys) {
    state.*field = file->Find(section, key).value_or(fallback);
  }
  state.CONFIG_SESSION_LOG = file->ReadString("App", "session_log", "1") == "1";
  state.CONFIG_APP_TYPE = AsciiLower(file->ReadString("App", "type", "default"));
  state.CONFIG_DATABASE_PORT = file->ReadInteger("DataBase", "port", 3050);
  state.DATABASE_ACTIVE.clear();
  state.CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_CONFIRMATION =
      file->ReadString("Email", "confirm", state.VALUE_YES);
  state.CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_THREAD = file->ReadString("Email", "thread", state.VALUE_NO);

  state.CONFIG_LANGUAGE = ChooseLanguage(file->ReadString("App", "language"));
  state.varLT_Lang =
      static_cast<TZKLanguagesType>(zk_GetIndexFromArray(state.CONFIG_LANGUAGE, LANGUAGE_CODES));
  // The pages are Persian, whatever the language of the framework's own texts.
  state.RTL = true;

  return SaturateToInt(int64_t{file->ReadInteger("App", "loginBg", 1)} + 1);
}

}  // namespace korvel
