#pragma once

#include "grid/grid_model.h"
#include "store/project.h"

#include <QTableView>

class QComboBox;
class QLineEdit;

namespace ostralim {

/// The grid editor: the table of every window in which the user types rows. It handles its own keys
/// and mouse; a window adds the buttons, and calls EINFUEGEN() before it reads the cells.
///
///     auto* grid = new clsFLX(project, columns);
///     readGrid(clsDATEN(project, "E3", id), *grid, {"I1"});
///     grid->EFLX->AKTUALISIEREN();
///
/// The commands below commit an open cell first, and do nothing when its value is refused.
class clsFLX : public QTableView {
public:
    clsFLX(const Project& project, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    GridModel* const EFLX; ///< The cells.
    QLineEdit* const ETXT; ///< The in-place editor; hidden while no cell is open.
    QComboBox* const ECBO; ///< The in-place editor of list columns.

    clsFLX* EFLXK = nullptr;  ///< A coupled grid that gains and loses a row whenever this one does.
    bool EBOH = true;         ///< Enter in the last cell appends a row.
    bool editsBlocks = false; ///< Ctrl+C, Ctrl+V and the fill handle at a cell's right edge work.
    int Index = 0;            ///< The grid's number in its window, for messages.

    /// The font of cells, editors and header. No name means Arial, no size 11 pt.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int SCHRIFTGROESSE, bool FETT = false,
                              bool UNTERSTRICHEN = false, bool KURSIV = false, QColor FARBE = Qt::black);

    /// Makes the reachable cell nearest to a place the current one, and shows it.
    void moveTo(int row, int column);
    /// Opens the editor over the current cell, with the cell's text or with what was typed.
    void BEARBEITEN(const QString& typed = {});
    /// Commits the open cell, if any. False when its value is refused: the editor then stays open.
    bool EINFUEGEN();
    /// The row and the column of the cell that was opened last.
    int EZNR() const { return openedRow_; }
    int ESNR() const { return openedColumn_; }

    /// Puts the selected block on the clipboard.
    void copy();
    /// Lays the clipboard's text onto the selected block, unchecked.
    void paste();

    /// Inserts an empty row at the current one, or brings an empty grid back into use.
    void ZEILEEINFUEGEN();
    /// Removes the current row. The only row is emptied instead, and the grid disabled.
    void ZEILEENTFERNEN();
    /// Asks for a range of rows and a smaller number of rows, and thins the range.
    void ZEILENFILTER();
    /// Adds the readings of the electronics file at the path DATEI, by the configuration named AKVK.
    /// On failure it says why, changes nothing and answers false.
    bool IMPORTIEREN(const QString& AKVK, const QString& DATEI);

    QSize sizeHint() const override;
    /// Keys edit cells; none of them searches.
    void keyboardSearch(const QString& /*search*/) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateGeometries() override;

private:
    /// Runs a command under the error box, once the open cell is committed.
    void run(const QString& title, const std::function<void()>& command);
    /// The editor that is open, or null.
    QWidget* openEditor() const;
    void closeEditor();
    /// The selected cells, with x for columns and y for rows.
    QRect selectedBlock() const;
    void appendRow();

    const Project& project_;
    int openedRow_ = 0, openedColumn_ = 0;
    QPersistentModelIndex fillAnchor_; ///< Valid while the fill handle is being dragged.
};

} // namespace ostralim
