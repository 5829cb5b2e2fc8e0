#include "host/server_module.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "host/server_pages.h"
#include "host/version.h"
#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/file.h"
#include "platform/base/ini.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/base/settings.h"
#include "platform/base/web_address.h"
#include "platform/db/error.h"
#include "platform/net/soap_xml.h"
#include "platform/server/admin_password.h"
#include "platform/server/program.h"
#include "platform/server/session.h"
#include "platform/ui/form.h"

namespace korvel {
namespace {

constexpr int kDefaultPort = 8075;
constexpr TUniServerOptions kSessionOptions =
    soAutoPlatformSwitch | soRestartSessionOnTimeout | soWipeShadowSessions;

constexpr struct {
  std::string_view extension, type;
} kMimeTypes[] = {
    {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"woff", "application/font"},
    {"woff2", "application/font"},
    {"ttf", "application/font"},
    {"map", "application/map"},
};

bool IsLeftToThePlatform(const std::exception& error) {
  return dynamic_cast<const EAbort*>(&error) || dynamic_cast<const UniErrorException*>(&error) ||
         dynamic_cast<const EUniSessionException*>(&error);
}

// What an error report says, as label and value.
using Report = std::vector<std::pair<std::string_view, std::string>>;

std::string AsHtml(const Report& report) {
  std::string html;
  for (const auto& [label, value] : report) {
    html += fmt::format("<strong>{}:</strong> {}<br>", label, EscapeHtml(value));
    // The error's own lines are set apart from where it happened.
    if (label == "Ip") html += "<br>";
  }
  return html;
}

std::string AsText(const Report& report) {
  std::vector<std::string> parts;
  for (const auto& [label, value] : report) {
    if (!value.empty()) parts.push_back(fmt::format("{}: {}", label, value));
  }
  return fmt::format("{}", fmt::join(parts, "; "));
}

std::string_view OwningFormName(const TComponent& component) {
  const TComponent* owner = component.owner();
  while (owner && !owner->Is<TUniForm>()) owner = owner->owner();
  return owner ? std::string_view(owner->name()) : "";
}

template <typename Error>
bool IsA(const std::exception& error) {
  return dynamic_cast<const Error*>(&error) != nullptr;
}

// What the payer reads of an error. Its own message stays in the log: a driver's names the database's host
// and port, a statement's its text, a file's its path.
constexpr struct {
  bool (*matches)(const std::exception&);
  std::string_view text;
} kShownMessages[] = {
    {IsA<EDatabaseError>, "The merchant's database could not be used."},
    {IsA<ESoapError>, "The bank's gateway could not be used."},
    {IsA<ESettingError>, "The server's settings cannot work."},
};

std::string ShownMessage(const std::exception& error) {
  for (const auto& [matches, text] : kShownMessages) {
    if (matches(error)) return std::string(text);
  }
  return "The request could not be carried out.";
}

enum class ReportFor { kLog, kPayer };

Report ExceptionReport(const std::exception* error, const TUniGUISession& session, ReportFor reader) {
  Report report;
  if (error) {
    // Payers do not sign in to the web server, so no session has a system user.
    report = {{"Class", ExceptionClassName(*error)},
              {"Msg", reader == ReportFor::kLog ? WithoutStartFolder(error->what()) : ShownMessage(*error)},
              {"SysUser", ""},
              {"Ip", session.remote_host()}};
  }
  // The names of the controls are the program's own.
  if (reader == ReportFor::kPayer) return report;
  if (const TComponent* component = session.current_component()) {
    report.emplace_back("Obj", fmt::format("{} ({})", component->name(), component->ClassName()));
    if (const std::string_view form = OwningFormName(*component); !form.empty()) {
      report.emplace_back("Form", form);
    }
  }
  return report;
}

}  // namespace

Tsm::Tsm() {
  Port = 4547;
  Title = "New Application";
  AjaxTimeout = 60000;
  BGColorLogin = Rgb(0x141414);
  Options = kSessionOptions;
}

void Tsm::UniGUIServerModuleBeforeInit() {
  FUniGUIServerModuleStarted = false;
  try {
    ReadConfigFile();
    CustomFiles = {"files/fonts/B-NAZANIN.ttf", "files/fonts/webfonts/BNazanin.woff",
                   "files/fonts/webfonts/BNazanin.woff2"};
  } catch (const std::exception& error) {
    FUniGUIServerModuleError = true;
    ReportToOperator(fmt::format(
        "error: Pellith defaul CFG file! Check the compiler folder and the administrator permissions. {}",
        error.what()));
  }
  ServerMessages.Set(MakeServerPages(AddressForPage(StartUpSetting("framework_url"))));
  FBrowserCaption = "درگاه پرداخت " + StartUpSetting("merchant_name");
  Title = fmt::format("Korvel {} [{}]", GetFileVersion(), Port);
  Options = soDontLoadJQueryLib;
  FUniGUIServerModuleStarted = true;
}

void Tsm::ReadConfigFile() {
  const std::string path = ConfigFilePath();
  if (!FileExists(path)) {
    WriteIni(path, {{"App", "app_port", std::to_string(kDefaultPort)}, {"App", "session_log", "s"}});
  }
  // The start-up checks name a value that is no port.
  Port = PortOr(LoadIni(path)->ReadString("App", "app_port"), kDefaultPort);
}

void Tsm::UniGUIServerModuleCreate() {
  FUniGUIServerModuleError = false;
  Title = FBrowserCaption;
  Options = kSessionOptions | soEnableSessionMonitor | soEnableSessionMonitorAdmin;
  for (const auto& [extension, type] : kMimeTypes) MimeTable.Set(extension, type);
}

void Tsm::UniGUIServerModuleBeforeShutdown() { Log(">>> sm.UniGUIServerModuleBeforeShutdown"); }

void Tsm::UniGUIServerModuleHTTPCommand(std::string_view Document) {
  constexpr std::string_view kControlPanel = "/server";
  Tag = EqualsIgnoreCase(Document.substr(0, kControlPanel.size()), kControlPanel) ? 1 : 0;
}

void Tsm::UniGUIServerModuleControlPanelLogin(std::string_view Auser, std::string_view APassword,
                                              bool& LoginValid, int /*LoginAttempt*/) {
  // Both are always checked, so that the time taken does not tell which was wrong.
  const bool user_is_right = ConstantTimeEquals(Auser, Setting("admin_user", "vazorozoroze"));
  const bool password_is_right = IsAdminPassword(APassword);
  LoginValid = user_is_right && password_is_right;
}

void Tsm::UniGUIServerModuleException(const std::exception& AException, bool& Handled) {
  TUniGUISession* session = CurrentSession();
  if (!FUniGUIServerModuleStarted || IsLeftToThePlatform(AException) || !session) return;
  session->AlertDisabled = true;
  const ScopeExit restore([session] { session->AlertDisabled = false; });
  zk_Exception(&AException);
  Handled = true;
}

void Tsm::zk_Exception(const std::exception* pE) {
  if (!FUniGUIServerModuleStarted) return;
  UniSession().Log(AsText(ExceptionReport(pE, UniSession(), ReportFor::kLog)));
  if (tdm_zk* services = dm_zk()) {
    const Report shown = ExceptionReport(pE, UniSession(), ReportFor::kPayer);
    services->zk_ShowError(fmt::format("{}<br><hr>{}", AsHtml(shown), State().MSG_CONTACT_SUPPORT));
  }
}

}  // namespace korvel
