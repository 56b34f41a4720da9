#include "widgets/control_transfers.h"

#include <QSignalBlocker>

namespace ostralim {
namespace property {
namespace {

int checkedPosition(const Value& value, int count) {
    const int position = valueAs<std::int16_t>(value);
    if (position < -1 || position >= count)
        throw Error::about(ErrorNumber::Index, QString::number(position));
    return position;
}

} // namespace

void Text::set(QComboBox& box, const Value& value) {
    const auto text = valueAs<QString>(value);
    box.setCurrentIndex(box.findText(text));
    if (box.isEditable())
        box.setEditText(text);
}

Value Tick::get(const QCheckBox& box) {
    return box.checkState() == Qt::PartiallyChecked ? 2 : box.isChecked() ? 1 : 0;
}

void Tick::set(QCheckBox& box, const Value& value) {
    const int state = valueAs<std::int16_t>(value);
    box.setCheckState(state == 2 ? Qt::PartiallyChecked : state != 0 ? Qt::Checked : Qt::Unchecked);
}

void Chosen::set(QRadioButton& option, const Value& value) {
    const bool chosen = valueAs<bool>(value);
    // An exclusive button refuses to be cleared.
    const bool exclusive = option.autoExclusive();
    option.setAutoExclusive(exclusive && chosen);
    option.setChecked(chosen);
    option.setAutoExclusive(exclusive);
}

void Position::set(QComboBox& box, const Value& value) {
    if (box.count() > 0)
        box.setCurrentIndex(checkedPosition(value, box.count()));
}

void Position::set(QListWidget& list, const Value& value) {
    if (list.count() > 0)
        list.setCurrentRow(checkedPosition(value, list.count()));
}

void Entry::set(QComboBox& box, const Value& value) {
    // Qt selects the first entry that a combo box gets.
    const QSignalBlocker silent(box);
    const int selected = box.currentIndex();
    const QString typed = box.currentText();
    box.addItem(valueAs<QString>(value));
    box.setCurrentIndex(selected);
    box.setEditText(typed);
}

void Match::set(QComboBox& box, const Value& value) {
    box.setCurrentText(valueAs<QString>(value));
}

} // namespace property

bool DTFMM(const clsDATEN& data, const QString& SPV, QComboBox& box, const Keys& keys) {
    try {
        data.DT(keys).read({SPV}, [&](Row row) {
            if (!isNull(row[0]))
                property::Entry::set(box, row[0]);
        });
        return true;
    } catch (const Error&) {
        data.project().prompts.warnAndGoOn(
            "Datenfehler",
            QString("Werte der Spalte %1 der Tabelle %2 eingelesen werden!").arg(SPV, data.ETABELLE));
        return false;
    }
}

void reportCut(const clsDATEN& data, const QString& column, const QLineEdit& box, const Value& value) {
    const qsizetype length = valueAs<QString>(value).size();
    if (length > box.maxLength())
        data.project().prompts.warn(
            "Datenfehler", QString("Der Text der Spalte %1 der Tabelle %2 hat %3 Zeichen; nur die ersten %4 "
                                   "werden angezeigt und gespeichert!")
                               .arg(column, data.ETABELLE)
                               .arg(length)
                               .arg(box.maxLength()));
}

} // namespace ostralim
