#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace ostralim {

/// Gives the mouse pointer a shape for as long as it lives: the hourglass, unless told otherwise.
class Pointer {
public:
    explicit Pointer(Qt::CursorShape shape = Qt::WaitCursor) { QGuiApplication::setOverrideCursor(shape); }
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;
    ~Pointer() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace ostralim
