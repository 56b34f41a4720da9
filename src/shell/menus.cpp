#include "shell/menus.h"

#include <QMenuBar>

namespace ostralim {

Menus::Menus(QMenuBar& bar, Language language) {
    QMenu* current = nullptr;
    const auto menu = [&](Wording caption) { return current = bar.addMenu(caption.in(language)); };
    const auto entry = [&](Wording caption) { return current->addAction(caption.in(language)); };
    const auto idleEntry = [&](Wording caption) { entry(caption)->setEnabled(false); };

    mnuDATEI = menu({"&Datei", "&File"});
    mnuNEU = entry({"&Neu", "&New"});
    mnuOEFFNEN = entry({"&Öffnen", "&Open"});
    mnuAUSWAHL = entry({"&Auswahl", "&Select"});
    current->addSeparator();
    mnuEXPIMP = entry({"&Export-Import"});
    mnuEXPINF = entry({"Export-&Inf.system"});
    mnuLOESCHEN = entry({"&Löschen", "&Delete"});
    mnuSCHLIESSEN = entry({"&Schließen", "&Done"});
    current->addSeparator();
    mnuSPEICHERN = entry({"&Speichern", "&Save"});
    mnuBEENDEN = entry({"&Beenden", "&Quit"});

    mnuAUSWERTEN = menu({"&Auswerten", "&Evaluate"});
    idleEntry({"&Eingabegrafik", "&Graphics of Input Data"});
    mnuBERECHNEN = entry({"&Berechnen", "&Calculate"});
    mnuMBERECHNEN = entry({"&MBerechnen", "Calculate &Multiple"});
    mnuMBERECHNEN->setEnabled(false);
    idleEntry({"&FBerechnen", "Calculate &Next"});
    mnuNEUBERECHNEN = entry({"&Neuberechnen", "Calculate &First"});

    mnuEXTRAS = menu({"E&xtras", "Tools"});
    mnuVVORGABEN = entry({"&Vorgaben", "Preset Data"});
    mnuVEVORGABEN = entry({"&Elektronikvorgaben", "Preset Electronic Data"});
    current->addSeparator();
    QMenu* mnuWERKZEUGE = current->addMenu(Wording{"&Werkzeuge", "Grafic Tools"}.in(language));
    for (const Wording tool : {Wording{"&Text", "Text"}, {"&Polygon", "Polygon"}, {"&Kreisbogen", "Circle"}})
        mnuWERKZEUGE->addAction(tool.in(language));
    mnuWERKZEUGE->setEnabled(false);
    mnuKOMPRIMIEREN = entry({"&Komprimieren", "Compact Database"});

    mnuFRAGEZEICHEN = menu({"&?"});
    mnuHILFE = entry({"&Hilfe", "Help"});
    mnuREADME = entry({"&ReadMe"});
    mnuHINWEISE = entry({"Hin&weise"});
    current->addSeparator();
    mnuINFO = entry({"&Info"});
}

void Menus::setWorkEnabled(bool enabled) const {
    for (QMenu* menu : {mnuDATEI, mnuAUSWERTEN, mnuEXTRAS})
        menu->setEnabled(enabled);
}

} // namespace ostralim
