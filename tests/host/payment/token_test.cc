#include "host/payment/token.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

constexpr TokenKey kKey = {54321, 52845, 65000};

TEST(DecodeToken, ReadsWhatTheIssuerWrote) {
  EXPECT_EQ(DecodeToken("9D145A8E5FFBF97D2A49CDAF", kKey), "IIDPay=12,13");
  EXPECT_EQ(DecodeToken("9d145a8e5ffbf97d2a49cdaff", kKey), "IIDPay=12,13");
  EXPECT_EQ(DecodeToken("Z", kKey), "");
  EXPECT_EQ(DecodeToken(std::string(600, '4'), {0x0500, 0, 0x0500}), std::string(300, 'A'));
}

TEST(DecodeToken, RefusesWhatIsNotHexadecimal) {
  for (const char* token : {"ZZ", "4G", "-1", "+1", " 1", "0x", "41é"}) {
    EXPECT_THROW(DecodeToken(token, kKey), EConvertError) << token;
  }
}

TEST(ParseToken, ReadsBothForms) {
  const struct {
    const char* text;
    TokenForm form;
    Order order;
    const char* method;
  } cases[] = {
      {"IIDPay=12,13,", TokenForm::kRows, {{"12", "13", ""}}, ""},
      {"PaymentID=7,8&Amount=1000,2500&CustomerID=9&PaymentMethod=1&x=2",
       TokenForm::kDirect,
       {{"7", "8"}, 3500, "9"},
       "1&x=2"},
      {"Amount=7&PaymentID=3000000000&PaymentMethod=IIDPay\xFF&CustomerID=",
       TokenForm::kDirect,
       {{"7"}, 3'000'000'000, "IIDPay\uFFFD"},
       ""},
  };
  for (const auto& [text, form, order, method] : cases) {
    const TokenContent content = ParseToken(text).value();
    EXPECT_EQ(content.form, form) << text;
    EXPECT_EQ(content.order, order) << text;
    EXPECT_EQ(content.PaymentMethod, method) << text;
  }
  EXPECT_FALSE(ParseToken("iidpay=12"));
  EXPECT_FALSE(ParseToken("PaymentID=7&Amount=1&CustomerID=9"));
}

TEST(ParseToken, RefusesBadAmounts) {
  const auto parse = [](std::string amounts) {
    ParseToken("PaymentID=7&Amount=" + amounts + "&CustomerID=9&PaymentMethod=1");
  };
  EXPECT_THROW(parse(""), EConvertError);
  EXPECT_THROW(parse("1,2.5"), EConvertError);
  EXPECT_THROW(parse("9223372036854775807,1"), EIntOverflow);
}

}  // namespace
}  // namespace korvel
