#include "support/project_fixture.h"

#include "platform/files.h"
#include "store/schema.h"

namespace ostralim::test {
namespace {

QString created(const QString& folder, Schema schema) {
    makeFolder(folder);
    QString path = folder + '/' + fileName(schema);
    createDatabase(path, schema);
    return path;
}

} // namespace

QString dump(Database& database, const QString& sql) {
    const ScopedLocale plain("en_US");
    QStringList lines;
    database.forEachRow(sql, {}, [&](const Statement& row) {
        QStringList cells;
        for (int column = 0; column < row.columnCount(); ++column) {
            const Value cell = row[column];
            cells << valueAs<QString>(std::holds_alternative<double>(cell) ? valueAs<float>(cell) : cell);
        }
        lines << cells.join(',');
    });
    return lines.join("; ");
}

ProjectFixture::ProjectFixture()
    : database(created(folder.filePath("P1"), Schema::Project)),
      presets(created(folder.path(), Schema::Presets)), project{database, presets,       prompts,
                                                                progress, folder.path(), "P1",
                                                                "Tester", folder.path()} {
    makeFolder(project.electronicsFolder());
}

} // namespace ostralim::test
