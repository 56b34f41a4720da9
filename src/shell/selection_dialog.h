#pragma once

#include "platform/guard.h"
#include "store/datasets.h"
#include "store/project.h"
#include "widgets/dialog.h"

class QListWidget;

namespace ostralim {

/// Whether a test may be a member of a series; if not, a box of that title says so.
bool checkEvaluated(const Project& project, const Dataset& dataset, const QString& title);

/// The list from which the File commands let the user choose datasets. It lists the tests that can be
/// read, and says which cannot; OK makes exactly the chosen ones of those it lists active.
class frmAUSWAHL : public Dialog {
public:
    enum class Mode {
        Open,   ///< One dataset at most.
        Select, ///< Any number, but only evaluated datasets join a series.
        Delete, ///< Any number.
    };

    frmAUSWAHL(const Project& project, Mode mode, QWidget* parent);

    void accept() override;

    QListWidget* const lstKEN; ///< The labels.

private:
    void fill();
    void place();
    void applyRule();
    Guard guard() const;

    const Project& project_;
    Mode mode_;
    std::vector<Dataset> datasets_; ///< In the order of the list.
};

} // namespace ostralim
