/*
 * Checks the two steps that turn a payment link into an order: DecodeToken turns hexadecimal
 * digits into text with a key, and ParseToken reads rows or a direct order from that text. Both
 * throw EBadLink on input that they refuse.
 */
#include "host/payment/token.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

constexpr TokenKey kKey = {54321, 52845, 65000};

TEST(DecodeToken, ReadsWhatTheIssuerWrote) {
  EXPECT_EQ(DecodeToken("9D145A8E5FFBF97D2A49CDAF", kKey), "IIDPay=12,13");
  EXPECT_EQ(DecodeToken("9d145a8e5ffbf97d2a49cdaff", kKey), "IIDPay=12,13");
  // An odd digit at the end is dropped unread, as the extra f above shows. A lone Z thus gives an
  // empty text and no error.
  EXPECT_EQ(DecodeToken("Z", kKey), "");
  EXPECT_EQ(DecodeToken(std::string(600, '4'), {0x0500, 0, 0x0500}), std::string(300, 'A'));
}

TEST(DecodeToken, RefusesWhatIsNotHexadecimal) {
  // Several of these would pass a lenient number parser, which takes signs, leading spaces or a 0x
  // prefix.
  for (const char* token : {"ZZ", "4G", "-1", "+1", " 1", "0x", "41é"}) {
    EXPECT_THROW(DecodeToken(token, kKey), EBadLink) << token;
  }
}

TEST(ParseToken, ReadsBothForms) {
  // Empty items are skipped and leading zeros dropped, so 12,0013,, gives 12 and 13. Direct
  // amounts are added up: 1000 + 2500 = 3500. The fields go by position and not by name, so
  // Amount=7 in first place is the row number.
  const struct {
    const char* text;
    TokenForm form;
    Order order;
    const char* method;
  } cases[] = {
      {"IIDPay=12,0013,,", TokenForm::kRows, {{"12", "13"}}, ""},
      {"PaymentID=7,8&Amount=1000,2500&CustomerID=9&PaymentMethod=1&x=2",
       TokenForm::kDirect,
       {{"7", "8"}, 3500, "9"},
       "1&x=2"},
      {"Amount=7&PaymentID=3000000000&PaymentMethod=IIDPay&CustomerID=",
       TokenForm::kDirect,
       {{"7"}, 3'000'000'000, "IIDPay"},
       ""},
      // The code page of the systems that issue tokens, when the text is not UTF-8.
      {"PaymentID=7&Amount=5&CustomerID=\xD3\xC7\xD1\xC7&PaymentMethod=1",
       TokenForm::kDirect,
       {{"7"}, 5, "سارا"},
       "1"},
      {"PaymentID=7&Amount=5&CustomerID=سارا&PaymentMethod=1", TokenForm::kDirect, {{"7"}, 5, "سارا"}, "1"},
  };
  for (const auto& [text, form, order, method] : cases) {
    const TokenContent content = ParseToken(text);
    EXPECT_EQ(content.form, form) << text;
    EXPECT_EQ(content.order, order) << text;
    EXPECT_EQ(content.PaymentMethod, method) << text;
  }
}

TEST(ParseToken, RefusesWhatIsNoLink) {
  const std::string direct = "&Amount=1&CustomerID=9&PaymentMethod=1";
  // A number must consist of ASCII digits alone and fit in 64 signed bits; 9223372036854775808 is
  // one too many.
  for (const std::string& text :
       {std::string("iidpay=12"), std::string("PaymentID=7&Amount=1&CustomerID=9"), std::string("IIDPay="),
        std::string("IIDPay=,"), std::string("IIDPay=0x3EB"), std::string("IIDPay=$3EB"),
        std::string("IIDPay= 1003"), std::string("IIDPay=1003\n"), std::string("IIDPay=12,-13"),
        std::string("IIDPay=+12"), std::string("IIDPay=١٢"), std::string("IIDPay=9223372036854775808"),
        "PaymentID=0x3EB" + direct, "PaymentID=12, 13" + direct}) {
    EXPECT_THROW(ParseToken(text), EBadLink) << text;
  }
}

TEST(ParseToken, RefusesBadAmounts) {
  const auto parse = [](std::string amounts) {
    ParseToken("PaymentID=7&Amount=" + amounts + "&CustomerID=9&PaymentMethod=1");
  };
  EXPECT_THROW(parse(""), EBadLink);
  EXPECT_THROW(parse("1,2.5"), EBadLink);
  // Each amount fits by itself, but their sum overflows and must be refused, not wrapped around.
  EXPECT_THROW(parse("9223372036854775807,1"), EBadLink);
}

}  // namespace
}  // namespace korvel
