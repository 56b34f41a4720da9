#pragma once

#include "platform/value.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace ostralim {

class Database;

/// A table or column name, quoted for SQL. Values never go into SQL text: they are parameters.
QString quoted(const QString& name);

/// One SQL statement with "?" parameters, borrowed from its database's cache for as long as it lives.
class Statement {
public:
    Statement(Database& database, const QString& sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// Starts the statement anew with these parameters. A float that is not finite is an Overflow.
    void bind(std::span<const Value> parameters);
    /// Steps to the next row; false at the end.
    bool next();
    /// Binds and runs to the end.
    void run(std::span<const Value> parameters);

    int columnCount() const;
    /// A column of the current row as SQLite holds it: Null, integer, double or text.
    Value operator[](int column) const;
    template <class T>
    T get(int column) const {
        return valueAs<T>((*this)[column]);
    }

private:
    Database& database_;
    QString sql_;
    std::unique_ptr<SQLite::Statement> statement_;
};

/// A connection to an existing SQLite file. Every failure is an Error.
///
/// Queries may compare and order texts with "COLLATE LABEL" (see compareLabels). No schema does, so
/// that other tools can write the files.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// A column as its table declares it.
    struct Column {
        QString name;
        QString type;

        bool operator==(const Column&) const = default;
    };

    using Parameters = std::initializer_list<Value>;

    /// Never creates the file. One that is no SQLite database, or is cut short, is refused unchanged.
    explicit Database(QString path, Access access = Access::ReadWrite);
    ~Database();

    const QString& path() const { return path_; }

    void execute(const QString& sql, Parameters parameters = {});
    /// Runs several statements that have no parameters.
    void executeScript(const QString& sql);
    /// The first column of the first row; Null when there is no row.
    Value scalar(const QString& sql, Parameters parameters = {});
    void forEachRow(const QString& sql, Parameters parameters,
                    const std::function<void(const Statement&)>& visit);

    /// Reads every page of the file, as SQLite's quick check does, and throws when one is damaged.
    void requireIntact();

    /// The columns of a table in their order; none when there is no such table.
    const std::vector<Column>& columns(const QString& table);

    /// On a full disk SQLite may end a transaction by itself. Then this throws, as every statement does.
    void requireTransactionAlive() const;

    /// Rewrites the file without its free pages, by way of a scratch file beside it. Whether it
    /// succeeds or not, the data are whole and this object is connected to them.
    void compact(const QString& scratchPath);
    /// Deletes what a compaction killed in VACUUM INTO leaves: the scratch file and its journal. A
    /// write-ahead log cannot be among it, as the scratch file is written with a journal whatever its
    /// source. Shows and throws nothing.
    static void removeScratch(const QString& scratchPath);

private:
    friend class Statement;
    friend class Transaction;

    void open();

    QString path_;
    Access access_;
    std::unique_ptr<SQLite::Database> connection_;
    std::multimap<QString, std::unique_ptr<SQLite::Statement>> idleStatements_;
    std::map<QString, std::vector<Column>> columns_;
    int transactionDepth_ = 0;
};

/// All or nothing: what was written while it lived is undone unless commit() is called.
/// Transactions nest; the outermost one decides what reaches the file.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database_;
    bool outermost_;
    bool committed_ = false;
};

} // namespace ostralim
