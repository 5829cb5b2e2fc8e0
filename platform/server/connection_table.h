// The open connections by client address, so that no one address can take what all the others need: a share
// for each, and a bound for the whole process below its descriptors.
#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/server/address_counts.h"

namespace korvel {

class ConnectionTable {
 public:
  using Clock = std::chrono::steady_clock;

  struct Bounds {
    size_t per_address = 1000;
    size_t in_all = 10000;
  };

  // A connection's place, held until it goes, which must be before its socket is closed.
  class Seat {
   public:
    Seat(const Seat&) = delete;
    ~Seat();

    // Waiting for a request, and so free to be closed to make room.
    void set_idle(bool idle) { idle_since_ = idle ? Clock::now() : kBusy; }

   private:
    friend class ConnectionTable;
    static constexpr Clock::time_point kBusy = Clock::time_point::max();

    Seat(ConnectionTable& table, std::string address, int socket)
        : table_(table), address_(std::move(address)), socket_(socket) {}

    ConnectionTable& table_;
    const std::string address_;
    const int socket_;
    std::list<Seat*>::iterator place_ = {};
    // False once it has been closed to make room.
    bool seated_ = false;
    std::atomic<Clock::time_point> idle_since_ = Clock::now();
  };

  explicit ConnectionTable(const Bounds& bounds) : bounds_(bounds) {}

  // Nothing when the address holds its share, unless it is not `bounded`, or when the table is full and no
  // idle connection can make room. Room comes from the longest idle of the address that holds the most.
  std::unique_ptr<Seat> Take(const std::string& address, int socket, bool bounded);

  size_t size() const;

 private:
  bool MakeRoom(const std::string& address);
  bool CloseLongestIdle(const std::string& address);
  void Leave(Seat& seat);

  const Bounds bounds_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::list<Seat*>> seats_;
  AddressCounts counts_;
  size_t size_ = 0;
};

}  // namespace korvel
