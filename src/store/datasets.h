#pragma once

#include "platform/database.h"
#include "platform/error.h"
#include "platform/language.h"

#include <QStringList>

#include <optional>

/// The datasets of a project database as wholes. Failures are thrown.
namespace ostralim {

/// The id under which the evaluation of a test series is stored.
inline constexpr int seriesId = 0;
/// The picture under whose number the series' shear lines and their points are stored.
inline constexpr int coulombPicture = 14;
/// The KEN of the series' shear lines in G1 and G2_1. The points that they were fitted to (G2_2) have
/// none, so that the polylines that the diagrams draw (KEN 0, points "W") are neither taken for them
/// nor written over.
inline constexpr int seriesLineObject = 3;

/// One test's row of E1.
struct Dataset {
    int ID = 0;
    QString KEN;      ///< The label.
    QString KOM;      ///< The comment.
    bool AKT = false; ///< Selected for evaluation.
};

/// A test whose row of E1 does not name it for certain, so that no command may act on it: its id is
/// no whole number that a Long holds, another row has the same id, or its mark cannot be read.
/// Files from other tools can hold such rows; they stay as they are.
struct UnreadableDataset {
    QString KEN;
    QString reason; ///< For the user, in the language of the locale.
    QString KOM;
};

/// "Label: reason", the label cut where it is longer than a label may be, so that a box of them
/// stays within the screen; the reason alone for a test without a label.
QString described(const UnreadableDataset& dataset);

/// The heading of a box that names the tests that a list leaves out.
inline constexpr Wording unlistedDatasets{
    "Diese Datensätze können nicht gelesen werden und stehen deshalb nicht in der Liste:",
    "These files cannot be read and are therefore not listed:"};
/// The lines of such a box: the heading, and below it each test as `described` gives it. None without
/// a test, so that no box is shown.
QStringList unlistedLines(const QString& heading, const std::vector<UnreadableDataset>& unlisted);

/// "Tabelle E1, Spalte ID: reason", in the language of the locale.
QString inColumn(const QString& table, const QString& column, const QString& reason);
/// The failure of a stored value, with the same number, named by its table and column.
Error inColumn(const QString& table, const QString& column, const Error& failure);

/// The tests of a project in label order, those that can be acted on apart from the others. Every row
/// of E1 is one or the other, but for the series' own row: id 0 and the label "M", while no set-up,
/// reading or presets row is stored under 0.
struct Datasets {
    std::vector<Dataset> readable;
    std::vector<UnreadableDataset> unreadable;

    /// The test that holds the label, letter case ignored; none when no test or an unreadable one does.
    const Dataset* readableWith(const QString& label) const;
    /// The same among the tests that cannot be read. Their labels are taken too: labels stay unique.
    const UnreadableDataset* unreadableWith(const QString& label) const;
};
Datasets readDatasets(Database& project);

/// The tests in label order that can be read. The series' own dataset is never among them.
std::vector<Dataset> allDatasets(Database& project);
/// The same of the active tests. SQLite still reads every row of E1, but only the active ones are
/// taken apart, checked for a shared id and sorted: the menus and every data object ask for these.
std::vector<Dataset> activeDatasets(Database& project);
/// The test with that label, letter case ignored, among those that can be read.
std::optional<Dataset> findDataset(Database& project, const QString& label);
/// The first active test as the lists show it, so that every command takes the same one; else the
/// series' own dataset.
int firstActiveDatasetId(Database& project);

/// A stored key of a Long column, such as an id. Throws, with the reason for the user, unless it is a
/// whole number that a Long holds, and one of a row of its own when `holders` rows have it: a
/// rounded or shared key would name another row.
int longKey(const Value& stored, const QString& table, const QString& column, int holders = 1);
/// A dataset id, as longKey.
int datasetId(const Value& stored);
/// As longKey, for a key that the program numbers from 1 (see nextKey): 0 and below are out of range.
int positiveKey(const Value& stored, const QString& table, const QString& column, int holders = 1);
/// The highest whole number above 0 of a key among the rows of these tables that meet `condition`,
/// plus 1; 1 without one. So a new key lands on no row that exists, not on one that rows of another
/// table are still stored under while their own row's key is 2.5 or a text, and never on 0 or below.
/// Throws, naming the table and column, when the highest is the highest that the key's column holds.
int nextKey(Database& database, const QStringList& tables, const QString& column, const QString& condition,
            Database::Parameters parameters = {});
/// Throws, with the reason for the user, unless the dataset has at most one set-up (E2) and one row of
/// evaluation presets (E4). A save would keep the first and delete the others, which no window showed.
void requireOneSetUpAndPresets(Database& project, int id);
/// Throws, with the reason for the user, unless every reading of the dataset has a number of its own
/// that is a whole number within the range of the column. Otherwise a save would move readings.
void requireReadingNumbers(Database& project, int id);

/// An id from 1 up, above every whole id under which any table of a dataset holds a row. Throws, naming
/// the table, when no higher id is left.
int newDatasetId(Database& project);
/// Removes a dataset's rows from all tables.
void deleteDataset(Database& project, int id);

/// Makes exactly these of the readable tests active; an unreadable one keeps its mark. The series' own
/// dataset and its presets stay as they are: a series whose members changed is fitted afresh when it
/// is next evaluated.
void activateDatasets(Database& project, const std::vector<int>& ids);
/// Whether the series can be stored under its own id: no test is stored there, nor a set-up, reading
/// or presets row, which would make the series' own row a test's.
bool seriesIdIsFree(Database& project);
/// Adds the series' own dataset and its row of results where they are missing. Throws, naming the
/// test or the rows under its id, and leaves the project as it is, unless seriesIdIsFree.
void provideSeries(Database& project);
/// Forgets the series' comment, presets, results, lines and frames, so that it is evaluated afresh:
/// all that it writes, and nothing else under its id, such as another tool's drawings on its pages.
/// Throws, naming the test, while a test is stored under its id; then it would be that test's rows.
void discardSeries(Database& project);

/// Whether the dataset has a row of results, and BONEU does not ask for a new evaluation.
bool isEvaluated(Database& project, int id);
/// Gives a dataset that has none an empty row of results, with BONEU set.
void provideResultRow(Database& project, int id);
/// Replaces the dataset's results by such a row.
void resetResults(Database& project, int id);
/// Clears BONEU.
void markEvaluated(Database& project, int id);

} // namespace ostralim
