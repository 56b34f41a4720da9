#pragma once

#include "platform/value_check.h"
#include "store/project.h"
#include "widgets/dialog.h"
#include "widgets/field_checks.h"

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ostralim {

/// One value in the settings (G0) of a picture.
struct SettingsCell {
    int picture;
    const char* column;
    bool negated = false; ///< It takes the value with the opposite sign.
};

/// One row of a diagram dialog: a drop-down list or, without entries, a box for a typed number.
struct SettingField {
    const char* name;   ///< Of the control, such as "cboSIMAX".
    const char* symbol; ///< Rich text.
    const char* unit = "";
    /// The field is read from the first cell and written to all.
    std::vector<SettingsCell> cells;
    std::vector<float> entries;
    /// A list whose selection moves together with this one's.
    const char* coupledWith = nullptr;

    ValueRule rule{-1e6, 1e6}; ///< For a typed number.
    /// A typed field whose number this one's must exceed.
    const char* above = nullptr;
};

struct SettingsTab {
    const char* title;
    std::vector<SettingField> fields;
};

/// A check box for one of the series' switches BO1 to BO5 (M1).
struct ElementSwitch {
    const char* column;
    const char* caption;
};

/// What one diagram dialog offers.
struct DiagramDialogStyle {
    const char* name; ///< Of the window, such as "frmKONTEXT1".
    std::vector<SettingsTab> tabs;
    std::vector<ElementSwitch> switches; ///< They get a last tab, "Elemente".
    std::vector<int> redrawn;            ///< The pictures that the page draws anew after OK, in order.
};

/// "Kontextmenü Diagramm": edits stored diagram settings. OK stores all of them or none; a list
/// without a selection and an empty box leave their settings alone. A stored value that its control
/// cannot show is thrown while the dialog is made, for the one who opens it to report.
class DiagramDialog : public Dialog {
public:
    static constexpr auto title = "Kontextmenü Diagramm";

    DiagramDialog(const Project& project, int dataset, DiagramDialogStyle style, QWidget* parent);

    void accept() override;

private:
    /// A field with its one control.
    struct Editor {
        const SettingField* field;
        QComboBox* list = nullptr;
        QLineEdit* box = nullptr;

        std::optional<float> value() const;
    };

    QWidget* createTab(const SettingsTab& tab);
    QWidget* createSwitches();
    const Editor& editor(const char* name) const;
    void coupleLists();
    bool LISTENAUSWAHL(); ///< Shows the stored values; false, after the store's box, when one failed.
    bool isInOrder(const Editor& typed) const;
    void store();

    const Project& project_;
    const int dataset_;
    const DiagramDialogStyle style_;
    std::vector<Editor> editors_;
    std::vector<QCheckBox*> switches_;
    FieldChecks checks_{*this};
};

} // namespace ostralim
