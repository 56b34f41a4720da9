#pragma once

#include "plot/drawing.h"

#include <QPixmap>
#include <QWidget>

#include <map>
#include <optional>

namespace ostralim {

/// Shows a drawing on a sheet of paper that lies in the middle of the widget, as large as fits.
/// All positions are in mm on the sheet.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QSizeF sheet);

    /// Fills `window` with this box, in a scroll area for when the sheet would get too small to read.
    void fill(QWidget& window);

    const Drawing& drawing() const { return drawing_; }
    /// It is rendered once for each size, so it may be large.
    void setDrawing(Drawing drawing, const QColor& paper = Qt::white);

    const Drawing& overlay() const { return overlay_; }
    /// A small drawing above the other, for what changes often: a crosshair, a table that scrolls.
    void setOverlay(Drawing overlay);

    /// Makes a control a child that keeps its place on the sheet. With an empty size it keeps its own.
    void pin(QWidget& control, const QRectF& place);

    QPointF toPixels(QPointF position) const;
    QPointF toMillimetres(QPointF pixel) const;

signals:
    void pressed(QPointF position, Qt::MouseButton button);
    /// A button was let go; the position is where it was pressed.
    void clicked(QPointF position);
    void doubleClicked(QPointF position);
    /// The mouse moved with the left button alone held.
    void dragged(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double scale() const; ///< Logical pixels in a millimetre.
    QRect sheetRect() const;
    void renderSheet();
    void arrange(QWidget& control, const QRectF& place) const;

    const QSizeF sheet_;
    QColor paper_ = Qt::white;
    Drawing drawing_, overlay_;
    QPixmap rendered_;
    std::map<QWidget*, QRectF> pinned_;
    std::optional<QPointF> pressedAt_;
};

} // namespace ostralim
