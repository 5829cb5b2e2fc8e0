// The application without HTTP, and a browser tab on it that checks every reply.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/server/server_module.h"
#include "platform/server/session.h"
#include "tests/support/temp_root.h"

namespace korvel {

// The real modules, registrations and theme, in a fresh start folder.
class Site {
 public:
  Site();

  TempRoot root;

 private:
  std::unique_ptr<TUniGUIServerModule> server_module_;
};

// "phone", "tablet", or any other text for a desktop; each has its own first screen.
TUniClientInfoRec ClientOn(std::string_view device);

BrowserEvent ResizeEvent(Size screen);

class Tab : private SessionChannel {
 public:
  // Starts a session and boots it.
  explicit Tab(SessionRequest request, std::string cookies = "");

  // Stops early when the session ends. It ends too when a handler is left waiting for a further event.
  void Play(std::span<const BrowserEvent> events);
  // Plays the events round after round, and requires that the session stops growing.
  void PlayUntilSteady(std::span<const BrowserEvent> events);

  TUniGUISession& session() { return session_; }
  // What the replies have set, as the browser would send it back.
  std::string CookieHeader() const;

 private:
  void Drain(std::function<const BrowserEvent*()> next_event);
  BrowserEvent ReplyAndWait(Reply reply) override;
  void Check(const Reply& reply);

  TUniGUISession session_;
  std::function<const BrowserEvent*()> next_event_;
  TUniStrings cookies_;
  bool unwound_ = false;
};

}  // namespace korvel
