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

// PaidRows lists the paid rows as IIDPay:ARefrence. Row 14 is paid under another reference from
// the start, so it shows up in both states and must keep its own reference.
constexpr char kUntouched[] = "14:old";
constexpr char kRecorded[] = "12:555000111 13:555000111 14:old";
constexpr char kTriedAlready[] = "دوباره پرداخت نمی‌شود";
constexpr char kRefundNotice[] = "در صورت کسر وجه";

// The payer has been sent to the bank with a link for two open rows and one that is paid, which is not
// charged.
class Return : public PaymentFixture {
 protected:
  Return() { GoToBank(); }

  // The constructor runs this once, so each test begins with the cookies of an open sale. Tests
  // call it again when a sale has been closed and another is needed.
  void GoToBank(std::string_view token = "IIDPay=12,13,14") {
    Visit(token);
    Pay();
  }
};

TEST_F(Return, SettlesRecordsAndShowsTheReceipt) {
  // Without a token, the visit is the payer's return, and the cookies in the jar say which sale to
  // finish.
  Visit();
  // The order of the calls matters: the first yields the reference 555000111, which the other two
  // must pass on, and nothing is settled before it is verified.
  EXPECT_THAT(bank->calls, ElementsAre("bpSaleReferenceIdRequest|77|shop|bank-password|12|12",
                                       "bpVerifyRequest|77|shop|bank-password|12|12|555000111",
                                       "bpSettleRequest|77|shop|bank-password|12|12|555000111"));
  EXPECT_EQ(PaidRows(), kRecorded);
  // Both rows carry the payment time that the receipt shows, so a row can be matched to its
  // receipt.
  EXPECT_THAT(db.Query("Select * From PaymentResult Where APayDate = '1401/12/14 09:04:07'"), SizeIs(2));
  // A finished sale drops its cookies, so loading the page again has no sale to take up.
  EXPECT_THAT(Jar(), IsEmpty());
  EXPECT_EQ(Errors(), "");

  EXPECT_EQ(Caption("Accept.UniLabel3"), "Smith, &lt;Jones&gt;");
  EXPECT_EQ(Caption("Accept.UniLabel5"), "12 و 13");
  // Row 12 owes 2,000,000,000 and row 13 owes 1,500,000,500. The sum does not fit in 32 bits, so a
  // narrower type anywhere on the way would show here.
  EXPECT_EQ(Caption("Accept.UniLabel7"), "3,500,000,500 ريال ");
  EXPECT_EQ(Caption("Accept.UniLabel9"), "555000111");
  EXPECT_EQ(Caption("Accept.UniLabel11"), "يكشنبه 14 اسفند 1401 - 09:04:07 1401/12/14");
  EXPECT_EQ(Caption("Accept.UniLabel11m"), "1401/12/14 09:04:07");

  // The rows are marked before the sale is settled.
  EXPECT_THAT(root.LogText(), HasSubstr("Payment marked: order=12 rows=12,13 amount=3500000500 "
                                        "reference=555000111 verify=0 settle= marked=2\n"));
  EXPECT_THAT(root.LogText(), HasSubstr("Payment recorded: order=12 rows=12,13 amount=3500000500 "
                                        "reference=555000111 verify=0 settle=0 marked=2\n"));
  EXPECT_THAT(root.LogText(), Not(HasSubstr("bank-password")));
}

TEST_F(Return, ARefusalIsFinalAndMarksNothing) {
  for (const char* verify : {"42", "45", "17"}) {
    // Each of these answers to the verify request ends the sale. No row has been marked by then,
    // so there is nothing to undo and no reversal to ask for.
    bank->answers["bpVerifyRequest"] = verify;
    Visit();
    EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
    EXPECT_THAT(root.LogText(), HasSubstr(std::string("refused: order=12 rows=12,13 amount=3500000500 "
                                                      "reference=555000111 verify=") +
                                          verify));
    EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpSettleRequest"))));
    EXPECT_EQ(PaidRows(), kUntouched);
    EXPECT_FALSE(ReceiptShown());
    EXPECT_THAT(Jar(), IsEmpty());
    // The refusal removed the cookies, so the next answer needs a new sale to be tried on.
    GoToBank();
  }
}

