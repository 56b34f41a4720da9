#include "grid/grid_header.h"

#include <QPainter>

namespace ostralim {
namespace {

constexpr double pixelsPerMillimetre = 96 / 25.4;
constexpr int padding = 6; // px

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
    const int heading = fontMetrics().horizontalAdvance(column.ELST1);
    return {std::max(static_cast<int>(column.ELSB * pixelsPerMillimetre), heading + 2 * padding),
            lines_ * fontMetrics().height() + 2 * padding};
}

void GridHeader::paintSection(QPainter* painter, const QRect& area, int section) const {
    painter->save();
    QHeaderView::paintSection(painter, area, section);
    painter->restore();
    BESCHRIFTEN(*painter, area, columns_.at(section));
}

void GridHeader::BESCHRIFTEN(QPainter& painter, const QRect& area, const GridColumn& column) const {
    painter.drawText(area, Qt::AlignCenter, column.ELST1 + '\n' + column.ELST2);
}

} // namespace ostralim
