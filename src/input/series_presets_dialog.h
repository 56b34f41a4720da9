#pragma once

#include "store/data_access.h"
#include "widgets/dialog.h"
#include "widgets/field_checks.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace ostralim {

/// The dialog of the presets with which a test series is evaluated, the row 1 of M1.
/// It stores them itself; closing it leaves them as they were.
class frmMVORGABEN : public Dialog {
public:
    frmMVORGABEN(const Project& project, QWidget* parent);

    void accept() override;

    /// The planes to determine: for φ and φr, or for φ alone.
    const std::array<QRadioButton*, 2> optBOBER;
    QComboBox* const cboEB;  ///< Reference void ratio.
    QComboBox* const cboSI0; ///< Initial stress, kN/m².
    QComboBox* const cboSIB; ///< Reference stress, kN/m².
    QLineEdit* const txtSIK; ///< Correction stress, kN/m².
    QLineEdit* const txtSIT; ///< Tensile stress, kN/m².
    QComboBox* const cboAL;  ///< Significance level of the confidence widths.

private:
    void arrange();
    void addChecks();
    /// Shows the stored presets. False when some were not read, after a box.
    bool load();

    clsDATEN presets_;
    FieldChecks checks_{*this};
};

} // namespace ostralim
