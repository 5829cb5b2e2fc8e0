#include "host/payment/payment_cookies.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using namespace std::chrono;

const Order kOrder = {{"12", "13"}, 5'000'000'000, "Smith, Jones, 1"};
const TDateTime kSigned = local_days{2023y / 3 / 5} + 9h + 4min + 7s;
const PaymentCookies kCookies = SignOrder(kOrder, "REF", kSigned, "secret");

TEST(PaymentCookies, CarryTheOrderAndWhenItWasSigned) {
  EXPECT_EQ(kCookies.MellatCookie, "12,REF");
  EXPECT_EQ(kCookies.PaymentCookie, "Smith, Jones, 1,5000000000,2023/03/05 09:04:07,2");
  EXPECT_EQ(kCookies.PaymentRowCookie, "12,13");
  EXPECT_EQ(ReadSignedOrder(kCookies, "secret"), (SignedOrder{kOrder, kSigned}));
}

TEST(PaymentCookies, AnyChangeIsNoticed) {
  EXPECT_FALSE(ReadSignedOrder(kCookies, "another secret"));
  for (const auto& [name, field] : kPaymentCookieFields) {
    for (const std::string& value : {kCookies.*field + "0", std::string()}) {
      PaymentCookies changed = kCookies;
      changed.*field = value;
      EXPECT_FALSE(ReadSignedOrder(changed, "secret")) << name << "=" << value;
    }
  }
  PaymentCookies shifted = kCookies;
  shifted.MellatCookie += shifted.PaymentCookie.front();
  shifted.PaymentCookie.erase(0, 1);
  EXPECT_FALSE(ReadSignedOrder(shifted, "secret"));
}

TEST(PaymentCookies, SignedButInconsistentOnesAreRefused) {
  for (const char* payment : {"A,100,3/5/2023,3", "A,x,3/5/2023,2", "100,3/5/2023,2", ""}) {
    PaymentCookies cookies = {"12,REF", payment, "12,13", ""};
    cookies.PaymentCodeCookie = IntegrityCode(cookies, "secret");
    EXPECT_FALSE(ReadSignedOrder(cookies, "secret")) << payment;
  }
}

TEST(PaymentCookies, AReturnIsInTimeOnlyForAWhileAfterTheSigning) {
  const SignedOrder order = *ReadSignedOrder(kCookies, "secret");
  for (const TDateTime now : {kSigned, kSigned + kLongestReturn - 1s, kSigned - 5min}) {
    EXPECT_TRUE(IsReturnInTime(order, now));
  }
  for (const TDateTime now : {kSigned + kLongestReturn, kSigned + days(30), kSigned - days(1)}) {
    EXPECT_FALSE(IsReturnInTime(order, now));
  }

  // Earlier versions signed only the day, and their cookies cannot say when.
  for (const char* payment : {"A,100,3/5/2023,2", "A,100,2023/03/05,2", "A,100,2023/02/30 09:04:07,2"}) {
    PaymentCookies cookies = {"12,REF", payment, "12,13", ""};
    cookies.PaymentCodeCookie = IntegrityCode(cookies, "secret");
    EXPECT_FALSE(IsReturnInTime(*ReadSignedOrder(cookies, "secret"), kSigned)) << payment;
  }
}

}  // namespace
}  // namespace korvel
