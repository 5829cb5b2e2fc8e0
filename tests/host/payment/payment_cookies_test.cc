#include "host/payment/payment_cookies.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using namespace std::chrono;

const Order kOrder = {{"12", "13", "99"}, 5'000'000'000, "Smith, Jones, 1", 700};
const UniversalTime kSigned = sys_days{2023y / 3 / 5} + 9h + 4min + 7s;
const PaymentCookies kCookies = SignOrder(kOrder, "REF", kSigned, "secret");

PaymentCookies Signed(std::string payment) {
  PaymentCookies cookies = {"12,REF", std::move(payment), "12,13", ""};
  cookies.PaymentCodeCookie = IntegrityCode(cookies, "secret");
  return cookies;
}

TEST(PaymentCookies, CarryTheOrderAndWhenItWasSigned) {
  EXPECT_EQ(kCookies.MellatCookie, "12,REF");
  EXPECT_EQ(kCookies.PaymentCookie, "Smith, Jones, 1,5000000000,700,2023-03-05T09:04:07Z,3");
  EXPECT_EQ(kCookies.PaymentRowCookie, "12,13,99");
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

// Earlier versions signed the local time or the day alone, without the part of invoices not in the table.
TEST(PaymentCookies, SignedButInconsistentOrEarlierOnesAreRefused) {
  for (const char* payment :
       {"A,100,0,2023-03-05T09:04:07Z,3", "A,x,0,2023-03-05T09:04:07Z,2", "A,100,-1,2023-03-05T09:04:07Z,2",
        "A,100,0,2023-02-30T09:04:07Z,2", "A,100,0,2023-03-05 09:04:07,2", "A,100,2023/03/05 09:04:07,2",
        "A,100,3/5/2023,2", "100,3/5/2023,2", ""}) {
    const PaymentCookies cookies = Signed(payment);
    EXPECT_TRUE(IsSignedWith(cookies, "secret"));
    EXPECT_FALSE(ReadSignedOrder(cookies, "secret")) << payment;
  }
  EXPECT_TRUE(ReadSignedOrder(Signed("A,100,0,2023-03-05T09:04:07Z,2"), "secret"));
}

TEST(PaymentCookies, AReturnIsInTimeOnlyForAWhileAfterTheSigning) {
  const SignedOrder order = *ReadSignedOrder(kCookies, "secret");
  const std::pair<UniversalTime, ReturnTime> cases[] = {
      {kSigned, ReturnTime::kInTime},
      {kSigned + kLongestReturn - 1s, ReturnTime::kInTime},
      {kSigned - kClockSlack, ReturnTime::kInTime},
      {kSigned + kLongestReturn, ReturnTime::kTooLate},
      {kSigned + days(30), ReturnTime::kTooLate},
      {kSigned - kClockSlack - 1s, ReturnTime::kAheadOfTheClock},
      {kSigned - days(1), ReturnTime::kAheadOfTheClock},
  };
  for (const auto& [now, time] : cases) EXPECT_EQ(TimeOfReturn(order, now), time) << now - kSigned;
}

}  // namespace
}  // namespace korvel
