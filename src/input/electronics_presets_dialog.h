#pragma once

#include "store/data_access.h"
#include "widgets/dialog.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace ostralim {

class clsFLX;

/// The dialog in which the configurations of the measuring electronics are made, changed and deleted.
/// It stores one itself, all or nothing; ask() is true when it has. A deletion is final at once.
class frmVEVORGABEN : public Dialog {
public:
    frmVEVORGABEN(const Project& project, QWidget* parent);

    void accept() override;

    QComboBox* const cboAKVK;     ///< The configuration's name; the list holds the saved ones.
    QLineEdit* const txtKOM;      ///< Its comment.
    QTabWidget* const SSTab;      ///< File rules, value assignments and zero measurements.
    QLineEdit* const txtELEKPFAD; ///< Shows the project's electronics folder.
    QComboBox* const cboDATUM;    ///< The date pattern.
    QComboBox* const cboUHRZEIT;  ///< The time pattern.
    QLineEdit* const txtZL;       ///< The cycle length.
    /// The first cycle is found by its number, or by a marker.
    const std::array<QRadioButton*, 2> optZ1;
    QLineEdit* const txtKENZ1NR; ///< That number.
    QLineEdit* const txtKENZ1KZ; ///< That marker.
    QComboBox* const cboTZS;     ///< The separator of values.
    QComboBox* const cboTZZ;     ///< The separator of cycles.
    /// The value assignments and the zero measurements.
    const std::array<clsFLX*, 2> msgFLX;
    QPushButton* const cmdLOESCHEN; ///< Deletes the configuration.

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void arrange();
    QWidget* generalTab();
    /// The columns of TQB_VE1 and the text box of each.
    std::vector<std::pair<QString, QLineEdit*>> settings() const;

    /// Fills in the fixed cells and the factor 1, and chooses the first-cycle rule that has a text.
    void VORBELEGEN();
    /// Shows the box of the chosen first-cycle rule, and empties the other.
    void KENNUNGUMSCHALTEN();
    /// Clears the fields after a deletion.
    void LEEREN();
    /// Loads the configuration that the name box names. OK is disabled until a load succeeds, when
    /// this one does not.
    void KONFIGURATIONLADEN();

    /// Shows the stored cycle length. Throws the import's refusal: what it would refuse must be neither
    /// shown nor saved rounded.
    bool readCycleLength(const clsDATEN& rows) const;

    void listNames();
    void remove();
    bool commitCells();
    /// The number of the saved configuration that the name box names, none for a new one; nothing after
    /// a failure. Any number may be a saved one's, 0 as well.
    std::optional<std::optional<int>> savedNumber() const;
    /// The rows of one configuration in one of its three tables.
    clsDATEN rowsOf(const QString& table, int number) const;
    bool write(int number) const;

    const Project& project_;
};

} // namespace ostralim
