// A small application on a real server.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <optional>

#include "platform/server/registry.h"
#include "platform/server/web_server.h"
#include "tests/platform/server/test_connection.h"
#include "tests/support/temp_root.h"

namespace korvel {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Polls until the condition holds and gives up after 20 s. The condition is checked at least once,
// and the result has to be looked at, since running out of time only returns false.
inline bool Eventually(const std::function<bool()>& holds) {
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// What the test tells the application's handlers, and what they tell it.
struct Probe {
  // Not atomic like the other members, so a test sets it before the first request that creates a
  // session.
  std::function<void()> on_create = [] {};
  std::atomic<int> extension_ms = 0;
  std::atomic<bool> released = false;

  // Handlers count on the server's threads while the test reads, hence atomic.
  std::atomic<int> held = 0, finished = 0, timeouts = 0, closed = 0, destroyed = 0;
};

// Reports the life of a session to the test's Probe. It keeps only a reference, so the Probe has
// to outlive the server and its sessions.
class ProbedModule : public TUniGUIMainModule {
 public:
  explicit ProbedModule(Probe& probe) : probe_(probe) {}

 private:
  void UniGUIMainModuleCreate() override { probe_.on_create(); }
  void UniGUIMainModuleDestroy() override { ++probe_.destroyed; }
  void UniGUIMainModuleBrowserClose() override { ++probe_.closed; }
  void UniGUIMainModuleSessionTimeout(int& ExtendTimeOut) override {
    // Read before the count goes up: a test that has seen the new count can change extension_ms
    // without affecting this time-out.
    ExtendTimeOut = probe_.extension_ms;
    ++probe_.timeouts;
  }

  Probe& probe_;
};

// Each event's name is what its handler does.
class ProbedForm : public TUniForm {
 public:
  // Tab::Message sends the form's events to this name, so the two must agree.
  explicit ProbedForm(Probe& probe) : probe_(probe) { set_name("MainForm"); }

  void HandleEvent(std::string_view event, const TUniStrings& params) override {
    TUniGUISession& session = UniSession();
    if (event == "count") session.ShowMessage(fmt::format("count {}", ++count_));
    if (event == "echo") session.ShowMessage(params.Value("text"));
    if (event == "cookie") session.SetCookie("copy", session.Cookie("given"));
    if (event == "throw") throw std::runtime_error("broken handler");
    if (event == "terminate") session.Terminate("goodbye");
    if (event == "hold") Hold();
    if (event == "synchronize") session.Synchronize();
    if (event == "ask") Ask();
    // Needs an earlier "ask" in the same session, which sets dialog_.
    if (event == "answer") dialog_->Close(mrOk);
    // Reached only by handlers that return normally: "throw" and a dialog that is unwound skip it.
    ++probe_.finished;
  }

 private:
  void Hold() {
    // Counted before the wait, so a test can tell that the handler is running. The wait ends after
    // 20 s at the latest, even if nobody releases it.
    ++probe_.held;
    Eventually([this] { return probe_.released.load(); });
    UniSession().ShowMessage(fmt::format("held {}", ++count_));
  }

  void Ask() {
    // Stored before ShowModal, which returns only when the dialog is closed; a later "answer"
    // event needs the pointer in the meantime.
    dialog_ = &UniApplication().Own<TUniForm>("Dialog");
    UniSession().ShowMessage(fmt::format("answered {}", static_cast<int>(dialog_->ShowModal())));
  }

  Probe& probe_;
  TUniForm* dialog_ = nullptr;
  int count_ = 0;
};

// A browser tab that has loaded the page.
class Tab {
 public:
  // Members are initialized in the order of their declaration: the page needs the connection, and
  // the id is cut out of the page.
  explicit Tab(int port, std::string_view from = "127.0.0.1")
      : connection(port, from), page(connection.Ask("GET", "/")), id(IdOf(page)) {}

  static std::string IdOf(const Received& page) {
    return std::string(Before(After(page.body, R"("korvel-session" content=")"), "\""));
  }

  // An event for the page when its name is one of the page's, else for the main form.
  std::string Message(std::string_view event, int number, std::string_view params = "{}") const {
    const bool for_page = event == "boot" || event == "ping" || event == "close" || event == "continue";
    // Doubled braces stand for single ones in the JSON. The number is a parameter so that a test
    // can repeat an old message without touching seq.
    return fmt::format(R"({{"session":"{}","seq":{},"target":"{}","event":"{}","params":{}}})", id, number,
                       for_page ? "" : "MainForm", event, params);
  }

  // Raises the number first, so the first event of a tab carries 1 and seq is always the last
  // number sent this way.
  void Send(std::string_view event) { connection.Send("POST", "/_event", "", Message(event, ++seq)); }
  Received Ask(std::string_view event) {
    Send(event);
    return connection.Receive();
  }

  TestConnection connection;
  const Received page;
  const std::string id;
  int seq = 0;
};

struct BootedTab : Tab {
  explicit BootedTab(int port, std::string_view from = "127.0.0.1") : Tab(port, from) {
    // Uses number 1. EXPECT and not ASSERT, because ASSERT returns from the function, which a
    // constructor does not allow.
    EXPECT_EQ(Ask("boot").status, 200);
  }
};

class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    // The registrations are global, so what an earlier test left is cleared. The lambdas capture
    // this fixture and are replaced by the next one.
    Registrations() = {};
    Registrations().main_module = [this] { return std::make_unique<ProbedModule>(probe); };
    Registrations().main_form = [this] { return std::make_unique<ProbedForm>(probe); };
  }
  // Runs before the members are destroyed. The server's destructor waits for running handlers, so
  // a held one has to be released first.
  ~ServerTest() override { probe.released = true; }

  // Starts the server on first use, so a test sets its options before.
  int port() {
    // Options changed after this have no effect on the running server; a test that needs others
    // resets server and calls port() again.
    if (!server) server.emplace(options);
    return server->port();
  }

  // On a connection of its own.
  Received Get(std::string_view target, std::string_view headers = "") {
    return TestConnection(port()).Ask("GET", target, headers);
  }
  Received Post(std::string_view message, std::string_view headers = "") {
    return TestConnection(port()).Ask("POST", "/_event", headers, message);
  }

  // Members are destroyed in reverse order, so the server, declared last, stops before the module,
  // the probe and the files that its handlers use.
  TempRoot root;
  Probe probe;
  std::unique_ptr<TUniGUIServerModule> module = std::make_unique<TUniGUIServerModule>();
  // Short, so that time limits of 50 ms and up are noticed soon after they pass.
  WebServerOptions options{.housekeeping = 10ms};
  std::optional<WebServer> server;
};

// Both constants end their own line, so they can be put together with other headers.
inline constexpr std::string_view kGzip = "Accept-Encoding: gzip, br\r\n";
inline constexpr std::string_view kForm = "Content-Type: application/x-www-form-urlencoded\r\n";

}  // namespace korvel
