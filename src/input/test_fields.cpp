#include "input/test_fields.h"

namespace ostralim {
namespace {

constexpr float firstEntry = 0;
constexpr const char* asTyped = nullptr;

} // namespace

TestFields::TestFields(const GeneralTab& general, const ReadingsTab& readings, const PresetsTab& presets)
    : setUp{
          {"VART", general.cboVART, asTyped, firstEntry},
          {"PF", general.cboPF},
          {"GER", general.cboGER},
          {"RHS", general.txtRHS, "0.000", 2.65f},
          {"BORHS", OptionPair{.yes = general.optBORHS[0], .no = general.optBORHS[1]}},
          {"BOELEK", OptionPair{.yes = general.optBOELEK[1], .no = general.optBOELEK[0]}},
          {"ZN", general.txtZN, "0.00000"},
          {"V1", general.txtV1, "0.000"},
          {"V2", general.txtV2, "0.000"},
          {"HP", general.txtHP, "0.00"},
          {"RHD", general.txtRHD, "0.000"},
          {"DP", general.txtDP, "0.00"},
          {"WG", PerCent{general.txtWG}, "0.000"},
          {"FN", general.txtFN, "0.000"},
          {"FT", general.txtFT, "0.000"},
          {"FW", general.txtFW, "0.000"},
          {"FU", general.txtFU, "0.000"},
          {"FST", presets.txtFST, "0.0#", 0},
          {"AKVK", readings.cboAKVK},
          {"DATEI", readings.cboDATEI},
      },
      evaluation{
          {"BVERF", presets.cboBVERF, asTyped, firstEntry},
          {"N", presets.txtN, asTyped, 10},
          {"CF", presets.cboCF, asTyped, firstEntry},
          {"UF", presets.txtUF, asTyped, 5, Shearing::Single},
          {"KF", presets.txtKF, asTyped, 0.05f, Shearing::Single},
          {"CR", presets.cboCR, asTyped, firstEntry},
          {"UR", presets.txtUR, asTyped, 10, Shearing::Single},
          {"KR", presets.txtKR, asTyped, -0.01f, Shearing::Single},
          {"UTYP", presets.cboUTYP, asTyped, firstEntry, Shearing::Single},
          {"DEU", presets.txtDEU, "0.000", {}, Shearing::Repeated},
      } {
    const QStringList ofDevice{"ZN", "PF", "DP", "FN", "FT", "FW", "FU", "DEU"};
    for (const FormFields* fields : {&setUp, &evaluation})
        for (const FormField& field : *fields)
            if (ofDevice.contains(field.column))
                device.push_back(field);
}

} // namespace ostralim
