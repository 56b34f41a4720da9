#include "shell/selection_dialog.h"

#include "widgets/plain_text.h"

#include <QListWidget>

namespace ostralim {
namespace {

constexpr QSize listSize{260, 300};

Wording captionOf(frmAUSWAHL::Mode mode) {
    switch (mode) {
    case frmAUSWAHL::Mode::Open:
        return {"Datei/Öffnen", "File/Open"};
    case frmAUSWAHL::Mode::Delete:
        return {"Datei/Löschen", "File/Delete"};
    case frmAUSWAHL::Mode::Select:
        break;
    }
    return {"Datei/Auswahl", "File/Select"};
}

} // namespace

bool checkEvaluated(const Project& project, const Dataset& dataset, const QString& title) {
    const Wording warning{"Datensatz %1 muß zuerst einzeln ausgewertet werden!",
                          "File %1 has to be calculated first!"};
    const bool evaluated = isEvaluated(project.cnnX, dataset.ID);
    if (!evaluated)
        project.prompts.warn(title, project.text(warning).arg(dataset.KEN));
    return evaluated;
}

frmAUSWAHL::frmAUSWAHL(const Project& project, Mode mode, QWidget* parent)
    : Dialog(project.text(captionOf(mode)), project.SPRACHE, parent), lstKEN(new QListWidget),
      project_(project), mode_(mode) {
    lstKEN->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstKEN->setSpacing(1);
    lstKEN->setFixedSize(listSize);
    body->addWidget(lstKEN);

    // A list that could not be read would make every test inactive.
    cmdOK->setEnabled(guard().step([this] { fill(); }));
    place();
    connect(lstKEN, &QListWidget::itemSelectionChanged, this,
            [this] { guard().step([this] { applyRule(); }); });
}

void frmAUSWAHL::accept() {
    std::vector<int> chosen;
    for (int row = 0; row < lstKEN->count(); ++row)
        if (lstKEN->item(row)->isSelected())
            chosen.push_back(datasets_[row].ID);
    if (guard().step([&] { activateDatasets(project_.cnnX, chosen); }))
        Dialog::accept();
}

void frmAUSWAHL::fill() {
    Datasets datasets = readDatasets(project_.cnnX);
    datasets_ = std::move(datasets.readable);
    if (const QStringList lines = unlistedLines(project_.text(unlistedDatasets), datasets.unreadable);
        !lines.isEmpty())
        project_.prompts.warn(windowTitle(), lines.join('\n'));
    bool first = true;
    for (const Dataset& dataset : datasets_) {
        auto* item = new QListWidgetItem(dataset.KEN, lstKEN);
        if (!dataset.AKT)
            continue;
        if (first)
            lstKEN->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        item->setSelected(first || mode_ != Mode::Open);
        first = false;
    }
}

void frmAUSWAHL::place() {
    if (const QWidget* owner = parentWidget()) {
        const QPoint offset(owner->width() / 5, (owner->height() - sizeHint().height()) / 3);
        move(owner->mapToGlobal(offset));
    }
}

void frmAUSWAHL::applyRule() {
    QListWidgetItem* const current = lstKEN->currentItem();
    if (!current)
        return;
    const Dataset& dataset = datasets_[lstKEN->currentRow()];
    lstKEN->setToolTip(plainToolTip(dataset.KOM));
    if (!current->isSelected() || lstKEN->selectedItems().size() < 2 || mode_ == Mode::Delete)
        return;
    if (mode_ == Mode::Open || !checkEvaluated(project_, dataset, windowTitle()))
        current->setSelected(false);
}

Guard frmAUSWAHL::guard() const {
    return {project_.prompts, windowTitle(), Guard::VbError};
}

} // namespace ostralim
