#pragma once

#include "platform/language.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostralim {

/// About how wide a window must be for the desktop to show its title uncut.
int widthOfTitle(const QWidget& window);

/// The base of the program's dialogs: a title, a body in the font of the forms, and OK and Cancel below
/// it. It is as large as its body needs and opens with the focus in its first field. Enter is OK and
/// Esc is Cancel. A dialog that checks or stores its fields overrides accept().
class Dialog : public QDialog {
public:
    /// `language` is that of the Cancel button.
    Dialog(const QString& title, Language language, QWidget* parent);

    /// Shows the dialog modally, with the arrow pointer even during long work. True for OK.
    bool ask();

    QPushButton* const cmdOK;        ///< Accepts.
    QPushButton* const cmdABBRECHEN; ///< Rejects.

protected:
    /// For a dialog with nothing to confirm: one button that closes it takes the place of OK and Cancel.
    QPushButton* offerOnlyClose(const QString& caption);
    /// For a dialog of long lists or texts.
    void allowResizing();

    void showEvent(QShowEvent* event) override;

    QVBoxLayout* const body;
    /// The row of buttons: a stretch, OK and Cancel.
    QHBoxLayout* const buttonRow;
};

} // namespace ostralim
