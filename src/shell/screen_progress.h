#pragma once

#include "platform/progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>

namespace ostralim {

/// Progress as the bar of the start screen, and as windows that keep painting.
class ScreenProgress : public Progress {
public:
    ScreenProgress() { sinceRepaint_.start(); }

    void attach(QProgressBar* bar) { bar_ = bar; }

    void setValue(float percent) override;
    void setVisible(bool shown) override;
    void keepAlive() override;

private:
    QPointer<QProgressBar> bar_;
    QElapsedTimer sinceRepaint_;
};

} // namespace ostralim
