#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/server/registry.h"
#include "platform/server/server_module.h"
#include "platform/server/session.h"
#include "tests/support/temp_root.h"

namespace korvel {

// A session without HTTP, in a fresh start folder, and current on this thread while it lives.
class TestSession : private SessionChannel {
 public:
  // Puts the registrations back to their defaults: change them, and the files, before Start().
  TestSession();
  ~TestSession();

  // May be called again, for the next session of the same process and folder.
  TUniGUISession& Start(SessionRequest request = {});
  void Boot(int width = 1280, int height = 800, std::string cookies = "");

  // Sends an event and gives the reply's JSON. An empty event just collects what has been queued.
  std::string Send(const BrowserEvent& event = {});
  std::string Click(const TComponent& target) { return Send({target.Path(), "click"}); }

  // The user's next action for a handler that waits in a dialog. With none left, the session is unwound.
  void WillAnswer(BrowserEvent event) { answers_.push_back(std::move(event)); }

  // Of every reply so far, after collecting what is queued: the arguments of the commands of that name
  // (texts as they are, objects as JSON), and the Set-Cookie values.
  std::vector<std::string> Commands(std::string_view name);
  std::vector<std::string> Scripts() { return Commands("script"); }
  const std::vector<std::string>& cookies() const { return cookies_; }
  void ForgetReplies();

  TempRoot root;
  // Reset it before making another, such as the application's.
  std::unique_ptr<TUniGUIServerModule> server_module = std::make_unique<TUniGUIServerModule>();

 private:
  BrowserEvent ReplyAndWait(Reply reply) override;
  void Keep(const Reply& reply);

  std::deque<BrowserEvent> answers_;
  std::vector<std::string> replies_;
  std::vector<std::string> cookies_;
  std::unique_ptr<TUniGUISession> session_;
  std::optional<Page::Scope> scope_;
};

// An empty main form, for tests that add their own controls.
class TestMainForm : public TUniForm {
 public:
  TestMainForm() { set_name("MainForm"); }
};

}  // namespace korvel
