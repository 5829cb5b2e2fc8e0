#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/row.h"

namespace korvel {

struct StatementResult {
  Rows rows;
  int64_t changed_rows = 0;
};

// One real connection, in auto-commit mode, for one thread at a time. Failures throw EDatabaseError.
class OdbcLink {
 public:
  OdbcLink(const std::string& connection_string, std::chrono::seconds login_timeout,
           std::chrono::seconds query_timeout);

  StatementResult Run(std::string_view sql, const SqlParameters& parameters);

  // Asks the server, since a driver learns that its connection is dead only by using it.
  bool Responds();

 private:
  struct Release {
    short type;
    void operator()(void* handle) const;
  };
  using Handle = std::unique_ptr<void, Release>;

  static Handle Allocate(short type, void* parent);
  void Check(short outcome, const Handle& handle, std::string_view failure = "The database failed") const;
  Rows FetchRows(short column_count);
  Row::Value ReadText(unsigned short column);
  Row::Value ReadFloat(unsigned short column);

  std::string password_;
  // Not shared: SQLite's driver lists an environment's connections without a lock, and two threads that
  // connect or disconnect at once can leave one of them looping for ever.
  Handle environment_;
  Handle connection_;
  Handle statement_;
};

}  // namespace korvel
