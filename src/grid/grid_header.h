#pragma once

#include "grid/grid_model.h"

#include <QHeaderView>

namespace ostralim {

/// The header of a grid: one or two lines of mark-up over each column, in the grid's font.
class GridHeader : public QHeaderView {
public:
    GridHeader(const GridModel& cells, QWidget* parent);

    /// The width that all columns need.
    int neededWidth() const;
    /// Gives each column the width it needs, and its share of what is left of `width`.
    void spread(int width);

protected:
    QSize sectionSizeFromContents(int section) const override;
    void paintSection(QPainter* painter, const QRect& area, int section) const override;

private:
    /// Draws the lines of a column's heading into `area`.
    void BESCHRIFTEN(QPainter& painter, const QRect& area, const GridColumn& column) const;

    const std::vector<GridColumn>& columns_;
    int lines_;
};

} // namespace ostralim
