#include "platform/server/connection_table.h"

#include <fmt/core.h>
#include <sys/socket.h>

#include <utility>

namespace korvel {

ConnectionTable::Seat::~Seat() {
  const std::lock_guard lock(table_.mutex_);
  if (seated_) table_.Leave(*this);
}

bool ConnectionTable::Seat::StartAnswer() {
  const std::lock_guard lock(table_.mutex_);
  if (seated_) table_.Move(*this, State::kAnswering);
  return seated_;
}

void ConnectionTable::Seat::EndAnswer() {
  const std::lock_guard lock(table_.mutex_);
  giving_way_since_ = Clock::now();
  if (seated_) table_.Move(*this, State::kGivingWay);
}

std::unique_ptr<ConnectionTable::Seat> ConnectionTable::Take(const std::string& address, int socket,
                                                             Peer peer) {
  const std::lock_guard lock(mutex_);
  if (peer == Peer::kClient && counts_.Of(address) >= bounds_.per_address) return nullptr;
  if (size_ >= bounds_.in_all && !MakeRoom(address)) return nullptr;
  std::unique_ptr<Seat> seat(new Seat(*this, address, socket));
  Join(*seat);
  return seat;
}

size_t ConnectionTable::size() const {
  const std::lock_guard lock(mutex_);
  return size_;
}

AddressCounts::NextToGo ConnectionTable::AddressSeats::NextToGo() const {
  if (giving_way.empty()) return {.rank = 1};
  return {.silent_since = giving_way.front()->giving_way_since_};
}

bool ConnectionTable::MakeRoom(const std::string& address) {
  for (auto turns = counts_.MakeRoom(address); const auto crowded = turns.Next();) {
    if (!CloseLongestGivingWay(*crowded)) continue;
    made_room_.Report(fmt::format("All {} connections were open, and one of {} was closed to make room",
                                  bounds_.in_all, *crowded));
    return true;
  }
  return false;
}

// Shutting the socket down fails whatever waits on it, and its connection goes.
bool ConnectionTable::CloseLongestGivingWay(const std::string& address) {
  const std::list<Seat*>& giving_way = seats_.find(address)->second.giving_way;
  if (giving_way.empty()) return false;
  Seat& longest = *giving_way.front();
  shutdown(longest.socket_, SHUT_RDWR);
  Leave(longest);
  return true;
}

// Last in its list, since it has just come to that state.
void ConnectionTable::Join(Seat& seat) {
  AddressSeats& own = seats_[seat.address_];
  seat.own_ = &own;
  std::list<Seat*>& list = own.Of(seat.state_);
  seat.place_ = list.insert(list.end(), &seat);
  seat.seated_ = true;
  ++size_;
  Count(seat.address_, own);
}

// What the address would give up first changes only when the first of those that give way does, which keeps
// the order of addresses out of most requests.
void ConnectionTable::Move(Seat& seat, State state) {
  AddressSeats& own = *seat.own_;
  const Seat* first = own.giving_way.empty() ? nullptr : own.giving_way.front();
  std::list<Seat*>& to = own.Of(state);
  to.splice(to.end(), own.Of(std::exchange(seat.state_, state)), seat.place_);
  if (own.giving_way.empty() || own.giving_way.front() != first) Count(seat.address_, own);
}

void ConnectionTable::Leave(Seat& seat) {
  const auto own = seats_.find(seat.address_);
  own->second.Of(seat.state_).erase(seat.place_);
  seat.seated_ = false;
  --size_;
  Count(seat.address_, own->second);
  if (own->second.giving_way.empty() && own->second.answering.empty()) seats_.erase(own);
}

void ConnectionTable::Count(const std::string& address, const AddressSeats& own) {
  counts_.Set(address, own.giving_way.size() + own.answering.size(), own.NextToGo());
}

}  // namespace korvel
