#include "exchange/exchange_dialog.h"

#include "exchange/project_exchange.h"
#include "platform/guard.h"
#include "widgets/long_work.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>

namespace ostralim {

frmEXPIMP::frmEXPIMP(const Project& project, QWidget* parent)
    : Dialog("Export/Import", project.SPRACHE, parent), cboPROJEKT(new QComboBox),
      lstEIGEN(new DatasetList(project, QAbstractItemView::ExtendedSelection)),
      lstFREMD(new DatasetList(project, QAbstractItemView::ExtendedSelection)),
      cmdEXPORT(new QPushButton(project.text("&Exportieren →", "&Export →"))),
      cmdIMPORT(new QPushButton(project.text("← &Importieren", "← &Import"))), lblSTATUS(new QLabel),
      project_(project) {
    cboPROJEKT->setPlaceholderText(project.text("Bitte wählen", "Please choose"));
    for (const QString& folder : neighbouringProjects(project))
        cboPROJEKT->addItem(QDir(folder).dirName(), folder);
    arrange();

    connect(cboPROJEKT, &QComboBox::activated, this,
            [this](int index) { chooseFolder(cboPROJEKT->itemData(index).toString()); });
    connect(cmdEXPORT, &QPushButton::clicked, this, [this] { copy(*lstEIGEN, project_.cnnX, *other_); });
    connect(cmdIMPORT, &QPushButton::clicked, this, [this] { copy(*lstFREMD, *other_, project_.cnnX); });
    for (DatasetList* list : {lstEIGEN, lstFREMD})
        connect(list, &QTreeWidget::itemSelectionChanged, this, &frmEXPIMP::enableButtons);
    fillLists();
}

void frmEXPIMP::arrange() {
    auto* caption = new QLabel(project_.text("Anderes &Projekt:", "Other &project:"));
    caption->setBuddy(cboPROJEKT);
    auto* cmdORDNER = new QPushButton(project_.text("&Ordner …", "&Folder …"));
    cmdORDNER->setAutoDefault(false);
    connect(cmdORDNER, &QPushButton::clicked, this, &frmEXPIMP::browse);
    auto* choice = new QHBoxLayout;
    choice->addWidget(caption);
    choice->addWidget(cboPROJEKT, 1);
    choice->addWidget(cmdORDNER);
    body->addLayout(choice);

    body->addLayout(sideBySide(lstEIGEN->framed(project_.text("Projekt ", "Project ") + project_.PROJEKT),
                               {cmdEXPORT, cmdIMPORT},
                               lstFREMD->framed(project_.text("Anderes Projekt", "Other project"))));
    buttonRow->insertWidget(0, lblSTATUS);
    offerOnlyClose(project_.text("Schließen", "Close"));
    allowResizing();
}

void frmEXPIMP::browse() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, project_.text("Ordner des anderen Projekts", "Folder of the other project"),
        project_.PROJEKTSPFAD);
    if (!folder.isEmpty())
        chooseFolder(folder);
}

void frmEXPIMP::chooseFolder(const QString& folder) {
    other_.reset();
    try {
        other_ = openOtherProject(project_, folder);
        openedAnother_ = true;
        if (cboPROJEKT->findData(folder) < 0)
            cboPROJEKT->addItem(folder, folder);
    } catch (const Error& refusal) {
        project_.prompts.warn(windowTitle(), refusal.description());
    }
    cboPROJEKT->setCurrentIndex(other_ ? cboPROJEKT->findData(folder) : -1);
    lblSTATUS->clear();
    fillLists();
}

void frmEXPIMP::copy(const DatasetList& list, Database& source, Database& target) {
    const LongWork work;
    const std::vector<ListedDataset> chosen = list.chosenAll();
    Guard guard(project_.prompts, windowTitle(), Guard::VbError);
    int copied = 0;
    QStringList skipped, damaged;
    for (const ListedDataset& listed : chosen)
        guard.step([&] {
            if (const auto* unreadable = std::get_if<UnreadableDataset>(&listed)) {
                damaged << described(*unreadable);
                return;
            }
            const Dataset& dataset = std::get<Dataset>(listed);
            try {
                if (copyDataset(dataset, source, target, project_.progress))
                    ++copied;
                else
                    skipped << dataset.KEN;
            } catch (const DamagedDataset& damage) {
                damaged << described({.KEN = dataset.KEN, .reason = damage.description()});
            }
        });

    fillLists();
    lblSTATUS->setText(
        project_.text("Kopiert: %1 von %2", "Copied: %1 of %2").arg(copied).arg(chosen.size()));
    if (!skipped.isEmpty())
        project_.prompts.warn(windowTitle(),
                              project_.text("Im Zielprojekt schon vorhanden und deshalb nicht kopiert:\n",
                                            "Already in the target project, and therefore not copied:\n") +
                                  skipped.join(", "));
    if (!damaged.isEmpty())
        project_.prompts.warn(windowTitle(), project_.text("Beschädigt und deshalb nicht kopiert:\n",
                                                           "Damaged, and therefore not copied:\n") +
                                                 damaged.join('\n'));
}

void frmEXPIMP::fillLists() {
    lstFREMD->setDatasets(Datasets());
    lstFREMD->setEnabled(other_ != nullptr);
    // Tests that cannot be read are listed too, and refused with their reason when they are chosen.
    Guard(project_.prompts, windowTitle(), Guard::VbError).step([this] {
        lstEIGEN->setDatasets(readDatasets(project_.cnnX));
        if (other_)
            lstFREMD->setDatasets(readDatasets(*other_));
    });
    enableButtons();
}

void frmEXPIMP::enableButtons() {
    cmdEXPORT->setEnabled(other_ && !lstEIGEN->selectedItems().isEmpty());
    cmdIMPORT->setEnabled(other_ && !lstFREMD->selectedItems().isEmpty());
}

} // namespace ostralim
