#pragma once

#include "platform/database.h"

#include <array>

namespace ostralim {

/// The four kinds of database file.
enum class Schema { Project, Presets, Archive, InformationSystem };

/// The tables whose rows belong to a dataset. Each begins with the column ID.
inline constexpr std::array datasetTables{"E1", "E2", "E3",   "E4",   "A1", "A2",
                                          "G0", "G1", "G2_1", "G2_2", "G3", "G4"};

/// The most rows that one transfer moves.
inline constexpr int rowLimit = 32'767;
/// The most readings of a test: the input window's grid holds one row fewer than a transfer moves.
inline constexpr int readingsLimit = rowLimit - 1;

/// The usual file name: "TQB.mdb", "VORGABE.mdb", "ARCHIV.mdb" or "DORVEK.mdb".
QString fileName(Schema schema);

/// Adds the tables and indexes that are missing; rows are never touched.
void createTables(Database& database, Schema schema);
/// Makes a database with empty tables, unless the file exists. True when it was made.
bool createDatabase(const QString& path, Schema schema);
/// Throws a Database error naming the file and the first table, or column, of the schema that it lacks.
void requireTables(Database& database, Schema schema);

} // namespace ostralim
