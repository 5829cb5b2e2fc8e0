#include "platform/server/client_address.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kListSeparators = ", \t";

std::string Text(int family, const void* bytes) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(family, bytes, text.data(), text.size());
  return text.data();
}

// The address's bytes, IPv4 where it can be.
struct Parsed {
  int family = AF_INET;
  in6_addr bytes = {};
};

std::optional<Parsed> Parse(std::string_view text) {
  // A zone names the interface of this machine through which a link-local address is reached.
  const std::string address(Before(text, "%"));
  Parsed parsed;
  if (inet_pton(AF_INET, address.c_str(), &parsed.bytes) == 1) return parsed;
  if (inet_pton(AF_INET6, address.c_str(), &parsed.bytes) != 1) return std::nullopt;
  if (IN6_IS_ADDR_V4MAPPED(&parsed.bytes)) {
    std::memmove(&parsed.bytes, parsed.bytes.s6_addr + 12, 4);
    return parsed;
  }
  parsed.family = AF_INET6;
  return parsed;
}

std::vector<std::string_view> Items(std::string_view list) {
  std::vector<std::string_view> items;
  while (!list.empty()) {
    const size_t start = std::min(list.find_first_not_of(kListSeparators), list.size());
    list.remove_prefix(start);
    const size_t end = std::min(list.find_first_of(kListSeparators), list.size());
    if (end > 0) items.push_back(list.substr(0, end));
    list.remove_prefix(end);
  }
  return items;
}

}  // namespace

std::optional<std::string> NormalAddress(std::string_view text) {
  const std::optional<Parsed> parsed = Parse(text);
  return parsed ? std::optional(Text(parsed->family, &parsed->bytes)) : std::nullopt;
}

std::string AddressKey(std::string_view address) {
  std::optional<Parsed> parsed = Parse(address);
  if (!parsed) return std::string(address);
  if (parsed->family == AF_INET) return Text(AF_INET, &parsed->bytes);
  std::fill(parsed->bytes.s6_addr + 8, parsed->bytes.s6_addr + 16, 0);
  return Text(AF_INET6, &parsed->bytes) + "/64";
}

ProxyAddresses::ProxyAddresses(std::string_view list) {
  for (const std::string_view item : Items(list)) {
    std::optional<std::string> address = NormalAddress(item);
    if (!address) throw Exception(fmt::format("{} is no IP address", item));
    addresses_.push_back(std::move(*address));
  }
}

std::string ProxyAddresses::Problem(std::string_view list) {
  for (const std::string_view item : Items(list)) {
    if (!NormalAddress(item)) return fmt::format("{} is no IP address, such as 127.0.0.1 or ::1", item);
  }
  return "";
}

bool ProxyAddresses::Includes(std::string_view normal_address) const {
  return std::ranges::find(addresses_, normal_address) != addresses_.end();
}

}  // namespace korvel
