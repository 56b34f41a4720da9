#include "widgets/picture_box.h"

#include "plot/painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qdrawutil.h>

namespace ostralim {
namespace {

constexpr QColor desk(0xd5, 0xda, 0xdf);
constexpr int border = 14; ///< The desk that stays visible around the sheet, in pixels.
/// Pixels in a millimetre below which subscripts can no longer be read.
constexpr double smallestScale = 3.2;
/// The pixels, of four bytes each, that a hidden box may hold on to so that a page turns at once.
constexpr int largestKeptSheet = 4'000'000;

/// A small round blot, stretched along the edges: stroking outlines of this size takes longer than the
/// whole drawing.
void paintShadow(QPainter& painter, const QRect& sheet) {
    constexpr int blur = 7, drop = 2; // Pixels.
    QPixmap blot(2 * blur + 1, 2 * blur + 1);
    blot.fill(Qt::transparent);
    QRadialGradient fading(QRectF(blot.rect()).center(), blur);
    fading.setStops({{0, QColor(0x20, 0x30, 0x40, 48)}, {1, QColor(0x20, 0x30, 0x40, 0)}});
    QPainter(&blot).fillRect(blot.rect(), fading);

    const QMargins rim(blur, blur, blur, blur);
    const QRect shadow = sheet.translated(0, drop) + rim;
    painter.setClipRegion(QRegion(shadow) - sheet);
    qDrawBorderPixmap(&painter, shadow, rim, blot);
    painter.setClipping(false);
}

} // namespace

PictureBox::PictureBox(QSizeF sheet) : sheet_(sheet) {
    setMinimumSize((sheet * smallestScale).toSize() + QSize(2 * border, 2 * border));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::fill(QWidget& window) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(this);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins({});
    layout->addWidget(area);
}

void PictureBox::setDrawing(Drawing drawing, const QColor& paper) {
    drawing_ = std::move(drawing);
    paper_ = paper;
    rendered_ = {};
    update();
}

void PictureBox::setOverlay(Drawing overlay) {
    overlay_ = std::move(overlay);
    update();
}

void PictureBox::pin(QWidget& control, const QRectF& place) {
    if (control.parentWidget() != this)
        control.setParent(this);
    pinned_[&control] = place;
    arrange(control, place);
}

void PictureBox::arrange(QWidget& control, const QRectF& place) const {
    const QSize size = place.isEmpty() ? control.sizeHint() : (place.size() * scale()).toSize();
    // No part of a control may get out of reach.
    const QPoint corner = toPixels(place.topLeft()).toPoint();
    control.setGeometry({QPoint(std::max(0, std::min(corner.x(), width() - size.width())),
                                std::max(0, std::min(corner.y(), height() - size.height()))),
                         size});
}

double PictureBox::scale() const {
    return std::min((width() - 2 * border) / sheet_.width(), (height() - 2 * border) / sheet_.height());
}

QRect PictureBox::sheetRect() const {
    const QSize size = (sheet_ * scale()).toSize();
    return {QPoint(width() - size.width(), height() - size.height()) / 2, size};
}

QPointF PictureBox::toPixels(QPointF position) const {
    return sheetRect().topLeft() + position * scale();
}

QPointF PictureBox::toMillimetres(QPointF pixel) const {
    return (pixel - sheetRect().topLeft()) / scale();
}

void PictureBox::renderSheet() {
    rendered_ = QPixmap(size() * devicePixelRatioF());
    rendered_.setDevicePixelRatio(devicePixelRatioF());
    rendered_.fill(desk);
    QPainter painter(&rendered_);
    paintShadow(painter, sheetRect());
    painter.fillRect(sheetRect(), paper_);
    painter.translate(sheetRect().topLeft());
    paint(painter, drawing_, scale());
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (rendered_.size() != size() * devicePixelRatioF())
        renderSheet();
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered_);
    painter.setClipRect(sheetRect());
    painter.translate(sheetRect().topLeft());
    paint(painter, overlay_, scale());
}

void PictureBox::resizeEvent(QResizeEvent*) {
    for (const auto& [control, place] : pinned_)
        arrange(*control, place);
}

void PictureBox::hideEvent(QHideEvent*) {
    if (rendered_.width() * rendered_.height() > largestKeptSheet)
        rendered_ = {};
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = toMillimetres(event->position());
    emit pressed(*pressedAt_, event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent*) {
    // During long work a release arrives whose press was thrown away.
    if (const auto position = std::exchange(pressedAt_, std::nullopt))
        emit clicked(*position);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(toMillimetres(event->position()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::LeftButton)
        emit dragged(toMillimetres(event->position()));
}

} // namespace ostralim
