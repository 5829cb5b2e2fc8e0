// The administrator's list of sessions. Each look at it is a login, so there is no cookie to steal.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/server/http_message.h"
#include "platform/server/session_store.h"

namespace korvel {

// After a few wrong logins an address has to wait before each further one, twice as long each time.
class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  struct Attempt {
    int number = 0;
    // Not zero when the attempt came too early and must not be looked at.
    std::chrono::seconds wait{};
  };

  // The attempt counts as wrong until Succeeded(), so that parallel guesses gain nothing.
  Attempt Begin(const std::string& address, Clock::time_point now);
  void Succeeded(const std::string& address);

 private:
  struct Record {
    int failures = 0;
    Clock::time_point next_attempt;
  };

  Record& RecordOf(const std::string& address, Clock::time_point now);

  std::mutex mutex_;
  std::unordered_map<std::string, Record> records_;
};

class ControlPanel {
 public:
  explicit ControlPanel(const SessionStore& sessions) : sessions_(sessions) {}

  HttpResponse Answer(const HttpRequest& request);

 private:
  HttpResponse LogIn(const HttpRequest& request);

  const SessionStore& sessions_;
  LoginThrottle throttle_;
};

}  // namespace korvel
