#pragma once

#include "platform/language.h"

#include <QAction>
#include <QMenu>

class QMenuBar;

namespace ostralim {

/// The menus of the main window and those of their entries that have a command.
struct Menus {
    Menus(QMenuBar& bar, Language language);

    /// Enables or disables the menus File, Evaluate and Tools together.
    void setWorkEnabled(bool enabled) const;

    QMenu* mnuDATEI;        ///< File.
    QAction* mnuNEU;        ///< A new dataset.
    QAction* mnuOEFFNEN;    ///< Open a dataset.
    QAction* mnuAUSWAHL;    ///< Select the datasets to evaluate.
    QAction* mnuEXPIMP;     ///< Exchange datasets with another project.
    QAction* mnuEXPINF;     ///< Export into the information system.
    QAction* mnuLOESCHEN;   ///< Delete datasets.
    QAction* mnuSCHLIESSEN; ///< Quit and go back to the frame program.
    QAction* mnuSPEICHERN;  ///< Save the project.
    QAction* mnuBEENDEN;    ///< Quit.

    QMenu* mnuAUSWERTEN;      ///< Evaluate.
    QAction* mnuBERECHNEN;    ///< Show the pages of an evaluated test.
    QAction* mnuMBERECHNEN;   ///< Evaluate a series.
    QAction* mnuNEUBERECHNEN; ///< Evaluate a test afresh.

    QMenu* mnuEXTRAS;         ///< Tools.
    QAction* mnuVVORGABEN;    ///< The shear devices.
    QAction* mnuVEVORGABEN;   ///< The electronics configurations.
    QAction* mnuKOMPRIMIEREN; ///< Compact the working copy.

    QMenu* mnuFRAGEZEICHEN; ///< The question mark.
    QAction* mnuHILFE;      ///< The manual.
    QAction* mnuREADME;     ///< The read-me document.
    QAction* mnuHINWEISE;   ///< The notes on the evaluation.
    QAction* mnuINFO;       ///< The information window.
};

} // namespace ostralim
