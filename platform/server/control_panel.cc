#include "platform/server/control_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/escape.h"
#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "platform/server/client_address.h"
#include "platform/server/server_module.h"

namespace korvel {
namespace {

using namespace fmt::literals;
using namespace std::chrono_literals;

constexpr int kFreeAttempts = 3;
constexpr int kMostDoublings = 9;
constexpr auto kForgottenAfter = 1h;

constexpr char kStyle[] = R"(
body { margin: 0; padding: 24px 16px; color: #eee; font: 15px/1.5 system-ui, sans-serif }
main { width: fit-content; max-width: 100%; margin: auto; overflow-x: auto }
h1 { margin: 0; font-size: 22px }
form { display: grid; gap: 14px; width: 280px }
input, button { box-sizing: border-box; width: 100%; padding: 8px; border: 0; border-radius: 4px; font: inherit }
button { background: #2f6fd0; color: #fff; cursor: pointer }
[role=alert] { margin: 0; color: #ff9c8f }
table { border-collapse: collapse; white-space: nowrap }
th, td { padding: 6px 24px 6px 0; border-bottom: 1px solid #444; text-align: left }
)";

constexpr char kPage[] = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Control panel</title>
<link rel="icon" href="data:,">
<style>{style}</style>
<body style="background: {background}">
<main><h1>Control panel</h1><p><bdi>{title}</bdi></p>{content}</main>
</body>
</html>
)";

constexpr char kLoginForm[] = R"(<form method="post">
<label>User name <input name="user" autocomplete="username" autocapitalize="none" required autofocus></label>
<label>Password <input name="password" type="password" autocomplete="current-password" required></label>
<button>Log in</button>
<p role="alert">{}</p>
</form>)";

constexpr char kSessionList[] =
    R"(<p>Sessions: {}</p><p>Heap in use: <span id="heap">{}</span> bytes</p><table>
<tr><th>No.</th><th>Address</th><th>Browser</th><th>Started</th><th>Silent for</th><th>Page</th></tr>
{}</table>)";

HttpResponse PanelPage(int status, std::string_view content) {
  const TUniGUIServerModule& server = TUniGUIServerModule::Instance();
  HttpResponse response = HtmlResponse(
      status, fmt::format(kPage, "style"_a = kStyle, "background"_a = CssColor(server.BGColorLogin),
                          "title"_a = EscapeHtml(server.Title), "content"_a = content));
  response.AddHeader("X-Frame-Options", "DENY");
  return response;
}

HttpResponse LoginPage(int status, std::string_view complaint) {
  return PanelPage(status, fmt::format(kLoginForm, complaint));
}

HttpResponse SessionsPage(const std::vector<SessionSummary>& sessions) {
  std::string rows;
  for (const SessionSummary& session : sessions) {
    rows += fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{} s</td><td>{}</td></tr>\n",
                        session.number, EscapeHtml(session.remote_host), EscapeHtml(session.browser),
                        FormatDateTime("yyyy-mm-dd hh:mm:ss", session.started), session.silent.count(),
                        session.booted ? "open" : "loading");
  }
  return PanelPage(200, fmt::format(kSessionList, sessions.size(), HeapBytesInUse(), rows));
}

}  // namespace

LoginThrottle::Attempt LoginThrottle::Begin(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  Record& record = RecordOf(address, now);
  if (now < record.next_attempt) {
    return {record.failures, std::chrono::ceil<std::chrono::seconds>(record.next_attempt - now)};
  }
  const int excess = ++record.failures - kFreeAttempts;
  record.next_attempt = excess < 0 ? now : now + 1s * (1 << std::min(excess, kMostDoublings));
  return {record.failures};
}

void LoginThrottle::Succeeded(const std::string& address) {
  const std::lock_guard lock(mutex_);
  if (const auto found = by_address_.find(address); found != by_address_.end()) Forget(found->second);
}

// A full table forgets its oldest, so that made-up addresses cannot lock out one that never failed.
LoginThrottle::Record& LoginThrottle::RecordOf(const std::string& address, Clock::time_point now) {
  while (!records_.empty() && now - records_.front().last_attempt > kForgottenAfter) Forget(records_.begin());
  if (const auto found = by_address_.find(address); found != by_address_.end()) {
    records_.splice(records_.end(), records_, found->second);
  } else {
    if (records_.size() == kMostAddresses) Forget(records_.begin());
    records_.push_back({.address = address});
    by_address_.emplace(records_.back().address, std::prev(records_.end()));
  }
  records_.back().last_attempt = now;
  return records_.back();
}

void LoginThrottle::Forget(Records::iterator record) {
  by_address_.erase(record->address);
  records_.erase(record);
}

HttpResponse ControlPanel::Answer(const HttpRequest& request) {
  if (request.method == "POST") return LogIn(request);
  if (request.method == "GET" || request.method == "HEAD") return LoginPage(200, "");
  return MethodNotAllowed("GET, HEAD, POST");
}

HttpResponse ControlPanel::LogIn(const HttpRequest& request) {
  const std::optional<TUniStrings> fields = ParametersOf(request);
  if (!fields) return ErrorResponse(413);

  const std::string address = AddressKey(request.peer_host);
  const LoginThrottle::Attempt attempt = throttle_.Begin(address, LoginThrottle::Clock::now());
  if (attempt.wait != 0s) {
    HttpResponse response =
        LoginPage(429, fmt::format("Too many wrong logins. Try again in {} s.", attempt.wait.count()));
    response.AddHeader("Retry-After", std::to_string(attempt.wait.count()));
    return response;
  }

  bool valid = false;
  TUniGUIServerModule::Instance().UniGUIServerModuleControlPanelLogin(
      fields->Value("user"), fields->Value("password"), valid, attempt.number);
  Log(fmt::format("Control panel: {} login from {}", valid ? "valid" : "wrong", request.peer_host));
  if (!valid) return LoginPage(403, "Wrong user name or password.");
  throttle_.Succeeded(address);
  return SessionsPage(sessions_.Summaries());
}

}  // namespace korvel
