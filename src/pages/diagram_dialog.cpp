#include "pages/diagram_dialog.h"

#include "platform/numbers.h"
#include "widgets/control_transfers.h"
#include "widgets/form_parts.h"
#include "widgets/pointer.h"

#include <QGridLayout>
#include <QScreen>
#include <QTabWidget>

namespace ostralim {
namespace {

constexpr int editorWidth = 90;

} // namespace

std::optional<float> DiagramDialog::Editor::value() const {
    if (list)
        return list->currentIndex() < 0 ? std::nullopt : std::optional(field->entries[list->currentIndex()]);
    const auto typed = parseNumber(box->text());
    return typed ? std::optional(toSingle(*typed)) : std::nullopt;
}

DiagramDialog::DiagramDialog(const Project& project, int dataset, DiagramDialogStyle style, QWidget* parent)
    : Dialog(title, Language::German, parent), project_(project), dataset_(dataset),
      style_(std::move(style)) {
    setObjectName(style_.name);
    auto* tabs = new QTabWidget;
    tabs->setUsesScrollButtons(false);
    for (const SettingsTab& tab : style_.tabs)
        tabs->addTab(createTab(tab), tab.title);
    if (!style_.switches.empty())
        tabs->addTab(createSwitches(), "Elemente");
    body->addWidget(tabs);

    localiseDecimalKey(*this);
    coupleLists();
    // OK would write the boxes and switches after a failed read as if they had been read.
    cmdOK->setEnabled(LISTENAUSWAHL());

    // Beside the diagrams, not over them.
    const QRect desktop = screen()->geometry();
    move(desktop.topLeft() + QPoint(desktop.width() * 6 / 10, desktop.height() / 10));
}

QWidget* DiagramDialog::createTab(const SettingsTab& tab) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(18, 14, 18, 14);
    int row = 0;
    for (const SettingField& field : tab.fields) {
        Editor& added = editors_.emplace_back(Editor{&field});
        QWidget* control = nullptr;
        if (field.entries.empty()) {
            control = added.box = numberBox();
            checks_.add(*control, [this, &field, box = added.box] {
                return WERTPRUEFUNG(project_.prompts, box->text(), field.rule, title);
            });
        } else {
            control = added.list = fixedList(numberEntries(field.entries));
        }
        control->setObjectName(field.name);
        control->setFixedWidth(editorWidth);
        grid->addWidget(new QLabel(QString("<big>%1</big>").arg(field.symbol)), row, 0);
        grid->addWidget(control, row, 1);
        grid->addWidget(new QLabel(field.unit), row++, 2);
    }
    grid->setHorizontalSpacing(12);
    // A typed box takes the width of its column, which must not leave it narrower than the lists.
    grid->setColumnMinimumWidth(1, editorWidth);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* DiagramDialog::createSwitches() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(18, 14, 18, 14);
    for (const ElementSwitch& element : style_.switches) {
        QCheckBox* box = switches_.emplace_back(new QCheckBox(element.caption));
        box->setObjectName(QString("chk") + element.column);
        column->addWidget(box);
    }
    column->addStretch();
    return page;
}

const DiagramDialog::Editor& DiagramDialog::editor(const char* name) const {
    const auto named = std::ranges::find_if(
        editors_, [&](const Editor& candidate) { return qstrcmp(candidate.field->name, name) == 0; });
    return editors_.at(named - editors_.begin());
}

void DiagramDialog::coupleLists() {
    for (const Editor& one : editors_) {
        if (!one.field->coupledWith)
            continue;
        QComboBox* other = editor(one.field->coupledWith).list;
        connect(one.list, &QComboBox::currentIndexChanged, other, &QComboBox::setCurrentIndex);
        connect(other, &QComboBox::currentIndexChanged, one.list, &QComboBox::setCurrentIndex);
    }
}

bool DiagramDialog::LISTENAUSWAHL() {
    const clsDATEN settings(project_, "G0", dataset_);
    for (const auto& [field, list, box] : editors_) {
        const SettingsCell& cell = field->cells.front();
        const Keys row{{"IDOBJEKT", cell.picture}};
        if (!(list ? DTFMT(settings, cell.column, *list, row) : DTFT(settings, cell.column, *box, row)))
            return false;
    }
    for (std::size_t i = 0; i < switches_.size(); ++i)
        if (!DTFC(seriesPresets(project_), style_.switches[i].column, *switches_[i]))
            return false;
    return true;
}

/// Whether an upper limit lies above its lower one; if not, a box says so.
bool DiagramDialog::isInOrder(const Editor& typed) const {
    const auto lower = typed.field->above ? editor(typed.field->above).value() : std::nullopt;
    if (!lower || !typed.value() || *typed.value() > *lower)
        return true;
    findChild<QTabWidget*>()->setCurrentWidget(typed.box->parentWidget());
    project_.prompts.warn(title, "Die obere Grenze muss größer als die untere sein.");
    return false;
}

void DiagramDialog::accept() {
    if (!checks_.checkAll() ||
        !std::ranges::all_of(editors_, [this](const Editor& typed) { return isInOrder(typed); }))
        return;
    const Pointer hourglass;
    Guard(project_.prompts, title, Guard::VbFehler).step([this] { store(); });
    Dialog::accept();
}

void DiagramDialog::store() {
    Transaction transaction(project_.cnnX);
    const clsDATEN settings(project_, "G0", dataset_);
    for (const Editor& one : editors_) {
        const auto value = one.value();
        if (!value)
            continue;
        for (const auto& [picture, column, negated] : one.field->cells)
            if (!settings.DVTS(column, negated ? -*value : *value, {{"IDOBJEKT", picture}}))
                return;
    }
    for (std::size_t i = 0; i < switches_.size(); ++i)
        if (!DFTC(seriesPresets(project_), style_.switches[i].column, *switches_[i]))
            return;
    transaction.commit();
}

} // namespace ostralim
