// The administrator's list of sessions. Each look at it is a login, so there is no cookie to steal.
#pragma once

#include <chrono>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/server/http_message.h"
#include "platform/server/session_store.h"

namespace korvel {

// After a few wrong logins an address has to wait before each further one, twice as long each time. The
// address is the connection's own, keyed as every bound keys it: the panel is not to be reached through a
// proxy, and what a client says of itself would let each guess come from another.
class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;
  // Beyond that many, the address that tried longest ago is forgotten.
  static constexpr size_t kMostAddresses = 10000;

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
    std::string address;
    int failures = 0;
    Clock::time_point last_attempt = {};
    Clock::time_point next_attempt = {};
  };
  // The address that tried longest ago comes first.
  using Records = std::list<Record>;

  Record& RecordOf(const std::string& address, Clock::time_point now);
  void Forget(Records::iterator record);

  std::mutex mutex_;
  Records records_;
  std::unordered_map<std::string_view, Records::iterator> by_address_;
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
