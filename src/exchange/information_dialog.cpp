#include "exchange/information_dialog.h"

#include "exchange/information_system.h"
#include "widgets/long_work.h"
#include "widgets/plain_text.h"

#include <QHeaderView>

namespace ostralim {
namespace {

constexpr int commentColumn = 1;
constexpr int resultsColumn = 2;

/// Where the bar stands when the entries are listed; checking the datasets takes the rest.
constexpr float entriesListed = 20;

constexpr Wording unlistedEntries{
    "Diese Einträge in DORVEK können nicht gelesen werden und stehen deshalb nicht in der Liste:",
    "These entries in DORVEK cannot be read and are therefore not listed:"};

} // namespace

frmEXPINF::frmEXPINF(const Project& project, QWidget* parent)
    : Dialog("Export Informationssystem", project.SPRACHE, parent),
      lstDATENSAETZE(new DatasetList(project, QAbstractItemView::SingleSelection)),
      lstEINTRAEGE(new DatasetList(project, QAbstractItemView::SingleSelection)),
      cmdNEU(new QPushButton(project.text("&Neuer Eintrag →", "&New entry →"))),
      cmdANFUEGEN(new QPushButton(project.text("An Eintrag &anfügen →", "&Add to entry →"))),
      project_(project), status_(newPlainLabel({})), informationSystem_(project, "E1", 0) {
    arrange();
    connect(cmdNEU, &QPushButton::clicked, this, [this] { exportTo(std::nullopt); });
    connect(cmdANFUEGEN, &QPushButton::clicked, this, [this] { exportTo(lstEINTRAEGE->chosen().at(0).ID); });
    for (DatasetList* list : {lstDATENSAETZE, lstEINTRAEGE})
        connect(list, &QTreeWidget::itemSelectionChanged, this, &frmEXPINF::enableButtons);
    enableButtons();

    if (!informationSystem_.EINFMDB("DORVEK")) {
        project.prompts.warn(windowTitle(), "Informationssystem DORVEK ist nicht installiert!");
        return;
    }
    const ShownProgress bar(project.progress);
    Guard(project.prompts, windowTitle(), Guard::VbError).step([this] {
        const std::vector<UnreadableDataset> entries = listEntries();
        project_.progress.setValue(entriesListed);
        // One box for both lists, a blank line between them.
        QStringList lists;
        for (const QStringList& lines : {unlistedLines(project_.text(unlistedDatasets), listDatasets()),
                                         unlistedLines(project_.text(unlistedEntries), entries)})
            if (!lines.isEmpty())
                lists << lines.join('\n');
        if (!lists.isEmpty())
            project_.prompts.warn(windowTitle(), lists.join("\n\n"));
    });
}

void frmEXPINF::arrange() {
    lstEINTRAEGE->headerItem()->setText(resultsColumn, project_.text("Ergebnisse", "Results"));
    QHeaderView* header = lstEINTRAEGE->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(commentColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(resultsColumn, QHeaderView::ResizeToContents);

    body->addLayout(
        sideBySide(lstDATENSAETZE->framed(project_.text("Ausgewertete Datensätze", "Evaluated datasets")),
                   {cmdNEU, cmdANFUEGEN},
                   lstEINTRAEGE->framed(project_.text("Einträge dieses Projekts in DORVEK",
                                                      "This project's entries in DORVEK"))));
    buttonRow->insertWidget(0, status_);
    offerOnlyClose(project_.text("Schließen", "Close"));
    allowResizing();
}

std::vector<UnreadableDataset> frmEXPINF::listDatasets() {
    Datasets datasets = readDatasets(project_.cnnX);
    const std::vector<Dataset>& all = datasets.readable;
    std::vector<Dataset> evaluated;
    for (std::size_t checked = 0; checked < all.size(); ++checked) {
        if (isEvaluated(project_.cnnX, all[checked].ID))
            evaluated.push_back(all[checked]);
        project_.progress.setValue(entriesListed + (100 - entriesListed) * static_cast<float>(checked + 1) /
                                                       static_cast<float>(all.size()));
    }
    lstDATENSAETZE->setDatasets(std::move(evaluated));
    return std::move(datasets.unreadable);
}

std::vector<UnreadableDataset> frmEXPINF::listEntries() {
    InformationEntries listed = exportedEntries(project_, informationSystem_.database());
    const std::vector<InformationEntry>& entries = listed.readable;
    std::vector<Dataset> rows;
    for (const InformationEntry& entry : entries)
        rows.push_back({entry.ID, entry.KEN, entry.KOM});
    lstEINTRAEGE->setDatasets(std::move(rows));
    for (int row = 0; const InformationEntry& entry : entries)
        lstEINTRAEGE->topLevelItem(row++)->setData(resultsColumn, Qt::DisplayRole, entry.results);
    return std::move(listed.unreadable);
}

void frmEXPINF::exportTo(std::optional<int> entry) {
    const LongWork work;
    const ShownProgress bar(project_.progress);
    status_->clear();
    Guard(project_.prompts, windowTitle(), Guard::VbError).step([&] {
        const Dataset dataset = lstDATENSAETZE->chosen().at(0);
        exportResults(project_, dataset, informationSystem_.database(), entry);
        project_.progress.setValue(50);
        status_->setText(project_.text("Exportiert: ", "Exported: ") + dataset.KEN);
        // A double click must not export it twice.
        lstDATENSAETZE->clearSelection();
        listEntries();
        project_.progress.setValue(100);
    });
}

void frmEXPINF::enableButtons() {
    cmdNEU->setEnabled(!lstDATENSAETZE->selectedItems().isEmpty());
    cmdANFUEGEN->setEnabled(cmdNEU->isEnabled() && !lstEINTRAEGE->selectedItems().isEmpty());
}

} // namespace ostralim
