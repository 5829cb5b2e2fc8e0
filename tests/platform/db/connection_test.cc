// On SQLite. The fault test covers PostgreSQL, lost connections and FreeTDS.
#include "platform/db/connection.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <thread>

#include "platform/db/connection_string.h"
#include "platform/db/pool.h"
#include "tests/support/temp_root.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class Database : public testing::Test {
 protected:
  Database() {
    root.SetSetting("db_driver", "SQLite3");
    root.SetSetting("db_name", root.PathOf("test.db"));
    db.Execute("Create Table T (Id Integer, Title Varchar(20), Amount Float)");
  }

  const TempRoot root;
  DbConnection db;
};

TEST_F(Database, TextComesBackAsItWent) {
  std::string long_text;
  for (int i = 0; i < 700; ++i) long_text += "ژ😀";
  for (const std::string& text :
       {std::string(), std::string("O'Neil'); --"), std::string("شرکت"), std::string(1024, 'x'), long_text}) {
    db.Execute("Delete From T");
    EXPECT_EQ(db.Execute("Insert Into T (Title) Values (?)", {text}), 1);
    const Row row = db.Query("Select * From T Where Title = ?", {text}).at(0);
    EXPECT_EQ(row.AsString("TITLE"), text);
    EXPECT_FALSE(row.IsNull("title"));
  }
}

TEST_F(Database, ReadsNumbersAndNulls) {
  db.Execute(
      "Insert Into T Values (?, 'x', 987654321012345), (2, Null, 2.5), (3, Null, 1e19), (4, Null, Null)",
      {INT64_MIN});
  const Rows rows = db.Query("Select * From T Order By Id");
  EXPECT_EQ(rows.at(0).AsInt64("Id"), INT64_MIN);
  EXPECT_EQ(rows.at(0).AsInt64("Amount"), 987654321012345);
  EXPECT_THROW(rows.at(0).AsInt64("Title"), EConvertError);
  EXPECT_THROW(rows.at(0).AsString("Other"), EDatabaseError);
  EXPECT_EQ(rows.at(1).AsInt64("Amount"), 2);
  EXPECT_THROW(rows.at(2).AsInt64("Amount"), EIntOverflow);
  EXPECT_TRUE(rows.at(3).IsNull("Amount") && rows.at(3).IsNull("Title"));
  EXPECT_EQ(rows.at(3).AsInt64("Amount"), 0);

  EXPECT_EQ(db.Execute("Update T Set Amount = 0 Where Id In (" + SqlPlaceholders(3) + ")", {"2", 3, "9"}), 2);
  EXPECT_EQ(db.Execute("Update T Set Amount = 0 Where Id = ?", {9}), 0);
}

// A link keeps its statements prepared, and IN lists of many lengths make more than it keeps.
TEST_F(Database, KeptStatementsGiveTheirOwnAnswers) {
  db.Execute("Insert Into T (Id) Values (1), (2), (3)");
  const auto ids = [this](size_t count, int64_t id) {
    SqlParameters keys(count, int64_t{9});
    keys.back() = id;
    const Rows rows = db.Query("Select Id From T Where Id In (" + SqlPlaceholders(count) + ")", keys);
    return rows.size() == 1 ? rows[0].AsInt64("Id") : -1;
  };
  for (size_t count = 1; count <= 40; ++count) {
    EXPECT_EQ(ids(count, static_cast<int64_t>(count % 3 + 1)), static_cast<int64_t>(count % 3 + 1));
    EXPECT_EQ(ids(1, 3), 3);
  }
}

TEST_F(Database, ThreadsShareABoundedPoolThatSurvivesErrors) {
  const auto pool = std::make_shared<ConnectionPool>(
      ConfiguredConnectionString(), PoolLimits{.connections = 2, .wait = std::chrono::minutes(1)});
  std::vector<std::jthread> threads;
  for (int64_t id = 0; id < 6; ++id) {
    threads.emplace_back([pool, id] {
      DbConnection connection(pool);
      for (int i = 0; i < 20; ++i) {
        EXPECT_THROW(connection.Query("Select * From Missing"), EDatabaseError);
        EXPECT_EQ(connection.Query("Select ? As N", {id}).at(0).AsInt64("N"), id);
      }
    });
  }
}

