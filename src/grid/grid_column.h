#pragma once

#include <QString>
#include <QStringList>

namespace ostralim {

enum class ColumnKind {
    Free,
    Index1, ///< Running numbers of level 1, 2 and 3. They are the left-most columns, and fixed.
    Index2,
    Index3,
    Date,
    Time,
    Elapsed, ///< Computed from the date and the time column.
    List,    ///< Offers its entries, and takes any other text as well.
};

enum class CellAlignment { Left, Centre, Right };

/// Describes one column of a grid:
///
///     {.field = "NU", .ELST1 = "N{t,1}U", .ELST2 = "[E]", .ELSTTT = "Normalkraft", .ELFORMAT = "#0.0##"}
struct GridColumn {
    QString field;                        ///< The table column that readGrid and writeGrid pair it with.
    QString ELST1;                        ///< The first header line, in mark-up; by default "I1", "I2", …
    QString ELST2;                        ///< The second header line, usually the unit.
    QString ELSTTT;                       ///< The tooltip; by default "SpaltenNr.1", …
    ColumnKind ELSTYP = ColumnKind::Free; ///< The kind.
    QString ELFORMAT;                     ///< The pattern of numbers. Dates and times have one form each.
    double ELSB = 15;                     ///< The width in mm; it grows to fit, and with the grid.
    CellAlignment ELA = CellAlignment::Right; ///< The alignment of the cells.
    QString ELSELEK;                          ///< The key by which an electronics configuration addresses it.
    QStringList ELCBO;                        ///< The entries of a list column.
    float ELMIN = 0, ELMAX = 0;               ///< The limits of typed numbers, in force when ELMIN < ELMAX.
    bool holdsSetUp = false;                  ///< Its pattern never turns a small value into zero.
};

} // namespace ostralim
