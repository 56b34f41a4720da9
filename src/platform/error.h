#pragma once

#include <QString>

#include <stdexcept>

namespace ostralim {

/// The numbers that the error box shows.
enum class ErrorNumber {
    None = 0, ///< For a failure that has neither number nor description.
    InvalidArgument = 5,
    Overflow = 6,
    Index = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    DiskFull = 61,
    AccessDenied = 70,
    Null = 94,
    Database = 3000,
};

/// The one kind of failure. It travels up to a Guard, which shows it.
class Error : public std::runtime_error {
public:
    /// With the standard description of the number.
    explicit Error(ErrorNumber number);
    Error(ErrorNumber number, const QString& description);
    /// With the standard description followed by the file or value that it is about, if there is one.
    static Error about(ErrorNumber number, const QString& subject);

    ErrorNumber number() const { return number_; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    ErrorNumber number_;
};

} // namespace ostralim
