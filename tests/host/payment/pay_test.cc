// From the link to the bank's start page.
#include "platform/base/settings.h"
#include "tests/host/payment/payment_fixture.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Card = PaymentFixture;
using Paying = PaymentFixture;

TEST_F(Card, ShowsWhatTheTokenNames) {
  const struct {
    const char *token, *customer, *invoices, *amount;
  } cases[] = {
      {"IIDPay=12,13", "Smith, &lt;Jones&gt;", "12 و 13", "3,500,000,500 ريال "},
      {"PaymentID=7,8&Amount=1000,2500&CustomerID=9&PaymentMethod=1", "9", "7,8", "3,500 ريال "},
  };
  for (const auto& [token, customer, invoices, amount] : cases) {
    Visit(token);
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(Caption("MainForm.UniLabel3"), customer);
    EXPECT_EQ(Caption("MainForm.UniLabel5"), invoices);
    EXPECT_EQ(Caption("MainForm.UniLabel7"), amount);
    EXPECT_TRUE(Counting());
  }
}

TEST_F(Card, OffersNothingForABadLink) {
  const auto expect_nothing_offered = [&] {
    EXPECT_EQ(Caption("MainForm.UniLabel7"), "مبلغ پرداختي سامانه");
    EXPECT_FALSE(Counting());
    ForgetReplies();
    Pay();
    EXPECT_NE(Errors(), "");
    EXPECT_THAT(bank->calls, IsEmpty());
  };
  Visit();
  EXPECT_EQ(Errors(), "");
  expect_nothing_offered();

  db.Execute("Update PaymentResult Set NPayment = 9e18 Where IIDPay in (12, 13)");
  db.Execute("Insert Into PaymentResult (IIDPay, ICustID, NPayment) Values (16, 1, 0), (17, 1, -5)");
  const std::string direct = "&CustomerID=9&PaymentMethod=1";
  for (const std::string& token :
       {std::string("nonsense"), std::string("IIDPay="), std::string("IIDPay=15') or ('1'='1"),
        std::string("IIDPay=12,13"), std::string("IIDPay=98,99"), std::string("IIDPay=0x0F"),
        std::string("IIDPay=$F"), std::string(" IIDPay= 15"), std::string("IIDPay=15\r\n"),
        std::string("IIDPay=16"), std::string("IIDPay=16,17"), "PaymentID=15&Amount=0" + direct,
        "PaymentID=15&Amount=5,-5" + direct, "PaymentID=98&Amount=-1" + direct,
        "PaymentID=0x0F&Amount=5" + direct, "PaymentID=98&Amount=+1000" + direct,
        "PaymentID=98&Amount= 1000" + direct, "PaymentID=98&Amount=0x3E8" + direct,
        "PaymentID=98&Amount=$3E8\r\n" + direct}) {
    SCOPED_TRACE(token);
    Visit(token);
    EXPECT_THAT(Errors(), HasSubstr("پیوند پرداخت معتبر نیست"));
    EXPECT_THAT(root.LogText(), HasSubstr("Payment link refused: "));
    expect_nothing_offered();
  }
  VisitWithToken("not hexadecimal");
  EXPECT_THAT(Errors(), HasSubstr("پیوند پرداخت معتبر نیست"));
  expect_nothing_offered();
}

