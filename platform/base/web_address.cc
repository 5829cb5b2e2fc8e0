/*
 * Splits a web address into views of the given text and builds from them the forms that a page or
 * a log may show. ReadWebAddress cuts from the front, scheme, authority, path and query, and gives
 * nothing at the first doubt. AddressForPage and PageAddressProblem share that one reading, so a
 * problem is reported exactly when a page would get no address. The text must outlive the
 * WebAddress read from it.
 */
#include "platform/base/web_address.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Setting bit 0x20 turns a capital ASCII letter into its small one.
bool IsHexDigit(char c) { return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

// A character that every reader takes as it is.
bool IsPlain(char c) { return c > ' ' && c < 0x7f && c != '\\'; }

bool IsScheme(std::string_view text) {
  return !text.empty() && IsLetter(text[0]) && std::ranges::all_of(text, [](char c) {
    return IsLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
  });
}

bool IsHostName(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
  });
}

bool IsBracketedAddress(std::string_view text) {
  return text.size() > 2 && text.starts_with('[') && text.ends_with(']') &&
         std::ranges::all_of(text.substr(1, text.size() - 2),
                             [](char c) { return IsHexDigit(c) || c == ':' || c == '.'; });
}

// The test for emptiness refuses "host:", a colon with no port behind it.
bool IsPort(std::string_view text) { return !text.empty() && PortProblem(text).empty(); }

// "name" or "[address]", with ":port" or without.
bool IsHost(std::string_view text) {
  // A closing bracket at the end means no port, as the colons then belong to the address.
  // "[::1]:80" splits at its last colon into "[::1]" and ":80".
  const size_t port_mark = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
  const std::string_view name = text.substr(0, port_mark);
  const std::string_view port = text.substr(name.size());
  return (IsHostName(name) || IsBracketedAddress(name)) &&
         (port.empty() || (port.starts_with(':') && IsPort(port.substr(1))));
}

}  // namespace

bool WebAddress::IsHttp() const {
  return EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https");
}

std::string WebAddress::ForPage() const { return fmt::format("{}://{}{}{}", scheme, host, path, query); }

std::string WebAddress::ForLog() const {
  // With no ";" or "=", the cut is the whole length and no "…" follows. "/pay;key=1" is logged as
  // "/pay…".
  const size_t cut = std::min(path.find_first_of(";="), path.size());
  return fmt::format("{}://{}{}{}{}", scheme, host, path.substr(0, cut), cut < path.size() ? "…" : "",
                     query.empty() ? "" : fmt::format("{}…", query[0]));
}

std::optional<WebAddress> ReadWebAddress(std::string_view text) {
  const size_t mark = text.find("://");
  if (!std::ranges::all_of(text, IsPlain) || mark == std::string_view::npos ||
      !IsScheme(text.substr(0, mark))) {
    return std::nullopt;
  }
  WebAddress address;
  address.scheme = text.substr(0, mark);
  std::string_view rest = text.substr(mark + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  rest.remove_prefix(authority.size());
  if (const size_t at = authority.find('@'); at != std::string_view::npos) {
    address.user_part = authority.substr(0, at);
    authority.remove_prefix(at + 1);
  }
  // One "@" was taken off above; a second, as in "a@b@c", is still here.
  if (Contains(authority, "@") || Contains(rest, "@") || !IsHost(authority)) return std::nullopt;
  address.host = authority;
  address.path = rest.substr(0, rest.find_first_of("?#"));
  address.query = rest.substr(address.path.size());
  return address;
}

std::string AddressForPage(std::string_view value) {
  const std::optional<WebAddress> address = ReadWebAddress(value);
  return address && address->IsHttp() ? address->ForPage() : "";
}

std::string PageAddressProblem(std::string_view value) {
  return AddressForPage(value).empty()
             ? "it is no http:// or https:// address of a host that reads one way only"
             : "";
}

}  // namespace korvel
