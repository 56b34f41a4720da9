#include "grid/grid_header.h"

#include "plot/painter.h"
#include "plot/text.h"

#include <QPainter>

#include <cmath>

namespace ostralim {
namespace {

constexpr int padding = 5;    // px
constexpr int listArrow = 20; // px
constexpr int lineGap = 3;    // px, the room of a subscript

Font markupFont(const QFont& font) {
    return {font.pointSize(), font.bold(), font.underline(), font.italic(), font.family()};
}

/// What a usual value takes: an entry beside the list's arrow, or a number of three whole digits.
int cellWidth(const GridColumn& column, const QFontMetrics& metrics) {
    int width = metrics.horizontalAdvance('0' + QString(column.ELFORMAT).replace('#', '0'));
    for (const QString& entry : column.ELCBO)
        width = std::max(width, metrics.horizontalAdvance(entry) + listArrow);
    return width;
}

} // namespace

GridHeader::GridHeader(const GridModel& cells, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), columns_(cells.columns()),
      lines_(std::ranges::all_of(columns_, &QString::isEmpty, &GridColumn::ELST2) ? 1 : 2) {
    setSectionResizeMode(Fixed);
    setSectionsClickable(true);
}

int GridHeader::neededWidth() const {
    int width = 0;
    for (int section = 0; section < count(); ++section)
        width += sectionSizeFromContents(section).width();
    return width;
}

void GridHeader::spread(int width) {
    int needed = neededWidth();
    width = std::max(width, needed);
    for (int section = 0; section < count(); ++section) {
        const int own = sectionSizeFromContents(section).width();
        const int share = own * width / needed;
        resizeSection(section, share);
        width -= share;
        needed -= own;
    }
}

QSize GridHeader::sectionSizeFromContents(int section) const {
    const GridColumn& column = columns_.at(section);
    const TextStyle style{.font = markupFont(font()), .dialect = MarkupDialect::GridHeader};
    const double heading =
        std::max(markupSize(column.ELST1, style).width(), markupSize(column.ELST2, style).width());
    const double content = std::max<double>(heading * pixelsPerMillimetre, cellWidth(column, fontMetrics()));
    const double width = std::max(column.ELSB * pixelsPerMillimetre, content + 2 * padding);
    return {static_cast<int>(std::ceil(width)), lines_ * (fontMetrics().height() + lineGap) + 2 * padding};
}

void GridHeader::paintSection(QPainter* painter, const QRect& area, int section) const {
    painter->save();
    QHeaderView::paintSection(painter, area, section);
    painter->restore();
    BESCHRIFTEN(*painter, area, columns_.at(section));
}

void GridHeader::BESCHRIFTEN(QPainter& painter, const QRect& area, const GridColumn& column) const {
    const QColor colour = palette().color(QPalette::ButtonText);
    QRectF line = area.adjusted(0, padding, 0, -padding);
    line.setHeight(line.height() / lines_);
    paintMarkup(painter, line, column.ELST1, markupFont(font()), colour);
    paintMarkup(painter, line.translated(0, line.height()), column.ELST2, markupFont(font()), colour);
}

} // namespace ostralim
