#pragma once

#include "laboratory/laboratory.h"
#include "shell/program.h"

#include <set>

namespace ostralim::bench {

inline constexpr QSize screenSize(1920, 1080);

/// Ends the measurement with a failure unless something that the work should have brought about holds.
void require(bool holds, const QString& what);

/// The seconds on the clock that some work takes, with all the painting that it asks for.
double timed(const std::function<void()>& work);

/// One run of the whole program on a project, without the two waits. Its changes are given up at the end.
class Driver : private Prompts, private QObject {
public:
    Driver(const Laboratory& laboratory, const QString& project);
    ~Driver() override;

    frmMAIN& window() const { return program_->window(); }
    const Project& project() const { return window().project(); }
    int count(const QString& query) const;

    template <class Window>
    Window& inFront() const {
        return dynamic_cast<Window&>(window().activeChild());
    }

    /// Opens a menu and chooses an entry. A dialog that this brings up is confirmed as it stands.
    void choose(QAction* Menus::*entry) const;

    /// Like timed(), but it fails when a box appears other than so many questions, which get a Yes.
    double measure(const std::function<void()>& work, int questions = 0);
    /// Whether a widget has been painted during the last measurement.
    bool painted(const QWidget& widget) const { return painted_.contains(&widget); }

private:
    Answer ask(const Message& message) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString&) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Desktop desktop_;
    QStringList boxes_;
    int questionsToCome_ = 0;
    std::set<const QObject*> painted_;
    std::optional<Program> program_;
};

} // namespace ostralim::bench
