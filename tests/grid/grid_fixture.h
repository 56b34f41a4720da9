#pragma once

#include "grid/grid.h"
#include "support/grid_driver.h"
#include "support/project_fixture.h"

namespace ostralim::test {

/// A grid of readings, cut down to number, date, time, a force and a displacement.
class GridFixture : public ProjectFixture {
protected:
    clsFLX grid{project,
                {{.field = "I1", .ELSTYP = ColumnKind::Index1, .ELFORMAT = "#0"},
                 {.field = "DATUM", .ELST1 = "Datum", .ELSTYP = ColumnKind::Date, .ELSELEK = "Datum"},
                 {.field = "UHRZEIT", .ELST1 = "Uhrzeit", .ELSTYP = ColumnKind::Time, .ELSELEK = "Uhrzeit"},
                 {.field = "TU", .ELFORMAT = "#0.0##", .ELSELEK = "TU"},
                 {.field = "UU", .ELFORMAT = "#0.000", .ELSELEK = "UU"}}};
    GridModel& cells = *grid.EFLX;

    /// That many rows with the forces 1, 2, 3, …
    void fill(int count) {
        cells.setRowCount(count);
        for (int row = 0; row < count; ++row)
            cells.setValue(row, 3, row + 1);
        cells.NUMMERIEREN();
    }

    QString column(int number) const {
        QStringList texts;
        for (int row = 0; row < cells.rowCount(); ++row)
            texts << cells.EMATRIX(row, number);
        return texts.join(' ');
    }
};

} // namespace ostralim::test
