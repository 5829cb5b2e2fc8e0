#include "host/start_up_checks.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "platform/base/file.h"

#include "tests/support/temp_root.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  Variable(const Variable&) = delete;
  ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The first value of a key counts, so a line before these takes the place of one of them.
constexpr std::string_view kGoodKey =
    "cookie_secret=0123456789abcdef0123456789abcdef\ntoken_seed=1\ntoken_multiplier=3\n"
    "token_addend=65535\ndb_server=sql.example,1433\n";

std::string Complaints(const TempRoot& root, std::string_view config) {
  root.Write("files/Korvel_cfg.ini", config);
  const std::string before = root.LogText();
  CheckSettings();
  return root.LogText().substr(before.size());
}

TEST(StartUpChecks, SettingsThatCanWorkAreNotNamed) {
  const TempRoot root;
  const Variable zone("TZ", "Asia/Tehran");
  EXPECT_THAT(Complaints(root, std::string("[App]\napp_port=0\n[Deployment]\n") + std::string(kGoodKey) +
                                   "listen=::\nmax_sessions=5\nadmin_password_md5="
                                   "5f4dcc3b5aa765d61d8327deb882cf99\ngateway_url=https://bank.example/\n"),
              IsEmpty());
  const Variable rule("TZ", "IRST-3:30");
  EXPECT_THAT(Complaints(root, fmt::format("[Deployment]\n{}", kGoodKey)), IsEmpty());
}

TEST(StartUpChecks, NamesEachValueThatCannotWorkWithItsSourceAndWhatFollows) {
  const TempRoot root;
  const struct {
    std::string_view line, complaint;
  } cases[] = {
      {"token_seed=70000", "token_seed (5 characters) in section [Deployment] of "},
      {"token_addend=-1", "token_addend (2 characters) in section [Deployment]"},
      {"cookie_secret=x", "cookie_secret (1 character) in section [Deployment]"},
      {"gateway_url=ftp://x", "gateway_url=ftp://x in section [Deployment]"},
      {"db_server=https://sql.example", "db_server=https://sql.example in"},
      {"db_server=sql.example,port", "its port is no number"},
      {"db_connection=Server=sql;PWD=hidden;UID=me", "db_connection=Server=sql;PWD=…;UID=me in"},
      {"db_connection=Server=sql;password={a;hidden};", "db_connection=Server=sql;password=…; in"},
      {"db_server=Driver=FreeTDS;Server=sql;PWD={hidden};",
       "db_server=Driver=FreeTDS;Server=sql;PWD=…; in section [Deployment] of "},
      {"db_server=postgresql://korvel:pg-hidden@db.internal:5432/roze?sslpassword=hidden",
       "db_server=postgresql://db.internal:5432/roze?… in"},
      {"gateway_url=ftp://me:hidden@bank.example", "gateway_url=ftp://bank.example in"},
      {"seal_url=ftp://seal.example", "seal_url=ftp://seal.example in section [Deployment]"},
      {"framework_url=https://x y", "framework_url (11 characters) in"},
      {"support_ticket_url=https://me:Zq7/x@help.example", "The pages leave its link out."},
      {"db_server=me:hidden@db internal", "db_server (21 characters) in"},
      // Where a value does not read one way only as an address or a connection string, its length shows.
      {"db_server=postgresql://korvel:Zq7;Zq7@db/roze", "db_server=postgresql://db/roze in"},
      {"db_server=postgresql://korvel:Zq7/Zq7@db.internal/roze", "db_server (44 characters) in"},
      {"gateway_url=ftp://merchant:Zq7#Zq7@bank.example", "gateway_url (35 characters) in"},
      {"gateway_url=https://merchant:Zq7?Zq7@bank.example", "gateway_url (37 characters) in"},
      {"gateway_url=https://m:12/Zq7@bank.example", "gateway_url (29 characters) in"},
      {"gateway_url=https://bank.example/@Zq7", "gateway_url (25 characters) in"},
      {"db_server=https:/korvel:Zq7@db/roze", "db_server (25 characters) in"},
      {"db_server=http//korvel:Zq7@db/roze", "db_server (24 characters) in"},
      {"db_server=mysql://korvel:Zq7@@db/roze", "db_server (27 characters) in"},
      {"db_server=sqlserver://db:1433;user=sa;password=Zq7", "db_server (40 characters) in"},
      {"db_server=jdbc:sqlserver://db;password=Zq7", "db_server (32 characters) in"},
      {"db_server=https://db.example/roze;password=Zq7", "db_server=https://db.example/roze… in"},
      {"db_server=postgres://korvel@db/roze?password=Zq7", "db_server=postgres://db/roze?… in"},
      {"db_server=https://korvel:Zq7@db/roze#Zq7", "db_server=https://db/roze#… in"},
      {"db_connection=host=db password=Zq7 dbname=roze", "db_connection (32 characters) in"},
      {"db_connection=UID=sa PWD=Zq7", "db_connection (14 characters) in"},
      {"db_connection=;;PWD=Zq7", "db_connection (9 characters) in"},
      {"db_connection=Server=db;;PWD=Zq7", "db_connection (18 characters) in"},
      {"db_connection=Pwd = {Zq7;-Zq7}", "db_connection (16 characters) in"},
      {"db_connection=PWD={Zq7}};UID=b}", "db_connection (17 characters) in"},
      {"db_connection=Server=sa:Zq7@db;Port=1433", "db_connection=Server=…;Port=1433 in"},
      {"db_connection=Server=db;Pass=Zq7;AccessToken=Zq7", "db_connection=Server=db;Pass=…;AccessToken=… in"},
      {"max_connections_per_address=0x10", "max_connections_per_address=0x10 in section [Deployment]"},
      {"max_sessions=+16", "it is no positive whole number in decimal digits"},
      {"max_new_sessions_per_address=$10", "The default, 1000, is used."},
      {"token_multiplier=0x10", "token_multiplier (4 characters) in"},
      {"db_server=sql.example,+1433", "its port is no number from 1 to 65535"},
      {"listen=localhost",
       "it is no IP address, such as 127.0.0.1, 0.0.0.0 or ::. The server listens on 127.0.0.1."},
      {"max_sessions=0", "max_sessions=0 in section [Deployment]"},
      {"proxy_addresses=10.0.0.5 localhost",
       "localhost is no IP address, such as 127.0.0.1 or ::1. The proxies"},
      {"gateway_timeout_ms=ten", "The default, 10000, is used."},
      {"admin_password_md5=5F4DCC3B5AA765D61D8327DEB882CF99  -", "admin_password_md5 (35 characters) in"},
  };
  for (const auto& [line, complaint] : cases) {
    SCOPED_TRACE(line);
    const std::string log = Complaints(root, fmt::format("[Deployment]\n{}\n{}", line, kGoodKey));
    EXPECT_THAT(log, HasSubstr(complaint));
    EXPECT_THAT(log, AllOf(Not(HasSubstr("70000")), Not(HasSubstr("hidden")), Not(HasSubstr("Zq7")),
                           Not(HasSubstr("5F4DCC"))));
    EXPECT_THAT(log, Not(HasSubstr("missing")));
  }
}

