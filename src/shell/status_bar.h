#pragma once

#include "store/datasets.h"
#include "store/project.h"
#include "widgets/child_window.h"

#include <QPushButton>
#include <QStatusBar>

#include <map>

class QLabel;

namespace ostralim {

/// A long folder path as the status bar shows it: its last folders, in about 20 characters.
QString shortenedPath(QString path);

/// The bar along the lower edge: where the user is, and the command panels, which start out hidden.
class StatusBar : public QStatusBar {
public:
    explicit StatusBar(const Project& project);

    QPushButton& panel(Panel panel) const { return *panels_.at(panel); }

    void showDatasets(const std::vector<Dataset>& active);
    /// What showDatasets put there: a label, the first of several, or "-".
    QString datasetText() const;

private:
    enum class Shortening { Never, Allowed };
    QLabel* addText(const QString& text, const QString& tip = {}, Shortening shortening = Shortening::Never);

    QLabel* datasets_;
    std::map<Panel, QPushButton*> panels_;
};

} // namespace ostralim
