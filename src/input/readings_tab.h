#pragma once

#include "grid/grid.h"
#include "input/completion.h"
#include "widgets/form_parts.h"

#include <QPushButton>

namespace ostralim {

/// The title of every box of the input window about what it holds.
inline constexpr Wording dataErrorTitle{"Datenfehler", "Data error"};

/// The input window's tab of readings: the grid, its buttons and the choice of an electronics file.
class ReadingsTab : public QWidget {
public:
    explicit ReadingsTab(const Project& project);

    /// Shows or hides the frame of the electronics.
    void offerImport(bool offered);
    /// Adds the readings of the chosen file by the chosen configuration. False after a message.
    bool importChosenFile();
    /// Completes the displacements and, for readings `typedByHand`, the last date and time.
    void complete(const Drive& drive, bool typedByHand);

    clsFLX* const msgFLX;                       ///< The readings.
    QPushButton* const cmdH;                    ///< Inserts a row.
    QPushButton* const cmdELEK;                 ///< Imports.
    QComboBox* const cboAKVK = editableList();  ///< The electronics configuration.
    QComboBox* const cboDATEI = editableList(); ///< The file, by its name in the electronics folder.
    QWidget* const fraELEK;                     ///< The frame of the electronics.

private:
    /// The import needs the name of a configuration and of a file.
    void enableImport();
    QWidget* electronicsFrame(const Project& project);
    QPushButton* gridButton(const QString& caption, void (clsFLX::*command)());
    void listFilesAndConfigurations();

    const Project& project_;
};

} // namespace ostralim
