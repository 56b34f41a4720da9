#pragma once

namespace ostralim {

/// What long work tells the screen. This base shows nothing, which suits tools and tests.
class Progress {
public:
    virtual ~Progress() = default;

    /// Moves the progress bar, 0 to 100, and keeps the windows alive.
    virtual void setValue(float /*percent*/) {}
    /// Shows or hides the progress bar.
    virtual void setVisible(bool /*shown*/) {}
    /// Lets the windows repaint about every 50 ms, with no user input. Cheap enough for inner loops.
    virtual void keepAlive() {}
};

} // namespace ostralim
