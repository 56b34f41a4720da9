#pragma once

#include "platform/database.h"
#include "platform/language.h"
#include "platform/progress.h"
#include "platform/prompts.h"

namespace ostralim {

/// The open project, as the shell hands it to everything below: connections, names and the doors
/// to the user. It is fixed at start-up and outlives all who hold a reference to it.
struct Project {
    Database& cnnX;   ///< The working copy of the project database.
    Database& cnnX_V; ///< The presets; in developer mode the same as cnnX.
    Prompts& prompts;
    Progress& progress;

    QString PROJEKTSPFAD;  ///< The folder that holds the project folders.
    QString PROJEKT;       ///< The project's name, which is the name of its folder.
    QString BEARBEITER;    ///< The operator.
    QString DATENBANKPFAD; ///< The folder of the family's databases; in developer mode the project folder.
    Language SPRACHE = Language::German;

    QString folder() const { return PROJEKTSPFAD + '/' + PROJEKT; }
    /// Where the files of the measuring electronics lie.
    QString electronicsFolder() const { return folder() + "/ELEK"; }

    /// A text in the language of the user interface.
    QString text(const Wording& wording) const { return wording.in(SPRACHE); }
    QString text(const char* german, const char* english) const { return text({german, english}); }
};

} // namespace ostralim
