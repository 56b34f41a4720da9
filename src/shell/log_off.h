#pragma once

#include <QObject>

namespace ostralim {

/// Ends the event loop, with no question asked, when the desktop logs off or SIGTERM arrives.
class LogOffWatch : private QObject {
public:
    LogOffWatch();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

} // namespace ostralim
