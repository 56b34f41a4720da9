#pragma once

#include "exchange/dataset_list.h"
#include "widgets/dialog.h"

#include <memory>

class QComboBox;
class QLabel;

namespace ostralim {

/// The dialog "Export/Import": copies chosen datasets between the open project and another.
class frmEXPIMP : public Dialog {
public:
    frmEXPIMP(const Project& project, QWidget* parent);

    /// Takes the project in this folder as the other one, or says why it cannot be.
    void chooseFolder(const QString& folder);
    /// Whether another project was opened. The caller then takes its own as changed.
    bool openedAnother() const { return openedAnother_; }

    QComboBox* const cboPROJEKT;  ///< The other project: the neighbours and the folders chosen so far.
    DatasetList* const lstEIGEN;  ///< The datasets of the open project.
    DatasetList* const lstFREMD;  ///< Those of the other.
    QPushButton* const cmdEXPORT; ///< Copies into the other project's file.
    QPushButton* const cmdIMPORT; ///< Copies into the working copy.
    QLabel* const lblSTATUS;      ///< How many of the chosen datasets the last copy took across.

private:
    void arrange();
    void browse();
    void copy(const DatasetList& list, Database& source, Database& target);
    void fillLists();
    void enableButtons();

    const Project& project_;
    std::unique_ptr<Database> other_;
    bool openedAnother_ = false;
};

} // namespace ostralim
