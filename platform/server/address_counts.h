// How much each client address holds, and in which turn the addresses give up room for a newcomer.
#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace korvel {

class AddressCounts {
 public:
  using Clock = std::chrono::steady_clock;

  // What orders addresses that hold equally many: the one whose next to go has the lower rank, then the one
  // whose next to go has been silent longest.
  struct NextToGo {
    int rank = 0;
    Clock::time_point silent_since = {};
    auto operator<=>(const NextToGo&) const = default;
  };

 private:
  struct Standing {
    size_t count = 0;
    NextToGo next;
    std::string key;
  };
  // The most first; of equal counts, the next to go first.
  struct ByTurn {
    bool operator()(const Standing& a, const Standing& b) const {
      return std::tie(b.count, a.next, a.key) < std::tie(a.count, b.next, b.key);
    }
  };

 public:
  // The addresses that may give up room for a newcomer, one at a time: those that hold more than the
  // newcomer's, the most first and equal counts by their next to go, and then the newcomer's own. So an
  // address never pushes out another's while it holds as many, and the one that holds the most is the first
  // to lose. Each turn is looked up when it comes, so whoever is asked may change the counts.
  class Turns {
   public:
    std::optional<std::string> Next();

   private:
    friend class AddressCounts;
    Turns(const AddressCounts& counts, const std::string& newcomer)
        : counts_(counts), newcomer_(newcomer), own_(counts.Of(newcomer)) {}

    const AddressCounts& counts_;
    const std::string newcomer_;
    const size_t own_;
    std::optional<Standing> last_ = {};
    bool own_asked_ = false;
  };

  size_t Of(const std::string& key) const;
  // What `key` holds now, and what it would give up first. A count of 0 forgets it.
  void Set(const std::string& key, size_t count, NextToGo next);

  Turns MakeRoom(const std::string& newcomer) const { return Turns(*this, newcomer); }

 private:
  using Order = std::set<Standing, ByTurn>;
  Order by_turn_;
  std::unordered_map<std::string, Order::iterator> standings_;
};

}  // namespace korvel
