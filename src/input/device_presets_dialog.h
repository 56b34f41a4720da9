#pragma once

#include "store/data_access.h"
#include "widgets/dialog.h"

namespace ostralim {

class clsFLX;

/// The dialog of the laboratory's shear devices: the whole table TQB_V1 as one grid.
/// It stores them itself, all or nothing; ask() is true when it has.
class frmVVORGABEN : public Dialog {
public:
    frmVVORGABEN(const Project& project, QWidget* parent);

    void accept() override;

    clsFLX* const msgFLX; ///< The devices.

private:
    bool load();

    clsDATEN devices_;
};

} // namespace ostralim
