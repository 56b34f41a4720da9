#include "store/schema.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/language.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace ostralim {
namespace {

/// Columns of one type, their names parted by blanks.
struct Columns {
    const char* names;
    const char* type;
};

struct Table {
    const char* name;
    const char* keys; ///< The columns of its index.
    std::vector<Columns> columns;
};

// The declared type decides how a value is converted before it is stored (see column_type.h).
constexpr auto int32 = "INTEGER";
constexpr auto int16 = "SMALLINT";
constexpr auto single = "REAL";
constexpr auto flag = "BOOLEAN NOT NULL DEFAULT 0";
constexpr auto text = "TEXT";
constexpr auto label = "VARCHAR(12)";
constexpr auto comment = "VARCHAR(50)";
constexpr auto date = "DATE";
constexpr auto timeOfDay = "TIME";

// clang-format off
const std::vector<Table> projectTables{
    // Datasets, and the set-up, readings and evaluation presets of their tests.
    {"E1", "ID", {{"ID", int32}, {"KEN", label}, {"KOM", comment}, {"AKT", flag}}},
    {"E2", "ID", {{"ID", int32}, {"VART", int16}, {"GER", text}, {"PF", int16}, {"RHS", single},
                  {"BORHS", flag}, {"RHD WG HP DP ZN V1 V2 FN FT FW FU FST", single}, {"BOELEK", flag},
                  {"AKVK DATEI", text}}},
    {"E3", "ID, I1", {{"ID", int32}, {"I1", int16}, {"DATUM", date}, {"UHRZEIT", timeOfDay},
                      {"NU TU WU1 WU2 WU3 WU4 UU", single}}},
    {"E4", "ID", {{"ID", int32}, {"BVERF N CF", int16}, {"KF UF", single}, {"CR", int16},
                  {"KR UR", single}, {"UTYP", int16}, {"DEU", single}}},
    // Results: of the whole test, and per reading of the consolidation.
    {"A1", "ID", {{"ID", int32}, {"BONEU", flag}, {"E1 EP1 SI1 TAF SIF UF TAR SIR UR", single},
                  {"TAF1 TAF2 UF1 UF2 TAR1 TAR2 UR1 UR2 U0 PHF PHR IB PSF PSR", single},
                  {"PS0 PSMAX PSMIN SIPS0 SIPSMAX SIPSMIN PHPS0 PHPSMAX PHPSMIN", single},
                  {"UPS0 UPSMAX UPSMIN W2PS0 W2PSMAX W2PSMIN", single}}},
    {"A2", "ID, I1", {{"ID", int32}, {"I1", int16}, {"SI E EP", single}}},
    // Pictures: settings, texts and points, polylines and their points, arcs, planes.
    {"G0", "ID, IDOBJEKT", {{"ID", int32}, {"IDOBJEKT OX OY OZ", int16},
                            {"RL RR RO RU MX MY MYMX XMIN XMAX YMIN YMAX ZMIN ZMAX MSP", single}}},
    {"G1", "ID, IDOBJEKT, KEN, LFDNR",
        {{"ID", int32}, {"IDOBJEKT KEN LFDNR", int16}, {"TXT", text}, {"XP YP", single}, {"IPKT", int16},
         {"SA", text}, {"SG", int16}, {"SF SK SU", flag}, {"FB", int32}, {"WI ARX ARY LA", int16}}},
    {"G2_1", "ID, IDOBJEKT, KEN, LFDNR",
        {{"ID", int32}, {"IDOBJEKT KEN LFDNR LA", int16}, {"LB", single}, {"FB", int32},
         {"PSTYP PSIT PNR", int16}, {"TXT", text}, {"LAGETEXT LAGEPFEIL", int16}}},
    {"G2_2", "ID, IDOBJEKT, LFDNR, PKTNR",
        {{"ID", int32}, {"IDOBJEKT LFDNR PKTNR", int16}, {"KEN", text}, {"PX PY PZ", single}}},
    {"G3", "ID, IDOBJEKT, KEN, LFDNR",
        {{"ID", int32}, {"IDOBJEKT KEN LFDNR", int16}, {"MPX MPY R AL1 AL2", single}, {"LA", int16},
         {"LB", single}, {"FB", int32}, {"LAGEPFEIL", int16}}},
    {"G4", "ID, IDOBJEKT", {{"ID", int32}, {"IDOBJEKT", int16},
                            {"A1 B1 C1 A2 B2 C2 XMINB XMAXB YMINB YMAXB", single}}},
    // The presets of the test series.
    {"M1", "IDM", {{"IDM", int16}, {"KOM", text}, {"BOBER", int16}, {"EB SI0 SIB SIK SIT AL", single},
                   {"BOV BO1 BO2 BO3 BO4 BO5", flag}}},
};

const std::vector<Table> presetTables{
    // Shear devices.
    {"TQB_V1", "IDV", {{"IDV", int16}, {"GER", text}, {"ZN", single}, {"PF", int16},
                       {"DP FN FT FW FU DEU", single}}},
    // Electronics configurations, the places of their values, and their zero values.
    {"TQB_VE1", "IDK", {{"IDK", int32}, {"AKVK", text}, {"KOM", comment}, {"ZL", int16},
                        {"KENZ1NR KENZ1KZ TZS TZZ DATUM UHRZEIT", text}}},
    {"TQB_VE2", "IDK, MNR", {{"IDK", int32}, {"MNR", int16}, {"SPALTE", text}, {"POSITION", int32},
                             {"PRAEFIX SUFFIX", text}, {"FAKTOR", single}, {"FORMAT", text}}},
    {"TQB_VE3", "IDK, MNR, NRX0, NRAL", {{"IDK MNR NRX0 NRAL", int32}, {"N X0 AL", single}}},
};

const std::vector<Table> archiveTables{
    // One launch record per user.
    {"ADMIN", "BENUTZER", {{"BENUTZER PROG PROJEKTSPFAD PROJEKT BEARBEITER", text}}},
};

const std::vector<Table> informationTables{
    // Exported datasets, their sources and their shear results.
    {"E1", "ID", {{"ID", int32}, {"KEN KOM", text}}},
    {"E0", "ID", {{"ID", int32}, {"QART", int16}, {"PROJ QUELLE BEARBEITER", text}, {"DATUM", date}}},
    {"E5_1", "ID, I1", {{"ID", int32}, {"I1", int16}, {"VERTYP", text}, {"E1 PH PHR SIF SIR TAF TAR", single}}},
};
// clang-format on

struct File {
    const char* name;
    const std::vector<Table>& tables;
};

File fileOf(Schema schema) {
    switch (schema) {
    case Schema::Presets:
        return {"VORGABE.mdb", presetTables};
    case Schema::Archive:
        return {"ARCHIV.mdb", archiveTables};
    case Schema::InformationSystem:
        return {"DORVEK.mdb", informationTables};
    case Schema::Project:
        break;
    }
    return {"TQB.mdb", projectTables};
}

/// Calls `visit` with the name and the type of each column of the table, in their order.
template <class Visit>
void forEachColumn(const Table& table, Visit visit) {
    for (const auto& [names, type] : table.columns)
        for (const QString& name : QString(names).split(' '))
            visit(name, type);
}

QString definition(const Table& table) {
    QStringList columns;
    forEachColumn(table, [&](const QString& name, const char* type) { columns << name + ' ' + type; });
    return QString("CREATE TABLE IF NOT EXISTS %1 (%2); CREATE INDEX IF NOT EXISTS %1_keys ON %1 (%3);")
        .arg(table.name, columns.join(", "), table.keys);
}

} // namespace

