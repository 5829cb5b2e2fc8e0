#include "framework/services/theme/regional.h"

#include <fmt/core.h>

#include "framework/services/messages.h"
#include "framework/state/state.h"
#include "platform/server/server_module.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

struct Formats {
  TZKLanguagesType language;
  std::string_view currency, short_date;
  char thousands, decimal;
  std::string_view fraction;
};

constexpr Formats kFormats[] = {
    {ltpt_BR, "R$", "dd/MM/yyyy", '.', ',', "0##"},   {lten_US, "US$", "MM/dd/yyyy", ',', '.', "00##"},
    {lten_GB, "£", "dd/MM/yyyy", '.', ',', "0##"},    {ltes_ES, "£", "d/m/y", ',', '.', "0##"},
    {ltfr_FR, "£", "d/m/y", ',', '.', "0##"},         {ltde_DE, "£", "d/m/y", ',', '.', "0##"},
    {ltit_IT, "£", "d/m/y", ',', '.', "0##"},         {lttr_TR, "TRY", "d/m/y", ',', '.', "0##"},
    {ltru_RU, "RUB", "d/m/y", ',', '.', "0##"},       {ltzn_CH, "¥", "MM/dd/yyyy", ',', '.', "00##"},
    {ltin_ID, "Rp", "MM/dd/yyyy", ',', '.', "00##"},  {ltth_TH, "US$", "MM/dd/yyyy", ',', '.', "00##"},
    {lthi_IN, "US$", "MM/dd/yyyy", ',', '.', "00##"}, {ltar_SA, "US$", "d/m/y", ',', '.', "0##"},
};

struct PlatformTexts {
  TZKLanguagesType language;
  std::string_view connection_failure, retry, invalid_session, session_ended, unavailable;
};

constexpr PlatformTexts kPlatformTexts[] = {
    {ltpt_BR, "Erro na Conexão", "Tentando Novamente...", "Sessão Inválida ou tempo de sessão expirado",
     "Sessão Finalizada", "Erro de Comunicação"},
    {lten_US, "Connection error", "Retrying ...", "Invalid session or session time expired", "Session Ended",
     "Communication Error"},
    {ltes_ES, "Error de conexión", "Reintentando ...", "Sesión inválida o tiempo de sesión expirado",
     "Sesión finalizada", "Error de comunicación"},
    {ltfr_FR, "Erreur de connexion", "Réessayer...", "Session invalide pour la durée de session expirée",
     "Session terminée", "Erreur de communication"},
    {ltde_DE, "Verbindungsfehler", "Wiederholen ...", "Ungültige Sitzung für abgelaufene Sitzungszeit",
     "Sitzung beendet", "Kommunikationsfehler"},
    {ltit_IT, "Errore di connessione", "Riprova in corso...", "Sessione non valida per sessione scaduta",
     "Sessione terminata", "Errore di comunicazione"},
    {lttr_TR, "Bağlantı hatası", "Yeniden deneniyor...", "Süresi dolmuş oturum süresi için geçersiz oturum",
     "Oturum sonlandırıldı", "İletişim hatası"},
    {ltru_RU, "Ошибка подключения", "Повторная попытка ...",
     "Недействительный сеанс или время сеанса истекло", "Сеанс завершен", "Ошибка связи"},
    {ltar_SA, "خطأ في الإتصال", "حاول مجددا ...", "انتهت الجلسة أو وقت الجلسة غير صالح", "انتهت الجلسة",
     "خطأ في الاتصال"},
};

void ApplyFormats(const Formats& formats, SessionState& state) {
  TFormatSettings& settings = UniSession().FormatSettings;
  settings.CurrencyString =
      state.CONFIG_CURRENCY_SYMBOL.empty() ? formats.currency : state.CONFIG_CURRENCY_SYMBOL;
  settings.ShortDateFormat = formats.short_date;
  settings.ThousandSeparator = formats.thousands;
  settings.DecimalSeparator = formats.decimal;
  if (formats.language == ltpt_BR) {
    settings.DateSeparator = '/';
    settings.CurrencyFormat = 0;
  }
  state.varC_Mask_float = fmt::format("{}0{}{}", formats.thousands, formats.decimal, formats.fraction);
}

void ApplyTexts(const PlatformTexts& texts, SessionMessages& messages) {
  TUniGUIServerModule::Instance().ConnectionFailureRecovery.Set(
      ConnectionFailureTexts{std::string(texts.connection_failure), std::string(texts.retry)});
  messages.InvalidSessionMessage = texts.invalid_session;
  messages.TerminateMessage = texts.session_ended;
  messages.UnavailableErrMsg = texts.unavailable;
}

}  // namespace

void ApplyRegionalSettings() {
  StateModule& state = State();
  if (const auto* texts = RowFor(TextLanguage(state.varLT_Lang), kPlatformTexts)) {
    ApplyTexts(*texts, state.ServerMessages);
  }
  if (const auto* formats = RowFor(state.varLT_Lang, kFormats)) ApplyFormats(*formats, state);
}

}  // namespace korvel
