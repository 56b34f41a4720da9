#pragma once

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

/// Copies a test with its results and diagrams, all or nothing. It arrives inactive, under a new id.
/// False, and nothing is written, when the target has a dataset with that label.
bool copyDataset(const Dataset& dataset, Database& source, Database& target, Progress& progress);

} // namespace ostralim
