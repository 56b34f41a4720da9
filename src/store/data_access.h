#pragma once

#include "platform/guard.h"
#include "store/project.h"
#include "store/selection.h"

#include <optional>

namespace ostralim {

/// A key column of one call. With a value it filters; with or without, it orders the rows.
struct Key {
    Key(const char* name) : column(name) {}
    Key(const char* name, int number) : column(name), value(number) {}

    const char* column;
    std::optional<int> value;
};
/// For example {{"IDOBJEKT", 11}, {"LFDNR", 0}, "PKTNR"}.
using Keys = std::vector<Key>;

/// A column and the variable that receives it, converted as by valueAs.
struct Target {
    template <class T>
    Target(QString name, T& variable)
        : column(std::move(name)), assign([&variable](const Value& value) { variable = valueAs<T>(value); }) {
    }

    /// An enumeration is stored as its code.
    template <class T>
    requires std::is_enum_v<T> Target(QString name, T& variable)
        : column(std::move(name)),
          assign([&variable](const Value& value) { variable = static_cast<T>(valueAs<int>(value)); }) {}

    QString column;
    std::function<void(const Value&)> assign;
};

/// The data-access object: moves values between the program and some rows of one table.
///
/// The rows of a call are those whose id column, fixed text keys and call keys match. A transfer
/// answers true, or shows the "Datenfehler" box and answers false. Code that is all or nothing and
/// reports through a Guard uses DT() instead, which throws.
///
///     clsDATEN results(project, "A1", id);
///     results.readRow({{"TAF", peak}, {"TAR", residual}});
///     clsDATEN(project, "G0", id).DVTS("XMAX", 200, {{"IDOBJEKT", 14}});
class clsDATEN {
public:
    /// For the first active dataset that can be read (see firstActiveDatasetId).
    explicit clsDATEN(const Project& project, QString table = "E1");
    clsDATEN(const Project& project, QString table, int id);

    QString ETABELLE;     ///< The table.
    QString ESPID = "ID"; ///< The id column. Empty: no id criterion, and no writing but through DT().
    int ESPIDW = 0;       ///< The id.
    /// Up to three fixed text keys, each a column and its value.
    QString ESPK1, ESPK1W, ESPK2, ESPK2W, ESPK3, ESPK3W;

    /// Switches to the presets database, or back to the project.
    void EBOV(bool presets);
    /// Switches to the family's database of that name. False, and no change, when it cannot be opened;
    /// a missing file shows no box. Copies of this object share the connection.
    bool EINFMDB(const QString& name);
    /// The name last given to EINFMDB.
    const QString& EINFMDB() const { return familyName_; }

    const Project& project() const { return *project_; }
    Database& database() const { return *database_; }
    /// The rows that a call with these keys addresses.
    Selection DT(const Keys& keys = {}) const;

    // Several columns at once, in one query.

    /// Reads the first row. Without a row, or for a Null, a variable gets its type's empty value.
    /// A value that does not convert is thrown to the caller.
    bool readRow(const std::vector<Target>& targets, const Keys& keys = {}) const;
    /// Writes the first row, adding it when it is missing, and deletes the other rows.
    bool writeRow(const std::vector<Field>& fields, const Keys& keys = {}) const;
    /// Visits every row, or the first `limit` when that is not negative. Rows for which `visit` throws
    /// are passed over; then one box follows, and false.
    bool readRows(const QStringList& columns, const RowVisitor& visit, const Keys& keys = {},
                  int limit = -1) const;
    /// See Selection::write.
    bool writeRows(const QStringList& columns, int count, const RowSource& source,
                   const Keys& keys = {}) const;

    // One column: DVT… from variable to table, DTV… back. Then the type: A date, B Boolean, T text,
    // I 16 bits, L 32 bits, S float, D double, V any value. A final F moves an array, one element a row.
    // DVTVF is the exception: it takes a Boolean array and writes it as DVTBF does.

    // clang-format off
    using Column = const QString&;
    template <class T> using Array = std::vector<T>;

    bool DVTA(Column SPV, QDate value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }
    bool DVTB(Column SPV, bool value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }
    bool DVTT(Column SPV, const QString& value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }
    bool DVTI(Column SPV, int value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }
    bool DVTL(Column SPV, int value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }
    bool DVTS(Column SPV, float value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }
    bool DVTD(Column SPV, double value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }
    bool DVTV(Column SPV, const Value& value, const Keys& keys = {}) const { return writeRow({{SPV, value}}, keys); }

