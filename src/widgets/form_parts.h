#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

/// The controls and arrangements of which the forms and dialogs are made.
namespace ostralim {

/// Gives a window the font of the forms, which is larger than that of menus and boxes.
void useFormFont(QWidget& window);

/// A right-aligned text box.
QLineEdit* numberBox();
/// A list of fixed entries, none of them chosen.
QComboBox* fixedList(const QStringList& entries);
/// A list that takes any typed text, empty at first.
QComboBox* editableList(const QStringList& entries = {});
/// Numbers as the entries of a list.
QStringList numberEntries(const std::vector<float>& numbers);
/// Gives a list names as its entries, in the order of labels, and chooses none.
void offerSorted(QComboBox& list, QStringList names);

/// Disables a field that the program fills, leaving its value easy to read.
void showOnly(QWidget& field);
/// A locked box is grey and read-only, but still takes the focus.
void setLocked(QLineEdit& box, bool locked);
/// Keeps the room of a control while it is hidden, so that its neighbours stay in place.
void keepRoom(QWidget& control);

/// The caption of a quantity, such as ρ with a lowered s, and its equals sign. Rich text.
QString symbol(const QString& letter, const QString& index = {});

/// Lines of caption, field and unit, aligned in columns.
class Lines : public QGridLayout {
public:
    explicit Lines(QWidget* parent = nullptr);

    void add(const QString& caption, QWidget* field, const QString& unit = {}, const QString& tooltip = {});
    /// For a field that needs the room of the unit, too.
    void addWide(const QString& caption, QWidget* field, const QString& tooltip = {});
    /// Continues the last line after its unit.
    void append(std::initializer_list<QWidget*> controls);

private:
    int addCaption(const QString& caption, QWidget* field, const QString& tooltip);

    int lineCount_ = 0;
};

/// A frame with a bold caption around `content`, which keeps to its top unless it wants to grow.
QGroupBox* framed(const QString& caption, QLayout* content);
/// The margins and gaps of the frames on a tab.
void spaceAsTab(QLayout& layout);
/// A tab that holds `content`, spaced in that way.
QWidget* tabOf(QLayout* content);

} // namespace ostralim
