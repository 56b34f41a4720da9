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

/// Shows the progress bar for as long as it lives, and leaves it hidden at 0.
class ShownProgress {
public:
    explicit ShownProgress(Progress& progress) : progress_(progress) { progress_.setVisible(true); }
    ShownProgress(const ShownProgress&) = delete;
    ShownProgress& operator=(const ShownProgress&) = delete;
    ~ShownProgress() {
        progress_.setVisible(false);
        progress_.setValue(0);
    }

private:
    Progress& progress_;
};

} // namespace ostralim
