// How much each client address holds, and which of them give up room for a newcomer.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>

namespace korvel {

class AddressCounts {
 public:
  size_t Of(const std::string& key) const;
  void Add(const std::string& key);
  void Remove(const std::string& key);

  // Asks the addresses that hold more than the newcomer's, the most first, and then the newcomer's own, until
  // `make_room` gives up one of theirs and returns true. So an address never pushes out another's while it
  // holds as many, and the one that holds the most is the first to lose. `make_room` may change only the
  // address that it is asked, and only when it returns true.
  bool MakeRoom(const std::string& newcomer, const std::function<bool(const std::string&)>& make_room) const;

 private:
  std::unordered_map<std::string, size_t> counts_;
  // The keys live in `counts_`.
  std::set<std::pair<size_t, const std::string*>, std::greater<>> by_count_;
};

}  // namespace korvel
