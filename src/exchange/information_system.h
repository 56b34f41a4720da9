#pragma once

#include "store/datasets.h"
#include "store/project.h"

/// Handing a test's results to DORVEK, the family's information system. Failures are thrown.
namespace ostralim {

/// An entry of the information system, with the number of results that it holds.
struct InformationEntry {
    int ID = 0;
    QString KEN; ///< The label of the dataset that began it.
    QString KOM; ///< That dataset's comment.
    int results = 0;
};

/// The entries whose source is this project, in label order, those that results can be added to apart
/// from the others: an entry's id must be a whole number above 0 that no other entry has.
struct InformationEntries {
    std::vector<InformationEntry> readable;
    std::vector<UnreadableDataset> unreadable;
};
InformationEntries exportedEntries(const Project& project, Database& informationSystem);

/// Adds an evaluated test's results to an entry, or without one to a new entry that names project,
/// operator and day as its source. All or nothing; the project is only read.
void exportResults(const Project& project, const Dataset& dataset, Database& informationSystem,
                   std::optional<int> entry);

} // namespace ostralim
