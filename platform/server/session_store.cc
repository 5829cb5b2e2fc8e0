#include "platform/server/session_store.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/server/client_address.h"
#include "platform/server/server_module.h"

namespace korvel {
namespace {

constexpr size_t kIdBytes = 16;

using Ending = HostedSession::Ending;

SessionSummary SummaryOf(const SessionRequest& request) {
  const TUniClientInfoRec& client = request.client;
  return {.number = request.number,
          .remote_host = request.remote_host,
          .browser = fmt::format("{} {} {}", client.BrowserType, client.BrowserVersion, client.OSType),
          .started = Now()};
}

HttpResponse FailedStart(const std::exception& error) {
  Log(fmt::format("A session could not start. {}: {}", ExceptionClassName(error), error.what()));
  const auto pages = TUniGUIServerModule::Instance().ServerMessages.Get();
  return HtmlResponse(500, FillServerPage(pages->ExceptionTemplate, error.what()));
}

}  // namespace

void SessionStore::Open(SessionRequest request, Greeting greeting, Responder respond) {
  const std::string id = RandomHex(kIdBytes);
  const auto session = std::make_shared<HostedSession>(workers_, [this, id] { MarkOver(id); });

  std::unique_lock lock(mutex_);
  if (closed_ || !MakeRoom(AddressKey(request.remote_host))) {
    lock.unlock();
    return respond(ErrorResponse(503));
  }
  request.number = ++last_number_;
  Add(id, session, request);
  // Under the lock, or Close() could miss the job. The request's mark goes with it to the other thread.
  workers_.pool.Submit([=, tag = TUniGUIServerModule::Tag, request = std::move(request),
                        greeting = std::move(greeting), respond = std::move(respond)]() mutable {
    TUniGUIServerModule::Tag = tag;
    try {
      session->Start(std::move(request), [&](TUniGUISession& started) { respond(greeting(id, started)); });
    } catch (const std::exception& error) {
      respond(FailedStart(error));
    }
  });
}

void SessionStore::Deliver(EventMessage message, Asker asker) {
  std::unique_lock lock(mutex_);
  const auto found = by_id_.find(message.session);
  if (found == by_id_.end()) {
    // While the server stops, the page is to try again rather than load again.
    const int status = closed_ ? 503 : 410;
    lock.unlock();
    return asker.respond(ErrorResponse(status));
  }
  const Place entry = found->second;
  if (message.IsPageEvent("close")) {
    Remove(entry, Ending::kBrowserClosed);
    lock.unlock();
    return asker.respond(StoredReply({"{}", {}}).Response(Coding::kIdentity));
  }
  const bool boots = entry->stage == Stage::kUnbooted && message.IsPageEvent("boot");
  if (boots || entry->stage == Stage::kBooted) queues_.Heard(entry, Stage::kBooted);
  const std::shared_ptr<HostedSession> session = entry->session;
  lock.unlock();
  session->Deliver(std::move(message), std::move(asker));
}

void SessionStore::EndSilentSessions() {
  const Clock::time_point now = Clock::now();
  const std::lock_guard lock(mutex_);
  for (const Stage stage : {Stage::kUnbooted, Stage::kOver}) {
    for (auto entry = queues_.begin(stage);
         entry != queues_.end(stage) && now - entry->last_heard > limits_.boot;) {
      entry = Remove(entry, Ending::kBrowserClosed);
    }
  }
  for (auto entry = queues_.begin(Stage::kBooted);
       entry != queues_.end(Stage::kBooted) && now - entry->last_heard > limits_.timeout;) {
    entry = entry->session->ExtensionIsOver(now) ? Remove(entry, Ending::kBrowserClosed) : std::next(entry);
  }
}

void SessionStore::Close() {
  std::unique_lock lock(mutex_);
  closed_ = true;
  for (const Stage stage : {Stage::kUnbooted, Stage::kBooted, Stage::kOver}) {
    while (queues_.begin(stage) != queues_.end(stage)) Remove(queues_.begin(stage), Ending::kByServer);
  }
  lock.unlock();
  workers_.pool.Drain();
}

std::vector<SessionSummary> SessionStore::Summaries() const {
  std::vector<SessionSummary> summaries;
  std::unique_lock lock(mutex_);
  const Clock::time_point now = Clock::now();
  for (const auto& [id, entry] : by_id_) {
    if (entry->stage == Stage::kOver) continue;
    SessionSummary& summary = summaries.emplace_back(entry->summary);
    summary.silent = std::chrono::floor<std::chrono::seconds>(now - entry->last_heard);
    summary.booted = entry->stage == Stage::kBooted;
  }
  lock.unlock();
  std::ranges::sort(summaries, {}, &SessionSummary::number);
  return summaries;
}

void SessionStore::MarkOver(const std::string& id) {
  const std::lock_guard lock(mutex_);
  if (const auto found = by_id_.find(id); found != by_id_.end()) queues_.Heard(found->second, Stage::kOver);
}

SessionStore::Place SessionStore::Add(std::string id, std::shared_ptr<HostedSession> session,
                                      const SessionRequest& request) {
  const Place entry = queues_.Add({.id = std::move(id),
                                   .session = std::move(session),
                                   .summary = SummaryOf(request),
                                   .address = AddressKey(request.remote_host)});
  by_id_.emplace(entry->id, entry);
  return entry;
}

bool SessionStore::MakeRoom(const std::string& address) {
  return MakeRoomForAddress(address) && MakeRoomInStore(address);
}

// An address that has more pages loading than it may have makes room itself, and so never makes another's.
bool SessionStore::MakeRoomForAddress(const std::string& address) {
  if (queues_.UnbootedAt(address) < limits_.most_unbooted_per_address) return true;
  return RemoveIf(queues_.FirstIdle(address, {Stage::kUnbooted}));
}

// Sessions that are over go first. Then the address that holds the most gives up a page that has not booted,
// else the one silent longest; so one that opens many pages pushes out its own, and never another's payer.
// Of addresses that hold equally many, one with a page that has not booted goes first, else the one whose
// session has been silent longest.
bool SessionStore::MakeRoomInStore(const std::string& address) {
  if (by_id_.size() < limits_.most_sessions) return true;
  if (RemoveIf(queues_.FirstIdleOver())) return true;
  for (auto turns = queues_.counts().MakeRoom(address); const auto crowded = turns.Next();) {
    if (RemoveIf(queues_.FirstIdle(*crowded, {Stage::kUnbooted, Stage::kBooted}))) return true;
  }
  return false;
}

bool SessionStore::RemoveIf(std::optional<Place> entry) {
  if (entry) Remove(*entry, Ending::kByServer);
  return entry.has_value();
}

SessionStore::Place SessionStore::Remove(Place entry, Ending ending) {
  entry->session->End(ending);
  by_id_.erase(entry->id);
  return queues_.Erase(entry);
}

}  // namespace korvel
