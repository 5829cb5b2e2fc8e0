#include "platform/db/odbc_link.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <sql.h>
#include <sqlext.h>
#include <unicode/unistr.h>

#include "platform/base/scope_exit.h"
#include "platform/base/text.h"
#include "platform/db/connection_string.h"
#include "platform/db/error.h"
#include "platform/db/sqlite_library.h"

namespace korvel {
namespace {

// Text travels as UTF-16, the one form that every driver takes whatever the process's locale.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

SQLPOINTER AsAttribute(intptr_t value) { return reinterpret_cast<SQLPOINTER>(value); }
SQLCHAR* AsSqlText(const char* text) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text)); }
SQLWCHAR* AsSqlText(icu::UnicodeString& text) {
  return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text.getTerminatedBuffer()));
}

// After a narrow string, PostgreSQL's driver converts all text by the process's locale, and FreeTDS reads
// the string itself as Latin-1. SQLite's driver is narrow, and needs the bytes of its path as they are.
SQLRETURN Connect(SQLHDBC connection, const std::string& text) {
  if (!UsesSqlite(text)) {
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
    return SQLDriverConnectW(connection, nullptr, AsSqlText(wide), SQL_NTS, nullptr, 0, nullptr,
                             SQL_DRIVER_NOPROMPT);
  }
  return SQLDriverConnect(connection, nullptr, AsSqlText(text.c_str()), SQL_NTS, nullptr, 0, nullptr,
                          SQL_DRIVER_NOPROMPT);
}

// What a database reports when it refuses a kept statement because what the statement was prepared
// against has changed. Each comes before any of the statement has run, so that it may be prepared and sent
// once more, even one that changes data.
struct LostStatement {
  // The start of the product's name.
  std::string_view product;
  // Empty for any.
  std::string_view state;
  std::optional<SQLINTEGER> native_code;
};
constexpr LostStatement kLostStatements[] = {
    // "cached plan must not change result type", after a column's type has changed. Other refusals have
    // this state too; in auto-commit mode a statement that PostgreSQL refuses has had no effect.
    {"PostgreSQL", "0A000", std::nullopt},
    // "prepared statement … does not exist", when something on the way has discarded it.
    {"PostgreSQL", "26000", std::nullopt},
    // "The definition of object … has changed since it was compiled."
    {"Microsoft SQL Server", "", 2801},
    // "Could not find prepared statement with handle …"
    {"Microsoft SQL Server", "", 8179},
    // SQLITE_SCHEMA. SQLite prepares a statement again by itself when the schema has changed, and gives up
    // only when it keeps changing.
    {"SQLite", "", 17},
};

bool IsLostStatement(std::string_view product, std::string_view state, SQLINTEGER native_code) {
  return std::ranges::any_of(kLostStatements, [&](const LostStatement& lost) {
    return product.starts_with(lost.product) && (lost.state.empty() || lost.state == state) &&
           (!lost.native_code || lost.native_code == native_code);
  });
}

// A kept statement that the database refused, and that may be prepared again.
class ELostStatement : public EDatabaseError {
  using EDatabaseError::EDatabaseError;
};

struct Diagnosis {
  std::string text;
  bool timed_out = false;
  bool lost_statement = false;
};

Diagnosis Diagnose(SQLSMALLINT type, SQLHANDLE handle, std::string_view product) {
  constexpr SQLSMALLINT kMostRecords = 3;
  Diagnosis diagnosis;
  for (SQLSMALLINT record = 1; record <= kMostRecords; ++record) {
    char state[SQL_SQLSTATE_SIZE + 1] = {};
    char message[1024] = {};
    SQLINTEGER native_code = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, record, AsSqlText(state), &native_code, AsSqlText(message),
                                     sizeof message, &length))) {
      break;
    }
    // FreeTDS repeats itself.
    const std::string line = fmt::format(" [{}] {}", state, Trim(message));
    if (!Contains(diagnosis.text, line)) diagnosis.text += line;
    // 57014 is how PostgreSQL reports a statement that ran out of time.
    diagnosis.timed_out |= std::string_view(state).starts_with("HYT") || std::string_view(state) == "57014";
    diagnosis.lost_statement |= IsLostStatement(product, state, native_code);
  }
  return diagnosis;
}

