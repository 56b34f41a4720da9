#pragma once

#include "widgets/form_parts.h"

namespace ostralim {

/// The input window's tab of evaluation presets.
class PresetsTab : public QWidget {
public:
    PresetsTab();

    /// Shows the frame of a single or of a repeated shearing.
    void showKind(bool single);
    /// Locks the limit values that the chosen criteria do not use.
    void followCriteria();

    // clang-format off
    /// Calculation method.
    QComboBox* const cboBVERF = fixedList({"konventionell", "mit Dilatanz"});
    /// Criterion of the shear strength.
    QComboBox* const cboCF = fixedList({"Maximum", "Neigung kf", "Verschiebung uf", "letzter Wert"});
    /// Criterion of the residual strength.
    QComboBox* const cboCR = fixedList({"Neigung kr", "Verschiebung ur", "letzter Wert"});
    /// How the displacement of a repeated shearing is presented.
    QComboBox* const cboUTYP = fixedList({"Abwicklung", "Hysteresis"});
    QLineEdit* const txtN = numberBox();   ///< Smoothing step, in readings.
    QLineEdit* const txtKF = numberBox();  ///< Limit slope of the shear strength, kN/m²/mm.
    QLineEdit* const txtUF = numberBox();  ///< Limit displacement of the shear strength, mm.
    QLineEdit* const txtKR = numberBox();  ///< Limit slope of the residual strength, kN/m²/mm.
    QLineEdit* const txtUR = numberBox();  ///< Limit displacement of the residual strength, mm.
    QLineEdit* const txtDEU = numberBox(); ///< Play of the displacement measurement, mm.
    QLineEdit* const txtFST = numberBox(); ///< Error bound of the shear-force reading, E.
    // clang-format on

private:
    QWidget* methodFrame();
    QWidget* singleShearingFrame();
    QWidget* repeatedShearingFrame();

    QWidget* const singleShearing_ = singleShearingFrame();
    QWidget* const repeatedShearing_ = repeatedShearingFrame();
};

} // namespace ostralim
