#include "grid/grid_transfers.h"

#include <cmath>
#include <optional>

namespace ostralim {
namespace {

constexpr int rowsInABatch = 1024;

/// Table columns, and the grid column of each.
struct Pairing {
    QStringList fields;
    std::vector<int> columns;
};

Pairing pairingOf(const GridModel& cells) {
    Pairing pairing;
    for (int column = 0; column < cells.columnCount(); ++column) {
        if (const QString& field = cells.columns()[column].field; !field.isEmpty()) {
            pairing.fields << field;
            pairing.columns.push_back(column);
        }
    }
    return pairing;
}

/// Runs a transfer, and reports its failure with the column that is to blame.
bool guarded(const clsDATEN& data, const clsFLX& grid, const Pairing& pairing, const QString& verb,
             const std::function<void()>& transfer) {
    try {
        transfer();
        return true;
    } catch (const Error& failure) {
        const auto* ofColumn = dynamic_cast<const ColumnError*>(&failure);
        const qsizetype culprit = ofColumn ? pairing.fields.indexOf(ofColumn->field.column) : 0;
        const QString lead =
            QString("Werte der Spalte %1 der Tabelle %2 können nicht in die Spalte %3\n"
                    "der FlexGrid-Tabelle %4 %5 werden!")
                .arg(pairing.fields.at(culprit), data.ETABELLE, QString::number(pairing.columns.at(culprit)),
                     QString::number(grid.Index), verb);
        Guard(data.project().prompts, "Datenfehler", Guard::VbError, lead).report(failure);
        return false;
    }
}

Value trimmed(const Value& value) {
    const auto* text = std::get_if<QString>(&value);
    return text ? text->trimmed() : value;
}

/// Why no cell of a column can show a value as it stands. A file from elsewhere may hold an infinity, or
/// 2.5 in a column of whole numbers, which a cell would round. A text is shown, for the user to mend;
/// the grid numbers its index columns itself, and a date or a time column takes no number.
std::optional<Error> whyUnshowable(const Value& value, const ColumnType& type, ColumnKind kind) {
    using enum ColumnKind;
    if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        return Error(ErrorNumber::Overflow);
    const bool ofItsOwn = kind == Index1 || kind == Index2 || kind == Index3 || kind == Date || kind == Time;
    if (std::holds_alternative<float>(value) && !ofItsOwn && !type.holds(value))
        return Error::about(ErrorNumber::TypeMismatch, valueAs<QString>(value));
    return std::nullopt;
}

bool write(const clsDATEN& data, clsFLX& grid, const Pairing& pairing, const Keys& keys) {
    const GridModel& cells = *grid.EFLX;
    return guarded(data, grid, pairing, "geschrieben", [&] {
        const int count = cells.inUse() ? cells.rowCount() : 0;
        int reached = 0;
        try {
            data.DT(keys).write(pairing.fields, count, [&](int index, std::span<Value> row) {
                reached = index;
                for (std::size_t i = 0; i < row.size(); ++i)
                    row[i] = trimmed(cells.value(index, pairing.columns[i]));
            });
        } catch (const ColumnError& refusal) {
            grid.moveTo(reached, pairing.columns.at(pairing.fields.indexOf(refusal.field.column)));
            throw;
        }
    });
}

/// What a read does with a value that no cell can show.
enum class Unshowable { EndsTheRead, IsPassedOver };

/// Reads the rows in one pass. The rows before a failure reach the grid; a value that no cell can
/// show leaves its cell as it is, and its failure follows the pass unless it ends the read.
bool read(const clsDATEN& data, clsFLX& grid, const Pairing& pairing, const Keys& keys, int firstRow,
          Unshowable unshowable) {
    return guarded(data, grid, pairing, "eingelesen", [&] {
        const Selection rows = data.DT(keys);
        const std::vector<ColumnType> types = rows.types(pairing.fields);
        std::vector<ColumnKind> kinds;
        for (const int column : pairing.columns)
            kinds.push_back(grid.EFLX->columns().at(column).ELSTYP);
        std::vector<Value> batch;
        int count = 0;
        std::optional<ColumnError> refused;
        const auto handOver = [&] {
            const int rows = static_cast<int>(batch.size() / pairing.columns.size());
            grid.EFLX->setValues(firstRow + count - rows, pairing.columns, std::exchange(batch, {}));
            data.project().progress.keepAlive();
        };
        const auto leaveUnshowable = [&](std::span<Value> row) {
            for (auto cell = row.begin(); cell != row.end(); ++cell) {
                const auto i = static_cast<std::size_t>(cell - row.begin());
                const std::optional<Error> failure = whyUnshowable(*cell, types[i], kinds[i]);
                if (!failure)
                    continue;
                if (!refused)
                    refused.emplace(*failure, Field{pairing.fields.at(static_cast<qsizetype>(i)), *cell});
                // A Null leaves its cell as it is. Where the read ends, the cells after it stay as well.
                std::fill(cell, unshowable == Unshowable::EndsTheRead ? row.end() : cell + 1, Value());
            }
        };
        try {
            rows.read(pairing.fields, [&](Row row) {
                batch.insert(batch.end(), row.begin(), row.end());
                leaveUnshowable(std::span(batch).last(row.size()));
                if (++count % rowsInABatch == 0)
                    handOver();
                if (refused && unshowable == Unshowable::EndsTheRead)
                    throw *refused;
            });
        } catch (const Error&) {
            handOver();
            throw;
        }
        handOver();
        grid.EFLX->setInUse(count > 0);
        if (refused)
            throw *refused;
    });
}

} // namespace

bool writeGrid(const clsDATEN& data, clsFLX& msgFLX, const Keys& keys) {
    return write(data, msgFLX, pairingOf(*msgFLX.EFLX), keys);
}

bool readGrid(const clsDATEN& data, clsFLX& msgFLX, const Keys& keys) {
    return read(data, msgFLX, pairingOf(*msgFLX.EFLX), keys, 0, Unshowable::EndsTheRead);
}

bool DFTF(const clsDATEN& data, const QString& SPV, clsFLX& msgFLX, int SPNR, const Keys& keys) {
    return write(data, msgFLX, {{SPV}, {SPNR}}, keys);
}

bool DTFF(const clsDATEN& data, const QString& SPV, clsFLX& msgFLX, int SPNR, const Keys& keys, int ZNR) {
    return read(data, msgFLX, {{SPV}, {SPNR}}, keys, ZNR > 1 ? ZNR : 0, Unshowable::IsPassedOver);
}

} // namespace ostralim
