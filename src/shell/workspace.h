#pragma once

#include "shell/installation.h"
#include "shell/working_copy.h"
#include "store/launch_record.h"
#include "store/project.h"

#include <memory>

namespace ostralim {

/// The open project with all that it stands on: launch record, connections and working copy.
class Workspace {
public:
    /// The start-up. Nothing when the program cannot run; the user has then been told why.
    static std::unique_ptr<Workspace> open(const Installation& installation, Prompts& prompts,
                                           Progress& progress);

    const Installation& installation() const { return installation_; }
    const Project& project() const { return *project_; }
    const WorkingCopy& workingCopy() const { return *workingCopy_; }

    /// Whether the working copy holds something that the project database does not.
    bool hasUnsavedChanges() const { return unsaved_; }
    void markChanged() { unsaved_ = true; }
    /// Replaces the project database by the working copy. A failure is thrown and loses nothing.
    void save();
    /// Gives the unsaved changes up.
    void abandonChanges() { unsaved_ = false; }

    /// The shut-down: hands the launch record back and closes the connections. The working copy is
    /// deleted unless it still holds unsaved changes; then the next start offers it.
    void close();

private:
    Workspace(Installation installation, Prompts& prompts);

    std::optional<LaunchRecord> takeOverLaunchRecord();
    bool checkFolders(const LaunchRecord& record);
    bool openWorkingCopy(const LaunchRecord& record);
    void warn(const Wording& wording, const QString& subject);

    Installation installation_;
    Prompts& prompts_;
    std::optional<Database> cnnX_A; ///< The archive; not in developer mode.
    std::optional<Database> cnnX_V; ///< The presets; not in developer mode.
    std::optional<WorkingCopy> workingCopy_;
    std::optional<Database> cnnX; ///< The working copy.
    std::optional<Project> project_;
    bool unsaved_ = false;
};

} // namespace ostralim
