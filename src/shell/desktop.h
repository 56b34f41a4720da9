#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace ostralim {

/// The other programs and the printers of the user's desktop. Tests put a recorder in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens a document with the word processor. When none starts, the Error names the file.
    virtual void openDocument(const QString& path);
    /// Starts a program that lives on after this one. A failure is thrown.
    virtual void startProgram(const QString& path);
    /// Lets the user choose a printer or a file, and which of the pages; false for Cancel.
    virtual bool choosePrinter(QPrinter& printer, int pageCount, QWidget* parent);
};

} // namespace ostralim
