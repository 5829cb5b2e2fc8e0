// The registered application on the network.
#pragma once

#include <chrono>
#include <thread>

#include "platform/server/control_panel.h"
#include "platform/server/custom_style_sheets.h"
#include "platform/server/http_server.h"
#include "platform/server/served_files.h"
#include "platform/server/session_store.h"
#include "platform/server/start_page.h"

namespace korvel {

struct WebServerOptions {
  ListenOptions http = {};
  SessionLimits sessions = {};
  // How often the time limits are checked, and how often pages look at the files that they name.
  std::chrono::milliseconds housekeeping = std::chrono::seconds(1);
};

// Needs the server module to outlive it.
class WebServer {
 public:
  // Serves at once. Throws when it cannot listen.
  explicit WebServer(const WebServerOptions& options);
  // Lets the running handlers finish and their replies leave.
  ~WebServer();

  int port() const { return http_.port(); }

 private:
  void Route(HttpRequest request, Responder respond);
  void OpenSession(const HttpRequest& request, Responder respond);
  void DeliverEvent(HttpRequest request, Responder respond);
  void AnswerAside(HttpRequest request, Responder respond);
  HttpResponse AnswerWithoutSession(const HttpRequest& request);
  void KeepHouse(std::stop_token stop, std::chrono::milliseconds interval);

  ServedFiles files_;
  CustomStyleSheets style_sheets_;
  StartPage page_;
  SessionStore sessions_;
  ControlPanel control_panel_;
  // Apart from the sessions' pool, so that files are served however many handlers hang.
  WorkerPool file_workers_;
  std::mutex closing_mutex_;
  bool closing_ = false;
  HttpServer http_;
  std::jthread housekeeper_;
};

}  // namespace korvel
