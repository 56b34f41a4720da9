#pragma once

#include "grid/grid.h"
#include "store/data_access.h"

/// Transfers between a grid and the rows of a table, one table row to a grid row. A grid that is not
/// in use stands for no rows. A transfer answers true, or shows one "Datenfehler" box and answers false.
namespace ostralim {

/// Writes every grid column that names a `field`, in one pass: rows are overwritten in the order of
/// the keys, added and deleted as needed. The rows before a failure stay stored, unless the caller's
/// transaction is rolled back. A cell that its column refuses becomes the current one.
bool writeGrid(const clsDATEN& data, clsFLX& msgFLX, const Keys& keys = {});
/// Reads every grid column that names a `field`, in one pass, unformatted. The grid only grows, and
/// a Null leaves its cell as it is. A value that no cell can show ends the read: the rows before it
/// are shown, and the cells of its row before its column.
bool readGrid(const clsDATEN& data, clsFLX& msgFLX, const Keys& keys = {});

/// As writeGrid, from the grid column SPNR to the table column SPV.
bool DFTF(const clsDATEN& data, const QString& SPV, clsFLX& msgFLX, int SPNR, const Keys& keys = {});
/// As readGrid, from the table column SPV to the grid column SPNR, but a value that no cell can show
/// is passed over: its cell stays as it is, the read goes on, and the box follows. With a ZNR above 1,
/// that many rows of the grid are passed over.
bool DTFF(const clsDATEN& data, const QString& SPV, clsFLX& msgFLX, int SPNR, const Keys& keys = {},
          int ZNR = 0);

/// The short form of DFTF.
inline bool DFTFM(const clsDATEN& data, const QString& SPV, clsFLX& msgFLX, int SPNR, const Keys& keys = {}) {
    return DFTF(data, SPV, msgFLX, SPNR, keys);
}
/// The short form of DTFF.
inline bool DTFFM(const clsDATEN& data, const QString& SPV, clsFLX& msgFLX, int SPNR, const Keys& keys = {}) {
    return DTFF(data, SPV, msgFLX, SPNR, keys);
}

} // namespace ostralim
