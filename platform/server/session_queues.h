// A session store's sessions, by stage and by address.
#pragma once

#include <initializer_list>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/server/address_counts.h"
#include "platform/server/hosted_session.h"

namespace korvel {

// What an administrator may see of a session.
struct SessionSummary {
  uint64_t number = 0;
  std::string remote_host;
  std::string browser;
  TDateTime started;
  std::chrono::seconds silent{};
  bool booted = false;
};

// Keeps one invariant: a session that is not over is in its stage's queue and in its address's, in the same
// order, and its address counts it. A session that is over waits in a queue of its own, in case its last
// reply was lost and is asked for again, and counts for no address.
class SessionQueues {
 public:
  using Clock = HostedSession::Clock;
  enum class Stage { kUnbooted, kBooted, kOver };

  struct Entry;
  // The one that has been silent longest comes first.
  using Queue = std::list<Entry>;
  using Place = Queue::iterator;

  struct Entry {
    std::string id;
    std::shared_ptr<HostedSession> session;
    SessionSummary summary;
    // What the bounds count by.
    std::string address;
    Stage stage = Stage::kUnbooted;
    Clock::time_point last_heard = Clock::now();
    // Its place in its address's queue, which only SessionQueues touches.
    std::list<Place>::iterator in_address = {};
  };

  // Last among the unbooted.
  Place Add(Entry entry);
  // Last in the queue of `stage`.
  void Heard(Place entry, Stage stage);
  // Gives the entry that followed it.
  Place Erase(Place entry);

  Place begin(Stage stage) { return QueueOf(stage).begin(); }
  Place end(Stage stage) { return QueueOf(stage).end(); }

  size_t UnbootedAt(const std::string& address) const;
  const AddressCounts& counts() const { return counts_; }
  // The first of the queues of `stages` at `address` whose session runs no handler.
  std::optional<Place> FirstIdle(const std::string& address, std::initializer_list<Stage> stages);
  std::optional<Place> FirstIdleOver();

 private:
  // The sessions of one address that are not over.
  struct AddressQueues {
    std::list<Place> unbooted;
    std::list<Place> booted;

    std::list<Place>& Of(Stage stage) { return stage == Stage::kBooted ? booted : unbooted; }
    const std::list<Place>& Of(Stage stage) const { return stage == Stage::kBooted ? booted : unbooted; }
  };

  Queue& QueueOf(Stage stage);
  void JoinAddress(Place entry);
  void LeaveAddress(Place entry);
  void Count(const std::string& address);

  Queue unbooted_;
  Queue booted_;
  Queue over_;
  std::unordered_map<std::string, AddressQueues> by_address_;
  AddressCounts counts_;
};

}  // namespace korvel
