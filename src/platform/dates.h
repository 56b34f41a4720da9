#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

/// Dates and times to text and back. The day comes first in every locale, as the captions of the
/// readings say ("[TT.MM.JJ]"); only the separator is the locale's.
namespace ostralim {

/// The year that two digits stand for, 1930 to 2029.
int fullYear(int twoDigits);

/// Day, month and year parted by ".", "/" or "-", or the stored form yyyy-MM-dd.
std::optional<QDate> parseDate(QStringView text);
/// Hours, minutes and optional seconds parted by ":".
std::optional<QTime> parseTime(QStringView text);

/// "24.12.26" or "24/12/26". A year that two digits would not bring back keeps all four.
QString formatDate(QDate date);
/// "09:05:00".
QString formatTime(QTime time);
/// The form in the databases, yyyy-MM-dd.
QString storedDate(QDate date);

} // namespace ostralim
