// What the operator is told at start-up about the database and the bank.
#pragma once

namespace korvel {

// Opens the database and reads its four tables, and reads the gateway's service description, once each, and
// names the outcome with the settings that led to it and their sources. A failure stops nothing: each
// payment tries them again.
void TryDatabaseAndGateway();

}  // namespace korvel
