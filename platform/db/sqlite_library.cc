#include "platform/db/sqlite_library.h"

#include <sqlite3.h>

#include <mutex>

namespace korvel {

void PrepareSqliteLibrary() {
  static std::once_flag once;
  // Debian builds SQLite with memory statistics on, which makes every allocation of every connection take
  // one mutex of the whole process: with many cores, threads spend more time waiting for it than at work.
  // Nothing here reads those statistics. Lookaside, which would spare most allocations, is left out of
  // that build. After SQLite has started, the setting is refused, and nothing is lost but the speed.
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace korvel
