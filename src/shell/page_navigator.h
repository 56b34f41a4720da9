#pragma once

#include "widgets/child_window.h"
#include "widgets/dialog.h"

class QLineEdit;

namespace ostralim {

/// The number of the result page in front, counted from 1; 0 when another window is.
int numberOfPageInFront(const WindowHost& host);

/// The page navigator: a small modeless window that brings a loaded result page to the front by its
/// number. It deletes itself when it closes.
class frmANZEIGEN : public Dialog {
public:
    frmANZEIGEN(Language language, WindowHost& host, QWidget* parent);

    void accept() override;

    QLineEdit* const txtSEITE; ///< The page number.

private:
    bool event(QEvent* event) override;
    /// Near the lower right corner of the screen.
    void placeInCorner();
    /// Makes the field hold the number of a page, and answers it.
    int settleNumber();

    WindowHost& host_;
    const int pageCount_;
};

} // namespace ostralim
