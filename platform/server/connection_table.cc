#include "platform/server/connection_table.h"

#include <sys/socket.h>

#include <algorithm>

namespace korvel {

ConnectionTable::Seat::~Seat() {
  const std::lock_guard lock(table_.mutex_);
  if (seated_) table_.Leave(*this);
}

std::unique_ptr<ConnectionTable::Seat> ConnectionTable::Take(const std::string& address, int socket,
                                                             bool bounded) {
  const std::lock_guard lock(mutex_);
  if (bounded && counts_.Of(address) >= bounds_.per_address) return nullptr;
  if (size_ >= bounds_.in_all && !MakeRoom(address)) return nullptr;
  std::unique_ptr<Seat> seat(new Seat(*this, address, socket));
  std::list<Seat*>& own = seats_[address];
  seat->place_ = own.insert(own.end(), seat.get());
  seat->seated_ = true;
  counts_.Add(address);
  ++size_;
  return seat;
}

size_t ConnectionTable::size() const {
  const std::lock_guard lock(mutex_);
  return size_;
}

bool ConnectionTable::MakeRoom(const std::string& address) {
  return counts_.MakeRoom(address, [this](const std::string& crowded) { return CloseLongestIdle(crowded); });
}

// Shutting the socket down fails whatever waits on it, and its connection goes.
bool ConnectionTable::CloseLongestIdle(const std::string& address) {
  const std::list<Seat*>& own = seats_.find(address)->second;
  const auto longest =
      std::ranges::min_element(own, {}, [](const Seat* seat) { return seat->idle_since_.load(); });
  if ((*longest)->idle_since_.load() == Seat::kBusy) return false;
  shutdown((*longest)->socket_, SHUT_RDWR);
  Leave(**longest);
  return true;
}

void ConnectionTable::Leave(Seat& seat) {
  const auto own = seats_.find(seat.address_);
  own->second.erase(seat.place_);
  if (own->second.empty()) seats_.erase(own);
  counts_.Remove(seat.address_);
  seat.seated_ = false;
  --size_;
}

}  // namespace korvel
