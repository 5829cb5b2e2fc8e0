// The database as a form sees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/db/error.h"
#include "platform/db/row.h"

namespace korvel {

class ConnectionPool;

// Borrows a real connection for the length of each statement, so an open page holds none. A connection that
// died in the pool is replaced unnoticed. Each statement commits by itself; failures throw EDatabaseError.
//
//   for (const Row& row : connection.Query("Select ATitle From RozeCustList Where MainID = ?", {id})) ...
//
// For SQL Server, SQLite and PostgreSQL alike, write a Boolean as '1' or '0', in quotes.
class DbConnection {
 public:
  // To the database of the settings, which are read at the first statement.
  DbConnection() = default;
  explicit DbConnection(std::shared_ptr<ConnectionPool> pool) : pool_(std::move(pool)) {}

  // For a statement that changes nothing: it may be sent twice.
  Rows Query(std::string_view sql, const SqlParameters& parameters = {});

  // Runs the statement at most once, and returns the number of rows that it changed. It is sent again only
  // when the database refused it before running any of it.
  int64_t Execute(std::string_view sql, const SqlParameters& parameters = {});

  // Like Execute, but keeps the change only when the statement changes exactly `expected` rows; any other
  // count that it returns means that nothing changed.
  int64_t ExecuteAllOrNone(std::string_view sql, const SqlParameters& parameters, int64_t expected);

 private:
  ConnectionPool& pool();

  std::shared_ptr<ConnectionPool> pool_;
};

}  // namespace korvel
