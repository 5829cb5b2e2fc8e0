#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/published.h"
#include "platform/ui/strings.h"

namespace korvel {

struct ConnectionFailureTexts {
  std::string ErrorMessage = "Connection Error";
  std::string RetryMessage = "Retrying...";
};

// The pages may hold "[###message###]" and "[###url###]", the address that starts the application again.
struct ServerPages {
  std::string ExceptionTemplate = "[###message###]";
  std::string TerminateTemplate = "[###message###]";
  std::string TerminateMessage = "Web session terminated.";
};

// Options, combined with "|". soEnableSessionMonitor opens the control panel. The others state what the
// platform does anyway: one page for all devices, which loads again when its session has ended and says
// when it closes, and no jQuery but that of the library list.
using TUniServerOptions = uint8_t;
inline constexpr TUniServerOptions soAutoPlatformSwitch = 1 << 0, soRestartSessionOnTimeout = 1 << 1,
                                   soWipeShadowSessions = 1 << 2, soDontLoadJQueryLib = 1 << 3,
                                   soEnableSessionMonitor = 1 << 4, soEnableSessionMonitorAdmin = 1 << 5;

// In the start folder. The server speaks HTTPS when the certificate and the key exist.
struct SSLFiles {
  std::string RootCertFile = "root.pem";
  std::string CertFile = "cert.pem";
  std::string KeyFile = "key.pem";
};

// The process's one server module. Plain members are written at start-up only; sessions replace the
// published ones.
class TUniGUIServerModule {
 public:
  static TUniGUIServerModule& Instance();

  TUniGUIServerModule();
  TUniGUIServerModule(const TUniGUIServerModule&) = delete;
  virtual ~TUniGUIServerModule();

  // At start-up, in this order, before the server listens.
  virtual void UniGUIServerModuleBeforeInit() {}
  virtual void UniGUIServerModuleCreate() {}
  virtual void UniGUIServerModuleBeforeShutdown() {}

  // For every request, on an I/O thread; `Document` is its path.
  virtual void UniGUIServerModuleHTTPCommand(std::string_view /*Document*/) {}
  virtual void UniGUIServerModuleControlPanelLogin(std::string_view /*Auser*/, std::string_view /*APassword*/,
                                                   bool& /*LoginValid*/, int /*LoginAttempt*/) {}
  // An exception that left a handler of the calling thread's session.
  virtual void UniGUIServerModuleException(const std::exception& /*AException*/, bool& /*Handled*/) {}

  // The mark of the request that the calling thread is handling.
  static inline thread_local int Tag = 0;

  int Port = 0;
  std::string Title;
  TUniServerOptions Options = 0;
  SSLFiles SSL;
  // Milliseconds that the browser waits for a reply before it asks again.
  int AjaxTimeout = 30000;
  TColor BGColorLogin = clBlack;
  std::string ExtLocale = "[Auto]";
  // Types by file extension. Files of any other type are not served.
  TUniStrings MimeTable;
  // Addresses, starting with "files/".
  std::string Favicon = "files/favicon.ico";
  std::vector<std::string> CustomFiles;

  // Every page carries this style sheet, and these lines in its head.
  Published<std::string> CustomCSS;
  Published<std::vector<std::string>> CustomMeta;
  Published<ConnectionFailureTexts> ConnectionFailureRecovery;
  Published<ServerPages> ServerMessages;
};

// One of the pages above with its places filled; the message is escaped here.
std::string FillServerPage(std::string_view page, std::string_view message);

}  // namespace korvel