// What the driver reads a parameter from; it must stay in place until the statement has run.
struct BoundParameter {
  SQLRETURN Bind(SQLHSTMT statement, SQLUSMALLINT position, const SqlParameter& parameter) {
    if (const int64_t* value = std::get_if<int64_t>(&parameter)) {
      number = *value;
      return SQLBindParameter(statement, position, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &number,
                              0, &bytes);
    }
    text = icu::UnicodeString::fromUTF8(std::get<std::string>(parameter));
    bytes = text.length() * sizeof(SQLWCHAR);
    return SQLBindParameter(statement, position, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                            std::max(text.length(), 1), 0, AsSqlText(text), bytes + sizeof(SQLWCHAR), &bytes);
  }

  int64_t number = 0;
  icu::UnicodeString text;
  SQLLEN bytes = 0;
};

std::string ProductOf(SQLHDBC connection) {
  char name[128] = {};
  SQLSMALLINT length = 0;
  if (!SQL_SUCCEEDED(SQLGetInfo(connection, SQL_DBMS_NAME, name, sizeof name, &length))) return "";
  return name;
}

}  // namespace

std::vector<OdbcDriver> InstalledOdbcDrivers() {
  SQLHENV environment = SQL_NULL_HENV;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) return {};
  const ScopeExit free([environment] { SQLFreeHandle(SQL_HANDLE_ENV, environment); });
  SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, AsAttribute(SQL_OV_ODBC3), 0);
  std::vector<OdbcDriver> drivers;
  SQLCHAR name[256];
  // "Key=value", each behind a zero byte, and one more at the end.
  SQLCHAR attributes[2048];
  SQLSMALLINT name_length = 0;
  SQLSMALLINT attributes_length = 0;
  for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
       SQL_SUCCEEDED(SQLDrivers(environment, direction, name, sizeof name, &name_length, attributes,
                                sizeof attributes, &attributes_length));
       direction = SQL_FETCH_NEXT) {
    OdbcDriver& driver = drivers.emplace_back(OdbcDriver{reinterpret_cast<const char*>(name), ""});
    const std::string_view all(reinterpret_cast<const char*>(attributes),
                               std::clamp<size_t>(attributes_length, 0, sizeof attributes - 1));
    for (const std::string_view attribute : Split(all, '\0')) {
      if (EqualsIgnoreCase(Before(attribute, "="), "Driver")) driver.library = After(attribute, "=");
    }
  }
  return drivers;
}

std::string OdbcDriverProblem(std::string_view value) {
  const std::string_view name =
      value.starts_with('{') && value.ends_with('}') ? value.substr(1, value.size() - 2) : value;
  if (Contains(name, "/")) return "";
  std::vector<std::string> usable;
  for (const OdbcDriver& driver : InstalledOdbcDrivers()) {
    const bool old_sqlite = std::string_view(driver.library).ends_with("libsqliteodbc.so");
    if (EqualsIgnoreCase(driver.name, name)) {
      return old_sqlite
                 ? "it is SQLite's driver for files of its version 2, which cannot read those of version 3: "
                   "their driver is SQLite3"
                 : "";
    }
    if (!old_sqlite) usable.push_back(driver.name);
  }
  if (usable.empty()) return "this machine's ODBC has no driver installed";
  const std::optional<std::string> closest = ClosestName(name, usable);
  return fmt::format("it is no ODBC driver of this machine, whose drivers are {}{}", fmt::join(usable, ", "),
                     closest ? fmt::format("; the closest is {}", *closest) : "");
}

void OdbcLink::Release::operator()(void* handle) const {
  if (type == SQL_HANDLE_DBC) SQLDisconnect(handle);
  SQLFreeHandle(type, handle);
}

OdbcLink::Handle OdbcLink::Allocate(short type, void* parent) {
  SQLHANDLE handle = SQL_NULL_HANDLE;
  if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle))) throw EDatabaseError("Cannot initialize ODBC");
  return Handle(handle, {type});
}

