// ODBC connection strings.
#pragma once

#include <optional>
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

// The string for the operator's eyes: each attribute, with its value only where that is shown on purpose
// (the driver, the server, the database, the user and such); any other may be a password, and shows as
// "…". Nothing when drivers may read the text in more than one way: when it has an empty attribute, one
// without "=", a key that is not a word, a blank around a value, a "{", "}" or "=" inside a value that has
// no braces, a "}" inside one that has, or a control character.
std::optional<std::string> ShownConnectionString(std::string_view text);

}  // namespace korvel