// A verified sale that the bank will not settle is given back, and its rows are opened again.
TEST_F(Return, ASaleThatIsNotSettledIsGivenBack) {
  for (const char* settle : {"34", "43", "48"}) {
    // By the time the settle request is refused, the rows are already marked. Giving the sale back
    // therefore takes two things, a reversal at the bank and the removal of the marks, and
    // PaidRows below proves the second.
    bank->answers["bpSettleRequest"] = settle;
    Visit();
    EXPECT_THAT(bank->calls.back(), HasSubstr("bpReversalRequest|77|shop|bank-password|12|12|555000111"));
    EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
    EXPECT_THAT(root.LogText(),
                HasSubstr(fmt::format("Payment reversed: order=12 rows=12,13 amount=3500000500 "
                                      "reference=555000111 verify=0 settle={} reversal=0 "
                                      "why=the bank did not settle it\n",
                                      settle)));
    EXPECT_EQ(PaidRows(), kUntouched);
    EXPECT_FALSE(ReceiptShown());
    EXPECT_THAT(Jar(), IsEmpty());
    GoToBank();
  }
}

TEST_F(Return, AnyFailureLeavesTheSaleForTheNextLoad) {
  // A failure, unlike a refusal, tells nothing about the money. The payer sees an error but no
  // promise of a refund, and all four cookies stay so that the next load can take the sale up
  // again.
  const auto expect_open = [&](const char* paid) {
    Visit();
    EXPECT_NE(Errors(), "");
    EXPECT_THAT(Errors(), Not(HasSubstr(kRefundNotice)));
    EXPECT_EQ(PaidRows(), paid);
    EXPECT_THAT(Jar(), SizeIs(4));
  };
  // A failed settle leaves the rows marked: the sale is verified, and the bank settles it if nobody does.
  const std::pair<const char*, const char*> steps[] = {{"bpSaleReferenceIdRequest", kUntouched},
                                                       {"bpVerifyRequest", kUntouched},
                                                       {"bpSettleRequest", kRecorded}};
  for (const auto& [operation, paid] : steps) {
    for (const char* answer : {FakeGateway::kNoAnswer, "", "<html>"}) {
      SCOPED_TRACE(std::string(operation) + " " + answer);
      // Only one operation fails at a time, and its good answer is put back afterwards. The settle
      // step has to come last, because it leaves the rows marked and the earlier steps expect them
      // untouched.
      const std::string good = std::exchange(bank->answers[operation], answer);
      expect_open(paid);
      bank->answers[operation] = good;
    }
  }
  EXPECT_THAT(root.LogText(), HasSubstr("Payment unfinished: order=12 rows=12,13 amount=3500000500 "
                                        "reference=555000111 verify=0 settle= error="));
  // Without the secret the cookies cannot be checked. That is a fault of the host and not of the
  // cookies, so they must survive it, and with the same secret restored they are accepted again.
  root.SetSetting("cookie_secret", "");
  expect_open(kRecorded);
  root.SetSetting("cookie_secret", "a-cookie-secret-of-32-characters");

  // Taken up again, the sale knows the rows that it marked itself, in a column that pads them too.
  db.Execute("Update PaymentResult Set ARefrence = '555000111   ' Where ARefrence = '555000111'");
  // The meaning of a code depends on the operation. Here 43 for a verify and 45 for a settle let
  // the sale go on, while in the tests above 45 for a verify and 43 for a settle are refusals.
  bank->answers["bpVerifyRequest"] = "43";
  bank->answers["bpSettleRequest"] = "45";
  Visit();
  // The three padding spaces are still there, so the rows were recognised as this sale's own.
  // Compared without regard to padding, they would otherwise look paid by someone else and the
  // sale would be reversed.
  EXPECT_EQ(PaidRows(), "12:555000111    13:555000111    14:old");
  EXPECT_TRUE(ReceiptShown());
  EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpReversalRequest"))));
}