OdbcLink::OdbcLink(const std::string& connection_string, std::chrono::seconds login_timeout,
                   std::chrono::seconds query_timeout)
    : password_(PasswordOf(connection_string)),
      query_timeout_(query_timeout),
      environment_(Allocate(SQL_HANDLE_ENV, SQL_NULL_HANDLE)) {
  if (UsesSqlite(connection_string)) PrepareSqliteLibrary();
  SQLSetEnvAttr(environment_.get(), SQL_ATTR_ODBC_VERSION, AsAttribute(SQL_OV_ODBC3), 0);
  connection_ = Allocate(SQL_HANDLE_DBC, environment_.get());
  // A driver may decline a time-out, as an embedded one does; that is no failure.
  SQLSetConnectAttr(connection_.get(), SQL_ATTR_LOGIN_TIMEOUT, AsAttribute(login_timeout.count()), 0);
  Check(Connect(connection_.get(), connection_string), connection_, "Cannot connect to the database");
  database_product_ = ProductOf(connection_.get());
}

void OdbcLink::Check(short outcome, const Handle& handle, std::string_view failure) const {
  // An update that matches no row answers SQL_NO_DATA.
  if (SQL_SUCCEEDED(outcome) || outcome == SQL_NO_DATA) return;
  const Diagnosis diagnosis = Diagnose(handle.get_deleter().type, handle.get(), database_product_);
  const std::string message =
      fmt::format("{}:{}", failure, ValidUtf8(ReplaceAll(diagnosis.text, password_, "***")));
  if (diagnosis.timed_out) throw EDatabaseTimeout(message);
  if (diagnosis.lost_statement) throw ELostStatement(message);
  throw EDatabaseError(message);
}

const OdbcLink::Handle& OdbcLink::Prepared(std::string_view sql) {
  const auto kept = std::ranges::find(prepared_, sql, &PreparedStatement::sql);
  if (kept != prepared_.end()) {
    std::rotate(kept, kept + 1, prepared_.end());
    return prepared_.back().statement;
  }
  Handle statement = Allocate(SQL_HANDLE_STMT, connection_.get());
  SQLSetStmtAttr(statement.get(), SQL_ATTR_QUERY_TIMEOUT, AsAttribute(query_timeout_.count()), 0);
  Check(SQLPrepare(statement.get(), AsSqlText(std::string(sql).c_str()), SQL_NTS), statement);
  if (prepared_.size() == kMostPrepared) prepared_.erase(prepared_.begin());
  prepared_.push_back({std::string(sql), std::move(statement)});
  return prepared_.back().statement;
}

StatementResult OdbcLink::Run(std::string_view sql, const SqlParameters& parameters) {
  try {
    return RunPrepared(sql, parameters);
  } catch (const ELostStatement&) {
    // The others were prepared against the same old state of the database.
    prepared_.clear();
  }
  return RunPrepared(sql, parameters);
}

StatementResult OdbcLink::RunPrepared(std::string_view sql, const SqlParameters& parameters) {
  const Handle& statement = Prepared(sql);
  std::vector<BoundParameter> bound(parameters.size());
  const ScopeExit reset([handle = statement.get()] {
    SQLFreeStmt(handle, SQL_CLOSE);
    SQLFreeStmt(handle, SQL_RESET_PARAMS);
  });
  for (size_t i = 0; i < parameters.size(); ++i) {
    Check(bound[i].Bind(statement.get(), i + 1, parameters[i]), statement);
  }
  const SQLRETURN outcome = SQLExecute(statement.get());
  Check(outcome, statement);

  StatementResult result;
  if (outcome == SQL_NO_DATA) return result;
  SQLSMALLINT column_count = 0;
  Check(SQLNumResultCols(statement.get(), &column_count), statement);
  if (column_count > 0) {
    result.rows = FetchRows(statement, column_count);
    return result;
  }
  SQLLEN changed = 0;
  Check(SQLRowCount(statement.get(), &changed), statement);
  result.changed_rows = changed;
  // SQL Server reports a failure in a trigger only among the results that follow the first.
  for (SQLRETURN more; (more = SQLMoreResults(statement.get())) != SQL_NO_DATA;) Check(more, statement);
  return result;
}

