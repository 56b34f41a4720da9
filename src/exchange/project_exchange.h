#pragma once

#include "platform/error.h"
#include "store/datasets.h"
#include "store/project.h"

#include <memory>

/// Copying whole datasets between the open project and another. Failures are thrown.
namespace ostralim {

/// The folders of the other projects that lie beside the open one, in the order of their names.
QStringList neighbouringProjects(const Project& project);

/// Connects to the project database in a folder. Refuses, with the reason and without changing it,
/// the open project's own file or working copy and any file whose tables differ from ours.
std::unique_ptr<Database> openOtherProject(const Project& project, const QString& folder);

/// A dataset that the store would refuse, so that it is not copied. The description says why.
class DamagedDataset : public Error {
public:
    using Error::Error;
};

/// Copies a test that the source lists as readable with its results and diagrams, all or nothing:
/// under a new id, and otherwise as it is stored, active or not. False, and nothing is written, when
/// the target has a dataset with that label, readable or not; throws DamagedDataset, and writes
/// nothing, when the label is missing, or a value, the number of readings or a reading's number is
/// beyond the store.
bool copyDataset(const Dataset& dataset, Database& source, Database& target, Progress& progress);

} // namespace ostralim
