#pragma once

#include "input/test_fields.h"
#include "widgets/child_window.h"
#include "widgets/field_checks.h"

#include <QTabWidget>

namespace ostralim {

/// The input window of one test: its label, set-up, readings and evaluation presets.
class mdiEINGABE : public ChildWindow {
public:
    mdiEINGABE(const Project& project, WindowHost& host);

    /// Fills the new window from a stored dataset. A dataset that it could not read whole cannot be
    /// saved from this window, so that nothing that was not read is written back.
    void OEFFNEN(int AKTID);
    /// Commits an open cell and checks what was being typed, and the label. Call it before OK().
    /// False after a message; the refused value then has the focus.
    bool confirmInput();
    /// Completes the input and stores it as an active dataset, all or nothing. False after a message.
    bool OK(int AKTID);

    /// Completes the input: defaults for empty fields, dates, times and displacements for the readings.
    void ERGAENZEN();
    /// Formats the numbers and the readings, and enables what the choices call for.
    void FORMATIEREN();

    void activated() override { txtKEN->setFocus(); }

    QLineEdit* const txtKEN = new QLineEdit;  ///< The dataset's label.
    QLineEdit* const txtKOM = new QLineEdit;  ///< The comment.
    QTabWidget* const SSTab = new QTabWidget; ///< Holds the three tabs.
    GeneralTab* const general = new GeneralTab;
    ReadingsTab* const readings;
    PresetsTab* const presets = new PresetsTab;

private:
    void arrange();
    void addChecks();
    void connectChoices();
    void chooseDevice();
    /// False, after the data error box with the lead and the reason, when the dataset as stored does
    /// not meet the requirement, for example that every reading has a number of its own: a save
    /// would move or delete rows.
    bool meets(void (*requirement)(Database&, int), int AKTID, const Wording& lead) const;
    /// False, after a message, when the window holds a dataset that was not read whole.
    bool mayStore() const;

    const Project& project_;
    bool readWhole_ = true;
    const FormFields heading_{{"KEN", txtKEN}, {"KOM", txtKOM}};
    const TestFields fields_{*general, *readings, *presets};
    FieldChecks checks_{*this};
};

} // namespace ostralim
