#pragma once

#include "input/form_fields.h"
#include "input/general_tab.h"
#include "input/presets_tab.h"
#include "input/readings_tab.h"

namespace ostralim {

/// Which control of the input window's tabs belongs to which column, with its format and its default.
struct TestFields {
    TestFields(const GeneralTab& general, const ReadingsTab& readings, const PresetsTab& presets);

    FormFields setUp;      ///< The row of E2.
    FormFields evaluation; ///< The row of E4.
    FormFields device;     ///< Those of both that a shear device provides, under the same column names.
};

} // namespace ostralim