TEST(StartUpChecks, NamesThePortTheTimeZoneAndASettingFromTheEnvironment) {
  const TempRoot root;
  const Variable zone("TZ", "Asia/Nowhere");
  const Variable secret("KORVEL_COOKIE_SECRET", "tiny1");
  const std::string log =
      Complaints(root, fmt::format("[App]\napp_port=34567 ; note\n[Deployment]\n{}", kGoodKey));
  EXPECT_THAT(log, HasSubstr("app_port=34567 ; note in section [App] of "));
  EXPECT_THAT(log, HasSubstr("(a comment needs a line of its own). Port 8075 is used."));
  EXPECT_THAT(log, HasSubstr("TZ=Asia/Nowhere in the environment cannot work"));
  EXPECT_THAT(log, HasSubstr("Times are in UTC"));
  EXPECT_THAT(log,
              HasSubstr("cookie_secret (5 characters) in the environment variable KORVEL_COOKIE_SECRET"));
  EXPECT_THAT(log, Not(HasSubstr("tiny1")));
}

TEST(StartUpChecks, NamesAVariableThatIsSetButEmptyAndHidesTheFile) {
  const TempRoot root;
  const Variable secret("KORVEL_COOKIE_SECRET", "");
  const Variable listen("KORVEL_LISTEN", "");
  const std::string log = Complaints(root, fmt::format("[Deployment]\nlisten=::\n{}", kGoodKey));
  EXPECT_THAT(log,
              HasSubstr("cookie_secret in the environment variable KORVEL_COOKIE_SECRET is empty, and hides "
                        "section [Deployment] of "));
  EXPECT_THAT(log, HasSubstr("Korvel_cfg.ini. Payments refuse to start until it is mended.\n"));
  EXPECT_THAT(log,
              HasSubstr("listen in the environment variable KORVEL_LISTEN is empty, and hides section "));
  EXPECT_THAT(log, HasSubstr(". It counts as not set.\n"));
  EXPECT_THAT(log, Not(HasSubstr("missing")));
}

TEST(StartUpChecks, NamesTheMissingBesideThoseThatCannotWork) {
  const TempRoot root;
  const std::string log = Complaints(root, "[Deployment]\ntoken_seed=-5\n");
  EXPECT_THAT(log, HasSubstr("token_seed (2 characters)"));
  EXPECT_THAT(log,
              HasSubstr("and from their variables: cookie_secret (KORVEL_COOKIE_SECRET), token_multiplier "
                        "(KORVEL_TOKEN_MULTIPLIER), token_addend (KORVEL_TOKEN_ADDEND). Payments refuse"));
  EXPECT_THAT(log,
              HasSubstr("db_server (KORVEL_DB_SERVER), or db_connection (KORVEL_DB_CONNECTION), is missing"));
}

// Every key that the program asks Setting() for, as its sources name them.
std::set<std::string> KeysAskedFor() {
  // The connection string's keys stand in a table of their own.
  const std::regex asked(R"re(Setting\("([a-z][a-z0-9_]*)"|"(db_[a-z_]+)")re");
  std::set<std::string> keys;
  for (const std::string_view floor : {"host", "framework", "platform"}) {
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(SourceFolder() + std::string(floor))) {
      if (file.path().extension() != ".cc") continue;
      const std::string text = ReadFile(file.path());
      for (auto match = std::sregex_iterator(text.begin(), text.end(), asked);
           match != std::sregex_iterator(); ++match) {
        keys.insert((*match)[(*match)[1].matched ? 1 : 2]);
      }
    }
  }
  return keys;
}

// Else a key that the program reads would be named as one that nothing reads.
TEST(StartUpChecks, KnowsEveryKeyThatTheProgramReads) {
  const TempRoot root;
  const std::set<std::string> keys = KeysAskedFor();
  ASSERT_GT(keys.size(), 25u);
  std::string config = "[Deployment]\n";
  for (const std::string& key : keys) config += key + "=\n";
  EXPECT_THAT(Complaints(root, config), Not(HasSubstr("nothing reads")));
}

}  // namespace
}  // namespace korvel
