// Addresses of the web, read only where every reader would split them the same way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// "scheme://user@host:port/path?query#fragment". The parts are views into the text that was read.
struct WebAddress {
  std::string_view scheme;
  // Whatever stands before the "@", a password with it. Empty when there is none.
  std::string_view user_part;
  // With its ":port".
  std::string_view host;
  std::string_view path;
  // From the "?" or the "#" on, or empty.
  std::string_view query;

  bool IsHttp() const;
  // As a page may carry it: a browser would show the user part and send it on.
  std::string ForPage() const;
  // For the operator's eyes: also without the query, and the path only up to its first ";" or "=",
  // after which parameters may hold a password.
  std::string ForLog() const;
};

// Nothing when the text may be read in more than one way: when it holds a blank, a control character, a
// byte that is not ASCII or a "\", when an "@" stands anywhere but at the end of the user part (a "/", "?"
// or "#" in a password would end that part early), or when the host is no name or bracketed address, with
// a port of digits.
std::optional<WebAddress> ReadWebAddress(std::string_view text);

// A setting's http:// or https:// address as a page may carry it; empty when the value reads as no such
// address without doubt.
std::string AddressForPage(std::string_view value);

// Why a setting's value gives a page no address, or empty when it gives one.
std::string PageAddressProblem(std::string_view value);

}  // namespace korvel
