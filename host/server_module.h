#pragma once

#include "platform/server/server_module.h"

namespace korvel {

// The process's server module: start-up, the exception report and the control panel's login.
class Tsm : public TUniGUIServerModule {
 public:
  Tsm();

  void UniGUIServerModuleBeforeInit() override;
  void UniGUIServerModuleCreate() override;
  void UniGUIServerModuleBeforeShutdown() override;
  void UniGUIServerModuleHTTPCommand(std::string_view Document) override;
  void UniGUIServerModuleControlPanelLogin(std::string_view Auser, std::string_view APassword,
                                           bool& LoginValid, int LoginAttempt) override;
  void UniGUIServerModuleException(const std::exception& AException, bool& Handled) override;

  // Logs and shows the report in the calling thread's session. `pE` may be null.
  void zk_Exception(const std::exception* pE);

 private:
  void ReadConfigFile();

  std::string FBrowserCaption;
  bool FUniGUIServerModuleStarted = false;
  bool FUniGUIServerModuleError = false;
};

inline Tsm& UniServerModule() { return static_cast<Tsm&>(TUniGUIServerModule::Instance()); }

}  // namespace korvel
