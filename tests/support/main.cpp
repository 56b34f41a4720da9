#include "widgets/guarded_application.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>

namespace {

/// A failure that no handler caught fails the test that it happened in. It also ends the loop of every
/// modal dialog and popup menu: when the failure came from their driver, nothing else would close them,
/// and the test would wait for them until the time limit. A plain QEventLoop it cannot end (see
/// docs/architecture.md).
struct EscapedFailures : ostralim::Prompts {
    ostralim::Answer ask(const ostralim::Message& box) override {
        ADD_FAILURE() << "An event handler let this escape: " << (box.title + ": " + box.text).toStdString();
        // The loop of a dialog or menu ends when it is hidden, however it refuses closing.
        for (QWidget* window : QApplication::topLevelWidgets())
            if ((window->isModal() || window->windowType() == Qt::Popup) && window->isVisible())
                window->hide();
        return ostralim::Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace

/// Tests run without a display, in German unless they say otherwise, and with settings of their own.
int main(int argc, char** argv) {
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support"))
            std::cerr << text.toStdString() << '\n';
    });
    testing::InitGoogleTest(&argc, argv);
    ostralim::GuardedApplication application(argc, argv);
    EscapedFailures escaped;
    application.reportTo(&escaped);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return RUN_ALL_TESTS();
}