TEST_F(Card, NeverChargesAPaidInvoiceAgain) {
  const struct {
    const char *token, *invoices, *amount, *cookie;
  } cases[] = {
      {"IIDPay=14,15,15", "15", "5 ريال ", "15"},
      {"PaymentID=14,15,98&Amount=40,5,7&CustomerID=9&PaymentMethod=1", "15,98", "12 ريال ", "15%2C98"},
  };
  for (const auto& [token, invoices, amount, cookie] : cases) {
    SCOPED_TRACE(token);
    Visit(token);
    EXPECT_EQ(Caption("MainForm.UniLabel5"), invoices);
    EXPECT_EQ(Caption("MainForm.UniLabel7"), amount);
    Pay();
    EXPECT_THAT(bank->calls, ElementsAre(HasSubstr(std::string("bpPayRequest|77|shop|bank-password|15|") +
                                                   (token[0] == 'I' ? "5|" : "12|"))));
    EXPECT_EQ(Jar()["PaymentRowCookie"], cookie);
    Jar().clear();
  }

  // One amount for all of them is what the open ones owe.
  Visit("PaymentID=14,15&Amount=45&CustomerID=9&PaymentMethod=1");
  EXPECT_THAT(Errors(), HasSubstr("پیوند پرداخت معتبر نیست"));
  EXPECT_THAT(root.LogText(),
              HasSubstr("Payment link refused: order=14 rows=14,15 amount=45 why=it asks 45 for "
                        "invoices that owe 5"));
  Visit("PaymentID=14,15&Amount=5&CustomerID=9&PaymentMethod=1");
  Pay();
  EXPECT_THAT(bank->calls, ElementsAre(HasSubstr("bpPayRequest|77|shop|bank-password|15|5|")));
}

// Where its rows exist, a direct link's amount is what they owe, or it is refused before the bank.
TEST_F(Card, AsksOfTheBankExactlyWhatTheRowsOwe) {
  const std::string direct = "&CustomerID=9&PaymentMethod=1";
  const std::pair<std::string, const char*> refused[] = {
      {"PaymentID=15&Amount=1" + direct, "amount=1 why=it asks 1 for invoices that owe 5"},
      {"PaymentID=15&Amount=6" + direct, "why=it asks 6 for invoices that owe 5"},
      {"PaymentID=15,15&Amount=10" + direct, "why=it asks 10 for invoices that owe 5"},
      {"PaymentID=15,15&Amount=5,6" + direct, "why=it names an invoice twice, with two amounts"},
      {"PaymentID=14,15&Amount=5,40" + direct, "why=it asks 40 for invoices that owe 5"},
      {"PaymentID=14,15&Amount=0,45" + direct, "why=it asks 45 for invoices that owe 5"},
      {"PaymentID=15,98&Amount=12" + direct, "why=its amount cannot be split"},
      // Fewer amounts than invoices are their total, even once the repeat is dropped.
      {"PaymentID=15,98,15&Amount=5,1" + direct, "why=its amount cannot be split"},
  };
  for (const auto& [token, log] : refused) {
    SCOPED_TRACE(token);
    Visit(token);
    EXPECT_THAT(Errors(), HasSubstr("پیوند پرداخت معتبر نیست"));
    EXPECT_THAT(root.LogText(), HasSubstr(log));
    Pay();
    EXPECT_THAT(bank->calls, IsEmpty());
  }

  const std::pair<std::string, const char*> asked[] = {
      {"PaymentID=15,15&Amount=5,5" + direct, "|15|5|"},
      {"PaymentID=12,13&Amount=3500000500" + direct, "|12|3500000500|"},
      {"PaymentID=13,12&Amount=2000000000,1500000500" + direct, "|13|3500000500|"},
      {"PaymentID=98,15&Amount=7,5" + direct, "|98|12|"},
  };
  for (const auto& [token, call] : asked) {
    SCOPED_TRACE(token);
    Visit(token);
    Pay();
    EXPECT_THAT(bank->calls, ElementsAre(HasSubstr(call)));
    Jar().clear();
  }
}

