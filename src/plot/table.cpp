#include "plot/table.h"

#include "platform/guard.h"
#include "platform/numbers.h"
#include "plot/geometry.h"
#include "plot/point_symbols.h"
#include "plot/text.h"
#include "statistics/dispersion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ostralim {
namespace {

constexpr double doubleLineGap = 0.5;
constexpr double cellPadding = 1.5;
constexpr auto symbolFormat = "SYMBOL";

int sizeOf(const TableRows& rows) {
    return static_cast<int>(rows.size());
}

Value cellOf(const std::vector<Value>& row, std::size_t column) {
    return column < row.size() ? row[column] : Value();
}

/// The measures that follow from a table's description.
struct Layout {
    explicit Layout(const clsTABELLE& table)
        : rowHeight(table.EZH > 0 ? table.EZH : textHeight(table.SCHRIFTEINSTELLUNGEN)),
          rowStep(rowHeight * table.EZA), oneRowBlock(2 * table.ERZ + rowHeight),
          headerHeight(heightOf(sizeOf(table.header))) {
        std::size_t filled = 0;
        for (const TableRows* block : {&table.header, &table.body, &table.statistics})
            for (const auto& row : *block)
                filled = std::max(filled, row.size());
        edges = {table.ERL};
        for (std::size_t i = 0; i < std::min(filled, table.columns.size()); ++i)
            edges.push_back(edges.back() + table.columns[i].ELSB);
    }

    double heightOf(int rows) const { return rows > 0 ? oneRowBlock + (rows - 1) * rowStep : 0; }
    std::size_t columnCount() const { return edges.size() - 1; }

    double rowHeight;
    double rowStep;
    double oneRowBlock;
    double headerHeight;
    std::vector<double> edges; ///< The left edge of each column that is drawn, and the right of the last.
};

/// The rows that a bar's value selects, when those after the first have `room` mm.
RowWindow scrolledRows(int rows, double room, double rowStep, int barValue) {
    const double further = std::floor((room + samePosition) / rowStep);
    const int last = further < rows - 1 ? toInteger(std::max(further, 0.0)) : rows - 1;
    const double share = roundTo(static_cast<double>(barValue) / ScrollBarState::maximum, 3);
    const int first = toInteger(std::clamp(share, 0.0, 1.0) * (rows - 1 - last));
    return {first, first + last};
}

QString formatted(const Value& cell, const QString& pattern) {
    if (const auto* single = std::get_if<float>(&cell))
        return formatNumber(*single, pattern);
    if (std::holds_alternative<double>(cell) || std::holds_alternative<std::int64_t>(cell))
        return formatNumber(valueAs<double>(cell), pattern);
    return valueAs<QString>(cell);
}

/// Mean, standard deviation and coefficient of variation; dashes for a column with a gap or a 0.
std::array<Value, 3> statisticsOf(const TableRows& body, std::size_t column) {
    std::vector<float> values;
    for (const auto& row : body) {
        values.push_back(valueAs<float>(cellOf(row, column)));
        if (values.back() == 0)
            return {QString("-"), QString("-"), QString("-")};
    }
    const auto [mean, deviation, variation] = STREUUNG(values);
    return {mean, deviation, variation};
}

TableRows filledStatistics(const clsTABELLE& table, std::size_t columnCount) {
    TableRows rows = table.statistics;
    for (auto& row : rows)
        row.resize(columnCount);
    for (std::size_t column = 0; column < columnCount && !rows.empty(); ++column) {
        if (!table.columns[column].ELMW)
            continue;
        const auto figures = statisticsOf(table.body, column);
        for (std::size_t row = 0; row < std::min(rows.size(), figures.size()); ++row)
            rows[row][column] = figures[row];
    }
    return rows;
}

/// Draws the blocks of a table from the top down.
class TableWriter {
public:
    TableWriter(const clsTABELLE& table, Drawing& drawing, Prompts& prompts)
        : table_(table), layout_(table), drawing_(drawing), prompts_(prompts), top_(table.ERO) {}

