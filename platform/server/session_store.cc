#include "platform/server/session_store.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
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
  if (closed_ || !MakeRoom(request.remote_host)) {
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
  const Queue::iterator entry = found->second;
  if (message.IsPageEvent("close")) {
    Remove(entry, Ending::kBrowserClosed);
    lock.unlock();
    return asker.respond(StoredReply({"{}", {}}).Response(false));
  }
  const bool boots = entry->stage == Stage::kUnbooted && message.IsPageEvent("boot");
  if (boots || entry->stage == Stage::kBooted) Heard(entry, Stage::kBooted);
  const std::shared_ptr<HostedSession> session = entry->session;
  lock.unlock();
  session->Deliver(std::move(message), std::move(asker));
}

void SessionStore::EndSilentSessions() {
  const Clock::time_point now = Clock::now();
  const std::lock_guard lock(mutex_);
  for (auto entry = unbooted_.begin(); entry != unbooted_.end() && now - entry->last_heard > limits_.boot;) {
    entry = Remove(entry, Ending::kBrowserClosed);
  }
  for (auto entry = booted_.begin(); entry != booted_.end() && now - entry->last_heard > limits_.timeout;) {
    entry = entry->session->ExtensionIsOver(now) ? Remove(entry, Ending::kBrowserClosed) : std::next(entry);
  }
}

void SessionStore::Close() {
  std::unique_lock lock(mutex_);
  closed_ = true;
  for (Queue* queue : {&unbooted_, &booted_}) {
    while (!queue->empty()) Remove(queue->begin(), Ending::kByServer);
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
  if (const auto found = by_id_.find(id); found != by_id_.end()) Heard(found->second, Stage::kOver);
}

void SessionStore::Add(std::string id, std::shared_ptr<HostedSession> session,
                       const SessionRequest& request) {
  const auto entry =
      unbooted_.insert(unbooted_.end(), {std::move(id), std::move(session), SummaryOf(request)});
  by_id_.emplace(entry->id, entry);
  AddressQueue& own = by_address_[request.remote_host].unbooted;
  entry->in_address = own.insert(own.end(), entry);
}

void SessionStore::Heard(Queue::iterator entry, Stage stage) {
  MoveInAddress(entry, stage);
  QueueOf(stage).splice(QueueOf(stage).end(), QueueOf(entry->stage), entry);
  entry->stage = stage;
  entry->last_heard = Clock::now();
}

void SessionStore::MoveInAddress(Queue::iterator entry, Stage stage) {
  if (entry->stage == Stage::kOver) return;
  if (stage == Stage::kOver) return LeaveAddress(entry);
  AddressSessions& own = by_address_.find(entry->summary.remote_host)->second;
  own.Of(stage).splice(own.Of(stage).end(), own.Of(entry->stage), entry->in_address);
}

bool SessionStore::MakeRoom(const std::string& address) {
  return MakeRoomForAddress(address) && MakeRoomInStore(address);
}

// An address that has more pages loading than it may have makes room itself, and so never makes another's.
bool SessionStore::MakeRoomForAddress(const std::string& address) {
  const auto own = by_address_.find(address);
  if (own == by_address_.end() || own->second.unbooted.size() < limits_.most_unbooted_per_address)
    return true;
  return RemoveFirstIdle(own->second.unbooted);
}

// A full store takes room from the newcomer's own address first, so that an address which boots its pages
// still cannot push out another's.
bool SessionStore::MakeRoomInStore(const std::string& address) {
  if (by_id_.size() < limits_.most_sessions) return true;
  if (const auto own = by_address_.find(address); own != by_address_.end()) {
    // A removal may take the address's record with it, so the loop ends there.
    for (AddressQueue* queue : {&own->second.unbooted, &own->second.booted}) {
      if (RemoveFirstIdle(*queue)) return true;
    }
  }
  for (Queue* queue : {&unbooted_, &booted_}) {
    const auto idle = std::ranges::find_if(*queue, [](const Entry& entry) { return entry.session->Idle(); });
    if (idle == queue->end()) continue;
    Remove(idle, Ending::kByServer);
    return true;
  }
  return false;
}

bool SessionStore::RemoveFirstIdle(AddressQueue& queue) {
  const auto idle = std::ranges::find_if(queue, [](Queue::iterator entry) { return entry->session->Idle(); });
  if (idle == queue.end()) return false;
  Remove(*idle, Ending::kByServer);
  return true;
}

SessionStore::Queue::iterator SessionStore::Remove(Queue::iterator entry, Ending ending) {
  entry->session->End(ending);
  by_id_.erase(entry->id);
  if (entry->stage != Stage::kOver) LeaveAddress(entry);
  return QueueOf(entry->stage).erase(entry);
}

void SessionStore::LeaveAddress(Queue::iterator entry) {
  const auto own = by_address_.find(entry->summary.remote_host);
  own->second.Of(entry->stage).erase(entry->in_address);
  if (own->second.unbooted.empty() && own->second.booted.empty()) by_address_.erase(own);
}

}  // namespace korvel
