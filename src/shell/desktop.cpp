#include "shell/desktop.h"

#include "platform/error.h"
#include "platform/language.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QProcess>

namespace ostralim {
namespace {

/// What xdg-mime answers to a query, or nothing when it fails.
QString queried(const QStringList& arguments) {
    QProcess query;
    query.start("xdg-mime", QStringList{"query"} + arguments);
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).section(';', 0, 0).trimmed();
}

/// Whether the desktop knows a program for the file. Without one xdg-open falls back on a web browser
/// or on nothing, and a caller that does not wait for it never learns. The type is the one that
/// xdg-open itself will see: our documents are rich text under the name of a Word file, and without
/// a desktop environment it goes by the content, not by the name.
bool hasViewer(const QString& path) {
    QString type = queried({"filetype", path});
    if (type.isEmpty())
        type = QMimeDatabase().mimeTypeForFile(path).name();
    return !queried({"default", type}).isEmpty();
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
