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

/// A file from elsewhere may hold an infinity, which no cell can show.
bool isInfinite(const Value& value) {
    const auto* number = std::get_if<double>(&value);
    return number && !std::isfinite(*number);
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
                if (!isInfinite(*cell))
                    continue;
                if (!refused)
                    refused.emplace(Error(ErrorNumber::Overflow),
                                    Field{pairing.fields.at(cell - row.begin()), *cell});
                // A Null leaves its cell as it is. Where the read ends, the cells after it stay as well.
                std::fill(cell, unshowable == Unshowable::EndsTheRead ? row.end() : cell + 1, Value());
            }
        };
        try {
            data.DT(keys).read(pairing.fields, [&](Row row) {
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
