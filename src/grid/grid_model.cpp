#include "grid/grid_model.h"

#include "platform/error.h"
#include "platform/numbers.h"

#include <QGuiApplication>
#include <QPalette>

namespace ostralim {
namespace {

constexpr std::array indexLevels{ColumnKind::Index1, ColumnKind::Index2, ColumnKind::Index3};

/// The empty text is no value.
Cell cellOf(Value value) {
    const auto* text = std::get_if<QString>(&value);
    return text && text->isEmpty() ? Cell() : Cell{std::move(value)};
}

Qt::Alignment alignmentOf(const GridColumn& column) {
    constexpr std::array sides{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    return sides.at(static_cast<std::size_t>(column.ELA)) | Qt::AlignVCenter;
}

} // namespace

GridModel::GridModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), rows_(1, Cells(columns_.size())) {
    for (int number = 1; GridColumn & column : columns_) {
        if (column.ELST1.isEmpty())
            column.ELST1 = QString("I%1").arg(number);
        if (column.ELSTTT.isEmpty())
            column.ELSTTT = QString("SpaltenNr.%1").arg(number);
        ++number;
    }
    while (fixedColumns_ < std::ssize(indexLevels) && columnOf(indexLevels[fixedColumns_]) >= 0)
        ++fixedColumns_;
    NUMMERIEREN();
}

int GridModel::columnOf(ColumnKind kind) const {
    int column = columnCount() - 1;
    while (column >= 0 && columns_[column].ELSTYP != kind)
        --column;
    return column;
}

const Cell& GridModel::at(int row, int column) const {
    if (row < 0 || row >= std::ssize(rows_) || column < 0 || column >= std::ssize(columns_))
        throw Error(ErrorNumber::Index);
    return rows_[row][column];
}

void GridModel::setValue(int row, int column, Value value) {
    at(row, column) = cellOf(std::move(value));
    emit dataChanged(index(row, column), index(row, column));
}

void GridModel::enterValue(int row, int column, Value value) {
    setValue(row, column, std::move(value));
    rows_[row][column].format(columns_[column]);
}

void GridModel::setValues(int firstRow, const std::vector<int>& columns, std::vector<Value> values) {
    if (values.empty())
        return;
    const int end = firstRow + static_cast<int>(values.size() / columns.size());
    setRowCount(std::max(end, rowCount()));
    auto next = values.begin();
    for (int row = firstRow; row < end; ++row)
        for (const int column : columns)
            if (Value& value = *next++; !isNull(value))
                at(row, column) = cellOf(std::move(value));
    announceAll();
}

void GridModel::setInUse(bool inUse) {
    inUse_ = inUse;
    announceAll();
}

void GridModel::setRowCount(int count) {
    count = std::max(count, 1);
    if (count > rowCount()) {
        addRows(rowCount(), count - rowCount());
    } else if (count < rowCount()) {
        beginRemoveRows({}, count, rowCount() - 1);
        rows_.resize(count);
        endRemoveRows();
    }
}

void GridModel::insertEmptyRow(int row) {
    addRows(std::clamp(row, 0, rowCount()), 1);
}

void GridModel::addRows(int before, int count) {
    if (count > maximumRows - rowCount())
        throw Error(ErrorNumber::Overflow);
    beginInsertRows({}, before, before + count - 1);
    rows_.insert(rows_.begin() + before, count, Cells(columns_.size()));
    endInsertRows();
}

void GridModel::removeRowsIf(const std::function<bool(int row)>& goes) {
    // The rows that stay move up, so that a view sees one removal however many rows go.
    int kept = 0;
    for (int row = 0; row < rowCount(); ++row)
        if (!goes(row))
            rows_[kept++].swap(rows_[row]);
    setRowCount(kept);
    if (kept == 0) {
        rows_.front() = Cells(columns_.size());
        inUse_ = false;
    }
    announceAll();
}

void GridModel::NUMMERIEREN() {
    if (fixedColumns_ == 0)
        return;
    std::array<int, 3> columns{}, counters = indexStarts_;
    std::ranges::transform(indexLevels, columns.begin(), [&](ColumnKind kind) { return columnOf(kind); });
    for (Cells& row : rows_) {
        for (int level = fixedColumns_ - 1; level > 0 && counters[level] > indexEnds_[level]; --level) {
            counters[level] = indexStarts_[level];
            ++counters[level - 1];
        }
        for (int level = 0; level < fixedColumns_; ++level)
            row[columns[level]] = {counters[level]};
        ++counters[fixedColumns_ - 1];
    }
    announceAll();
}

void GridModel::AKTUALISIEREN() {
    NUMMERIEREN();
    for (Cells& row : rows_)
        for (std::size_t column = 0; column < row.size(); ++column)
            row[column].format(columns_[column]);
    fillElapsedTimes();
    announceAll();
}

void GridModel::fillElapsedTimes() {
    const int elapsed = columnOf(ColumnKind::Elapsed);
    if (elapsed < 0)
        return;
    const int date = columnOf(ColumnKind::Date), time = columnOf(ColumnKind::Time);
    const auto of = [&](int row, int column) { return column < 0 ? Value() : value(row, column); };

    rows_.front()[elapsed] = {0};
    for (int row = 1, since = 0; row < rowCount(); ++row) {
        if (EDET == sinceRowAbove || (EDET > 0 && EMATRIX(row, EDET) != EMATRIX(row - 1, EDET)))
            since = row - 1;
        if (isNull(of(row, date)) && isNull(of(row, time)))
            continue;
        const float span = ZEITDIFFERENZ(of(since, date), of(since, time), of(row, date), of(row, time));
        rows_[row][elapsed] = {time < 0 ? span : span / 60}; // Days or minutes.
        rows_[row][elapsed].format(columns_[elapsed]);
    }
}

void GridModel::ELINDEXMIN(std::array<int, 3> starts) {
    indexStarts_ = starts;
    NUMMERIEREN();
}

void GridModel::ELINDEXMAX(int level2, std::optional<int> level3) {
    const double inner = level3 ? *level3 - indexStarts_[2] + 1 : 1;
    setRowCount(toShort((level2 - indexStarts_[1] + 1) * inner));
    indexEnds_ = {0, level2, level3.value_or(0)};
    NUMMERIEREN();
}

void GridModel::announceAll() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const bool fixed = index.column() < fixedColumns_;
    switch (role) {
    case Qt::DisplayRole:
        return EMATRIX(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return alignmentOf(columns_[index.column()]).toInt();
    case Qt::BackgroundRole:
        return fixed ? QGuiApplication::palette().button() : QVariant();
    case Qt::ForegroundRole:
        return fixed && inUse_ ? QGuiApplication::palette().buttonText() : QVariant();
    default:
        return headerData(index.column(), Qt::Horizontal, role);
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return orientation == Qt::Horizontal && role == Qt::ToolTipRole ? columns_.at(section).ELSTTT
                                                                    : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.column() < fixedColumns_ ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace ostralim
