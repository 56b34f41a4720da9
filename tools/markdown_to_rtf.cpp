#include "documents/rich_text.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QGuiApplication>

#include <iostream>

/// The build makes the program's word-processor documents with this.
int main(int argc, char** argv) {
    using namespace ostralim;
    qputenv("QT_QPA_PLATFORM", "offscreen"); // Reading Markdown needs fonts, but no display.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "Usage: markdown-to-rtf SOURCE TARGET\n";
        return 2;
    }
    try {
        replaceFile(arguments[2], richTextOf(QString::fromUtf8(readFile(arguments[1]))));
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
