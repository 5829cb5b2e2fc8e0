/*
 * Lends database links to threads. A lease first waits for one of a limited number of turns, then
 * takes the link that was returned last, or opens one when it is first asked for it; its end gives
 * turn and link back. The pool's mutex guards the count of turns and the idle list, and is not
 * held while a link connects.
 */
#include "platform/db/pool.h"

#include "platform/db/connection_string.h"
#include "platform/db/error.h"

namespace korvel {

using Clock = std::chrono::steady_clock;

ConnectionPool::Lease::Lease(ConnectionPool& pool) : pool_(pool) {
  std::unique_lock lock(pool.mutex_);
  if (!pool.returned_.wait_for(lock, pool.limits_.wait,
                               [&pool] { return pool.leased_ < pool.limits_.connections; })) {
    throw EDatabaseTimeout("The database is busy: no connection came free in time");
  }
  ++pool.leased_;
  if (pool.idle_.empty()) return;
  IdleLink idle = std::move(pool.idle_.back());
  pool.idle_.pop_back();
  // A link that has lain too long is closed when `idle` goes out of scope, which must not keep
  // other threads waiting.
  lock.unlock();

  reused_ = Clock::now() - idle.since < pool.limits_.idle;
  if (reused_) link_ = std::move(idle.link);
}

ConnectionPool::Lease::~Lease() {
  const std::lock_guard lock(pool_.mutex_);
  if (link_) pool_.idle_.push_back({std::move(link_), Clock::now()});
  --pool_.leased_;
  pool_.returned_.notify_one();
}

OdbcLink& ConnectionPool::Lease::link() {
  if (!link_) {
    link_ = std::make_unique<OdbcLink>(pool_.connection_string_, pool_.limits_.login, pool_.limits_.query);
  }
  return *link_;
}

void ConnectionPool::Lease::Discard() {
  link_.reset();
  reused_ = false;
}

std::shared_ptr<ConnectionPool> ConnectionPool::Configured() {
  static std::mutex mutex;
  // Never destroyed: at exit a driver's library may be torn down before its connections.
  static auto& current = *new std::shared_ptr<ConnectionPool>;

  std::string connection_string = ConfiguredConnectionString();
  const std::lock_guard lock(mutex);
  if (!current || current->connection_string_ != connection_string) {
    current = std::make_shared<ConnectionPool>(std::move(connection_string));
  }
  // A lease refers to its pool without owning it, so the caller must hold this pointer for as long
  // as its leases live: new settings replace `current`.
  return current;
}

}  // namespace korvel
