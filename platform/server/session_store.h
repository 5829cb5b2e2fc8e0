// The server's sessions by their secret ids, and the rules by which they end.
#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/server/hosted_session.h"

namespace korvel {

struct SessionLimits {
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

// What an administrator may see of a session.
struct SessionSummary {
  uint64_t number = 0;
  std::string remote_host;
  std::string browser;
  TDateTime started;
  std::chrono::seconds silent{};
  bool booted = false;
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
  using Clock = HostedSession::Clock;
  enum class Stage { kUnbooted, kBooted, kOver };

  struct Entry;
  // The one that has been silent longest comes first.
  using Queue = std::list<Entry>;
  using AddressQueue = std::list<Queue::iterator>;

  struct Entry {
    std::string id;
    std::shared_ptr<HostedSession> session;
    SessionSummary summary;
    Stage stage = Stage::kUnbooted;
    Clock::time_point last_heard = Clock::now();
    // Until it is over.
    AddressQueue::iterator in_address = {};
  };

  // The sessions of one address that are not over, in the same order as in the store's queues.
  struct AddressSessions {
    AddressQueue unbooted;
    AddressQueue booted;

    AddressQueue& Of(Stage stage) { return stage == Stage::kBooted ? booted : unbooted; }
  };

  void MarkOver(const std::string& id);

  Queue& QueueOf(Stage stage) { return stage == Stage::kBooted ? booted_ : unbooted_; }
  void Add(std::string id, std::shared_ptr<HostedSession> session, const SessionRequest& request);
  void Heard(Queue::iterator entry, Stage stage);
  void MoveInAddress(Queue::iterator entry, Stage stage);
  bool MakeRoom(const std::string& address);
  bool MakeRoomForAddress(const std::string& address);
  bool MakeRoomInStore(const std::string& address);
  bool RemoveFirstIdle(AddressQueue& queue);
  Queue::iterator Remove(Queue::iterator entry, HostedSession::Ending ending);
  void LeaveAddress(Queue::iterator entry);

  const SessionLimits limits_;
  SessionWorkers workers_;

  mutable std::mutex mutex_;
  // Sessions that are over wait among the unbooted, in case their last reply was lost and is asked for again.
  Queue unbooted_;
  Queue booted_;
  std::unordered_map<std::string_view, Queue::iterator> by_id_;
  std::unordered_map<std::string, AddressSessions> by_address_;
  uint64_t last_number_ = 0;
  bool closed_ = false;
};

}  // namespace korvel
