#include "widgets/guarded_application.h"

#include "platform/guard.h"
#include "platform/product.h"

#include <QScopedValueRollback>

#include <exception>

namespace ostralim {
namespace {

/// Opens one box at a time; what would open another is written to the log.
class OneBoxAtATime : public Prompts {
public:
    explicit OneBoxAtATime(Prompts& boxes) : boxes_(boxes) {}

    Answer ask(const Message& message) override {
        if (open_) {
            qWarning("%s: %s", qPrintable(message.title), qPrintable(message.text));
            return Answer::Ok;
        }
        const QScopedValueRollback open(open_, true);
        return boxes_.ask(message);
    }

    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& proposal) override {
        return boxes_.input(title, prompt, proposal);
    }

private:
    Prompts& boxes_;
    bool open_ = false;
};

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication::~GuardedApplication() = default;

Prompts* GuardedApplication::reportTo(Prompts* prompts) {
    net_ = prompts ? std::make_unique<OneBoxAtATime>(*prompts) : nullptr;
    return std::exchange(prompts_, prompts);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    std::exception_ptr escaped;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!net_)
            throw;
        escaped = std::current_exception();
    }
    Guard(*net_, product::shortName, Guard::VbError).step([&] { std::rethrow_exception(escaped); });
    return false;
}

} // namespace ostralim