    void draw(std::span<const std::vector<Value>> body) {
        text({table_.ERL, top_ - table_.ERZ - cellPadding}, table_.TITEL, {TextX::Left, TextY::Bottom});
        header();
        block(body, doubleLineGap, true);
        block(filledStatistics(table_, layout_.columnCount()), 2 * doubleLineGap, false);
        text({table_.ERL + cellPadding, top_ + table_.ERZ + cellPadding}, table_.FUSSNOTE, {});
    }

private:
    void header() {
        const int rows = sizeOf(table_.header);
        if (rows == 0)
            return;
        const double bottom = top_ + layout_.headerHeight;
        outline(top_, bottom);
        for (std::size_t i = 0; i + 1 < layout_.columnCount(); ++i) {
            const int spanned = table_.columns[i].ELGITLEER;
            if (spanned < rows)
                rule(i, spanned > 0 ? top_ + spanned * layout_.rowHeight + table_.ERZ + 1 : top_, bottom);
        }
        for (int row = 0; row < rows; ++row) {
            for (std::size_t first = 0, end = 1; first < layout_.columnCount(); first = end++) {
                while (end < layout_.columnCount() && table_.columns[end - 1].ELGITLEER > row)
                    ++end;
                text({(layout_.edges[first] + layout_.edges[end]) / 2, baseLine(row) - 1.5},
                     valueAs<QString>(cellOf(table_.header[row], first)), {TextX::Centre, TextY::Middle});
            }
        }
        top_ = bottom;
    }

    /// The frame of a block, but not its rows, is lowered by the double lines above it.
    void block(std::span<const std::vector<Value>> rows, double lowered, bool withSymbols) {
        if (rows.empty())
            return;
        const double height = layout_.heightOf(static_cast<int>(rows.size()));
        outline(top_ + lowered, top_ + lowered + height);
        for (std::size_t i = 0; i + 1 < layout_.columnCount(); ++i)
            rule(i, top_ + lowered, top_ + lowered + height);
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (std::size_t i = 0; i < layout_.columnCount(); ++i) {
                if (withSymbols && table_.columns[i].ELFORMAT == symbolFormat)
                    symbol(cellOf(rows[row], i), {centreOf(i), baseLine(row) - layout_.rowHeight / 2});
                else
                    cell(cellOf(rows[row], i), i, baseLine(row) - 1);
            }
        }
        top_ += height;
    }

    void outline(double top, double bottom) {
        constexpr double gap = doubleLineGap;
        const QRectF inner(QPointF(layout_.edges.front(), top), QPointF(layout_.edges.back(), bottom));
        drawing_.rectangle(inner, table_.LINIENEINSTELLUNGEN);
        drawing_.rectangle(inner.adjusted(-gap, -gap, gap, gap), table_.LINIENEINSTELLUNGEN);
    }

    void rule(std::size_t column, double top, double bottom) {
        const double x = layout_.edges[column + 1];
        if (table_.columns[column].ELGIT >= ColumnRule::Single)
            drawing_.line({x, top}, {x, bottom}, table_.LINIENEINSTELLUNGEN);
        if (table_.columns[column].ELGIT == ColumnRule::Double)
            drawing_.line({x + doubleLineGap, top}, {x + doubleLineGap, bottom}, table_.LINIENEINSTELLUNGEN);
    }

    void cell(const Value& value, std::size_t index, double y) {
        const TableColumn& column = table_.columns[index];
        const QString content = formatted(value, column.ELFORMAT);
        const auto write = [&](double x, TextX edge) { text({x, y}, content, {edge, TextY::Middle}); };
        switch (column.ELA) {
        case CellAlignment::Left:
            return write(layout_.edges[index] + cellPadding, TextX::Left);
        case CellAlignment::Centre:
            return write(centreOf(index), TextX::Centre);
        case CellAlignment::Right:
            return write(layout_.edges[index + 1] - cellPadding, TextX::Right);
        case CellAlignment::DecimalPoint:
            const QString whole = content.left(content.indexOf(DEZIMALPUNKT()) + 1);
            return write(separatorEdge(index) - textWidth(whole, table_.SCHRIFTEINSTELLUNGEN), TextX::Left);
        }
    }

