#include "laboratory/laboratory.h"
#include "platform/error.h"
#include "support/printing.h"
#include "support/without_root.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace ostralim {
namespace {

TEST(Laboratory, NamesTheRealReasonWhyAProjectCannotBePrepared) {
    const QTemporaryDir folder;
    // Others may pass through the folder, but they may write neither into it nor into the locked one.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther);
    const QString locked = folder.filePath("locked");
    QDir().mkdir(locked);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

    // A name of 300 is too long for the file system; a path of 525 bytes is too long for the database.
    const QString longName(300, 'x');
    const QString deepLab = folder.filePath(QString(240, 'a')), deepName(240, 'b');
    struct Case {
        QString lab, project, failure;
        bool bound = false; ///< By the permissions, even as root.
    };
    const Case cases[] = {
        {folder.filePath("lab"), longName,
         "Dateiname zu lang: " + folder.filePath("lab/PROJEKTE/" + longName + "/ELEK")},
        {deepLab, deepName, "Dateiname zu lang: " + deepLab + "/PROJEKTE/" + deepName + "/TQB.mdb.new"},
        {locked + "/lab", "P", "Zugriff verweigert: " + locked + "/lab/TQB", true},
    };
    for (const Case& each : cases) {
        std::optional<test::WithoutRoot> bound;
        if (each.bound)
            bound.emplace();
        try {
            Laboratory(each.lab).prepare("U", each.project);
            ADD_FAILURE() << "prepared " << each.failure;
        } catch (const Error& failure) {
            EXPECT_EQ(failure.description(), each.failure);
        }
    }
}

} // namespace
} // namespace ostralim
