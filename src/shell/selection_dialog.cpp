#include "shell/selection_dialog.h"

#include "widgets/plain_text.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QListWidget>

#include <functional>

namespace ostralim {
namespace {

constexpr QSize listSize{260, 300};

/// The labels, marked as in the lists of other desktops: a range marked with Shift replaces every
/// mark, where Qt's own keeps those set before its anchor, such as the marks of opening; Ctrl+Shift adds
/// a range to them. Each gesture of the user that moves the current item or changes the marks is
/// reported once it is done, also when the marks come out as they were, as they may after a rule
/// unmarked the current item; changes made in code are not reported.
class LabelList : public QListWidget {
public:
    explicit LabelList(std::function<void()> changedByUser) : changedByUser_(std::move(changedByUser)) {
        connect(this, &QListWidget::itemSelectionChanged, this, [this] { changed_ = true; });
        connect(this, &QListWidget::currentItemChanged, this, [this] { changed_ = true; });
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        const auto* input = dynamic_cast<const QInputEvent*>(event);
        const Qt::KeyboardModifiers modifiers =
            input ? input->modifiers() : QGuiApplication::keyboardModifiers();
        if (command.testFlag(QItemSelectionModel::Current) && !modifiers.testFlag(Qt::ControlModifier))
            command |= QItemSelectionModel::Clear;
        return command;
    }

    void mousePressEvent(QMouseEvent* event) override {
        report([&] { QListWidget::mousePressEvent(event); });
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        report([&] { QListWidget::mouseMoveEvent(event); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        report([&] { QListWidget::mouseReleaseEvent(event); });
    }
    void keyPressEvent(QKeyEvent* event) override {
        report([&] { QListWidget::keyPressEvent(event); });
    }

private:
    template <class Handle>
    void report(const Handle& handle) {
        changed_ = false;
        handle();
        if (changed_)
            changedByUser_();
    }

    std::function<void()> changedByUser_;
    bool changed_ = false;
};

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
    : Dialog(project.text(captionOf(mode)), project.SPRACHE, parent),
      lstKEN(new LabelList([this] { guard().step([this] { applyRule(); }); })), project_(project),
      mode_(mode) {
    lstKEN->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstKEN->setSpacing(1);
    lstKEN->setFixedSize(listSize);
    body->addWidget(lstKEN);

    // A list that could not be read would make every test inactive.
    cmdOK->setEnabled(guard().step([this] { fill(); }));
    place();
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
    // Each mark set here begins a range of its own, and a range added with Ctrl+Shift would replace the
    // last of them: an empty range closes them all.
    lstKEN->selectionModel()->select(QItemSelection(), QItemSelectionModel::Select);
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