    /// The decimal separators of a column end as far off its centre as the point is in the pattern.
    double separatorEdge(std::size_t index) const {
        const TableColumn& column = table_.columns[index];
        if (column.ELFORMAT.isEmpty())
            throw Error(ErrorNumber::DivisionByZero);
        const double share = (column.ELFORMAT.indexOf('.') + 1.0) / column.ELFORMAT.size();
        return centreOf(index) + (column.ELSB / 2 - cellPadding) * (share - 0.5);
    }

    void symbol(const Value& value, QPointF centre) {
        const auto symbol = static_cast<PointSymbol>(valueAs<int>(value));
        Pen pen = table_.LINIENEINSTELLUNGEN;
        pen.colour = typeColour(symbol).value_or(pen.colour);
        if (symbol == PointSymbol::None)
            drawing_.dot(centre, pen);
        else
            PUNKTSYMBOL(drawing_, centre, symbol, pen);
    }

    void text(QPointF anchor, const QString& content, TextAlignment alignment) {
        Guard(prompts_, "Sub TEXT, Klassenmodul clsGRAFIK", Guard::VbError).step([&] {
            drawMarkup(drawing_, anchor, content, alignment,
                       {table_.SCHRIFTEINSTELLUNGEN, table_.LINIENEINSTELLUNGEN, MarkupDialect::Table});
        });
    }

    double centreOf(std::size_t column) const {
        return (layout_.edges[column] + layout_.edges[column + 1]) / 2;
    }
    /// The lower line of a row of the block that is being drawn.
    double baseLine(int row) const { return top_ + table_.ERZ + layout_.rowHeight + row * layout_.rowStep; }

    const clsTABELLE& table_;
    Layout layout_;
    Drawing& drawing_;
    Prompts& prompts_;
    double top_; ///< Of the next block.
};

} // namespace

void clsTABELLE::TABELLE(Drawing& drawing, Prompts& prompts, std::optional<RowWindow> window) const {
    if (columns.empty())
        return prompts.warn("Tabelle", "Angabe der Spaltenbreiten in Objekt " + name + " fehlt !");
    const auto [first, last] = window.value_or(RowWindow{0, sizeOf(body) - 1});
    if (first < 0 || last < first - 1 || last >= sizeOf(body))
        throw Error(ErrorNumber::Index);
    TableWriter(*this, drawing, prompts).draw(std::span(body).subspan(first, last - first + 1));
}

double clsTABELLE::HOEHE() const {
    const Layout layout(*this);
    return layout.headerHeight + layout.heightOf(sizeOf(body));
}

ScrollBarState clsTABELLE::EYBALKEN(double pictureHeight, int barValue) const {
    if (ERO + HOEHE() + ERU <= pictureHeight + samePosition)
        return {};
    const Layout layout(*this);
    const double top = ERO + layout.headerHeight + doubleLineGap;
    return {.visible = true,
            .value = barValue,
            .place = {layout.edges.back() + 1.5, top, ScrollBarState::thickness, pictureHeight - ERU - top},
            .largeChange = 2000,
            .smallChange = 300};
}

RowWindow clsTABELLE::rowsOnScreen(double pictureHeight, int barValue) const {
    const Layout layout(*this);
    const double firstBaseLine = ERO + layout.headerHeight + ERZ + layout.rowHeight;
    return scrolledRows(sizeOf(body), pictureHeight - ERU - firstBaseLine, layout.rowStep, barValue);
}

RowWindow clsTABELLE::rowsOnPaper(double pictureHeight, int barValue) const {
    const ScrollBarState bar = EYBALKEN(pictureHeight, barValue);
    if (!bar.visible)
        return {0, sizeOf(body) - 1};
    const Layout layout(*this);
    return scrolledRows(sizeOf(body), bar.place.height() - layout.oneRowBlock, layout.rowStep, barValue);
}

} // namespace ostralim
