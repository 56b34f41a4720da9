#include "platform/database.h"

#include "platform/dates.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/labels.h"
#include "platform/language.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cmath>
#include <string_view>

namespace ostralim {
namespace {

constexpr int busyTimeoutMs = 30'000;

Error damaged(const QString& path) {
    const Wording text{"Die Datei ist keine Datenbank dieses Programms oder ist beschädigt: ",
                       "The file is no database of this program, or it is damaged: "};
    return {ErrorNumber::Database, text.in(localeLanguage()) + path};
}

/// SQLite opens no file whose path, and the name of its journal beside it, would not fit its buffer.
bool isTooLongForSQLite(const QString& path) {
    constexpr qsizetype journalEnding = 8; // "-journal"
    const QFileInfo file(path);
    const QString resolved = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    return QFile::encodeName(resolved).size() + journalEnding > sqlite3_vfs_find(nullptr)->mxPathname;
}

Error translated(const SQLite::Exception& failure, const QString& path) {
    switch (failure.getErrorCode() & 0xff) {
    case SQLITE_FULL:
        return Error::about(ErrorNumber::DiskFull, path);
    case SQLITE_CANTOPEN:
        if (isTooLongForSQLite(path))
            return nameTooLong(path);
        [[fallthrough]];
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return Error::about(ErrorNumber::AccessDenied, path);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return damaged(path);
    default:
        return Error::about(ErrorNumber::Database, failure.what());
    }
}

/// Calls into SQLite and turns its exceptions into ours.
template <class Call>
auto translating(const Database& database, Call call) {
    try {
        return call();
    } catch (const SQLite::Exception& failure) {
        throw translated(failure, database.path());
    }
}

int collateLabels(void*, int leftSize, const void* left, int rightSize, const void* right) {
    const std::string_view first(static_cast<const char*>(left), leftSize);
    const std::string_view second(static_cast<const char*>(right), rightSize);
    if (first == second)
        return 0;
    return compareLabels(QString::fromUtf8(first.data(), leftSize),
                         QString::fromUtf8(second.data(), rightSize));
}

struct Binder {
    SQLite::Statement& statement;
    int index;

