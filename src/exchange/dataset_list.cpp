#include "exchange/dataset_list.h"

#include "platform/labels.h"
#include "widgets/form_parts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ostralim {
namespace {

const QString& labelOf(const ListedDataset& dataset) {
    return std::visit([](const auto& listed) -> const QString& { return listed.KEN; }, dataset);
}

const QString& commentOf(const ListedDataset& dataset) {
    return std::visit([](const auto& listed) -> const QString& { return listed.KOM; }, dataset);
}

} // namespace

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
    datasets_.assign(datasets.begin(), datasets.end());
    showDatasets();
}

void DatasetList::setDatasets(const Datasets& datasets) {
    datasets_.assign(datasets.readable.begin(), datasets.readable.end());
    datasets_.insert(datasets_.end(), datasets.unreadable.begin(), datasets.unreadable.end());
    std::ranges::stable_sort(datasets_, [](const ListedDataset& left, const ListedDataset& right) {
        return compareLabels(labelOf(left), labelOf(right)) < 0;
    });
    showDatasets();
}

void DatasetList::showDatasets() {
    clear();
    for (const ListedDataset& dataset : datasets_)
        addTopLevelItem(new QTreeWidgetItem(QStringList{labelOf(dataset), commentOf(dataset)}));
}

std::vector<Dataset> DatasetList::chosen() const {
    std::vector<Dataset> datasets;
    for (const ListedDataset& dataset : chosenAll())
        if (const auto* readable = std::get_if<Dataset>(&dataset))
            datasets.push_back(*readable);
    return datasets;
}

std::vector<ListedDataset> DatasetList::chosenAll() const {
    std::vector<ListedDataset> datasets;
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
