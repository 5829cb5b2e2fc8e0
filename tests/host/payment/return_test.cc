// From the bank back to the receipt.
#include "host/payment/merchant_database.h"
#include "host/payment/payment_cookies.h"
#include "platform/base/settings.h"
#include "tests/host/payment/payment_fixture.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kUntouched[] = "14:old";
constexpr char kRecorded[] = "12:555000111 13:555000111 14:old";
constexpr char kTriedAlready[] = "دوباره پرداخت نمی‌شود";
constexpr char kRefundNotice[] = "در صورت کسر وجه";

// The payer has been sent to the bank with a link for two open rows and one that is paid, which is not
// charged.
class Return : public PaymentFixture {
 protected:
  Return() { GoToBank(); }

  void GoToBank(std::string_view token = "IIDPay=12,13,14") {
    Visit(token);
    Pay();
  }
};

TEST_F(Return, SettlesRecordsAndShowsTheReceipt) {
  Visit();
  EXPECT_THAT(bank->calls, ElementsAre("bpSaleReferenceIdRequest|77|shop|bank-password|12|12",
                                       "bpVerifyRequest|77|shop|bank-password|12|12|555000111",
                                       "bpSettleRequest|77|shop|bank-password|12|12|555000111"));
  EXPECT_EQ(PaidRows(), kRecorded);
  EXPECT_THAT(db.Query("Select * From PaymentResult Where APayDate = '1401/12/14 09:04:07'"), SizeIs(2));
  EXPECT_THAT(Jar(), IsEmpty());
  EXPECT_EQ(Errors(), "");

  EXPECT_EQ(Caption("Accept.UniLabel3"), "Smith, &lt;Jones&gt;");
  EXPECT_EQ(Caption("Accept.UniLabel5"), "12 و 13");
  EXPECT_EQ(Caption("Accept.UniLabel7"), "3,500,000,500 ريال ");
  EXPECT_EQ(Caption("Accept.UniLabel9"), "555000111");
  EXPECT_EQ(Caption("Accept.UniLabel11"), "يكشنبه 14 اسفند 1401 - 09:04:07 1401/12/14");
  EXPECT_EQ(Caption("Accept.UniLabel11m"), "1401/12/14 09:04:07");

  EXPECT_THAT(
      root.LogText(),
      HasSubstr("settled: order=12 rows=12,13 amount=3500000500 reference=555000111 verify=0 settle=0"));
  EXPECT_THAT(root.LogText(), HasSubstr("settle=0 marked=2\n"));
  EXPECT_THAT(root.LogText(), Not(HasSubstr("bank-password")));
}

TEST_F(Return, ARefusalIsFinalAndMarksNothing) {
  const std::pair<const char*, const char*> cases[] = {{"42", "0"}, {"45", "0"}, {"0", "34"}, {"43", "43"}};
  for (const auto& [verify, settle] : cases) {
    bank->answers["bpVerifyRequest"] = verify;
    bank->answers["bpSettleRequest"] = settle;
    Visit();
    EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
    EXPECT_THAT(root.LogText(), HasSubstr(std::string("refused: order=12 rows=12,13 amount=3500000500 "
                                                      "reference=555000111 verify=") +
                                          verify));
    EXPECT_EQ(PaidRows(), kUntouched);
    EXPECT_FALSE(ReceiptShown());
    EXPECT_THAT(Jar(), IsEmpty());
    GoToBank();
  }
}

TEST_F(Return, AnyFailureLeavesTheSaleForTheNextLoad) {
  const auto expect_open = [&] {
    Visit();
    EXPECT_NE(Errors(), "");
    EXPECT_THAT(Errors(), Not(HasSubstr(kRefundNotice)));
    EXPECT_EQ(PaidRows(), kUntouched);
    EXPECT_THAT(Jar(), SizeIs(4));
  };
  for (const char* operation : {"bpSaleReferenceIdRequest", "bpVerifyRequest", "bpSettleRequest"}) {
    for (const char* answer : {FakeGateway::kNoAnswer, "", "<html>"}) {
      SCOPED_TRACE(std::string(operation) + " " + answer);
      const std::string good = std::exchange(bank->answers[operation], answer);
      expect_open();
      bank->answers[operation] = good;
    }
  }
  root.SetSetting("cookie_secret", "");
  expect_open();
  root.SetSetting("cookie_secret", "a-cookie-secret-of-32-characters");

  db.Execute("Create Trigger Jam Before Update On PaymentResult Begin Select Raise(Abort, 'jammed'); End");
  expect_open();
  EXPECT_THAT(root.LogText(), HasSubstr("Payment settled: order=12"));
  db.Execute("Drop Trigger Jam");

  bank->answers["bpVerifyRequest"] = "43";
  bank->answers["bpSettleRequest"] = "45";
  Visit();
  EXPECT_EQ(PaidRows(), kRecorded);
  EXPECT_TRUE(ReceiptShown());
}

