#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/base/published.h"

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

// The process's one server module. Plain members are written at start-up only; sessions replace the
// published ones.
class TUniGUIServerModule {
 public:
  static TUniGUIServerModule& Instance();

  TUniGUIServerModule();
  TUniGUIServerModule(const TUniGUIServerModule&) = delete;
  virtual ~TUniGUIServerModule();

  // An exception that left a handler of the calling thread's session.
  virtual void UniGUIServerModuleException(const std::exception& /*AException*/, bool& /*Handled*/) {}

  // The mark of the request that the calling thread is handling.
  static inline thread_local int Tag = 0;

  std::string ExtLocale = "[Auto]";

  // Every page carries this style sheet, and these lines in its head.
  Published<std::string> CustomCSS;
  Published<std::vector<std::string>> CustomMeta;
  Published<ConnectionFailureTexts> ConnectionFailureRecovery;
  Published<ServerPages> ServerMessages;
};

// One of the pages above with its places filled; the message is escaped here.
std::string FillServerPage(std::string_view page, std::string_view message);

}  // namespace korvel
