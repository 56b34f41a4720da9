#include "shell/screen_progress.h"

#include "widgets/long_work.h"

#include <algorithm>

namespace ostralim {

void ScreenProgress::setValue(float percent) {
    if (bar_)
        bar_->setValue(static_cast<int>(std::clamp(percent, 0.0f, 100.0f)));
    keepAlive();
}

void ScreenProgress::setVisible(bool shown) {
    if (bar_)
        bar_->setVisible(shown);
    keepAlive();
}

void ScreenProgress::keepAlive() {
    constexpr int repaintIntervalMs = 50;
    if (!sinceRepaint_.hasExpired(repaintIntervalMs))
        return;
    repaintWindows();
    sinceRepaint_.restart();
}

} // namespace ostralim
