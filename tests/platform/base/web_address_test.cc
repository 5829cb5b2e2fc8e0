#include "platform/base/web_address.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(WebAddress, GivesItsPartsWithoutTheUserPart) {
  const struct {
    std::string_view text, page, log;
  } cases[] = {
      {"https://bank.example", "https://bank.example", "https://bank.example"},
      {"HTTP://bankuser:Zq7bank@bank.example:8443/pgw/?x=1#y", "HTTP://bank.example:8443/pgw/?x=1#y",
       "HTTP://bank.example:8443/pgw/?…"},
      {"postgresql://korvel:pa;ss-x@db/roze", "postgresql://db/roze", "postgresql://db/roze"},
      {"https://@[::1]:8080#top", "https://[::1]:8080#top", "https://[::1]:8080#…"},
      {"https://db.example/roze;password=x", "https://db.example/roze;password=x",
       "https://db.example/roze…"},
      {"s3+x.y://a:b@host_1.example~/", "s3+x.y://host_1.example~/", "s3+x.y://host_1.example~/"},
  };
  for (const auto& [text, page, log] : cases) {
    SCOPED_TRACE(text);
    const std::optional<WebAddress> address = ReadWebAddress(text);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->ForPage(), page);
    EXPECT_EQ(address->ForLog(), log);
  }
}

// Each could be split in two ways, or is no address at all.
TEST(WebAddress, ReadsNothingThatLeavesADoubt) {
  for (const std::string_view text : {
           "postgresql://korvel:pa/ss-x@db.internal/roze",  // a "/" in the password
           "ftp://merchant:pa#ss-x@bank.example",           // a "#" in the password
           "https://merchant:pa?ss@bank.example",           // a "?" in the password
           "https://m:12/ss@bank.example",                  // the password begins as a port
           "https://a:b@c@bank.example",                    // two "@"
           "https://bank.example/@handle",                  // an "@" in the path
           "https://bank.example/?to=a@b",                  // an "@" in the query
           "https:/u:p@bank.example",                       // typos of the scheme
           "http//u:p@bank.example",
           "://u:p@bank.example",
           "1http://bank.example",
           "https:\\\\u:p@bank.example",
           "https://u:p@bank.example\\x",
           "https://bank example",  // blanks and control characters
           " https://bank.example",
           "https://bank.example/\tx",
           "https://bänk.example",  // not ASCII
           "https://",              // no host
           "https:///path",
           "https://u:p@",
           "https://u:p@:80",
           "https://bank.example:",  // a port that is no number
           "https://bank.example:8o",
           "https://bank.example:123456",
           "https://bank.example:65536",
           "https://bank.example:+80",
           "https://[::1",
           "https://[::1]x",
           "https://[zz]",
           "Server=db;PWD=x",
           "host=db password=x dbname=roze",
       }) {
    EXPECT_FALSE(ReadWebAddress(text)) << text;
  }
}

TEST(WebAddress, APageGetsOnlyWebAddressesAndNeverAUserPart) {
  EXPECT_EQ(AddressForPage("http://bankuser:Zq7bank@bank.example/pgwchannel/startpay.mellat"),
            "http://bank.example/pgwchannel/startpay.mellat");
  EXPECT_EQ(AddressForPage("HTTPS://shop.example/?a&b"), "HTTPS://shop.example/?a&b");
  for (const std::string_view text :
       {"ftp://bank.example", "javascript://bank.example/%0aalert(1)", "/relative", "bank.example",
        "https://bankuser:Zq7/bank@bank.example", "mailto:help@shop.example", ""}) {
    EXPECT_EQ(AddressForPage(text), "") << text;
  }
}

}  // namespace
}  // namespace korvel