TEST_F(Return, AFailedMarkOrReversalLeavesTheSaleForTheNextLoad) {
  // The trigger aborts every update of a row, so the mark fails after the bank has verified the
  // sale. Settling now would take money for rows that are still open, hence no settle request may
  // follow.
  db.Execute("Create Trigger Jam Before Update On PaymentResult Begin Select Raise(Abort, 'jammed'); End");
  Visit();
  EXPECT_THAT(Errors(), Not(HasSubstr(kRefundNotice)));
  EXPECT_THAT(Jar(), SizeIs(4));
  EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpSettleRequest"))));
  // The trigger has to go first, or the update below would be aborted as well.
  db.Execute("Drop Trigger Jam");

  // The row is paid elsewhere, so the sale must go back, and the bank does not take it back at first.
  db.Execute("Update PaymentResult Set BPayed = 1, ARefrence = 'other' Where IIDPay = 13");
  // None of these answers confirms the reversal, not even 45, which is good enough for a settle.
  // The sale stays open and is logged as reversing, not as reversed.
  for (const char* answer : {FakeGateway::kNoAnswer, "45", "<html>"}) {
    SCOPED_TRACE(answer);
    bank->answers["bpReversalRequest"] = answer;
    Visit();
    EXPECT_THAT(Errors(), Not(HasSubstr(kRefundNotice)));
    EXPECT_THAT(Jar(), SizeIs(4));
    EXPECT_THAT(root.LogText(), HasSubstr("Payment reversing: order=12 rows=12,13 amount=3500000500 "
                                          "reference=555000111 verify=0 settle= why=invoice 13 is paid "
                                          "already\n"));
  }
  // On this later load the verify request answers 43 and the reversal 48. Both are accepted, so
  // the sale is closed and its cookies go.
  bank->answers["bpVerifyRequest"] = "43";
  bank->answers["bpReversalRequest"] = "48";
  Visit();
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  EXPECT_THAT(Jar(), IsEmpty());
  // Row 12 was free all the time and is still not marked: a sale marks all of its open rows or
  // none.
  EXPECT_EQ(PaidRows(), "13:other 14:old");
  EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpSettleRequest"))));
}

TEST_F(Return, ForgedCookiesNeverReachTheBankNorSpeakInTheLog) {
  // The changed rows no longer match the integrity code, so the cookies are dropped before any
  // call to the bank. The added text imitates a log entry and must not turn up in the log as it
  // was sent.
  Jar()["PaymentRowCookie"] = "12,13,15 Payment settled: order=15";
  Visit();
  EXPECT_THAT(bank->calls, IsEmpty());
  EXPECT_THAT(Jar(), IsEmpty());
  EXPECT_THAT(root.LogText(), HasSubstr("Payment rejected"));
  EXPECT_THAT(root.LogText(), Not(HasSubstr("Payment settled")));
}

