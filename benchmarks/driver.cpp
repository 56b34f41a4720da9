#include "driver.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <stdexcept>

namespace ostralim::bench {
namespace {

constexpr auto user = "BENCH";

/// Delivers the events that are waiting, and those that they give rise to.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

void require(bool holds, const QString& what) {
    if (!holds)
        throw std::runtime_error("Expected " + what.toStdString());
}

double timed(const std::function<void()>& work) {
    settle();
    const auto start = std::chrono::steady_clock::now();
    work();
    settle();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Driver::Driver(const Laboratory& laboratory, const QString& project) {
    laboratory.prepare(user, project);
    program_.emplace(Installation{laboratory.programFolder(), laboratory.databaseFolder(), user},
                     static_cast<Prompts&>(*this), desktop_, Waits{{}, {}});
    require(program_->started(), "a start, but got: " + boxes_.join(" | "));
    settle();
    require(window().width() > 0.99 * screenSize.width(), "a window that fills the screen");
    qApp->installEventFilter(this);
}

Driver::~Driver() {
    window().workspace().abandonChanges();
}

int Driver::count(const QString& query) const {
    return valueAs<int>(project().cnnX.scalar("SELECT count(*) FROM " + query));
}

void Driver::choose(QAction* Menus::*entry) const {
    QTimer confirmation;
    confirmation.callOnTimeout([] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    confirmation.start(1);

    QAction* action = window().menus.*entry;
    emit qobject_cast<QMenu*>(action->parent())->aboutToShow();
    require(action->isEnabled(), action->text() + " to be enabled");
    action->trigger();
}

double Driver::measure(const std::function<void()>& work, int questions) {
    questionsToCome_ = questions;
    const double seconds = timed([&] {
        painted_.clear();
        work();
    });
    require(boxes_.isEmpty(), "no box, but got: " + boxes_.join(" | "));
    require(questionsToCome_ == 0, "a question");
    return seconds;
}

Answer Driver::ask(const Message& message) {
    if (message.buttons == Buttons::YesNo && questionsToCome_ > 0) {
        --questionsToCome_;
        return Answer::Yes;
    }
    boxes_ << message.title + ": " + message.text;
    return Answer::Cancel;
}

std::optional<QString> Driver::input(const QString& title, const QString& prompt, const QString&) {
    boxes_ << title + ": " + prompt;
    return std::nullopt;
}

bool Driver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        painted_.insert(watched);
    return false;
}

} // namespace ostralim::bench
