#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace ostralim {

/// One of the drawings in resources/, sharp at any size.
class Illustration : public QWidget {
public:
    /// `name` is the file's, without ".svg".
    explicit Illustration(const QString& name, QWidget* parent = nullptr);

    QSize sizeHint() const override { return renderer_.defaultSize(); }
    /// The drawing as the icon of a window.
    QIcon icon();

private:
    void paintEvent(QPaintEvent* event) override;

    QSvgRenderer renderer_;
};

} // namespace ostralim