TEST_F(Return, OldCookiesCannotFinishASaleAgain) {
  // This is the order that the fixture sends to the bank, without the paid row 14. Only the age or
  // the form of the cookies can therefore be the reason for a rejection.
  const Order order = {{"12", "13"}, 3'500'000'500, "Smith, <Jones>"};
  const std::string secret = Setting("cookie_secret");
  // A positive age signs in the past and a negative one in the future, as a host with a fast clock
  // would.
  const auto cookies_of = [&](std::chrono::seconds age) {
    return SignOrder(order, "REF", UniversalNow() - age, secret);
  };
  PaymentCookies earlier = cookies_of({});
  earlier.PaymentCookie = "Smith,3500000500,2023/03/05 09:04:07,2";
  // The code is computed again after the change, so the signature holds and the old form of
  // PaymentCookie is what gets rejected.
  earlier.PaymentCodeCookie = IntegrityCode(earlier, secret);
  const std::pair<PaymentCookies, const char*> cases[] = {
      {cookies_of(kLongestReturn), "its cookies were signed more than 2 hours ago"},
      {cookies_of(std::chrono::days(40)), "its cookies were signed more than 2 hours ago"},
      {cookies_of(-kClockSlack - std::chrono::minutes(1)),
       "its cookies were signed more than 10 minutes ahead"},
      {earlier, "its cookies were written by an earlier version"},
  };
  for (const auto& [cookies, why] : cases) {
    SCOPED_TRACE(why);
    // Each entry pairs a cookie's name with a pointer to its member, so the loop replaces the
    // whole set and mixes in nothing from the fixture's sale.
    for (const auto& [name, value] : kPaymentCookieFields) Jar()[std::string(name)] = cookies.*value;
    Visit();
    EXPECT_THAT(bank->calls, IsEmpty());
    EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
    EXPECT_EQ(PaidRows(), kUntouched);
    EXPECT_THAT(Jar(), IsEmpty());
    EXPECT_THAT(root.LogText(), HasSubstr(std::string("Payment rejected: ") + why));
  }
  EXPECT_THAT(root.LogText(), HasSubstr("Payment rejected: its cookies were signed more than 2 hours ago. "
                                        "order=12 rows=12,13 payment="));
}

TEST_F(Return, AReturnThatLostItsCookiesIsToldAndLogged) {
  Jar().clear();
  // Plays the bank's return with its parameters but with an empty cookie header. Start begins a
  // new session, so nothing is remembered from the one before.
  const auto come_back = [&](const char* reference) {
    bank->calls.clear();
    Start({.parameters =
               {{"RefId", "AF12"}, {"ResCode", "0"}, {"SaleOrderId", "12"}, {"SaleReferenceId", reference}},
           .client = {.Language = "en_US", .Platforms = upDesktop}});
    Boot(1280, 800, "");
  };
  // A database that cannot tell whether the sale was recorded is no reason to tell the payer of a refund.
  db.Execute("Alter Table PaymentResult Rename To Gone");
  // With the table renamed, the lookup of the reference fails. Not knowing is different from
  // knowing that no row was marked, and only the latter justifies the refund notice.
  come_back("555000111");
  EXPECT_THAT(Errors(), Not(HasSubstr(kRefundNotice)));
  EXPECT_THAT(root.LogText(), HasSubstr("RefId=AF12 ResCode=0 (the database could not tell"));
  db.Execute("Alter Table Gone Rename To PaymentResult");

  // The reference comes from outside and is percent-encoded in the log: a space becomes %20 and a
  // colon %3A, so it cannot pass for an entry of its own.
  come_back("555000111 Payment settled: x");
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

// The bank names the sale that it sends the payer back from; another tab may have written the cookies since.
TEST_F(Return, OnlyTheSaleThatTheBankNamesIsFinished) {
  // A mismatch leaves the cookies as they are, so the browser sends the same ones each time.
  std::string header;
  for (const auto& [name, value] : Jar()) header += name + "=" + value + "; ";
  const auto come_back = [&](const char* order, const char* ref_id) {
    bank->calls.clear();
    Start({.parameters = {{"RefId", ref_id}, {"ResCode", "0"}, {"SaleOrderId", order}},
           .client = {.Language = "en_US", .Platforms = upDesktop}});
    Boot(1280, 800, header);
  };
  // In turn these differ in the order, in the RefId, in its case alone, and by a space after the
  // order. Each one is enough to stop before the first call to the bank.
  for (const auto& [order, ref_id] :
       {std::pair{"13", "REF"}, {"12", "REF2"}, {"12", "ref"}, {"12 ", "REF"}}) {
    SCOPED_TRACE(fmt::format("{} {}", order, ref_id));
    come_back(order, ref_id);
    EXPECT_THAT(bank->calls, IsEmpty());
    EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
    EXPECT_THAT(root.LogText(), HasSubstr("Payment returned without its cookies: order="));
    EXPECT_THAT(root.LogText(), HasSubstr("cookies_order=12 (nothing was verified"));
  }
  EXPECT_EQ(PaidRows(), kUntouched);
  // Orders are compared as numbers, so leading zeros do no harm: 0012 names order 12. The cookies
  // survived every mismatch above, which is why the sale can still be finished.
  come_back("0012", "REF");
  EXPECT_TRUE(ReceiptShown());
  EXPECT_EQ(PaidRows(), kRecorded);
}

TEST_F(Return, AfterACancelTheButtonSaysWhyNothingCanBePaidHere) {
  bank->answers["bpSaleReferenceIdRequest"] = bank->answers["bpVerifyRequest"] = "17";
  Visit();
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  // Neither the button nor the end of a countdown may reach the bank from here, so the number of
  // calls must stay what the return itself made.
  const size_t asked = bank->calls.size();
  ForgetReplies();
  Pay();
  Tick(31);
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  // The payer came without a link, and must not be told that a link is invalid.
  EXPECT_THAT(Errors(), Not(HasSubstr("معتبر نیست")));
  EXPECT_THAT(bank->calls, SizeIs(asked));
}

TEST_F(Return, ASaleThatMarksNoRowStillGetsItsReceipt) {
  Jar().clear();
  // Number 99 matches no row to mark, so the amount on the receipt can only come from the token.
  // Marking nothing is no failure in this case.
  GoToBank("PaymentID=99,&Amount=70&CustomerID=9&PaymentMethod=1");
  Visit();
  EXPECT_EQ(Caption("Accept.UniLabel7"), "70 ريال ");
  EXPECT_THAT(root.LogText(), HasSubstr("marked=0"));
}

TEST_F(Return, NothingCanBePaidFromBehindTheReceipt) {
  // The cookies of the open sale go before the new link: the receipt is for rows 12 and 13, and
  // row 15 is not paid.
  Visit("IIDPay=15");
  EXPECT_EQ(Caption("Accept.UniLabel5"), "12 و 13");
  Send({.name = "resize", .params = {{"width", "400"}, {"height", "700"}}});
  Tick(31);
  Pay();
  // These are the three calls that finished the sale. The resize, the elapsed time and the button
  // added none.
  EXPECT_THAT(bank->calls, SizeIs(3));
  EXPECT_EQ(PaidRows(), kRecorded);
}

TEST_F(Return, MarksRowsOnlyWhenTheSettledAmountCoversThem) {
  // In the first case 3500000499 + 1 + 0 is exactly what rows 12 and 13 owe, while 14 is paid
  // already. In the second, 5 + 1 = 6 covers the 5 of row 15, and 98 is not marked.
  const struct {
    const char* token;
    const char* paid;
    const char* log;
  } cases[] = {
      {"PaymentID=12,13,14&Amount=3500000499,1,0&CustomerID=x&PaymentMethod=1", kRecorded, "marked=2\n"},
      {"PaymentID=15,98&Amount=5,1&CustomerID=x&PaymentMethod=1", "14:old 15:555000111", "marked=1\n"},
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
}

// Whatever happened to the rows while the payer was at the bank, the sale is kept only when it marks them
// at what the bank holds.
TEST_F(Return, ASaleWhoseRowsChangedAtTheBankIsGivenBack) {
  // The sale is for 2,000,000,000 + 5. A row that now owes 6 or 4 gives a different sum, and both
  // are reversed: too much held is no better than too little.
  const std::pair<const char*, const char*> changes[] = {
      {"NPayment = 6", "why=the bank holds 2000000005 for invoices that owe 2000000006"},
      {"NPayment = 4", "why=the bank holds 2000000005 for invoices that owe 2000000004"},
      {"NPayment = Null", "why=invoice 15 holds no amount that can be charged"},
      {"NPayment = 5.5", "why=invoice 15 holds no amount that can be charged"},
      {"BPayed = 1, ARefrence = 'by hand'", "why=invoice 15 is paid already"},
  };
  for (const auto& [change, log] : changes) {
    SCOPED_TRACE(change);
    db.Execute("Update PaymentResult Set BPayed = 0, ARefrence = Null, NPayment = 5 Where IIDPay = 15");
    Jar().clear();
    GoToBank("IIDPay=12,15");
    // The hook changes the row as the verify request is made, after the payer has paid but before
    // the rows are checked and marked.
    bank->before["bpVerifyRequest"] = [&] {
      db.Execute(std::string("Update PaymentResult Set ") + change + " Where IIDPay = 15");
    };
    Visit();
    EXPECT_THAT(PaidRows(), Not(HasSubstr("555000111")));
    EXPECT_FALSE(ReceiptShown());
    EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
    EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpSettleRequest"))));
    EXPECT_THAT(bank->calls.back(), HasSubstr("bpReversalRequest"));
    EXPECT_THAT(root.LogText(),
                HasSubstr(std::string("Payment reversed: order=12 rows=12,15 amount=2000000005 "
                                      "reference=555000111 verify=0 settle= reversal=0 ") +
                          log));
  }
}

// Two sales of one row: the one that marks it first is settled, and the other given back, whichever of
// them returns first and however their steps fall between each other.
TEST_F(Return, OfTwoSalesOfOneRowOnlyOneIsKept) {
  // Shares row 13 with the fixture's sale and adds row 15: 1,500,000,500 + 5 = 1,500,000,505.
  const Order other = {{"13", "15"}, 1'500'000'505, "Smith"};
  // The other sale has a gateway of its own, so its calls and its reference cannot be confused
  // with this sale's.
  const auto other_sale = std::make_shared<FakeGateway>();
  other_sale->answers["bpSaleReferenceIdRequest"] = "777000222";
  const auto other_kept = [&] { return CompleteSale(other, *other_sale, db).has_value(); };
  // This sale marks its rows between verify and settle. When the other one runs before that, it
  // takes row 13 and wins. When it runs during the settle request, row 13 is already marked and
  // the other sale goes back.
  const struct {
    const char* during;
    bool first_kept;
    const char* paid;
  } cases[] = {
      {"", false, "13:777000222 14:old 15:777000222"},
      {"bpSaleReferenceIdRequest", false, "13:777000222 14:old 15:777000222"},
      {"bpVerifyRequest", false, "13:777000222 14:old 15:777000222"},
      {"bpSettleRequest", true, kRecorded},
  };
  for (const auto& [during, first_kept, paid] : cases) {
    SCOPED_TRACE(during);
    db.Execute("Update PaymentResult Set BPayed = 0, ARefrence = Null Where IIDPay <> 14");
    Jar().clear();
    GoToBank("IIDPay=12,13");
    // This stays empty if the other sale never runs, and an empty optional equals neither true nor
    // false, so the comparison below would fail.
    std::optional<bool> kept;
    // Returning one after the other, or inside one of this sale's calls to the bank.
    *during ? void(bank->before[during] = [&] { kept = other_kept(); }) : void(kept = other_kept());
    Visit();
    EXPECT_EQ(ReceiptShown(), first_kept);
    EXPECT_EQ(kept, !first_kept);
    EXPECT_EQ(PaidRows(), paid);
    const std::vector<std::string>& given_back = first_kept ? other_sale->calls : bank->calls;
    EXPECT_THAT(given_back.back(), HasSubstr("bpReversalRequest"));
    EXPECT_THAT(given_back, Not(testing::Contains(HasSubstr("bpSettleRequest"))));
    // The next round may look at these calls again and must find only its own.
    other_sale->calls.clear();
  }
}

// The check of what the rows owe and their mark cannot be split by another writer.
TEST_F(Return, MarksRowsOnlyWhileTheyOweWhatWasChecked) {
  // A snapshot of the rows. Every mark below is tried with it, however the table has changed
  // since.
  const std::vector<Invoice> checked = LoadInvoices(db, {.PAYMENTIDArray = {"12", "13", "14", "15"}});
  const auto mark = [&] { return MarkPaid(db, checked, "R", "1401/12/14 09:04:07"); };
  db.Execute("Update PaymentResult Set NPayment = 9000 Where IIDPay = 15");
  // Row 15 now owes 9000 and not the 5 that was checked. Rows 12 and 13 are unchanged, yet they
  // are not marked either.
  EXPECT_EQ(mark(), 0);
  EXPECT_EQ(PaidRows(), kUntouched);

  db.Execute("Update PaymentResult Set NPayment = 5 Where IIDPay = 15");
  db.Execute("Update PaymentResult Set BPayed = 1, ARefrence = 'other' Where IIDPay = 13");
  EXPECT_EQ(mark(), 0);
  EXPECT_EQ(PaidRows(), "13:other 14:old");

  db.Execute("Update PaymentResult Set BPayed = Null, ARefrence = Null Where IIDPay = 13");
  // A Null in BPayed counts as unpaid, so 12, 13 and 15 are marked. Row 14 was paid when the
  // snapshot was taken, so it neither blocks the mark nor is counted.
  EXPECT_EQ(mark(), 3);
  EXPECT_EQ(PaidRows(), "12:R 13:R 14:old 15:R");
}

TEST_F(Return, TheCountdownDoesNotRepeatAnOrderThatCameBackWithoutAReceipt) {
  bank->answers["bpVerifyRequest"] = "17";
  // The sale came from a link for 12, 13 and 14, but only 12 and 13 were charged. This link
  // therefore stands for the same order and must not be paid again by itself.
  Visit("IIDPay=12,13");
  EXPECT_THAT(Errors(), HasSubstr(kRefundNotice));
  EXPECT_FALSE(Counting());
  Tick(31);
  Pay();
  EXPECT_THAT(Errors(), HasSubstr(kTriedAlready));
  EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpPayRequest"))));

  GoToBank("IIDPay=13");
  // The cookie no longer fits its signature. Rejected cookies still mean that a payment was under
  // way, so the countdown stays off here too.
  Jar()["PaymentRowCookie"] = "15";
  Visit("IIDPay=13");
  EXPECT_THAT(root.LogText(), HasSubstr("Payment rejected"));
  EXPECT_FALSE(Counting());
}

TEST_F(Return, ANewLinkKeepsItsOwnAmountAfterAnAbandonedPayment) {
  bank->answers["bpSaleReferenceIdRequest"] = bank->answers["bpVerifyRequest"] = "42";
  Visit("IIDPay=15");
  Tick(31);
  // The countdown has started a payment for row 15 with its own amount of 5, not with the
  // 3500000500 of the abandoned sale.
  EXPECT_THAT(bank->calls.back(), HasSubstr("bpPayRequest|77|shop|bank-password|15|5|"));
}

TEST_F(Return, ANewLinkDoesNotOverwriteAnOpenSale) {
  // The sale is verified and marked but not settled. Paying for row 15 would replace the cookies,
  // which are needed to finish it.
  bank->answers["bpSettleRequest"] = FakeGateway::kNoAnswer;
  Visit("IIDPay=15");
  Tick(31);
  Pay();
  EXPECT_THAT(bank->calls, Not(testing::Contains(HasSubstr("bpPayRequest"))));

  bank->answers["bpSettleRequest"] = "45";
  // With the settle request answered, the button finishes the open sale and does not pay the new
  // link: 12 and 13 are recorded, 15 is not.
  Pay();
  EXPECT_EQ(PaidRows(), kRecorded);
}

TEST_F(Return, ASaleThatTheBankCannotNameDoesNotBarANewLink) {
  // Without a reference nothing was verified or marked, so unlike in the test above the new link
  // may replace the cookies.
  bank->answers["bpSaleReferenceIdRequest"] = "";
  Visit("IIDPay=15");
  Pay();
  EXPECT_EQ(Jar()["PaymentRowCookie"], "15");
}

}  // namespace
}  // namespace korvel
