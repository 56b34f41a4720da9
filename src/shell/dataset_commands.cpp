#include "shell/dataset_commands.h"

#include "input/input_window.h"
#include "widgets/long_work.h"

namespace ostralim {
namespace {

constexpr Wording noneChosen{"Es gibt keinen aktuellen Datensatz!", "There is no selected file!"};
constexpr Wording severalChosen{"Es kann nur ein aktueller Datensatz geöffnet werden!",
                                "Only one file can be opened!"};
constexpr Wording deletionWarning{"Datensatz %1 wird gelöscht!", "File %1 will be deleted!"};
constexpr Wording unreadableHolder{
    "Der Datensatz %1 kann nicht gelesen und deshalb nicht überschrieben werden:\n%2",
    "The file %1 cannot be read and therefore cannot be overwritten:\n%2"};
constexpr Wording overwriteQuestion{"Soll der vorhandene Datensatz %1 überschrieben werden?",
                                    "Do you want to overwrite the file %1?"};

} // namespace

DatasetCommands::DatasetCommands(frmMAIN& window) : window_(window), project_(window.project()) {
    window.bind(window.menus.mnuNEU, [this](Guard&) { create(); });
    window.bind(window.menus.mnuOEFFNEN, [this](Guard&) { open(); });
    window.bind(window.menus.mnuAUSWAHL, [this](Guard&) { select(); });
    window.bind(window.menus.mnuLOESCHEN, [this](Guard&) { remove(); });
    window.bind(Panel::SaveInput, [this](Guard&) { saveInput(); });
    window.bind(Panel::DiscardInput, [this](Guard&) { endInput(); });
}

void DatasetCommands::create() {
    beginInput();
    window_.stbMAIN.showDatasets({});
}

void DatasetCommands::open() {
    while (const auto chosen = choose(frmAUSWAHL::Mode::Open)) {
        if (chosen->size() == 1) {
            const LongWork work;
            beginInput().OEFFNEN(chosen->front().ID);
            return;
        }
        const QString complaint = project_.text(chosen->empty() ? noneChosen : severalChosen);
        if (!project_.prompts.warnAndGoOn(window_.menus.mnuOEFFNEN->text(), complaint))
            return;
    }
}

void DatasetCommands::select() {
    const auto chosen = choose(frmAUSWAHL::Mode::Select);
    if (!chosen)
        return;
    window_.workspace().markChanged();
    if (chosen->size() > 1)
        discardSeries(project_.cnnX); // Even the same series: choosing it again is the way to start afresh.
}

void DatasetCommands::remove() {
    const auto chosen = choose(frmAUSWAHL::Mode::Delete);
    if (!chosen)
        return;
    window_.workspace().markChanged();
    std::vector<int> condemned;
    for (const Dataset& dataset : *chosen) {
        const QString warning = project_.text(deletionWarning).arg(dataset.KEN);
        if (project_.prompts.warnAndGoOn(window_.menus.mnuLOESCHEN->text(), warning))
            condemned.push_back(dataset.ID);
    }

    // The refused ones stay active, and a series that lost a member is fitted afresh at its next
    // evaluation, with its comment and presets.
    const LongWork work;
    Transaction transaction(project_.cnnX);
    for (const int id : condemned)
        deleteDataset(project_.cnnX, id);
    transaction.commit();
    window_.DATENSATZANZEIGEN();
}

void DatasetCommands::saveInput() {
    mdiEINGABE& input = *window_.loaded<mdiEINGABE>().at(0);
    if (!input.confirmInput())
        return;
    const QString label = input.txtKEN->text();
    const QString title = window_.stbMAIN.panel(Panel::SaveInput).text();
    const Datasets datasets = readDatasets(project_.cnnX);
    // Labels stay unique, also beside a test that cannot be read and so cannot be overwritten.
    if (const UnreadableDataset* holder = datasets.unreadableWith(label))
        return project_.prompts.warn(title, project_.text(unreadableHolder).arg(holder->KEN, holder->reason));
    const Dataset* existing = datasets.readableWith(label);
    if (existing && !project_.prompts.confirm(title, project_.text(overwriteQuestion).arg(label)))
        return;

    const LongWork work;
    Transaction transaction(project_.cnnX);
    const int id = existing ? existing->ID : newDatasetId(project_.cnnX);
    if (!input.OK(id))
        return;
    activateDatasets(project_.cnnX, {id});
    transaction.commit();
    window_.workspace().markChanged();
    endInput();
}

std::optional<std::vector<Dataset>> DatasetCommands::choose(frmAUSWAHL::Mode mode) {
    if (!frmAUSWAHL(project_, mode, &window_).ask())
        return std::nullopt;
    window_.DATENSATZANZEIGEN();
    return activeDatasets(project_.cnnX);
}

mdiEINGABE& DatasetCommands::beginInput() {
    auto* input = new mdiEINGABE(project_, window_);
    window_.loadChild(input);
    window_.showChild(*input);
    setInputOpen(true);
    return *input;
}

void DatasetCommands::endInput() {
    for (mdiEINGABE* input : window_.loaded<mdiEINGABE>())
        window_.unloadChild(*input);
    setInputOpen(false);
    window_.DATENSATZANZEIGEN();
}

void DatasetCommands::setInputOpen(bool open) {
    for (const Panel panel : {Panel::SaveInput, Panel::DiscardInput})
        window_.setPanelVisible(panel, open);
    window_.menus.setWorkEnabled(!open);
}

} // namespace ostralim
