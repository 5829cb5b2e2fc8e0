// The server's sessions by their secret ids, and the rules by which they end.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/server/hosted_session.h"
#include "platform/server/session_queues.h"

namespace korvel {

struct SessionLimits {
  // Beyond it a session that is over gives way, else one of the address that holds the most.
  size_t most_sessions = 20000;
  // Pages not yet booted from one address. Beyond it the address's own oldest makes room, so that a flood
  // from one address never pushes out the pages of another.
  size_t most_unbooted_per_address = 1000;
  size_t most_threads = 2048;
  // For a page to boot.
  std::chrono::milliseconds boot = std::chrono::minutes(2);
  // The silence after which the main module is asked for an extension. An open page speaks twice as often.
  std::chrono::milliseconds timeout = std::chrono::minutes(10);
};

class SessionStore {
 public:
  // Makes the answer to the request that started the session.
  using Greeting = std::function<HttpResponse(std::string_view id, TUniGUISession& session)>;

  explicit SessionStore(const SessionLimits& limits) : limits_(limits), workers_(limits.most_threads) {}
  ~SessionStore() { Close(); }

  // Neither of these waits.
  void Open(SessionRequest request, Greeting greeting, Responder respond);
  void Deliver(EventMessage message, Asker asker);

  // To be called about once a second.
  void EndSilentSessions();
  // Refuses all that follows, and returns when the running handlers have finished and every session has
  // ended.
  void Close();

  // In the order in which they started.
  std::vector<SessionSummary> Summaries() const;

 private:
  using Clock = SessionQueues::Clock;
  using Stage = SessionQueues::Stage;
  using Place = SessionQueues::Place;

  void MarkOver(const std::string& id);

  Place Add(std::string id, std::shared_ptr<HostedSession> session, const SessionRequest& request);
  bool MakeRoom(const std::string& address);
  bool MakeRoomForAddress(const std::string& address);
  bool MakeRoomInStore(const std::string& address);
  bool RemoveIf(std::optional<Place> entry);
  Place Remove(Place entry, HostedSession::Ending ending);

  const SessionLimits limits_;
  SessionWorkers workers_;

  mutable std::mutex mutex_;
  SessionQueues queues_;
  std::unordered_map<std::string_view, Place> by_id_;
  uint64_t last_number_ = 0;
  bool closed_ = false;
};

}  // namespace korvel
