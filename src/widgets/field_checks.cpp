#include "widgets/field_checks.h"

#include "platform/numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace ostralim {
namespace {

bool isInside(const QWidget& window, const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && window.isAncestorOf(widget);
}

/// Turns to the tab that holds a field.
void reveal(QWidget& field) {
    for (QWidget* outer = field.parentWidget(); outer; outer = outer->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(outer))
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->widget(tab)->isAncestorOf(&field))
                    tabs->setCurrentIndex(tab);
}

class DecimalKey : public QObject {
public:
    explicit DecimalKey(QWidget& window) : QObject(&window), window_(window) {}

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool isDecimalKey = key.modifiers().testFlag(Qt::KeypadModifier) &&
                                  (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma);
        if (!isDecimalKey || !isInside(window_, receiver))
            return false;
        const QString separator = DEZIMALPUNKT();
        QKeyEvent typed(QEvent::KeyPress, separator.front().unicode(), Qt::NoModifier, separator);
        QApplication::sendEvent(receiver, &typed);
        return true;
    }

    QWidget& window_;
};

} // namespace

FieldChecks::FieldChecks(QWidget& window) : window_(window) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FieldChecks::noteFocusChange);
}

void FieldChecks::add(QWidget& field, Check check) {
    checks_.emplace_back(&field, std::move(check));
}

bool FieldChecks::check(QWidget& field) {
    const Check* const fieldCheck = checkOf(&field);
    // The box of a refusal moves the focus, too; that is not the user leaving a field.
    const QScopedValueRollback busy(checking_, true);
    left_.clear();
    if (!fieldCheck || (*fieldCheck)())
        return true;
    reveal(field);
    field.setFocus();
    return false;
}

bool FieldChecks::checkCurrent() {
    return checkLeftFields() && (!window_.focusWidget() || check(*window_.focusWidget()));
}

bool FieldChecks::checkAll() {
    return std::ranges::all_of(checks_, [this](const auto& entry) { return check(*entry.first); });
}

bool FieldChecks::eventFilter(QObject* receiver, QEvent* event) {
    const bool isClick = event->type() == QEvent::MouseButtonPress;
    if (!(isClick || event->type() == QEvent::KeyPress) || checking_ || !isInside(window_, receiver))
        return false;
    // A click has moved the focus before it arrives here, except on a tab, which takes none.
    return isClick && qobject_cast<QTabBar*>(receiver) ? !checkCurrent() : !checkLeftFields();
}

void FieldChecks::noteFocusChange(QWidget* from, QWidget* to) {
    if (checking_ || !checkOf(from) || !isInside(window_, to))
        return;
    left_.push_back(from);
    QMetaObject::invokeMethod(this, &FieldChecks::checkLeftFields, Qt::QueuedConnection);
}

bool FieldChecks::checkLeftFields() {
    return std::ranges::all_of(std::exchange(left_, {}), [this](QWidget* field) {
        return field == window_.focusWidget() || !window_.isVisible() || check(*field);
    });
}

const FieldChecks::Check* FieldChecks::checkOf(const QWidget* field) const {
    const auto entry = std::ranges::find(checks_, field, [](const auto& each) { return each.first; });
    return entry == checks_.end() ? nullptr : &entry->second;
}

void localiseDecimalKey(QWidget& window) {
    qApp->installEventFilter(new DecimalKey(window));
}

} // namespace ostralim