void OdbcLink::SetAutoCommit(bool on) {
  Check(SQLSetConnectAttr(connection_.get(), SQL_ATTR_AUTOCOMMIT,
                          AsAttribute(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0),
        connection_);
}

StatementResult OdbcLink::RunAllOrNone(std::string_view sql, const SqlParameters& parameters,
                                       int64_t expected) {
  SetAutoCommit(false);
  try {
    const StatementResult result = Run(sql, parameters);
    const bool keep = result.changed_rows == expected;
    Check(SQLEndTran(SQL_HANDLE_DBC, connection_.get(), keep ? SQL_COMMIT : SQL_ROLLBACK), connection_);
    SetAutoCommit(true);
    return result;
  } catch (const std::exception&) {
    // A link goes back to the pool after any failure but a database's, and must not hold a transaction open.
    SQLEndTran(SQL_HANDLE_DBC, connection_.get(), SQL_ROLLBACK);
    SQLSetConnectAttr(connection_.get(), SQL_ATTR_AUTOCOMMIT, AsAttribute(SQL_AUTOCOMMIT_ON), 0);
    throw;
  }
}

bool OdbcLink::Responds() {
  try {
    Run("SELECT 1", {});
    return true;
  } catch (const EDatabaseError&) {
    return false;
  }
}

Rows OdbcLink::FetchRows(const Handle& statement, short column_count) {
  const auto names = std::make_shared<std::vector<std::string>>();
  std::vector<bool> is_float;
  for (SQLUSMALLINT column = 1; column <= column_count; ++column) {
    char name[256] = {};
    SQLSMALLINT name_length = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    Check(SQLDescribeCol(statement.get(), column, AsSqlText(name), sizeof name, &name_length, &type, &size,
                         &digits, &nullable),
          statement);
    names->emplace_back(name);
    is_float.push_back(type == SQL_FLOAT || type == SQL_DOUBLE || type == SQL_REAL);
  }

  Rows rows;
  for (SQLRETURN outcome; (outcome = SQLFetch(statement.get())) != SQL_NO_DATA;) {
    Check(outcome, statement);
    std::vector<Row::Value> values;
    values.reserve(column_count);
    for (SQLUSMALLINT column = 1; column <= column_count; ++column) {
      values.push_back(is_float[column - 1] ? ReadFloat(statement, column) : ReadText(statement, column));
    }
    rows.emplace_back(names, std::move(values));
  }
  return rows;
}

Row::Value OdbcLink::ReadText(const Handle& statement, unsigned short column) {
  constexpr SQLLEN kPieceLength = 1024;
  icu::UnicodeString text;
  for (bool more = true; more;) {
    char16_t piece[kPieceLength + 1];
    SQLLEN bytes = 0;
    const SQLRETURN outcome = SQLGetData(statement.get(), column, SQL_C_WCHAR, piece, sizeof piece, &bytes);
    Check(outcome, statement);
    if (outcome == SQL_NO_DATA) break;
    if (bytes == SQL_NULL_DATA) return std::nullopt;
    const SQLLEN length = bytes / SQLLEN{sizeof(char16_t)};
    more = bytes == SQL_NO_TOTAL || length > kPieceLength;
    text.append(piece, more ? kPieceLength : length);
  }
  std::string utf8;
  return text.toUTF8String(utf8);
}

// Not through the driver's own text, which may keep fewer digits than an amount has.
Row::Value OdbcLink::ReadFloat(const Handle& statement, unsigned short column) {
  double number = 0;
  SQLLEN bytes = 0;
  Check(SQLGetData(statement.get(), column, SQL_C_DOUBLE, &number, sizeof number, &bytes), statement);
  if (bytes == SQL_NULL_DATA) return std::nullopt;
  return fmt::format("{}", number);
}

}  // namespace korvel
