// The open connections by client address, so that no one address can take what all the others need: a share
// for each, and a bound for the whole process below its descriptors.
#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/server/address_counts.h"
#include "platform/server/client_address.h"

namespace korvel {

class ConnectionTable {
 public:
  using Clock = std::chrono::steady_clock;

  struct Bounds {
    size_t per_address = 1000;
    size_t in_all = 10000;
  };

  enum class State { kGivingWay, kAnswering };

 private:
  struct AddressSeats;

 public:
  // A connection's place, held until it goes, which must be before its socket is closed. While the
  // connection waits for a request or still reads one, it gives way to a newcomer; while the server answers
  // a request that it has read whole, it does not.
  class Seat {
   public:
    Seat(const Seat&) = delete;
    ~Seat();

    // False when the connection has been closed to make room, and then the answer cannot leave.
    bool StartAnswer();
    // Once the answer has left.
    void EndAnswer();

   private:
    friend class ConnectionTable;

    Seat(ConnectionTable& table, std::string address, int socket)
        : table_(table), address_(std::move(address)), socket_(socket) {}

    ConnectionTable& table_;
    const std::string address_;
    const int socket_;
    State state_ = State::kGivingWay;
    // False once it has been closed to make room.
    bool seated_ = false;
    Clock::time_point giving_way_since_ = Clock::now();
    std::list<Seat*>::iterator place_ = {};
    AddressSeats* own_ = nullptr;
  };

  explicit ConnectionTable(const Bounds& bounds) : bounds_(bounds) {}

  // Nothing when a client's address holds its share, or when the table is full and no connection gives way.
  // Room comes from the connection that has given way longest at the address that holds the most.
  std::unique_ptr<Seat> Take(const std::string& address, int socket, Peer peer);

  size_t size() const;

 private:
  // The seats of one address in each state, in the order in which they came to it.
  struct AddressSeats {
    std::list<Seat*> giving_way;
    std::list<Seat*> answering;

    std::list<Seat*>& Of(State state) { return state == State::kAnswering ? answering : giving_way; }
    AddressCounts::NextToGo NextToGo() const;
  };

  bool MakeRoom(const std::string& address);
  bool CloseLongestGivingWay(const std::string& address);
  void Join(Seat& seat);
  void Move(Seat& seat, State state);
  void Leave(Seat& seat);
  void Count(const std::string& address, const AddressSeats& own);

  const Bounds bounds_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, AddressSeats> seats_;
  AddressCounts counts_;
  size_t size_ = 0;
  RepeatedLine made_room_;
};

}  // namespace korvel
