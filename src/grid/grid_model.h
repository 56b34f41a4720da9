#pragma once

#include "grid/cell.h"
#include "store/schema.h"

#include <QAbstractTableModel>

#include <array>
#include <functional>
#include <vector>

namespace ostralim {

/// The cells of a grid. Rows and columns count from 0, and the header is no row.
///
/// There is always at least one row. A table without rows is one row that is not in use.
class GridModel : public QAbstractTableModel {
public:
    /// The most rows that a grid holds.
    static constexpr int maximumRows = readingsLimit;

    explicit GridModel(std::vector<GridColumn> columns, QObject* parent = nullptr);

    const std::vector<GridColumn>& columns() const { return columns_; }
    /// The right-most column of a kind; -1 when there is none.
    int columnOf(ColumnKind kind) const;
    /// How many columns on the left are index columns, which the user cannot reach.
    int fixedColumns() const { return fixedColumns_; }

    // Cells. A place outside the grid is an Index error.

    /// Null for an empty cell. See asNumber, asDate, asTime and ZEITDIFFERENZ.
    const Value& value(int row, int column) const { return at(row, column).value; }
    std::optional<double> number(int row, int column) const { return asNumber(value(row, column)); }
    /// The text that a cell shows.
    QString EMATRIX(int row, int column) const { return at(row, column).text(columns_[column]); }

    /// The value stays as it is, neither checked nor rounded, until the next AKTUALISIEREN.
    void setValue(int row, int column, Value value);
    /// Sets a value in the column's format.
    void enterValue(int row, int column, Value value);
    /// Sets `columns` of the rows from `firstRow` on, adding rows as needed. `values` holds one row
    /// after the other; a Null leaves its cell as it is. Overflow, and no change, beyond maximumRows.
    void setValues(int firstRow, const std::vector<int>& columns, std::vector<Value> values);

    // Rows.

    bool inUse() const { return inUse_; }
    void setInUse(bool inUse);
    /// Adds empty rows at the end or cuts rows off. Overflow beyond maximumRows.
    void setRowCount(int count);
    /// Inserts an empty row before `row`, or after the last. Overflow beyond maximumRows.
    void insertEmptyRow(int row);
    /// When no row is left, an empty one takes their place, and the grid is not in use.
    void removeRowsIf(const std::function<bool(int row)>& goes);

    // Computed content.

    /// Writes the running numbers of the index columns: level 1 counts on, the others go round.
    void NUMMERIEREN();
    /// Renumbers, formats every cell and fills the elapsed-time column.
    void AKTUALISIEREN();
    /// Sets the start values of the index levels 1 to 3, and renumbers.
    void ELINDEXMIN(std::array<int, 3> starts);
    /// Sets the end values of the levels 2 and 3, and gives the grid the rows for one round of them.
    void ELINDEXMAX(int level2, std::optional<int> level3 = {});

    static constexpr int sinceRowAbove = -1, sinceFirstRow = 0;
    /// The row from which time elapses: one of the two above, or a column, for the nearest row above
    /// that differs in it.
    int EDET = sinceRowAbove;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    using Cells = std::vector<Cell>;

    const Cell& at(int row, int column) const;
    Cell& at(int row, int column) { return const_cast<Cell&>(std::as_const(*this).at(row, column)); }
    void addRows(int before, int count);
    void fillElapsedTimes();
    void announceAll();

    std::vector<GridColumn> columns_;
    std::vector<Cells> rows_;
    int fixedColumns_ = 0;
    std::array<int, 3> indexStarts_{}, indexEnds_{};
    bool inUse_ = true;
};

} // namespace ostralim