    bool DVTBF(Column SPV, const Array<bool>& values, const Keys& keys = {}) const { return writeArray(SPV, values, keys); }
    bool DVTTF(Column SPV, const Array<QString>& values, const Keys& keys = {}) const { return writeArray(SPV, values, keys); }
    bool DVTIF(Column SPV, const Array<int>& values, const Keys& keys = {}) const { return writeArray(SPV, values, keys); }
    bool DVTSF(Column SPV, const Array<float>& values, const Keys& keys = {}) const { return writeArray(SPV, values, keys); }
    bool DVTVF(Column SPV, const Array<bool>& values, const Keys& keys = {}) const { return writeArray(SPV, values, keys); }

    bool DTVA(Column SPV, QDate& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }
    bool DTVB(Column SPV, bool& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }
    bool DTVT(Column SPV, QString& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }
    bool DTVI(Column SPV, std::int16_t& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }
    bool DTVL(Column SPV, int& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }
    bool DTVS(Column SPV, float& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }
    bool DTVD(Column SPV, double& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }
    bool DTVV(Column SPV, Value& value, const Keys& keys = {}) const { return readRow({{SPV, value}}, keys); }

    bool DTVAF(Column SPV, Array<QDate>& values, const Keys& keys = {}) const { return readArray(SPV, values, keys); }
    bool DTVBF(Column SPV, Array<bool>& values, const Keys& keys = {}) const { return readArray(SPV, values, keys); }
    bool DTVTF(Column SPV, Array<QString>& values, const Keys& keys = {}) const { return readArray(SPV, values, keys); }
    bool DTVIF(Column SPV, Array<std::int16_t>& values, const Keys& keys = {}) const { return readArray(SPV, values, keys); }
    bool DTVSF(Column SPV, Array<float>& values, const Keys& keys = {}) const { return readArray(SPV, values, keys); }
    bool DTVVF(Column SPV, Array<Value>& values, const Keys& keys = {}) const { return readArray(SPV, values, keys); }
    // clang-format on

    /// Gathers the values of a column that are not Null; without rows the list stays. Shows no box.
    bool DTVCOL(Column SPV, std::vector<Value>& list, const Keys& keys = {}) const;

    // Key queries and deletion.

    /// The lowest and highest value of a key column and the number of rows; all 0 without rows.
    template <class T>
    struct Span {
        T MINI = 0, MAXI = 0;
        int AN = 0;
    };
    /// The span of the last key among the rows that the keys before it select; nothing after a failure.
    std::optional<Span<std::int16_t>> INDEX(const Keys& keys) const;
    std::optional<Span<int>> INDEXL(const Keys& keys) const;
    std::optional<Span<Value>> INDEXV(const Keys& keys) const;

    /// The ids or labels of the active datasets by id, or of all datasets by label; never dataset 0.
    /// Failures are thrown.
    std::vector<int> LID(bool AKT) const;
    std::vector<QString> LKEN(bool AKT) const;

    /// Deletes the rows.
    bool LOESCHEN(const Keys& keys = {}) const;

    /// A column compared with a value; without a value it only orders. Numbers know "<", ">", "<=",
    /// ">=" and "<>", texts "LIKE" (contains); anything else means "=".
    struct Criterion {
        QString column;
        Value value;
        QString comparison;
    };
    /// The IDs of the table's rows that meet the criteria; false, and `IDKR` untouched, when none does.
    bool IDKRIT(std::vector<int>& IDKR, const std::vector<Criterion>& criteria) const;

private:
    Guard guard(const QString& title, const QString& lead = {}) const;
    void showDataError(const QString& text, const Error& cause) const;
    void requireIdColumn() const;

    template <class T>
    std::optional<Span<T>> spanOf(const Keys& keys, const QString& title) const;
    template <class T>
    std::vector<T> listDatasets(const QString& column, bool onlyActive) const;

    /// An array without elements is refused: it would empty the selection.
    template <class T>
    bool writeArray(Column column, const std::vector<T>& values, const Keys& keys) const {
        const auto element = [&](int index, std::span<Value> row) { row[0] = T(values[index]); };
        return writeRows({column}, values.empty() ? -1 : static_cast<int>(values.size()), element, keys);
    }

    /// The caller sizes the array. A Null leaves its element as it is.
    template <class T>
    bool readArray(Column column, std::vector<T>& values, const Keys& keys) const {
        const auto element = [&values, next = std::size_t{0}](Row row) mutable {
            const std::size_t index = next++;
            if (isNull(row[0]))
                return;
            if (index >= values.size())
                throw Error(ErrorNumber::Index);
            values[index] = valueAs<T>(row[0]);
        };
        return readRows({column}, element, keys);
    }

    const Project* project_;
    Database* database_;
    std::shared_ptr<Database> familyDatabase_;
    QString familyName_;
};

/// For the one row of M1, which holds the presets of the test series.
clsDATEN seriesPresets(const Project& project);

} // namespace ostralim
