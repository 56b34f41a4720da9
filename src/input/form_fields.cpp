#include "input/form_fields.h"

#include "platform/numbers.h"
#include "store/datasets.h"
#include "widgets/control_transfers.h"

namespace ostralim {
namespace {

void show(QLineEdit* box, const Value& value) {
    property::Text::set(*box, value);
}

void show(PerCent field, const Value& value) {
    field.box->setText(formatNumber(toSingle(valueAs<double>(value) * 100)));
}

void show(QComboBox* list, const Value& value) {
    const QSignalBlocker silent(list);
    if (list->isEditable())
        property::Text::set(*list, value);
    else
        property::Position::set(*list, value);
}

void show(OptionPair options, const Value& value) {
    (valueAs<bool>(value) ? options.yes : options.no)->setChecked(true);
}

void empty(QLineEdit* box) {
    box->clear();
}

void empty(PerCent field) {
    field.box->clear();
}

void empty(QComboBox* list) {
    const QSignalBlocker silent(list);
    list->setCurrentIndex(-1);
    list->clearEditText();
}

void empty(OptionPair options) {
    for (QRadioButton* option : {options.yes, options.no})
        property::Chosen::set(*option, false);
}

Value valueOf(const QLineEdit* box, Guard&) {
    return box->text().trimmed().isEmpty() ? QString() : box->text();
}

Value valueOf(PerCent field, Guard& guard) {
    float fraction = 0;
    guard.step([&] { fraction = toSingle(valueAs<double>(field.box->text()) / 100); });
    return fraction;
}

Value valueOf(const QComboBox* list, Guard&) {
    return list->isEditable() ? property::Text::get(*list) : property::Position::get(*list);
}

Value valueOf(OptionPair options, Guard&) {
    return options.yes->isChecked();
}

/// Why a value that its column's type does not hold cannot be shown: a number beyond its range, or one
/// that is not whole, or a text, which a locked box would show as it stands and no save could store.
Error unshowable(const Value& value) {
    if (std::holds_alternative<double>(value) || std::holds_alternative<std::int64_t>(value))
        return Error(ErrorNumber::Overflow);
    return Error::about(ErrorNumber::TypeMismatch, valueAs<QString>(value));
}

bool holdsFor(const FormField& field, Shearing shearing) {
    return field.shearing == Shearing::Any || field.shearing == shearing;
}

/// A field's text box, if it is one.
QLineEdit* boxOf(const FormField& field) {
    if (const auto* perCent = std::get_if<PerCent>(&field.control))
        return perCent->box;
    const auto* box = std::get_if<QLineEdit*>(&field.control);
    return box ? *box : nullptr;
}

} // namespace

bool loadFields(const FormFields& fields, const clsDATEN& table, Guard& guard) {
    // What a control showed before belongs to another row; it must not stand for a value of this one
    // that cannot be read or shown, nor for those after a Cancel.
    for (const FormField& field : fields)
        std::visit([](auto control) { empty(control); }, field.control);
    std::vector<Value> values(fields.size());
    std::vector<Target> targets;
    QStringList columns;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        targets.emplace_back(fields[i].column, values[i]);
        columns << fields[i].column;
    }
    if (!table.readRow(targets))
        return false;
    std::vector<ColumnType> types;
    if (!guard.step([&] { types = table.DT().types(columns); }))
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        guard.step([&] {
            try {
                if (!types[i].holds(values[i]))
                    throw unshowable(values[i]);
                std::visit([&](auto control) { show(control, values[i]); }, fields[i].control);
            } catch (const Error& failure) {
                throw inColumn(table.ETABELLE, fields[i].column, failure);
            }
            if (auto* const* box = std::get_if<QLineEdit*>(&fields[i].control))
                reportCut(table, fields[i].column, **box, values[i]);
        });
    return !guard.cancelled();
}

std::vector<Field> fieldValues(const FormFields& fields, Guard& guard) {
    std::vector<Field> values;
    for (const FormField& field : fields)
        values.push_back(
            {field.column, std::visit([&](auto control) { return valueOf(control, guard); }, field.control)});
    return values;
}

void completeFields(const FormFields& fields, Shearing shearing) {
    for (const FormField& field : fields) {
        if (!field.fallback || !holdsFor(field, shearing))
            continue;
        if (QLineEdit* box = boxOf(field)) {
            if (!parseNumber(box->text()))
                box->setText(formatNumber(*field.fallback));
        } else if (auto* list = std::get<QComboBox*>(field.control); list->currentIndex() < 0) {
            list->setCurrentIndex(toInteger(*field.fallback));
        }
    }
}

void formatFields(const FormFields& fields, Shearing shearing) {
    for (const FormField& field : fields) {
        if (!field.pattern || !holdsFor(field, shearing))
            continue;
        QLineEdit& box = *boxOf(field);
        if (const std::optional<double> number = parseNumber(box.text()))
            box.setText(formatSetting(*number, QString(field.pattern)));
    }
}

} // namespace ostralim