QString fileName(Schema schema) {
    return fileOf(schema).name;
}

void createTables(Database& database, Schema schema) {
    Transaction transaction(database);
    for (const Table& table : fileOf(schema).tables)
        database.executeScript(definition(table));
    transaction.commit();
}

bool createDatabase(const QString& path, Schema schema) {
    if (QFile::exists(path))
        return false;
    // The file gets its name only when it is whole.
    const QString draft = path + ".new";
    replaceFile(draft, {});
    {
        Database database(draft);
        createTables(database, schema);
    }
    moveFile(draft, path);
    return true;
}

void requireTables(Database& database, Schema schema) {
    const Wording lacksTable{"Die Datei %1 ist keine passende Datenbank: Die Tabelle %2 fehlt.",
                             "The file %1 is not the right database: it has no table %2."};
    const Wording lacksColumn{
        "Die Datei %1 ist keine passende Datenbank: In der Tabelle %2 fehlt die Spalte %3.",
        "The file %1 is not the right database: its table %2 has no column %3."};
    const Language language = localeLanguage();
    for (const Table& table : fileOf(schema).tables) {
        const auto& present = database.columns(table.name);
        if (present.empty())
            throw Error(ErrorNumber::Database, lacksTable.in(language).arg(database.path(), table.name));
        forEachColumn(table, [&](const QString& name, const char*) {
            // SQLite reads names regardless of letter case.
            if (std::ranges::none_of(present, [&](const Database::Column& column) {
                    return column.name.compare(name, Qt::CaseInsensitive) == 0;
                }))
                throw Error(ErrorNumber::Database,
                            lacksColumn.in(language).arg(database.path(), table.name, name));
        });
    }
}

} // namespace ostralim
