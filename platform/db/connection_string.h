// ODBC connection strings.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// The setting db_connection, or else the string that the other db_ settings make. Throws EDatabaseError,
// naming the setting, when they name no server or hold a value that the driver cannot take.
std::string ConfiguredConnectionString();

bool UsesSqlite(std::string_view connection_string);

// The password as the driver reads it; empty when the string has none.
std::string PasswordOf(std::string_view connection_string);

}  // namespace korvel
