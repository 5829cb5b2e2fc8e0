#include "platform/server/connection_watch.h"

#include <sys/socket.h>

#include <algorithm>

namespace korvel {

ConnectionWatch::Entry::Entry(ConnectionWatch& watch, int socket) : watch_(watch), socket_(socket) {
  const std::lock_guard lock(watch_.mutex_);
  place_ = watch_.entries_.insert(watch_.entries_.end(), this);
}

ConnectionWatch::Entry::~Entry() {
  const std::lock_guard lock(watch_.mutex_);
  watch_.entries_.erase(place_);
}

void ConnectionWatch::DropLate() {
  const Clock::time_point now = Clock::now();
  const std::lock_guard lock(mutex_);
  for (const Entry* entry : entries_) {
    if (entry->deadline_.load() < now) shutdown(entry->socket_, SHUT_RDWR);
  }
}

bool ConnectionWatch::AnyAnswering() {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(entries_, [](const Entry* entry) { return entry->answering_.load(); });
}

}  // namespace korvel
