#pragma once

#include "store/datasets.h"
#include "store/project.h"

#include <QTreeWidget>

class QPushButton;

namespace ostralim {

/// A list of datasets with their labels and comments, one a row.
class DatasetList : public QTreeWidget {
public:
    DatasetList(const Project& project, SelectionMode mode);

    void setDatasets(std::vector<Dataset> datasets);
    /// The selected datasets, in the order of the list.
    std::vector<Dataset> chosen() const;

    /// A new frame that holds the list under a caption.
    QWidget* framed(const QString& caption);

private:
    QSize sizeHint() const override;

    std::vector<Dataset> datasets_;
};

/// Two framed lists, and between them the buttons that carry datasets across.
QLayout* sideBySide(QWidget* left, std::initializer_list<QPushButton*> buttons, QWidget* right);

} // namespace ostralim
