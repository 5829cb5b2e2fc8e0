#include "platform/server/web_server.h"

#include <fmt/core.h>

#include <condition_variable>

#include "platform/base/log.h"
#include "platform/server/server_module.h"

namespace korvel {
namespace {

constexpr size_t kFileThreads = 8;
constexpr std::string_view kFilesPrefix = "files/";

bool IsControlPanel(std::string_view path) {
  return (EqualsIgnoreCase(path, "server") || EqualsIgnoreCase(path, "server/")) &&
         (TUniGUIServerModule::Instance().Options & soEnableSessionMonitor);
}

}  // namespace

WebServer::WebServer(const WebServerOptions& options)
    : page_(options.sessions.timeout / 2, options.housekeeping),
      sessions_(options.sessions),
      control_panel_(sessions_),
      file_workers_(kFileThreads),
      http_(options.http, std::bind_front(&WebServer::Route, this)),
      housekeeper_(std::bind_front(&WebServer::KeepHouse, this), options.housekeeping) {}

WebServer::~WebServer() {
  http_.StopAccepting();
  sessions_.Close();
  // The jobs hold connections, which must be gone before the I/O threads are.
  std::unique_lock lock(closing_mutex_);
  closing_ = true;
  lock.unlock();
  file_workers_.Drain();
}

void WebServer::Route(HttpRequest request, Responder respond) {
  const std::string_view path = request.path();
  TUniGUIServerModule::Instance().UniGUIServerModuleHTTPCommand(path);
  if (path == "/_event") return DeliverEvent(std::move(request), std::move(respond));
  if (path == "/") return OpenSession(request, std::move(respond));
  if (!path.starts_with('/')) return respond(ErrorResponse(400));
  AnswerAside(std::move(request), std::move(respond));
}

void WebServer::OpenSession(const HttpRequest& request, Responder respond) {
  // Monitors and link checkers need no session.
  if (request.method == "HEAD") return respond(HtmlResponse(200, ""));
  if (request.method != "GET" && request.method != "POST")
    return respond(MethodNotAllowed("GET, HEAD, POST"));
  std::optional<TUniStrings> parameters = ParametersOf(request);
  if (!parameters) return respond(ErrorResponse(413));

  sessions_.Open(
      {std::move(*parameters), ClientInfoOf(request.user_agent, request.accept_language),
       request.remote_host},
      [this](std::string_view id, TUniGUISession& session) {
        return HtmlResponse(200, page_.Render(id, session.main_module(), style_sheets_.CurrentAddress()));
      },
      std::move(respond));
}

void WebServer::DeliverEvent(HttpRequest request, Responder respond) {
  if (request.method != "POST") return respond(MethodNotAllowed("POST"));
  std::optional<EventMessage> message = ParseEventMessage(request.body);
  if (!message) return respond(ErrorResponse(400));
  message->event.cookies = std::move(request.cookie);
  sessions_.Deliver(std::move(*message), {std::move(respond), request.AcceptedCoding()});
}

void WebServer::AnswerAside(HttpRequest request, Responder respond) {
  const std::lock_guard lock(closing_mutex_);
  if (closing_) return respond(ErrorResponse(503));
  file_workers_.Submit([this, request = std::move(request), respond = std::move(respond)] {
    try {
      respond(AnswerWithoutSession(request));
    } catch (const std::exception& error) {
      Log(fmt::format("Cannot answer {}: {}", request.path(), error.what()));
      respond(ErrorResponse(500));
    }
  });
}

HttpResponse WebServer::AnswerWithoutSession(const HttpRequest& request) {
  std::string_view path = request.path().substr(1);
  if (IsControlPanel(path)) return control_panel_.Answer(request);
  if (request.method != "GET" && request.method != "HEAD") return MethodNotAllowed("GET, HEAD");
  if (CustomStyleSheets::IsAddress(path)) return style_sheets_.Answer(request);
  if (path == "favicon.ico") path = TUniGUIServerModule::Instance().Favicon;
  if (path.starts_with(kFilesPrefix)) return files_.Answer(request, path.substr(kFilesPrefix.size()));
  return ErrorResponse(404);
}

void WebServer::KeepHouse(std::stop_token stop, std::chrono::milliseconds interval) {
  std::mutex mutex;
  std::condition_variable_any alarm;
  std::unique_lock lock(mutex);
  while (!alarm.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) {
    http_.DropLateConnections();
    sessions_.EndSilentSessions();
  }
}

}  // namespace korvel
