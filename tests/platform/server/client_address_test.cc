#include "platform/server/client_address.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

TEST(ClientAddress, KeysIpv6ByItsSlash64AndMappedIpv4AsIpv4) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"192.0.2.7", "192.0.2.7"},
      {"::ffff:10.9.9.9", "10.9.9.9"},
      {"::FFFF:0a09:0909", "10.9.9.9"},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
      {"2001:DB8:1:2::ffff", "2001:db8:1:2::/64"},
      {"2001:db8::1", "2001:db8::/64"},
      {"fe80::1%1", "fe80::/64"},
      {"fe80::1%eth0", "fe80::/64"},
      {"::1", "::/64"},
      {"not an address", "not an address"},
  };
  for (const auto& [address, key] : cases) EXPECT_EQ(AddressKey(address), key) << address;
  EXPECT_NE(AddressKey("2001:db8:0:1::1"), AddressKey("2001:db8::1"));
}

TEST(ClientAddress, NormalAddressIsTheUsualTextOrNothing) {
  EXPECT_EQ(NormalAddress("::ffff:10.9.9.9"), "10.9.9.9");
  EXPECT_EQ(NormalAddress("2001:DB8:0::1"), "2001:db8::1");
  EXPECT_EQ(NormalAddress("fe80::1%2"), "fe80::1");
  for (const std::string_view wrong : {"", "<script>", "10.0.0.256", "1.2.3", "::1::2", "localhost"})
    EXPECT_EQ(NormalAddress(wrong), std::nullopt) << wrong;
}

TEST(ClientAddress, ProxiesAreTheLoopbackUnlessNamedAndNamedExactly) {
  const ProxyAddresses loopback;
  EXPECT_TRUE(loopback.Includes("127.0.0.1"));
  EXPECT_TRUE(loopback.Includes("::1"));
  EXPECT_FALSE(loopback.Includes("127.0.0.2"));

  const ProxyAddresses named(" 10.0.0.5,2001:db8::7 ::ffff:10.0.0.6");
  for (const std::string_view proxy : {"10.0.0.5", "2001:db8::7", "10.0.0.6"})
    EXPECT_TRUE(named.Includes(proxy));
  for (const std::string_view client : {"127.0.0.1", "2001:db8::8", "10.0.0.50"})
    EXPECT_FALSE(named.Includes(client));

  EXPECT_EQ(ProxyAddresses::Problem("10.0.0.5, ::1"), "");
  EXPECT_THAT(ProxyAddresses::Problem("10.0.0.5, localhost"),
              testing::HasSubstr("localhost is no IP address"));
  EXPECT_ANY_THROW(ProxyAddresses("10.0.0.0/8"));
}

}  // namespace
}  // namespace korvel
