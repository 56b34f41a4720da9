#include "platform/settings.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/product.h"

#include <QSettings>

#include <pwd.h>
#include <unistd.h>

namespace ostralim {
namespace {

constexpr auto databaseFolderKey = "Extras/Datenbankpfad";

} // namespace

QString BENUTZER() {
    const passwd* account = ::getpwuid(::geteuid());
    const QString name = account ? QString::fromLocal8Bit(account->pw_name) : QString();
    // The name becomes a folder name; a domain account has a backslash in it.
    const QString user = name.section('\\', -1).toUpper();
    return isPlainFileName(user) ? user : "UNBEK.";
}

QString DATENBANKPFAD() {
    return QSettings(product::frameProgram).value(databaseFolderKey).toString();
}

void setDATENBANKPFAD(const QString& folder) {
    QSettings settings(product::frameProgram);
    settings.setValue(databaseFolderKey, folder);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error::about(ErrorNumber::AccessDenied, settings.fileName());
}

} // namespace ostralim