TEST_F(Return, ForgedCookiesNeverReachTheBankNorSpeakInTheLog) {
  Jar()["PaymentRowCookie"] = "12,13,15 Payment settled: order=15";
  Visit();
  EXPECT_THAT(bank->calls, IsEmpty());
  EXPECT_THAT(Jar(), IsEmpty());
  EXPECT_THAT(root.LogText(), HasSubstr("Payment rejected"));
  EXPECT_THAT(root.LogText(), Not(HasSubstr("Payment settled")));
}

TEST_F(Return, OldCookiesCannotFinishASaleAgain) {
  const Order order = {{"12", "13"}, 3'500'000'500, "Smith, <Jones>"};
  const std::string secret = Setting("cookie_secret");
  for (const std::chrono::seconds age :
       {std::chrono::seconds(kLongestReturn), std::chrono::seconds(std::chrono::days(40))}) {
    const PaymentCookies old = SignOrder(order, "REF", Now() - age, secret);
    for (const auto& [name, value] : kPaymentCookieFields) Jar()[std::string(name)] = old.*value;
    Visit();
    EXPECT_THAT(bank->calls, IsEmpty());
    EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
    EXPECT_EQ(PaidRows(), kUntouched);
    EXPECT_THAT(Jar(), IsEmpty());
  }
  EXPECT_THAT(root.LogText(), HasSubstr("Payment rejected: its cookies were signed more than 2 hours ago. "
                                        "order=12 rows=12,13 payment="));
}

TEST_F(Return, AReturnThatLostItsCookiesIsToldAndLogged) {
  Jar().clear();
  bank->calls.clear();
  Start({.parameters = {{"RefId", "AF12"},
                        {"ResCode", "0"},
                        {"SaleOrderId", "12"},
                        {"SaleReferenceId", "555000111 Payment settled: x"}},
         .client = {.Language = "en_US", .Platforms = upDesktop}});
  Boot(1280, 800, "");
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  EXPECT_THAT(root.LogText(),
              HasSubstr("Payment returned without cookies: order=12 "
                        "reference=555000111%20Payment%20settled%3A%20x RefId=AF12 ResCode=0 "));

  // Nor does the button call a link bad that was never there.
  ForgetReplies();
  Pay();
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  EXPECT_THAT(bank->calls, IsEmpty());
  EXPECT_EQ(PaidRows(), kUntouched);
}

TEST_F(Return, AfterACancelTheButtonSaysWhyNothingCanBePaidHere) {
  bank->answers["bpSaleReferenceIdRequest"] = bank->answers["bpVerifyRequest"] = "17";
  Visit();
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  const size_t asked = bank->calls.size();
  ForgetReplies();
  Pay();
  Tick(31);
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  EXPECT_THAT(Errors(), Not(HasSubstr("معتبر نیست")));
  EXPECT_THAT(bank->calls, SizeIs(asked));
}

TEST_F(Return, ASaleThatMarksNoRowStillGetsItsReceipt) {
  Jar().clear();
  GoToBank("PaymentID=99,&Amount=70&CustomerID=9&PaymentMethod=1");
  Visit();
  EXPECT_EQ(Caption("Accept.UniLabel7"), "70 ريال ");
  EXPECT_THAT(root.LogText(), HasSubstr("marked=0"));
}

TEST_F(Return, NothingCanBePaidFromBehindTheReceipt) {
  Visit("IIDPay=15");
  EXPECT_EQ(Caption("Accept.UniLabel5"), "12 و 13");
  Send({.name = "resize", .params = {{"width", "400"}, {"height", "700"}}});
  Tick(31);
  Pay();
  EXPECT_THAT(bank->calls, SizeIs(3));
  EXPECT_EQ(PaidRows(), kRecorded);
}

TEST_F(Return, MarksRowsOnlyWhenTheSettledAmountCoversThem) {
  const struct {
    const char* token;
    const char* paid;
    const char* log;
  } cases[] = {
      {"PaymentID=12,13,14&Amount=3500000499,1,0&CustomerID=x&PaymentMethod=1", kRecorded, "marked=2\n"},
      {"PaymentID=15,98&Amount=5,1&CustomerID=x&PaymentMethod=1", "14:old 15:555000111", "marked=1 (other"},
  };
  for (const auto& [token, paid, log] : cases) {
    SCOPED_TRACE(token);
    db.Execute("Update PaymentResult Set BPayed = 0, ARefrence = Null Where IIDPay <> 14");
    Jar().clear();
    GoToBank(token);
    Visit();
    EXPECT_EQ(PaidRows(), paid);
    EXPECT_TRUE(ReceiptShown());
    EXPECT_THAT(root.LogText(), HasSubstr(log));
  }

  // What a row owes may change while the payer is at the bank.
  const std::pair<const char*, const char*> changes[] = {
      {"6", "owed=2000000006 marked=0 (the amount does not cover"},
      {"Null", "owed=unknown marked=0 (a row holds no amount that can be charged)"},
      {"5.5", "owed=unknown marked=0"},
  };
  for (const auto& [amount, log] : changes) {
    SCOPED_TRACE(amount);
    db.Execute("Update PaymentResult Set BPayed = 0, ARefrence = Null, NPayment = 5 Where IIDPay = 15");
    GoToBank("IIDPay=12,15");
    db.Execute(fmt::format("Update PaymentResult Set NPayment = {} Where IIDPay = 15", amount));
    Visit();
    EXPECT_EQ(PaidRows(), kUntouched);
    EXPECT_EQ(Caption("Accept.UniLabel7"), "2,000,000,005 ريال ");
    EXPECT_THAT(root.LogText(), HasSubstr(std::string("underpaid: order=12 rows=12,15 amount=2000000005 "
                                                      "reference=555000111 verify=0 settle=0 ") +
                                          log));
  }
}

// The check of what the rows owe and their mark cannot be split by another writer.
TEST_F(Return, MarksRowsOnlyWhileTheyOweWhatWasChecked) {
  const std::vector<Invoice> checked = LoadInvoices(db, {.PAYMENTIDArray = {"12", "13", "14", "15"}});
  const auto mark = [&] { return MarkPaid(db, checked, "R", "1401/12/14 09:04:07"); };
  db.Execute("Update PaymentResult Set NPayment = 9000 Where IIDPay = 15");
  EXPECT_EQ(mark(), 0);
  EXPECT_EQ(PaidRows(), kUntouched);

  db.Execute("Update PaymentResult Set NPayment = 5 Where IIDPay = 15");
  db.Execute("Update PaymentResult Set BPayed = 1, ARefrence = 'other' Where IIDPay = 13");
  EXPECT_EQ(mark(), 0);
  EXPECT_EQ(PaidRows(), "13:other 14:old");

  db.Execute("Update PaymentResult Set BPayed = Null, ARefrence = Null Where IIDPay = 13");
  EXPECT_EQ(mark(), 3);
  EXPECT_EQ(PaidRows(), "12:R 13:R 14:old 15:R");
}

TEST_F(Return, TheCountdownDoesNotRepeatAnOrderThatCameBackWithoutAReceipt) {
  bank->answers["bpVerifyRequest"] = "17";
  Visit("IIDPay=12,13");
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  EXPECT_FALSE(Counting());
  Tick(31);
  Pay();
  EXPECT_THAT(Errors(), HasSubstr(kTriedAlready));
  EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpPayRequest"))));

  GoToBank("IIDPay=13");
  Jar()["PaymentRowCookie"] = "15";
  Visit("IIDPay=13");
  EXPECT_THAT(root.LogText(), HasSubstr("Payment rejected"));
  EXPECT_FALSE(Counting());
}

TEST_F(Return, ANewLinkKeepsItsOwnAmountAfterAnAbandonedPayment) {
  bank->answers["bpSaleReferenceIdRequest"] = bank->answers["bpVerifyRequest"] = "42";
  Visit("IIDPay=15");
  Tick(31);
  EXPECT_THAT(bank->calls.back(), HasSubstr("bpPayRequest|77|shop|bank-password|15|5|"));
}

TEST_F(Return, ANewLinkDoesNotOverwriteAnOpenSale) {
  bank->answers["bpSettleRequest"] = FakeGateway::kNoAnswer;
  Visit("IIDPay=15");
  Tick(31);
  Pay();
  EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpPayRequest"))));

  bank->answers["bpSettleRequest"] = "45";
  Pay();
  EXPECT_EQ(PaidRows(), kRecorded);
}

TEST_F(Return, ASaleThatTheBankCannotNameDoesNotBarANewLink) {
  bank->answers["bpSaleReferenceIdRequest"] = "";
  Visit("IIDPay=15");
  Pay();
  EXPECT_EQ(Jar()["PaymentRowCookie"], "15");
}

}  // namespace
}  // namespace korvel
