#include "platform/error.h"

#include "platform/language.h"

namespace ostralim {
namespace {

Wording standardDescription(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::None:
        return {};
    case ErrorNumber::InvalidArgument:
        return {"Ungültiges Argument", "Invalid argument"};
    case ErrorNumber::Overflow:
        return {"Überlauf", "Overflow"};
    case ErrorNumber::Index:
        return {"Index außerhalb des gültigen Bereichs", "Index out of range"};
    case ErrorNumber::DivisionByZero:
        return {"Division durch Null", "Division by zero"};
    case ErrorNumber::TypeMismatch:
        return {"Typen unverträglich", "Type mismatch"};
    case ErrorNumber::FileNotFound:
        return {"Datei nicht gefunden", "File not found"};
    case ErrorNumber::DiskFull:
        return {"Datenträger voll", "Disk full"};
    case ErrorNumber::AccessDenied:
        return {"Zugriff verweigert", "Access denied"};
    case ErrorNumber::Null:
        return {"Ein Wert fehlt", "A value is missing"};
    case ErrorNumber::Database:
        break;
    }
    return {"Datenbankfehler", "Database error"};
}

QString standardText(ErrorNumber number) {
    return standardDescription(number).in(localeLanguage());
}

} // namespace

Error::Error(ErrorNumber number) : Error(number, standardText(number)) {}

Error::Error(ErrorNumber number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}

Error Error::about(ErrorNumber number, const QString& subject) {
    if (subject.isEmpty())
        return Error(number);
    return {number, standardText(number) + ": " + subject};
}

} // namespace ostralim
