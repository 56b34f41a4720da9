#include "widgets/form_parts.h"

#include "platform/labels.h"
#include "platform/numbers.h"

#include <QLabel>

namespace ostralim {
namespace {

constexpr double formFontSize = 11.25;                // pt
constexpr int fieldWidth = 130, wideFieldWidth = 230; // px

enum LineColumn { CaptionColumn, FieldColumn, UnitColumn, RestColumn };

} // namespace

void useFormFont(QWidget& window) {
    QFont font = window.font();
    font.setPointSizeF(formFontSize);
    window.setFont(font);
}

QLineEdit* numberBox() {
    auto* box = new QLineEdit;
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setTextMargins(2, 0, 2, 0);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // Its column gives it a width.
    return box;
}

QComboBox* fixedList(const QStringList& entries) {
    auto* list = new QComboBox;
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(20);
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

QComboBox* editableList(const QStringList& entries) {
    QComboBox* list = fixedList(entries);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr); // It would turn a typed "1" into "10".
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
    return list;
}

QStringList numberEntries(const std::vector<float>& numbers) {
    QStringList texts;
    for (const float number : numbers)
        texts << formatNumber(number);
    return texts;
}

void offerSorted(QComboBox& list, QStringList names) {
    std::ranges::sort(names, [](const QString& a, const QString& b) { return compareLabels(a, b) < 0; });
    list.addItems(names);
    list.setCurrentIndex(-1);
}

void showOnly(QWidget& field) {
    QPalette colours = field.palette();
    for (const auto role : {QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, colours.color(QPalette::Active, role));
    colours.setColor(QPalette::Disabled, QPalette::Button, colours.window().color().darker(106));
    field.setPalette(colours);
    field.setEnabled(false);
}

void setLocked(QLineEdit& box, bool locked) {
    QPalette colours;
    if (locked)
        for (const auto role : {QPalette::Base, QPalette::Text})
            colours.setColor(role, colours.color(QPalette::Disabled, role));
    box.setPalette(colours);
    box.setReadOnly(locked);
}

void keepRoom(QWidget& control) {
    QSizePolicy policy = control.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control.setSizePolicy(policy);
}

QString symbol(const QString& letter, const QString& index) {
    return QString("%1<sub><big>%2</big></sub>&nbsp;=").arg(letter, index);
}

Lines::Lines(QWidget* parent) : QGridLayout(parent) {
    setHorizontalSpacing(8);
    setVerticalSpacing(12);
    setColumnMinimumWidth(FieldColumn, fieldWidth);
    setColumnStretch(RestColumn, 1);
}

void Lines::add(const QString& caption, QWidget* field, const QString& unit, const QString& tooltip) {
    const int line = addCaption(caption, field, tooltip);
    addWidget(field, line, FieldColumn);
    addWidget(new QLabel(unit), line, UnitColumn);
}

void Lines::addWide(const QString& caption, QWidget* field, const QString& tooltip) {
    setColumnMinimumWidth(UnitColumn, wideFieldWidth - fieldWidth);
    addWidget(field, addCaption(caption, field, tooltip), FieldColumn, 1, 2);
}

void Lines::append(std::initializer_list<QWidget*> controls) {
    auto* rest = new QHBoxLayout;
    for (QWidget* control : controls)
        rest->addWidget(control);
    rest->addStretch();
    addLayout(rest, lineCount_ - 1, RestColumn);
}

int Lines::addCaption(const QString& caption, QWidget* field, const QString& tooltip) {
    auto* label = new QLabel(caption);
    label->setToolTip(tooltip);
    field->setToolTip(tooltip);
    addWidget(label, lineCount_, CaptionColumn, Qt::AlignRight | Qt::AlignVCenter);
    return lineCount_++;
}

QGroupBox* framed(const QString& caption, QLayout* content) {
    auto* frame = new QGroupBox(caption);
    auto* inside = new QWidget;
    inside->setLayout(content);
    content->setContentsMargins(6, 8, 6, 8);
    const bool grows = content->expandingDirections().testFlag(Qt::Vertical);
    (new QVBoxLayout(frame))->addWidget(inside, 0, grows ? Qt::Alignment() : Qt::AlignTop);

    // Only the weight is set, so that both go on following the window's font.
    QFont weight;
    weight.setBold(true);
    frame->setFont(weight);
    weight.setBold(false);
    inside->setFont(weight);
    return frame;
}

void spaceAsTab(QLayout& layout) {
    layout.setContentsMargins(20, 20, 20, 20);
    layout.setSpacing(16);
}

QWidget* tabOf(QLayout* content) {
    auto* tab = new QWidget;
    tab->setLayout(content);
    spaceAsTab(*content);
    return tab;
}

} // namespace ostralim
