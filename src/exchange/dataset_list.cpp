#include "exchange/dataset_list.h"

#include "widgets/form_parts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostralim {

DatasetList::DatasetList(const Project& project, SelectionMode mode) {
    setHeaderLabels({project.text("Datensatz", "Dataset"), project.text("Kommentar", "Comment")});
    setSelectionMode(mode);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

QSize DatasetList::sizeHint() const {
    return {44 * fontMetrics().averageCharWidth(), 18 * fontMetrics().height()};
}

void DatasetList::setDatasets(std::vector<Dataset> datasets) {
    clear();
    datasets_ = std::move(datasets);
    for (const Dataset& dataset : datasets_)
        addTopLevelItem(new QTreeWidgetItem(QStringList{dataset.KEN, dataset.KOM}));
}

std::vector<Dataset> DatasetList::chosen() const {
    std::vector<Dataset> datasets;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            datasets.push_back(datasets_[row]);
    return datasets;
}

QWidget* DatasetList::framed(const QString& caption) {
    auto* content = new QVBoxLayout;
    content->addWidget(this);
    QWidget* frame = ostralim::framed(QString(caption).replace('&', "&&"), content);
    content->setContentsMargins({});
    return frame;
}

QLayout* sideBySide(QWidget* left, std::initializer_list<QPushButton*> buttons, QWidget* right) {
    auto* between = new QVBoxLayout;
    between->addStretch();
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        between->addWidget(button);
    }
    between->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addLayout(between);
    row->addWidget(right);
    return row;
}

} // namespace ostralim
