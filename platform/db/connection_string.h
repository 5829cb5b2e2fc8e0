// ODBC connection strings.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// The setting db_connection, or else the string that the other db_ settings make. Throws EDatabaseError,
// naming the setting, when they name no server or hold a value that the driver cannot take.
std::string ConfiguredConnectionString();

// Why a value of db_server or db_connection cannot work, or empty when it can. The text never shows the
// value, which may hold the password.
std::string DatabaseServerProblem(std::string_view value);
std::string ConnectionStringProblem(std::string_view value);

bool UsesSqlite(std::string_view connection_string);

// The password as the driver reads it; empty when the string has none.
std::string PasswordOf(std::string_view connection_string);

// The string without its PWD= and Password= attributes, for the operator's eyes.
std::string WithoutPassword(std::string_view connection_string);

}  // namespace korvel
