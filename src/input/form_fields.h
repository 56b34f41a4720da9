#pragma once

#include "store/data_access.h"

#include <optional>
#include <variant>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace ostralim {

/// The kinds of test, by their place in the list "Versuchsart". A new window has none chosen.
enum class Shearing { Any = -1, Single, Repeated };

/// Two option buttons that stand for a Boolean.
struct OptionPair {
    QRadioButton* yes;
    QRadioButton* no;
};

/// A text box that shows in per cent what is stored as a fraction.
struct PerCent {
    QLineEdit* box;
};

/// One control of a form and its column: all that loading, saving, completing and formatting need.
/// A fixed list is stored as its position, a text box and an editable list as their text.
struct FormField {
    const char* column;
    std::variant<QLineEdit*, PerCent, QComboBox*, OptionPair> control;
    /// The number format of a text box; without one its text stays as typed.
    const char* pattern = nullptr;
    /// What completes a text box that holds no number, or the position for a list without a choice.
    std::optional<float> fallback;
    /// The kind of test for which the pattern and the fallback hold.
    Shearing shearing = Shearing::Any;
};
using FormFields = std::vector<FormField>;

/// Fills the controls from the first row; none of them signals a choice. False after the store's box.
/// Every control is emptied first: one whose value cannot be read or shown, which is reported through
/// `guard` with its column, stays empty, and so do those after a Cancel. A value that is not of its
/// column's type, such as a text or an infinity in a number column, or 2.5 in a whole one, cannot be
/// shown.
bool loadFields(const FormFields& fields, const clsDATEN& table, Guard& guard);
/// What the controls hold, as a row to write. A percentage that is no number is reported through
/// `guard` and counts as 0.
std::vector<Field> fieldValues(const FormFields& fields, Guard& guard);

/// Gives the fields that lack a value their fallback. A list signals that as a choice.
void completeFields(const FormFields& fields, Shearing shearing);
/// Rewrites the numbers by their patterns. A text that is no number stays.
void formatFields(const FormFields& fields, Shearing shearing);

} // namespace ostralim
