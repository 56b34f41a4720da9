#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTest>

/// Works a grid as a user does, with real key and mouse events.
namespace ostralim::test {

/// What a grid shows: "0|1,5|; 1|2,0|x".
inline QString shown(const QAbstractItemModel& cells) {
    QStringList rows;
    for (int row = 0; row < cells.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < cells.columnCount(); ++column)
            texts << cells.index(row, column).data().toString();
        rows << texts.join('|');
    }
    return rows.join("; ");
}

inline void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

/// Sends each key to the widget that has the focus by then. "\r" is Enter.
inline void type(const QString& keys) {
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

/// A point of a cell, `across` of the way from its left edge to its right.
inline QPoint pointOf(const QTableView& grid, int row, int column, double across = 0.5) {
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    return {cell.left() + static_cast<int>(across * cell.width()), cell.center().y()};
}

inline void click(QTableView& grid, int row, int column) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, pointOf(grid, row, column));
}

} // namespace ostralim::test
