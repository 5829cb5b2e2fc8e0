#include "platform/db/connection.h"

#include <functional>

#include "platform/db/pool.h"

namespace korvel {
namespace {

enum class IfStale { kFail, kSendAgain };

// What one statement does with a link.
using Statement = std::function<StatementResult(OdbcLink&)>;

StatementResult Run(ConnectionPool::Lease& lease, const Statement& statement, IfStale if_stale) {
  OdbcLink& link = lease.link();
  try {
    return statement(link);
  } catch (const EDatabaseTimeout&) {
    lease.Discard();
    throw;
  } catch (const EDatabaseError&) {
    // Drivers share no code for a lost connection, so the link itself is asked.
    const bool send_again = if_stale == IfStale::kSendAgain && lease.reused() && !link.Responds();
    // Even one that responds may be of no more use, as after a fail-over that left its server read-only.
    lease.Discard();
    if (!send_again) throw;
  }
  return Run(lease, statement, IfStale::kFail);
}

// Sends it at most once.
StatementResult RunChange(ConnectionPool& pool, const Statement& statement) {
  ConnectionPool::Lease lease(pool);
  if (lease.reused() && !lease.link().Responds()) lease.Discard();
  return Run(lease, statement, IfStale::kFail);
}

}  // namespace

Rows DbConnection::Query(std::string_view sql, const SqlParameters& parameters) {
  ConnectionPool::Lease lease(pool());
  return Run(
             lease, [&](OdbcLink& link) { return link.Run(sql, parameters); }, IfStale::kSendAgain)
      .rows;
}

int64_t DbConnection::Execute(std::string_view sql, const SqlParameters& parameters) {
  return RunChange(pool(), [&](OdbcLink& link) { return link.Run(sql, parameters); }).changed_rows;
}

int64_t DbConnection::ExecuteAllOrNone(std::string_view sql, const SqlParameters& parameters,
                                       int64_t expected) {
  return RunChange(pool(), [&](OdbcLink& link) { return link.RunAllOrNone(sql, parameters, expected); })
      .changed_rows;
}

ConnectionPool& DbConnection::pool() {
  if (!pool_) pool_ = ConnectionPool::Configured();
  return *pool_;
}

}  // namespace korvel
