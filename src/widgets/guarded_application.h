#pragma once

#include "platform/prompts.h"

#include <QApplication>

#include <memory>

namespace ostralim {

/// The application with a last guard around every event: a failure that a handler lets escape is
/// shown in the error box under the program's short name, and the program goes on. It is a net for an
/// oversight, not a guard to rely on: a handler guards what can fail, under its own title.
///
/// A failure while that box is open goes to the log instead of into a further box, since it may come
/// back with every repaint behind the box.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    ~GuardedApplication() override;

    static GuardedApplication& instance() { return *static_cast<GuardedApplication*>(qApp); }

    /// Where the failures are shown, in place of the returned prompts. Without prompts they pass on,
    /// and end the program.
    Prompts* reportTo(Prompts* prompts);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompts* prompts_ = nullptr;
    std::unique_ptr<Prompts> net_;
};

} // namespace ostralim
