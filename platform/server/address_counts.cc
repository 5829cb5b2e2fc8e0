#include "platform/server/address_counts.h"

#include <utility>

namespace korvel {

std::optional<std::string> AddressCounts::Turns::Next() {
  const auto& by_turn = counts_.by_turn_;
  const auto next = last_ ? by_turn.upper_bound(*last_) : by_turn.begin();
  if (next != by_turn.end() && next->count > own_) {
    last_ = *next;
    return next->key;
  }
  if (own_ == 0 || std::exchange(own_asked_, true) || counts_.Of(newcomer_) == 0) return std::nullopt;
  return newcomer_;
}

size_t AddressCounts::Of(const std::string& key) const {
  const auto found = standings_.find(key);
  return found == standings_.end() ? 0 : found->second->count;
}

// The entry of the order is taken out and put back, so that a change allocates nothing.
void AddressCounts::Set(const std::string& key, size_t count, NextToGo next) {
  const auto found = standings_.find(key);
  if (found == standings_.end()) {
    if (count > 0) standings_.emplace(key, by_turn_.insert({count, next, key}).first);
    return;
  }
  auto standing = by_turn_.extract(found->second);
  if (count == 0) return void(standings_.erase(found));
  standing.value().count = count;
  standing.value().next = next;
  found->second = by_turn_.insert(std::move(standing)).position;
}

}  // namespace korvel
