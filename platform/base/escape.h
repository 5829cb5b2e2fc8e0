// Makes text safe for the place where it lands.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// For an element's content and for an attribute in either kind of quote.
std::string EscapeHtml(std::string_view text);

// For the inside of a script string that `quote` encloses.
std::string EscapeScript(std::string_view text, char quote);

// The text as a script string, quotes included.
std::string ScriptString(std::string_view text, char quote);

// Appends the text as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

// Encodes every byte but ASCII letters, digits, "-._~" and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = "");

// A "%" that no two hexadecimal digits follow stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace korvel
