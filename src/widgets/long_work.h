#pragma once

#include "widgets/pointer.h"

#include <QObject>

#include <chrono>

namespace ostralim {

/// Marks long work for as long as it lives: the pointer is an hourglass, and keys and clicks are
/// thrown away, so that no command can start under the work's feet. Boxes that it opens still answer.
class LongWork : private QObject {
public:
    LongWork();
    ~LongWork() override;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    Pointer hourglass_;
    const QWidget* const dialog_; ///< The modal dialog whose work this is, if any.
};

/// Lets the windows repaint. User input and signals wait for the event loop.
void repaintWindows();
/// Keeps the windows painting for a while, in the same way.
void pause(std::chrono::milliseconds duration);

} // namespace ostralim