TEST_F(Card, RefusesALinkToARowWithoutAnAmount) {
  db.Execute(
      "Insert Into PaymentResult (IIDPay, ICustID, NPayment) Values (16, 1, Null), (17, 1, 1e19), "
      "(18, 1, 7000.5)");
  for (const char* token : {"IIDPay=15,16", "IIDPay=17", "IIDPay=18",
                            "PaymentID=16&Amount=1&CustomerID=9&"
                            "PaymentMethod=1"}) {
    SCOPED_TRACE(token);
    Visit(token);
    EXPECT_THAT(Errors(), HasSubstr("پیوند پرداخت معتبر نیست"));
    Pay();
    EXPECT_THAT(bank->calls, IsEmpty());
  }
  for (const char* row : {"16", "17", "18"}) {
    EXPECT_THAT(root.LogText(),
                HasSubstr(fmt::format("why=invoice {} holds no amount that can be charged", row)));
  }
  EXPECT_THAT(Errors(), Not(HasSubstr("too large")));
}

// What is charged is what the mark can match: the database's own comparison decides, whatever the column's
// type and however its value reads.
TEST_F(Card, ChargesOnlyAnAmountThatTheMarkCanMatch) {
  const struct {
    const char* type;
    std::vector<const char*> refused;
    std::vector<const char*> charged;
  } columns[] = {
      {"FLOAT", {"12500000*1.09", "0.1*3*10000", "'0x1B58'", "'7,000'", "-7000", "1e19"}, {"7000", "7000.0"}},
      {"VARCHAR(20)",
       {"'7000.0'", "' 7000 '", "'1e3'", "'+7000'", "'0x1B58'", "'1.0e+18'", "'7,000'", "'$1B58'"},
       {"'7000'"}},
  };
  for (const auto& [type, refused, charged] : columns) {
    db.Execute("Drop Table PaymentResult");
    db.Execute(
        fmt::format("Create Table PaymentResult (IIDPay INTEGER PRIMARY KEY, ICustID INTEGER, NPayment "
                    "{}, ARefrence VARCHAR(20), BPayed BOOLEAN, APayDate VARCHAR(25))",
                    type));
    for (const std::vector<const char*>* values : {&refused, &charged}) {
      for (const char* value : *values) {
        SCOPED_TRACE(fmt::format("{} {}", type, value));
        db.Execute("Delete From PaymentResult");
        db.Execute(
            fmt::format("Insert Into PaymentResult (IIDPay, ICustID, NPayment) Values (30, 1, {})", value));
        Jar().clear();
        Visit("IIDPay=30");
        Pay();
        if (values == &refused) {
          EXPECT_THAT(Errors(), HasSubstr("پیوند پرداخت معتبر نیست"));
          EXPECT_THAT(bank->calls, IsEmpty());
          EXPECT_THAT(root.LogText(), HasSubstr("why=invoice 30 holds no amount that can be charged"));
          continue;
        }
        EXPECT_THAT(bank->calls, ElementsAre(HasSubstr("bpPayRequest|77|shop|bank-password|30|7000|")));
        Visit();
        EXPECT_EQ(PaidRows(), "30:555000111");
      }
    }
  }
}

TEST_F(Card, SaysSoWhenAllItsInvoicesArePaid) {
  for (const char* token :
       {"IIDPay=14", "IIDPay=14,98", "PaymentID=14&Amount=40&CustomerID=9&PaymentMethod=1",
        "PaymentID=14,14&Amount=40,40&CustomerID=9&PaymentMethod=1"}) {
    SCOPED_TRACE(token);
    Visit(token);
    EXPECT_THAT(Errors(), HasSubstr("پیش‌تر پرداخت شده‌اند"));
    EXPECT_FALSE(Counting());
    Tick(40);
    Pay();
    EXPECT_THAT(bank->calls, IsEmpty());
  }
  EXPECT_THAT(root.LogText(),
              HasSubstr("Payment link refused: order=14 rows=14 amount=0 why=its invoices are "
                        "already paid"));
}

