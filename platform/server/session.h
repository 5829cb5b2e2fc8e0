// One browser tab's session as its handlers see it. It knows nothing of HTTP or threads: whoever drives
// it makes one call at a time.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/server/client_info.h"
#include "platform/server/main_module.h"
#include "platform/ui/page.h"

namespace korvel {

class TUniForm;

// From the request that started the session.
struct SessionRequest {
  TUniStrings parameters = {};
  TUniClientInfoRec client = {};
  std::string remote_host = {};
  // Stands for the session in the log and the control panel, where its secret id must not.
  uint64_t number = 0;
};

struct BrowserEvent {
  std::string target = {};
  std::string name = {};
  TUniStrings params = {};
  // What the user has typed since the last event, by the path of its edit.
  TUniStrings values = {};
  // The request's Cookie header; only that of "boot" is read.
  std::string cookies = {};
};

struct Reply {
  std::string json;
  // Values of Set-Cookie headers.
  std::vector<std::string> cookies;
};

// Thrown through a waiting handler when its session ends. No std::exception, so that handlers let it pass.
struct SessionUnwind {};

// How a handler that waits for the user reaches the browser.
class SessionChannel {
 public:
  // Answers the event in hand and blocks until the next one. Throws SessionUnwind when none will come.
  virtual BrowserEvent ReplyAndWait(Reply reply) = 0;

 protected:
  ~SessionChannel() = default;
};

class TUniGUISession final : public Page {
 public:
  TUniGUISession(SessionRequest request, SessionChannel& channel);
  // Runs the destroy handlers.
  ~TUniGUISession() override;

  // Creates the modules. What their create handlers throw comes through.
  void Start();
  // Runs an event's handlers and reports their exceptions; only SessionUnwind comes through. After a
  // handler has waited, the reply is the one to the last event that the channel gave.
  Reply HandleEvent(const BrowserEvent& event);
  // These run the main module's handlers. A time-out gives how much longer the session is to live.
  std::chrono::milliseconds TimeOut();
  void BrowserClosed();
  bool booted() const { return booted_; }
  // The session has said its last word and can go.
  bool terminated() const { return terminated_; }

  TUniGUIMainModule& main_module() const { return *main_module_; }
  // Null before the page has booted.
  TUniForm* main_form() const;
  // The component whose event is being handled, or null.
  TComponent* current_component() const { return current_component_.get(); }

  // The URL's parameters, then the fields of a posted form.
  const TUniStrings& parameters() const { return request_.parameters; }
  const TUniClientInfoRec& client_info() const { return request_.client; }
  const std::string& remote_host() const { return request_.remote_host; }

  // Decoded; empty when there is none.
  std::string_view Cookie(std::string_view name) const { return cookies_.Value(name); }
  // A session cookie of path "/", percent-encoded on the way. The empty value clears it.
  void SetCookie(std::string_view name, std::string_view value);

  // A line of the session log, marked with the session's number.
  void Log(std::string_view text) const;
  uint64_t number() const { return request_.number; }

  // Lets the browser draw what has changed so far before the handler goes on, as it does also when the
  // browser has gone.
  void Synchronize();
  void RunEventsUntil(const std::function<bool()>& done) override;
  void Terminate(std::string_view message) override;

  TFormatSettings FormatSettings;
  // While set, the platform shows no message of its own for an exception.
  bool AlertDisabled = false;

 private:
  void ReportException(const std::exception& error) override;
  void Dispatch(const BrowserEvent& event);
  void DispatchToPage(const BrowserEvent& event);
  void Boot(const BrowserEvent& event);
  void Resize(const TUniStrings& params);
  void EndWithPage(std::string_view page, std::string_view message);
  Reply FinishReply();

  SessionRequest request_;
  SessionChannel& channel_;
  TUniGUIMainModule* main_module_ = nullptr;
  Handle<TUniForm> main_form_;
  Handle<TComponent> current_component_;
  TUniStrings cookies_;
  std::vector<std::string> cookies_to_set_;
  int waiting_handlers_ = 0;
  bool booted_ = false;
  bool terminated_ = false;
};

// The calling thread's session, or null.
inline TUniGUISession* CurrentSession() { return static_cast<TUniGUISession*>(Page::Current()); }

// For code that only runs in a session.
inline TUniGUISession& UniSession() { return *CurrentSession(); }
inline TUniGUIApplication& UniApplication() { return UniSession().application(); }

}  // namespace korvel
