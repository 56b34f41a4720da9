#include "platform/error.h"
#include "platform/files.h"
#include "support/printing.h"
#include "support/scoped_locale.h"
#include "support/without_root.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace ostralim {
namespace {

/// The number and the description of the failure, as the error box shows them.
QString failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& failure) {
        return QString::number(static_cast<int>(failure.number())) + '\n' + failure.description();
    }
    return "no failure";
}

TEST(Files, NameTheRealReasonOfAFailure) {
    QTemporaryDir folder;
    // Others may pass through the folder, but they may write neither into it nor into the locked one.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther);
    const QString locked = folder.filePath("locked");
    const QString secret = folder.filePath("secret");
    makeFolder(locked);
    replaceFile(secret, "x");
    const QString existing = folder.filePath("existing");
    replaceFile(existing, "x");
    const QString stale = folder.filePath("stale"), link = folder.filePath("link");
    replaceFile(stale, "old");
    QFile::link(folder.filePath("elsewhere"), link);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(secret, {});

    const QString name(300, 'x'); // Longer than a name in a folder can be.
    const QString longName = folder.filePath(name);
    const QString longPath =
        folder.filePath(QStringList(20, QString(250, 'y')).join('/')); // Beyond 4096 bytes.
    const QString missing = folder.filePath("missing/file");
    struct Case {
        const char* what;
        std::function<void(const QString&)> call;
        QString path;
        ErrorNumber number;
        const char* german;
        const char* english;
        bool bound = false; ///< By the permissions, even as root.
    };
    const Case cases[] = {
        {"folder, name too long", makeFolder, longName, ErrorNumber::InvalidArgument, "Dateiname zu lang",
         "File name too long"},
        {"folder, path too long", makeFolder, longPath, ErrorNumber::InvalidArgument, "Dateiname zu lang",
         "File name too long"},
        {"file, name too long", [](const QString& path) { replaceFile(path, "x"); }, longName,
         ErrorNumber::InvalidArgument, "Dateiname zu lang", "File name too long"},
        {"copy, name too long", [&](const QString& path) { copyFile(existing, path); }, longName,
         ErrorNumber::InvalidArgument, "Dateiname zu lang", "File name too long"},
        {"move, name too long", [&](const QString& path) { moveFile(existing, path); }, longName,
         ErrorNumber::InvalidArgument, "Dateiname zu lang", "File name too long"},
        // A new file goes where nothing is, not over a stale one or through a link.
        {"copy to a new file over a file", [&](const QString& path) { copyToNewFile(existing, path); }, stale,
         ErrorNumber::AccessDenied, "Zugriff verweigert", "Access denied"},
        {"copy to a new file through a link", [&](const QString& path) { copyToNewFile(existing, path); },
         link, ErrorNumber::AccessDenied, "Zugriff verweigert", "Access denied"},
        {"reading, name too long", readFile, longName, ErrorNumber::InvalidArgument, "Dateiname zu lang",
         "File name too long"},
        // Qt refuses this by itself: the reason of the failure before must not be given again.
        {"reading a folder", readFile, locked, ErrorNumber::AccessDenied, "Zugriff verweigert",
         "Access denied"},
        {"writing a folder", [&](const QString& path) { replaceFile(path, "x"); }, locked,
         ErrorNumber::AccessDenied, "Zugriff verweigert", "Access denied"},
        {"file in a missing folder", [](const QString& path) { replaceFile(path, "x"); }, missing,
         ErrorNumber::FileNotFound, "Datei nicht gefunden", "File not found"},
        {"reading a missing file", readFile, missing, ErrorNumber::FileNotFound, "Datei nicht gefunden",
         "File not found"},
        {"file in a locked folder", [](const QString& path) { replaceFile(path, "x"); }, locked + "/file",
         ErrorNumber::AccessDenied, "Zugriff verweigert", "Access denied", true},
        {"folder in a locked folder", makeFolder, locked + "/folder", ErrorNumber::AccessDenied,
         "Zugriff verweigert", "Access denied", true},
        {"reading a file without permission", readFile, secret, ErrorNumber::AccessDenied,
         "Zugriff verweigert", "Access denied", true},
    };
    for (const Case& each : cases) {
        for (const auto& [locale, text] : {std::pair{"de_DE", each.german}, {"en_US", each.english}}) {
            const test::ScopedLocale language(locale);
            std::optional<test::WithoutRoot> bound;
            if (each.bound)
                bound.emplace();
            EXPECT_EQ(failureOf([&] { each.call(each.path); }),
                      QString::number(static_cast<int>(each.number)) + '\n' + text + ": " + each.path)
                << each.what;
        }
    }
    EXPECT_EQ(readFile(existing), "x");
    EXPECT_EQ(readFile(stale), "old");
    EXPECT_FALSE(QFile::exists(folder.filePath("elsewhere")));
    EXPECT_FALSE(QFile::exists(locked + "/file"));
}

} // namespace
} // namespace ostralim