TEST_F(Card, RefusesALinkTooLongForTheCookiesBeforeAskingTheDatabase) {
  db.Execute("Alter Table PaymentResult Rename To Away");
  std::string rows = "12";
  while (rows.size() < 5000) rows += ",12";
  Visit("IIDPay=" + rows);
  EXPECT_THAT(Errors(), HasSubstr("پیوند پرداخت معتبر نیست"));
  EXPECT_THAT(Errors(), Not(HasSubstr("database")));
  EXPECT_THAT(root.LogText(), HasSubstr("why=it names more than the payment's cookies can carry"));
}

TEST_F(Card, ShowsTheSealOnlyWhenItIsConfigured) {
  Visit();
  EXPECT_FALSE(MainForm().Find<TUniLabel>("EnamadLbl")->visible());
  root.SetSetting("seal_id", "12");
  root.SetSetting("seal_code", "a\"b");
  root.SetSetting("seal_url", "https://seal:Zq7@seal.example/");
  Visit();
  EXPECT_TRUE(MainForm().Find<TUniLabel>("EnamadLbl")->visible());
  EXPECT_THAT(Caption("MainForm.EnamadLbl"),
              HasSubstr(R"(href="https://seal.example/?id=12&amp;Code=a%22b">)"));
}

TEST_F(Paying, SendsTheOrderAndThenTheBrowser) {
  bank->answers["bpPayRequest"] = "0,,R\"F";
  Visit("IIDPay=13,12");
  Pay();
  EXPECT_THAT(bank->calls, ElementsAre("bpPayRequest|77|shop|bank-password|13|3500000500|20230305|090407|"
                                       "3/5/2023تاریخ 13 پرداخت|https://shop/back|0|||||"));
  EXPECT_THAT(Commands("urgentScript"), ElementsAre(HasSubstr(R"(value: "R\"F")")));
  EXPECT_THAT(Jar(), SizeIs(4));
  EXPECT_FALSE(Counting());
}

TEST_F(Paying, SendsTheBrowserToTheBankWithoutTheUserPartOfItsAddress) {
  root.SetSetting("gateway_url", "http://bankuser:Zq7bank@bank.example:8443/");
  Visit("IIDPay=13,12");
  Pay();
  EXPECT_THAT(Commands("urgentScript"),
              ElementsAre(AllOf(HasSubstr(R"(action: "http://bank.example:8443/pgwchannel/startpay.mellat")"),
                                Not(HasSubstr("Zq7")))));
}

// Another payer may settle some of the rows while the card is open.
TEST_F(Paying, ReadsTheRowsAgainJustBeforeTheBankIsAsked) {
  const struct {
    const char *token, *change, *invoices, *amount;
  } cases[] = {
      {"IIDPay=12,15", "Update PaymentResult Set BPayed = 1 Where IIDPay = 15", "12", "2,000,000,000 ريال "},
      {"IIDPay=15", "Update PaymentResult Set NPayment = 6 Where IIDPay = 15", "15", "6 ريال "},
      {"PaymentID=98,15&Amount=7,5&CustomerID=9&PaymentMethod=1",
       "Update PaymentResult Set BPayed = 1 Where IIDPay = 15", "98", "7 ريال "},
  };
  for (const auto& [token, change, invoices, amount] : cases) {
    SCOPED_TRACE(token);
    db.Execute("Update PaymentResult Set BPayed = 0, NPayment = 5 Where IIDPay = 15");
    for (const bool by_countdown : {false, true}) {
      Visit(token);
      Tick(10);
      db.Execute(change);
      by_countdown ? Tick(21) : Pay();
      EXPECT_THAT(bank->calls, IsEmpty());
      EXPECT_THAT(Errors(), HasSubstr("فاکتورهای این پیوند تغییر کرده‌اند"));
      EXPECT_EQ(Caption("MainForm.UniLabel5"), invoices);
      EXPECT_EQ(Caption("MainForm.UniLabel7"), amount);
      EXPECT_EQ(Caption("MainForm.TimerLabel"), "30 ثانیه ی دیگر");
      EXPECT_TRUE(Counting());
      Tick(31);
      EXPECT_THAT(bank->calls, SizeIs(1));
      Jar().clear();
      db.Execute("Update PaymentResult Set BPayed = 0, NPayment = 5 Where IIDPay = 15");
    }
  }

  Visit("IIDPay=15");
  db.Execute("Update PaymentResult Set BPayed = 1 Where IIDPay = 15");
  Tick(31);
  EXPECT_THAT(Errors(), HasSubstr("پیش‌تر پرداخت شده‌اند"));
  EXPECT_FALSE(Counting());
  Pay();
  EXPECT_THAT(bank->calls, IsEmpty());
}

TEST_F(Paying, TheCountdownPaysOnceAtItsEndAndOutlastsARefusal) {
  bank->answers["bpPayRequest"] = "41";
  Visit("IIDPay=12");
  Tick(1);
  EXPECT_EQ(Caption("MainForm.TimerLabel"), "29 ثانیه ی دیگر");
  Pay();
  Tick(29);
  EXPECT_EQ(Caption("MainForm.TimerLabel"), "0 ثانیه ی دیگر");
  EXPECT_THAT(bank->calls, SizeIs(1));
  Tick(1);
  EXPECT_THAT(bank->calls, SizeIs(2));
  Tick(40);
  EXPECT_THAT(bank->calls, SizeIs(2));
}

TEST_F(Paying, AnyOtherAnswerKeepsThePayerHere) {
  const std::pair<const char*, const char*> cases[] = {
      {"41", "&lt;used&gt;"}, {"25", "خطای شماره 25 ایجاد شده است "},
      {"<i>'", "&lt;i&gt;"},  {"0", "no payment reference"},
      {"", "empty"},          {FakeGateway::kNoAnswer, "timed out"},
  };
  for (const auto& [answer, error] : cases) {
    bank->answers["bpPayRequest"] = answer;
    Visit("IIDPay=12");
    Pay();
    EXPECT_THAT(Errors(), HasSubstr(error));
    EXPECT_THAT(Commands("urgentScript"), IsEmpty());
    EXPECT_THAT(Jar(), IsEmpty());
  }
}

TEST_F(Paying, NeverStartsWhatCouldNotBeRecorded) {
  for (const std::string& token :
       {"PaymentID=12&Amount=1&CustomerID=" + std::string(1400, '%') + "&PaymentMethod=1"}) {
    Visit(token);
    Pay();
    EXPECT_NE(Errors(), "");
    EXPECT_THAT(bank->calls, IsEmpty());
  }
}

TEST_F(Paying, AfterADatabaseFailureTheButtonLoadsTheOrderBeforeItPays) {
  db.Execute("Alter Table PaymentResult Rename To Away");
  Visit("IIDPay=15");
  ForgetReplies();
  Pay();
  EXPECT_THAT(Errors(), HasSubstr("The database failed"));

  db.Execute("Alter Table Away Rename To PaymentResult");
  Pay();
  EXPECT_EQ(Caption("MainForm.UniLabel5"), "15");
  EXPECT_THAT(bank->calls, IsEmpty());
}

TEST_F(Paying, NamesTheSettingThatIsMissingOrWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"cookie_secret", ""},        {"cookie_secret", "a-secret-of-31-characters-only"},
      {"token_seed", ""},           {"token_multiplier", "6553600"},
      {"token_addend", "-6553600"}, {"gateway_url", "ftp://bank.example"},
  };
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    const std::string good = Setting(key);
    root.SetSetting(key, value);
    Visit("IIDPay=12");
    ForgetReplies();
    Pay();
    EXPECT_THAT(Errors(), HasSubstr(key));
    EXPECT_THAT(Errors(), AllOf(Not(HasSubstr("6553600")), Not(HasSubstr("31-characters"))));
    EXPECT_THAT(bank->calls, IsEmpty());
    root.SetSetting(key, good);
  }
}

}  // namespace
}  // namespace korvel
