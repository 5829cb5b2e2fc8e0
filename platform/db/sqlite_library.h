// The process's SQLite, which the embedded database's driver shares with it.
#pragma once

namespace korvel {

// Sets SQLite up for many threads. Has effect only once, before the process's first SQLite connection.
void PrepareSqliteLibrary();

}  // namespace korvel
