#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/row.h"

namespace korvel {

struct StatementResult {
  Rows rows;
  int64_t changed_rows = 0;
};

// One real connection, in auto-commit mode, for one thread at a time. Failures throw EDatabaseError. It
// keeps the statements that it ran prepared, so that a pooled link parses each of them once.
class OdbcLink {
 public:
  OdbcLink(const std::string& connection_string, std::chrono::seconds login_timeout,
           std::chrono::seconds query_timeout);

  // When the database refuses a kept statement because what it was prepared against has changed, as a
  // column's type, all kept statements are dropped and this one is prepared and sent once more.
  StatementResult Run(std::string_view sql, const SqlParameters& parameters);
  // In a transaction of its own, which is committed only when the statement changes exactly `expected` rows.
  StatementResult RunAllOrNone(std::string_view sql, const SqlParameters& parameters, int64_t expected);

  // Asks the server, since a driver learns that its connection is dead only by using it.
  bool Responds();

 private:
  struct Release {
    short type;
    void operator()(void* handle) const;
  };
  using Handle = std::unique_ptr<void, Release>;

  struct PreparedStatement {
    std::string sql;
    Handle statement;
  };
  // The statements of a link are few, but an IN list makes one for each length.
  static constexpr size_t kMostPrepared = 16;

  static Handle Allocate(short type, void* parent);
  void SetAutoCommit(bool on);
  void Check(short outcome, const Handle& handle, std::string_view failure = "The database failed") const;
  // The statement for `sql`, prepared on its first use and kept among the most recently used.
  const Handle& Prepared(std::string_view sql);
  StatementResult RunPrepared(std::string_view sql, const SqlParameters& parameters);
  Rows FetchRows(const Handle& statement, short column_count);
  Row::Value ReadText(const Handle& statement, unsigned short column);
  Row::Value ReadFloat(const Handle& statement, unsigned short column);

  std::string password_;
  // As the driver names it ("PostgreSQL", "Microsoft SQL Server", "SQLite"): the meaning of a native error
  // code depends on it.
  std::string database_product_;
  std::chrono::seconds query_timeout_;
  // Not shared: SQLite's driver lists an environment's connections without a lock, and two threads that
  // connect or disconnect at once can leave one of them looping for ever.
  Handle environment_;
  Handle connection_;
  // Freed before the connection, whose children they are.
  std::vector<PreparedStatement> prepared_;
};

// A driver that this machine's ODBC knows, from its odbcinst.ini.
struct OdbcDriver {
  std::string name;
  // The file name or path of its library.
  std::string library;
};

std::vector<OdbcDriver> InstalledOdbcDrivers();

// Why a value of the setting db_driver cannot work, or empty when it can: it names an installed driver, by
// its name or, with a "/", by the path of its library. SQLite's driver for its old files of version 2 cannot
// read those of version 3.
std::string OdbcDriverProblem(std::string_view value);

}  // namespace korvel
