#pragma once

#include "platform/prompts.h"
#include "platform/value.h"
#include "plot/drawing.h"
#include "plot/scroll_bar.h"

namespace ostralim {

enum class ColumnRule { None, Single, Double };
enum class CellAlignment { Left, Centre, Right, DecimalPoint };

struct TableColumn {
    double ELSB = 0;                         ///< The width in mm.
    ColumnRule ELGIT = ColumnRule::None;     ///< The rule after the column, unless it is the last.
    CellAlignment ELA = CellAlignment::Left; ///< For all but the header, which is centred.
    /// The pattern of the numbers; empty for their general form, "SYMBOL" for numbered point symbols.
    QString ELFORMAT;
    int ELGITLEER = 0; ///< In that many header rows, from the top, the cell takes in the next column.
    bool ELMW = false; ///< The column has statistics.
};

/// Cells row by row: numbers, mark-up texts or nothing. A row may be short, or empty.
using TableRows = std::vector<std::vector<Value>>;

/// The first and the last body row that are drawn.
struct RowWindow {
    int EEZ = 0;
    int ELZ = 0;

    bool operator==(const RowWindow&) const = default;
};

/// The table object: describes a ruled table, in mm from the corner of its picture, and draws it.
struct clsTABELLE {
    std::vector<TableColumn> columns;
    TableRows header;
    TableRows body;
    /// An optional block below the body. In the columns with ELMW its first three rows are filled in:
    /// mean, standard deviation and coefficient of variation.
    TableRows statistics;
    QString TITEL;    ///< A mark-up text above the table.
    QString FUSSNOTE; ///< A mark-up text below it.

    double ERO = 2.5; ///< The margin above the header.
    double ERU = 2.5; ///< The margin that a scrolling body keeps free below itself.
    double ERL = 2.5; ///< The margin to the left.
    double ERZ = 1.5; ///< The gap between the frame of a block and its rows.
    double EZA = 1;   ///< The distance of the rows, in row heights.
    double EZH = 0;   ///< The height of a row; 0 for that of the font.

    Pen LINIENEINSTELLUNGEN;   ///< The pen. Its colour is that of the texts too.
    Font SCHRIFTEINSTELLUNGEN; ///< The font.
    QString name;              ///< What a message calls the table's picture.

    /// Draws the table with all of its body, or with a window of it. Throws for a cell that cannot be
    /// formatted or has no number for the statistics.
    void TABELLE(Drawing& drawing, Prompts& prompts, std::optional<RowWindow> window = {}) const;

    /// The height of the header and the whole body.
    double HOEHE() const;

    // For a table that scrolls: by the height of its picture, and the value of its bar.

    /// The scroll bar beside the body; hidden when all rows fit.
    ScrollBarState EYBALKEN(double pictureHeight, int barValue) const;
    RowWindow rowsOnScreen(double pictureHeight, int barValue) const;
    /// The printout follows the bar, with as many rows as fit beside it.
    RowWindow rowsOnPaper(double pictureHeight, int barValue) const;
};

} // namespace ostralim
