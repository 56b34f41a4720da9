#include "input/preset_tables.h"

#include "grid/grid.h"

#include <QBoxLayout>
#include <QPushButton>

namespace ostralim {

clsDATEN presetTable(const Project& project, const QString& table) {
    clsDATEN data(project, table, 0);
    data.EBOV(true);
    data.ESPID.clear();
    return data;
}

QStringList configurationNames(const Project& project) {
    QStringList names;
    presetTable(project, "TQB_VE1").readRows({"AKVK"}, [&](Row row) { names << valueAs<QString>(row[0]); });
    names.removeAll(QString());
    return names;
}

QLayout* withRowButtons(clsFLX& grid) {
    auto* buttons = new QVBoxLayout;
    const auto add = [&](const char* name, const char* caption, void (clsFLX::*command)()) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &grid, command);
        buttons->addWidget(button);
    };
    add("cmdH", "Zeile einfügen", &clsFLX::ZEILEEINFUEGEN);
    add("cmdW", "Zeile entfernen", &clsFLX::ZEILEENTFERNEN);
    buttons->setSpacing(6);
    buttons->addStretch();

    auto* layout = new QHBoxLayout;
    layout->addWidget(&grid, 1);
    layout->addLayout(buttons);
    return layout;
}

bool storePresets(const Project& project, const std::function<bool()>& write) {
    bool written = false;
    const bool ended = Guard(project.prompts, "OK", Guard::VbFehlerNoBlank).step([&] {
        Transaction transaction(project.cnnX_V);
        written = write();
        if (written)
            transaction.commit();
    });
    return written && ended;
}

} // namespace ostralim
