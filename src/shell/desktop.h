#pragma once

#include <QString>

namespace ostralim {

/// The other programs on the user's desktop. Tests put a recorder in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens a document with the word processor. When none starts, the Error names the file.
    virtual void openDocument(const QString& path);
    /// Starts a program that lives on after this one. A failure is thrown.
    virtual void startProgram(const QString& path);
};

} // namespace ostralim
