#include "shell/selection_dialog.h"

#include <QListWidget>
#include <QTextDocument>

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

frmAUSWAHL::frmAUSWAHL(const Project& project, Mode mode, QWidget* parent)
    : Dialog(project.text(captionOf(mode)), project.SPRACHE, parent), lstKEN(new QListWidget),
      project_(project), mode_(mode) {
    lstKEN->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstKEN->setSpacing(1);
    lstKEN->setFixedSize(listSize);
    body->addWidget(lstKEN);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    lstKEN->setFocus();

    guard().step([this] { fill(); });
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
    datasets_ = allDatasets(project_.cnnX);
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
    // A tooltip is taken for rich text when it looks like it.
    lstKEN->setToolTip(dataset.KOM.isEmpty() ? QString() : Qt::convertFromPlainText(dataset.KOM));
    if (!current->isSelected() || lstKEN->selectedItems().size() < 2 || mayJoin(dataset))
        return;

    current->setSelected(false);
    if (mode_ == Mode::Select)
        project_.prompts.warn(windowTitle(), project_
                                                 .text("Datensatz %1 muß zuerst einzeln ausgewertet werden!",
                                                       "File %1 has to be calculated first!")
                                                 .arg(dataset.KEN));
}

bool frmAUSWAHL::mayJoin(const Dataset& dataset) const {
    return mode_ == Mode::Delete || (mode_ == Mode::Select && isEvaluated(project_.cnnX, dataset.ID));
}

Guard frmAUSWAHL::guard() const {
    return {project_.prompts, windowTitle(), Guard::VbError};
}

} // namespace ostralim
