#pragma once

#include "input/form_fields.h"
#include "widgets/form_parts.h"

#include <QRadioButton>

#include <array>

namespace ostralim {

/// The input window's tab of general data: the set-up of the test.
class GeneralTab : public QWidget {
public:
    GeneralTab();

    Shearing shearing() const { return static_cast<Shearing>(cboVART->currentIndex()); }

    // clang-format off
    QComboBox* const cboVART = fixedList({"einmaliges Abscheren", "mehrmaliges Abscheren"}); ///< Test kind.
    QComboBox* const cboGER = editableList();                 ///< Shear device.
    QComboBox* const cboPF = fixedList({"Kreis", "Quadrat"}); ///< Sample shape.
    QLineEdit* const txtRHS = numberBox(); ///< Density of solids, g/cm³.
    QLineEdit* const txtZN = numberBox();  ///< Additional normal force of the device, kN.
    QLineEdit* const txtHP = numberBox();  ///< Sample height, mm.
    QLineEdit* const txtDP = numberBox();  ///< Sample diameter or side, mm.
    QLineEdit* const txtRHD = numberBox(); ///< Dry density, g/cm³.
    QLineEdit* const txtWG = numberBox();  ///< Water content, per cent.
    QLineEdit* const txtV1 = numberBox();  ///< Speed of the first shearing, mm/min.
    QLineEdit* const txtV2 = numberBox();  ///< Speed of the later shearings, mm/min.
    QLineEdit* const txtFN = numberBox();  ///< Conversion factor of the normal force, kN/E.
    QLineEdit* const txtFT = numberBox();  ///< Conversion factor of the shear force, kN/E.
    QLineEdit* const txtFW = numberBox();  ///< Conversion factor of the settlements, mm/E.
    QLineEdit* const txtFU = numberBox();  ///< Conversion factor of the shear displacement, mm/E.
    // clang-format on

    /// The density of solids was measured or estimated.
    const std::array<QRadioButton*, 2> optBORHS{new QRadioButton("Versuchswert"),
                                                new QRadioButton("Schätzwert")};
    /// The readings are typed or come from the electronics.
    const std::array<QRadioButton*, 2> optBOELEK{new QRadioButton("Manuell"), new QRadioButton("Elektronik")};

private:
    QWidget* testFrame();
    QWidget* dataEntryFrame();
    QWidget* sampleFrame();
    QWidget* speedFrame();
    QWidget* factorFrame();
};

} // namespace ostralim
