#pragma once

#include "exchange/dataset_list.h"
#include "store/data_access.h"
#include "widgets/dialog.h"

class QLabel;

namespace ostralim {

/// The dialog "Export Informationssystem": hands one evaluated dataset's results to DORVEK.
class frmEXPINF : public Dialog {
public:
    /// Says so, and stays empty, when the information system is not installed.
    frmEXPINF(const Project& project, QWidget* parent);

    DatasetList* const lstDATENSAETZE; ///< The project's evaluated datasets.
    DatasetList* const lstEINTRAEGE;   ///< Its entries in the information system.
    QPushButton* const cmdNEU;         ///< Exports as a new entry.
    QPushButton* const cmdANFUEGEN;    ///< Exports as a further result of the chosen entry.

private:
    void arrange();
    /// Each gives what its list leaves out, as it cannot be read.
    std::vector<UnreadableDataset> listDatasets();
    std::vector<UnreadableDataset> listEntries();
    void exportTo(std::optional<int> entry);
    void enableButtons();

    const Project& project_;
    QLabel* const status_;
    clsDATEN informationSystem_;
};

} // namespace ostralim
