#pragma once

#include <QString>

/// What the machine knows about the user.
namespace ostralim {

/// The user's login name in upper case; "UNBEK." when there is none.
QString BENUTZER();

/// The folder of the archive, presets and information-system databases: a per-user setting of the
/// frame program, empty when it was never set.
QString DATENBANKPFAD();
void setDATENBANKPFAD(const QString& folder);

} // namespace ostralim
