// A session behind HTTP: puts its events in order, runs them one at a time on the pool, and answers retries.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/server/event_message.h"
#include "platform/server/stored_reply.h"
#include "platform/server/worker_pool.h"

namespace korvel {

// What the sessions of a server share.
struct SessionWorkers {
  explicit SessionWorkers(size_t most_threads) : pool(most_threads), most_waiting(most_threads / 2) {}

  // A handler that waits for its user keeps its thread, so only so many may, or they would starve the rest.
  std::atomic<size_t> waiting = 0;
  WorkerPool pool;
  const size_t most_waiting;
};

// One request that waits for a reply.
struct Asker {
  Responder respond;
  Coding accepted = Coding::kIdentity;
};

class HostedSession final : public std::enable_shared_from_this<HostedSession>, private SessionChannel {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Ending { kBrowserClosed, kByServer };

  // `on_over` is told, with no lock held, when the destroy handlers have run.
  HostedSession(SessionWorkers& workers, std::function<void()> on_over)
      : workers_(workers), on_over_(std::move(on_over)) {}

  // The first call, made on a worker: creates the modules, and lets `greet` see the session before any event
  // can. What either throws comes through, and the session is over.
  void Start(SessionRequest request, const std::function<void(TUniGUISession&)>& greet);

  // The rest may be called from any thread and never waits for a handler.

  void Deliver(EventMessage message, Asker asker);
  // A running handler finishes and is answered; one that waits for the user is unwound.
  void End(Ending ending);
  // No handler is at work, though one may be waiting for the user.
  bool Idle() const;
  // For a session that has timed out: has its main module asked once, and is true when the extension is over.
  bool ExtensionIsOver(Clock::time_point now);

 private:
  using Lock = std::unique_lock<std::mutex>;

  struct Pending {
    uint64_t seq;
    BrowserEvent event;
    std::vector<Asker> askers;
  };

  BrowserEvent ReplyAndWait(Reply reply) override;

  void Wake(Lock& lock);
  void Run();
  std::optional<BrowserEvent> NextEvent(Lock& lock);
  void AskForExtension(Lock& lock);
  void Handle(const BrowserEvent& event);
  void Answer(Reply reply);
  void Destroy();

  SessionWorkers& workers_;
  const std::function<void()> on_over_;
  // Belongs to the thread that `has_thread_` stands for.
  std::unique_ptr<TUniGUISession> session_;

  std::atomic<bool> starting_ = true;

  mutable std::mutex mutex_;
  std::condition_variable woken_;
  bool has_thread_ = true;
  std::optional<Ending> ending_;

  // Accepted and not yet answered, in order; the first may be in a handler's hands.
  std::list<Pending> pending_;
  bool first_in_hand_ = false;
  uint64_t answered_seq_ = 0;
  StoredReply answer_;

  bool timeout_due_ = false;
  std::optional<Clock::time_point> extended_until_;
};

}  // namespace korvel
