#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/db/odbc_link.h"

namespace korvel {

struct PoolLimits {
  size_t connections = 16;
  std::chrono::milliseconds wait = std::chrono::seconds(3);
  std::chrono::seconds login = std::chrono::seconds(5);
  std::chrono::seconds query = std::chrono::seconds(8);
  // A firewall forgets a quiet connection without telling either end.
  std::chrono::seconds idle = std::chrono::minutes(2);
};

// The real connections to one database, which all threads share. They are opened as they are needed.
class ConnectionPool {
 public:
  // One thread's turn at the database.
  class Lease {
   public:
    // Throws EDatabaseTimeout when no turn comes free in time.
    explicit Lease(ConnectionPool& pool);
    Lease(const Lease&) = delete;
    ~Lease();

    // Whether the link has lain in the pool, where it may have died.
    bool reused() const { return reused_; }
    OdbcLink& link();
    // Closes the link, so that the next use connects anew.
    void Discard();

   private:
    ConnectionPool& pool_;
    std::unique_ptr<OdbcLink> link_;
    bool reused_ = false;
  };

  explicit ConnectionPool(std::string connection_string, PoolLimits limits = {})
      : connection_string_(std::move(connection_string)), limits_(limits) {}

  // The process's pool for the database that the settings name at this moment.
  static std::shared_ptr<ConnectionPool> Configured();

 private:
  struct IdleLink {
    std::unique_ptr<OdbcLink> link;
    std::chrono::steady_clock::time_point since;
  };

  const std::string connection_string_;
  const PoolLimits limits_;
  std::mutex mutex_;
  std::condition_variable returned_;
  size_t leased_ = 0;
  std::vector<IdleLink> idle_;
};

}  // namespace korvel
