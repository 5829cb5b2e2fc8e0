#include "platform/server/session_queues.h"

#include <algorithm>

namespace korvel {
namespace {

bool IsIdle(const SessionQueues::Entry& entry) { return entry.session->Idle(); }

}  // namespace

SessionQueues::Place SessionQueues::Add(Entry entry) {
  const Place added = unbooted_.insert(unbooted_.end(), std::move(entry));
  added->stage = Stage::kUnbooted;
  JoinAddress(added);
  return added;
}

void SessionQueues::Heard(Place entry, Stage stage) {
  if (entry->stage != Stage::kOver) LeaveAddress(entry);
  QueueOf(stage).splice(QueueOf(stage).end(), QueueOf(entry->stage), entry);
  entry->stage = stage;
  entry->last_heard = Clock::now();
  if (stage != Stage::kOver) JoinAddress(entry);
}

SessionQueues::Place SessionQueues::Erase(Place entry) {
  if (entry->stage != Stage::kOver) LeaveAddress(entry);
  return QueueOf(entry->stage).erase(entry);
}

size_t SessionQueues::UnbootedAt(const std::string& address) const {
  const auto own = by_address_.find(address);
  return own == by_address_.end() ? 0 : own->second.unbooted.size();
}

std::optional<SessionQueues::Place> SessionQueues::FirstIdle(const std::string& address,
                                                             std::initializer_list<Stage> stages) {
  const auto own = by_address_.find(address);
  if (own == by_address_.end()) return std::nullopt;
  for (const Stage stage : stages) {
    const std::list<Place>& queue = own->second.Of(stage);
    const auto idle = std::ranges::find_if(queue, [](Place entry) { return IsIdle(*entry); });
    if (idle != queue.end()) return *idle;
  }
  return std::nullopt;
}

std::optional<SessionQueues::Place> SessionQueues::FirstIdleOver() {
  const auto idle = std::ranges::find_if(over_, IsIdle);
  return idle == over_.end() ? std::nullopt : std::optional(idle);
}

SessionQueues::Queue& SessionQueues::QueueOf(Stage stage) {
  switch (stage) {
    case Stage::kUnbooted:
      return unbooted_;
    case Stage::kBooted:
      return booted_;
    case Stage::kOver:
      break;
  }
  return over_;
}

// An entry joins at the end, since it has just been heard.
void SessionQueues::JoinAddress(Place entry) {
  std::list<Place>& own = by_address_[entry->address].Of(entry->stage);
  entry->in_address = own.insert(own.end(), entry);
  Count(entry->address);
}

void SessionQueues::LeaveAddress(Place entry) {
  const auto own = by_address_.find(entry->address);
  own->second.Of(entry->stage).erase(entry->in_address);
  Count(entry->address);
  if (own->second.unbooted.empty() && own->second.booted.empty()) by_address_.erase(own);
}

// What an address would give up first: a page that never loaded, else the session silent longest.
void SessionQueues::Count(const std::string& address) {
  const AddressQueues& own = by_address_.find(address)->second;
  const size_t count = own.unbooted.size() + own.booted.size();
  if (count == 0) return counts_.Set(address, 0, {});
  if (!own.unbooted.empty())
    return counts_.Set(address, count, {.silent_since = own.unbooted.front()->last_heard});
  counts_.Set(address, count, {.rank = 1, .silent_since = own.booted.front()->last_heard});
}

}  // namespace korvel
