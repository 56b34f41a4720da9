#pragma once

#include <QByteArray>
#include <QString>

/// Windows-1252, the code page of character codes in mark-up and of the electronics files.
namespace ostralim {

QChar windowsCharacter(int code);
QString fromWindowsText(const QByteArray& bytes);

} // namespace ostralim
