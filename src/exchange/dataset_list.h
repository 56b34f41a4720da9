#pragma once

#include "store/datasets.h"
#include "store/project.h"

#include <QTreeWidget>

#include <variant>

class QPushButton;

namespace ostralim {

/// A test as a list shows it: one that can be acted on, or one that cannot, with the reason.
using ListedDataset = std::variant<Dataset, UnreadableDataset>;

/// A list of datasets with their labels and comments, one a row.
class DatasetList : public QTreeWidget {
public:
    DatasetList(const Project& project, SelectionMode mode);

    void setDatasets(std::vector<Dataset> datasets);
    /// Shows the tests that cannot be read among the others, in label order, so that none is missing.
    void setDatasets(const Datasets& datasets);
    /// The selected datasets that can be read, in the order of the list.
    std::vector<Dataset> chosen() const;
    /// Every selected dataset, in the order of the list.
    std::vector<ListedDataset> chosenAll() const;

    /// A new frame that holds the list under a caption.
    QWidget* framed(const QString& caption);

private:
    QSize sizeHint() const override;
    void showDatasets();

    std::vector<ListedDataset> datasets_;
};

/// Two framed lists, and between them the buttons that carry datasets across.
QLayout* sideBySide(QWidget* left, std::initializer_list<QPushButton*> buttons, QWidget* right);

} // namespace ostralim
