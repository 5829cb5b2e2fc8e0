#include "platform/server/address_counts.h"

namespace korvel {

size_t AddressCounts::Of(const std::string& key) const {
  const auto found = counts_.find(key);
  return found == counts_.end() ? 0 : found->second;
}

void AddressCounts::Add(const std::string& key) {
  const auto [entry, added] = counts_.try_emplace(key, 0);
  if (!added) by_count_.erase({entry->second, &entry->first});
  by_count_.insert({++entry->second, &entry->first});
}

void AddressCounts::Remove(const std::string& key) {
  const auto entry = counts_.find(key);
  by_count_.erase({entry->second, &entry->first});
  if (--entry->second == 0) return void(counts_.erase(entry));
  by_count_.insert({entry->second, &entry->first});
}

bool AddressCounts::MakeRoom(const std::string& newcomer,
                             const std::function<bool(const std::string&)>& make_room) const {
  const size_t own = Of(newcomer);
  for (const auto& [count, key] : by_count_) {
    if (count <= own) break;
    if (make_room(*key)) return true;
  }
  return own > 0 && make_room(newcomer);
}

}  // namespace korvel
