// Time limits for all connections from one periodic look, which costs a request no timer and no system call.
#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>

namespace korvel {

class ConnectionWatch {
 public:
  using Clock = std::chrono::steady_clock;

  // Watches a socket for as long as it lives, and must go before the socket is closed.
  class Entry {
   public:
    Entry(ConnectionWatch& watch, int socket);
    Entry(const Entry&) = delete;
    ~Entry();

    void ExpireIn(Clock::duration time) { deadline_ = Clock::now() + time; }
    void ExpireAt(Clock::time_point deadline) { deadline_ = deadline; }
    void NeverExpire() { deadline_ = Clock::time_point::max(); }
    // From a complete request until its response has left.
    void set_answering(bool answering) { answering_ = answering; }

   private:
    friend class ConnectionWatch;

    ConnectionWatch& watch_;
    const int socket_;
    std::list<Entry*>::iterator place_;
    std::atomic<Clock::time_point> deadline_ = Clock::time_point::max();
    std::atomic<bool> answering_ = false;
  };

  // Shuts the late sockets down, which fails whatever waits on them.
  void DropLate();
  bool AnyAnswering();

 private:
  std::mutex mutex_;
  std::list<Entry*> entries_;
};

}  // namespace korvel
