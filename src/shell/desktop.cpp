#include "shell/desktop.h"

#include "platform/error.h"
#include "platform/language.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QProcess>

namespace ostralim {
namespace {

/// Whether the desktop knows a program for the file. Without one xdg-open falls back on a web browser
/// or on nothing, and a caller that does not wait for it never learns.
bool hasViewer(const QString& path) {
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
    return query.waitForFinished(5000) && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

void Desktop::openDocument(const QString& path) {
    const Wording noViewer{"Es ließ sich kein Textprogramm starten. Das Dokument liegt hier:\n",
                           "No word processor could be started. The document is here:\n"};
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(file))
        throw Error::about(ErrorNumber::FileNotFound, file);
    if (!hasViewer(file) || !QProcess::startDetached("xdg-open", {file}))
        throw Error(ErrorNumber::FileNotFound, noViewer.in(localeLanguage()) + file);
}

void Desktop::startProgram(const QString& path) {
    if (!QProcess::startDetached(path, {}, QFileInfo(path).absolutePath()))
        throw Error::about(ErrorNumber::AccessDenied, path);
}

bool Desktop::choosePrinter(QPrinter& printer, int pageCount, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange |
                      QPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ostralim
