#include "platform/server/hosted_session.h"

#include <fmt/core.h>

#include <utility>

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"

namespace korvel {
namespace {

// The runtime sends one event at a time; this only keeps another client from queueing without end.
constexpr size_t kMostPending = 16;

}  // namespace

void HostedSession::Start(SessionRequest request, const std::function<void(TUniGUISession&)>& greet) {
  const ScopeExit serve_events([this] { Run(); });
  try {
    session_ = std::make_unique<TUniGUISession>(std::move(request), static_cast<SessionChannel&>(*this));
    session_->Start();
    starting_ = false;
    greet(*session_);
  } catch (const std::exception&) {
    starting_ = false;
    End(Ending::kByServer);
    throw;
  }
}

void HostedSession::Deliver(EventMessage message, Asker asker) {
  Lock lock(mutex_);
  extended_until_.reset();
  timeout_due_ = false;

  for (Pending& pending : pending_) {
    if (pending.seq != message.seq) continue;
    pending.askers.push_back(std::move(asker));
    return;
  }
  if (message.seq == answered_seq_) {
    const StoredReply answer = answer_;
    lock.unlock();
    return asker.respond(answer.Response(asker.accepted));
  }
  const bool in_turn = message.seq == answered_seq_ + pending_.size() + 1 && pending_.size() < kMostPending;
  if (ending_ || !in_turn) {
    const int status = ending_ ? 410 : 409;
    lock.unlock();
    return asker.respond(ErrorResponse(status));
  }
  pending_.push_back({message.seq, std::move(message.event), {}});
  pending_.back().askers.push_back(std::move(asker));
  Wake(lock);
}

void HostedSession::End(Ending ending) {
  Lock lock(mutex_);
  if (ending_) return;
  ending_ = ending;
  Wake(lock);
}

bool HostedSession::Idle() const {
  const Lock lock(mutex_);
  return !starting_ && pending_.empty();
}

bool HostedSession::ExtensionIsOver(Clock::time_point now) {
  Lock lock(mutex_);
  if (!pending_.empty()) return false;
  if (extended_until_) return now >= *extended_until_;
  extended_until_ = Clock::time_point::max();
  timeout_due_ = true;
  Wake(lock);
  return false;
}

// Releases the lock.
void HostedSession::Wake(Lock& lock) {
  const bool had_thread = std::exchange(has_thread_, true);
  lock.unlock();
  if (had_thread) return woken_.notify_one();
  workers_.pool.Submit([self = shared_from_this()] { self->Run(); });
}

void HostedSession::Run() {
  Lock lock(mutex_);
  while (const std::optional<BrowserEvent> event = NextEvent(lock)) {
    lock.unlock();
    Handle(*event);
    lock.lock();
  }
  if (ending_) {
    lock.unlock();
    Destroy();
    lock.lock();
  }
  has_thread_ = false;
}

std::optional<BrowserEvent> HostedSession::NextEvent(Lock& lock) {
  while (!ending_ && timeout_due_) AskForExtension(lock);
  if (ending_ || pending_.empty()) return std::nullopt;
  first_in_hand_ = true;
  return std::move(pending_.front().event);
}

void HostedSession::AskForExtension(Lock& lock) {
  timeout_due_ = false;
  lock.unlock();
  const std::chrono::milliseconds extension = session_->TimeOut();
  lock.lock();
  // Unless the browser has spoken meanwhile.
  if (extended_until_) extended_until_ = Clock::now() + extension;
}

void HostedSession::Handle(const BrowserEvent& event) {
  try {
    Answer(session_->HandleEvent(event));
    return;
  } catch (const SessionUnwind&) {
    // The session is ending anyway.
  } catch (const std::exception& error) {
    session_->Log(fmt::format("The session failed: {}", error.what()));
  }
  End(Ending::kByServer);
}

BrowserEvent HostedSession::ReplyAndWait(Reply reply) {
  const ScopeExit leave([this] { --workers_.waiting; });
  if (++workers_.waiting > workers_.most_waiting) throw EUniSessionException("Too many open dialogs");
  Answer(std::move(reply));

  Lock lock(mutex_);
  while (true) {
    if (std::optional<BrowserEvent> event = NextEvent(lock)) return std::move(*event);
    if (ending_) throw SessionUnwind();
    woken_.wait(lock);
  }
}

void HostedSession::Answer(Reply reply) {
  const StoredReply answer(std::move(reply));
  // Before the browser can know, so that its next event finds the session over.
  if (session_->terminated()) End(Ending::kByServer);

  Lock lock(mutex_);
  if (!std::exchange(first_in_hand_, false)) return;
  const Pending answered = std::move(pending_.front());
  pending_.pop_front();
  answered_seq_ = answered.seq;
  answer_ = answer;
  lock.unlock();
  for (const Asker& asker : answered.askers) asker.respond(answer.Response(asker.accepted));
}

void HostedSession::Destroy() {
  if (session_ && ending_ == Ending::kBrowserClosed) session_->BrowserClosed();
  session_.reset();
  on_over_();

  Lock lock(mutex_);
  const std::list<Pending> unanswered = std::exchange(pending_, {});
  lock.unlock();
  for (const Pending& pending : unanswered) {
    for (const Asker& asker : pending.askers) asker.respond(ErrorResponse(410));
  }
}

}  // namespace korvel
