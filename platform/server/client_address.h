// Client addresses as the bounds count them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The usual text of an IP address, IPv4 for an IPv4-mapped one and without a zone; nothing for other text.
std::optional<std::string> NormalAddress(std::string_view text);

// What every bound on a client counts by: for IPv6 its /64, which a network gives one subscriber whole, and
// for IPv4 the address. Text that is no address counts by itself.
std::string AddressKey(std::string_view address);

// What the other end of a connection is.
enum class Peer { kClient, kProxy };

// The addresses whose connections are a proxy's, which alone are believed about who the client is.
class ProxyAddresses {
 public:
  ProxyAddresses() : ProxyAddresses(kDefault) {}
  // Addresses apart by commas or spaces. Throws for one that is no address.
  explicit ProxyAddresses(std::string_view list);

  static constexpr std::string_view kDefault = "127.0.0.1, ::1";
  // Why `list` cannot work, or empty when it can.
  static std::string Problem(std::string_view list);

  bool Includes(std::string_view normal_address) const;
  Peer KindOf(std::string_view normal_address) const {
    return Includes(normal_address) ? Peer::kProxy : Peer::kClient;
  }

 private:
  std::vector<std::string> addresses_;
};

}  // namespace korvel
