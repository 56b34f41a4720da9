#pragma once

#include "widgets/dialog.h"

#include <QColor>

class QCheckBox;

namespace ostralim {

/// How a page looks on the screen. It lasts as long as the page is loaded.
struct PageLook {
    bool HBOKF = true;           ///< Header and footer are shown.
    bool HBOKFS = true;          ///< The header has the page number, on paper too.
    QColor FARBEMDI = Qt::white; ///< The colour of the sheet.
    QColor FARBEPIC = Qt::white; ///< The colour of its pictures.
};

/// "Kontextmenü Seite": the modeless dialog for the look of a page.
class frmKONTEXT : public Dialog {
public:
    frmKONTEXT(Language language, QWidget* parent);

    void preset(const PageLook& look);
    PageLook look() const;

private:
    QPushButton* createColourButton(const QString& caption, QColor& colour);
    void showColours();
    void showSwitches();

    PageLook look_; ///< The switches as preset, the colours as chosen.
    QPushButton* pageColour_;
    QPushButton* pictureColour_;
    QCheckBox* chkBOKF_;
    QCheckBox* chkBOKFS_;
};

} // namespace ostralim