    void operator()(std::monostate) const { statement.bind(index); }
    void operator()(bool flag) const { statement.bind(index, flag ? 1 : 0); }
    void operator()(std::int64_t number) const { statement.bind(index, number); }
    void operator()(float number) const { (*this)(static_cast<double>(number)); }
    void operator()(double number) const {
        if (!std::isfinite(number))
            throw Error(ErrorNumber::Overflow);
        statement.bind(index, number);
    }
    void operator()(const QString& text) const { statement.bind(index, text.toStdString()); }
    void operator()(QDate date) const { (*this)(storedDate(date)); }
    void operator()(QTime time) const { (*this)(formatTime(time)); }
};

} // namespace

QString quoted(const QString& name) {
    // Backticks, because SQLite reads an unknown name in double quotes as a text.
    return '`' + QString(name).replace('`', "``") + '`';
}

Statement::Statement(Database& database, const QString& sql) : database_(database), sql_(sql) {
    if (!database.connection_)
        database.open();
    if (auto idle = database.idleStatements_.extract(sql))
        statement_ = std::move(idle.mapped());
    else
        statement_ = translating(database, [&] {
            return std::make_unique<SQLite::Statement>(*database.connection_, sql.toStdString());
        });
}

Statement::~Statement() {
    statement_->tryReset();
    database_.idleStatements_.emplace(std::move(sql_), std::move(statement_));
}

void Statement::bind(std::span<const Value> parameters) {
    database_.requireTransactionAlive(); // What follows its end must not be stored piecemeal.
    statement_->tryReset();
    translating(database_, [&] {
        for (int index = 1; const Value& parameter : parameters)
            std::visit(Binder{*statement_, index++}, parameter);
    });
}

bool Statement::next() {
    return translating(database_, [&] { return statement_->executeStep(); });
}

void Statement::run(std::span<const Value> parameters) {
    bind(parameters);
    while (next()) {
    }
}

int Statement::columnCount() const {
    return statement_->getColumnCount();
}

Value Statement::operator[](int column) const {
    const SQLite::Column cell = translating(database_, [&] { return statement_->getColumn(column); });
    switch (cell.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return cell.getInt64();
    case SQLITE_FLOAT:
        return cell.getDouble();
    default:
        return QString::fromUtf8(cell.getText());
    }
}

Database::Database(QString path, Access access) : path_(std::move(path)), access_(access) {
    open();
}

Database::~Database() = default;

void Database::open() {
    const QFileInfo file(path_);
    if (!file.isFile())
        throw Error::about(ErrorNumber::FileNotFound, path_);

    connection_ = translating(*this, [&] {
        const int mode = access_ == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        auto connection = std::make_unique<SQLite::Database>(file.absoluteFilePath().toStdString(),
                                                             mode | SQLITE_OPEN_NOMUTEX, busyTimeoutMs);
        sqlite3_create_collation(connection->getHandle(), "LABEL", SQLITE_UTF8, nullptr, collateLabels);
        connection->exec(
            "PRAGMA trusted_schema = OFF; PRAGMA cache_size = -16000; PRAGMA temp_store = MEMORY");
        // The first read finds a foreign file and plays back the journal of an interrupted write.
        connection->execAndGet("SELECT count(*) FROM sqlite_schema");
        // SQLite itself misses a cut within the last page.
        if (QFileInfo(path_).size() % connection->execAndGet("PRAGMA page_size").getInt64() != 0)
            throw damaged(path_);
        return connection;
    });
}

void Database::execute(const QString& sql, Parameters parameters) {
    Statement(*this, sql).run(parameters);
}

void Database::executeScript(const QString& sql) {
    if (!connection_)
        open();
    columns_.clear();
    translating(*this, [&] { connection_->exec(sql.toStdString()); });
}

Value Database::scalar(const QString& sql, Parameters parameters) {
    Statement statement(*this, sql);
    statement.bind(parameters);
    return statement.next() ? statement[0] : Value();
}

void Database::forEachRow(const QString& sql, Parameters parameters,
                          const std::function<void(const Statement&)>& visit) {
    Statement statement(*this, sql);
    statement.bind(parameters);
    while (statement.next())
        visit(statement);
}

void Database::requireIntact() {
    // The header and the list of tables may be whole while the pages of rows are not.
    if (valueAs<QString>(scalar("PRAGMA quick_check(1)")) != "ok")
        throw damaged(path_);
}

const std::vector<Database::Column>& Database::columns(const QString& table) {
    std::vector<Column>& known = columns_[table];
    if (known.empty())
        forEachRow("SELECT name, upper(type) FROM pragma_table_info(?)", {table}, [&](const Statement& row) {
            known.push_back({row.get<QString>(0), row.get<QString>(1)});
        });
    return known;
}

void Database::requireTransactionAlive() const {
    if (transactionDepth_ > 0 && sqlite3_get_autocommit(connection_->getHandle()))
        throw Error::about(ErrorNumber::DiskFull, path_);
}

void Database::compact(const QString& scratchPath) {
    removeFile(scratchPath);
    const auto tidy = qScopeGuard([&] { removeScratch(scratchPath); });
    execute("VACUUM INTO ?", {QFileInfo(scratchPath).absoluteFilePath()});
    idleStatements_.clear();
    connection_.reset(); // The next statement connects again.
    moveFile(scratchPath, path_);
}

void Database::removeScratch(const QString& scratchPath) {
    QFile::remove(scratchPath + "-journal");
    QFile::remove(scratchPath);
}

Transaction::Transaction(Database& database)
    : database_(database), outermost_(database.transactionDepth_ == 0) {
    database_.execute(outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    ++database_.transactionDepth_;
}

Transaction::~Transaction() {
    if (committed_)
        return;
    --database_.transactionDepth_;
    // This fails only when SQLite has rolled back already.
    database_.connection_->tryExec(outermost_ ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
}

void Transaction::commit() {
    database_.execute(outermost_ ? "COMMIT" : "RELEASE nested");
    --database_.transactionDepth_;
    committed_ = true;
}

} // namespace ostralim
