#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace ostralim {

/// The checks of one window's fields. A field is checked when the user leaves it for another control
/// of the window; a refused value keeps the focus, and the click that wanted to leave does nothing.
/// A button that must work all the same, such as Cancel, takes no focus from a click.
///
///     checks_.add(*txtSIK, [this] { return WERTPRUEFUNG(prompts, txtSIK->text(), {0, 1000}, title); });
///     if (checks_.checkAll())
///         save();
class FieldChecks : public QObject {
public:
    /// True for a value that may stay; otherwise it has told the user why not.
    using Check = std::function<bool()>;

    explicit FieldChecks(QWidget& window);

    void add(QWidget& field, Check check);

    // Keys and panels save without moving the focus, so whatever saves asks one of these first.

    /// Checks one field. A refused one is brought into view and gets the focus.
    bool check(QWidget& field);
    /// Checks the field that the user is working in, if it has a check.
    bool checkCurrent();
    /// Checks the fields in the order of their adding, up to the first that is refused.
    bool checkAll();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void noteFocusChange(QWidget* from, QWidget* to);
    bool checkLeftFields();
    const Check* checkOf(const QWidget* field) const;

    QWidget& window_;
    std::vector<std::pair<QWidget*, Check>> checks_;
    /// Qt cannot veto a focus change, so a field that was left waits here until the change is over.
    std::vector<QWidget*> left_;
    bool checking_ = false;
};

/// Lets the decimal key of the numeric keypad type the locale's separator everywhere in a window.
void localiseDecimalKey(QWidget& window);

} // namespace ostralim