TEST_F(Database, WaitForAConnectionIsBounded) {
  const auto pool = std::make_shared<ConnectionPool>(
      ConfiguredConnectionString(), PoolLimits{.connections = 1, .wait = std::chrono::milliseconds(10)});
  DbConnection connection(pool);
  connection.Query("Select 1");
  const ConnectionPool::Lease only(*pool);
  EXPECT_THROW(connection.Query("Select 1"), EDatabaseTimeout);
}

// The driver shares the process's SQLite, whose statistics would make all threads take turns at allocating.
TEST_F(Database, SqliteKeepsNoMemoryStatistics) {
  db.Execute("Insert Into T (Title) Values ('x')");
  EXPECT_EQ(db.Query("Select Title From T").size(), 1u);
  EXPECT_EQ(sqlite3_memory_used(), 0);
}

TEST(ConnectionString, ComesFromTheSettings) {
  const TempRoot root;
  EXPECT_THAT(ConfiguredConnectionString, ThrowsMessage<EDatabaseError>(HasSubstr("db_server")));

  root.SetSetting("db_server", "sql.example,1433");
  root.SetSetting("db_password", "a;UID=b}");
  EXPECT_EQ(
      ConfiguredConnectionString(),
      "Driver=FreeTDS;Server=sql.example,1433;Database=Roze;UID=sa;PWD={a;UID=b}};ClientCharset=UTF-8;");
  EXPECT_EQ(PasswordOf(ConfiguredConnectionString()), "a;UID=b}");

  root.SetSetting("db_password", "a};b");
  EXPECT_THAT(ConfiguredConnectionString, ThrowsMessage<EDatabaseError>(HasSubstr("db_password")));
  root.SetSetting("db_driver", "Other");
  EXPECT_THAT(ConfiguredConnectionString(), testing::EndsWith(";PWD={a}};b};"));
  EXPECT_EQ(PasswordOf(ConfiguredConnectionString()), "a};b");

  root.SetSetting("db_connection", "DSN=x");
  EXPECT_EQ(ConfiguredConnectionString(), "DSN=x");
}

TEST(ConnectionString, PasswordStaysOutOfErrors) {
  // The driver manager quotes the name of a driver that it cannot load.
  DbConnection connection(std::make_shared<ConnectionPool>("Driver=hunter2; Password=hunter2"));
  EXPECT_THAT([&] { connection.Query("Select 1"); },
              ThrowsMessage<EDatabaseError>(AllOf(HasSubstr("Cannot connect"), Not(HasSubstr("hunter2")))));
}

// Only the values of the keys that are shown on purpose show; any other key may name a password.
TEST(ConnectionString, ShowsTheOperatorOnlyWhatReadsOneWay) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"Driver=FreeTDS;Server=sql,1433;UID=sa;PWD=x;", "Driver=FreeTDS;Server=sql,1433;UID=sa;PWD=…;"},
      {"driver={ODBC Driver 18};PASSWORD={x;y};sslpassword=z;Database=Roze",
       "driver={ODBC Driver 18};PASSWORD=…;sslpassword=…;Database=Roze"},
      {"DSN=roze;Pass=x;AccessToken=y", "DSN=roze;Pass=…;AccessToken=…"},
      {"Server=sa:x@db;Driver={a;PWD=x}", "Server=…;Driver=…"},
      {"UID=;PWD=", "UID=;PWD=…"},
      {";;PWD=x", std::nullopt},
      {"Server=db;;PWD=x", std::nullopt},
      {"Server=db;;", std::nullopt},
      {"Pwd = {x;-hidden}", std::nullopt},
      {"Pwd= {x;-hidden}", std::nullopt},
      {"Server=db ;PWD=x", std::nullopt},
      {"host=db password=x dbname=roze", std::nullopt},
      {"UID=sa PWD=x", std::nullopt},
      {"PWD={a}};UID=b}", std::nullopt},
      {"PWD={a};b}", std::nullopt},
      {"PWD={x", std::nullopt},
      {"Server=a{b;PWD=x", std::nullopt},
      {"Server=a}b;PWD=x", std::nullopt},
      {"Server=db\nPWD=x", std::nullopt},
      {"Server=db;PWD=x\r", std::nullopt},
      {"Server", std::nullopt},
      {"Server=db;PWD", std::nullopt},
      {"=x", std::nullopt},
      {"", std::nullopt},
      {"postgresql://korvel:pa;ss-x@db/roze", std::nullopt},
      {"jdbc:sqlserver://db;password=x", std::nullopt},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ShownConnectionString(text), shown) << text;
}

}  // namespace
}  // namespace korvel
