#pragma once

#include "store/data_access.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

/// Transfers between one control and one column: DFT… from control to table, DTF… back. The next
/// letter names the control: C check box, I list, L label, M combo box, O option button, T text box.
/// They answer and report as clsDATEN's transfers do: DTFT(setUp, "RHS", *txtRHS).
namespace ostralim {

/// One property of a control as a value, and back. A value that a control refuses is thrown.
namespace property {

// clang-format off
struct Text {
    static Value get(const QComboBox& box) { return box.currentText(); }
    static Value get(const QListWidget& list) { return list.currentItem() ? list.currentItem()->text() : QString(); }
    static Value get(const auto& control) { return control.text(); }
    /// A drop-down list can only show one of its entries; it shows none for any other text.
    static void set(QComboBox& box, const Value& value);
    template <class Control> static void set(Control& control, const Value& value) { control.setText(valueAs<QString>(value)); }
    /// A label would take a stored text with "<" in it for HTML.
    static void set(QLabel& label, const Value& value) { label.setTextFormat(Qt::PlainText); label.setText(valueAs<QString>(value)); }
};

/// 0 clear, 1 ticked, 2 greyed.
struct Tick {
    static Value get(const QCheckBox& box);
    static void set(QCheckBox& box, const Value& value);
};

struct Chosen {
    static Value get(const QRadioButton& option) { return option.isChecked(); }
    static void set(QRadioButton& option, const Value& value);
};

/// The position of the selected entry, -1 for none. An empty list is left alone.
struct Position {
    static Value get(const QComboBox& box) { return box.currentIndex(); }
    static Value get(const QListWidget& list) { return list.currentRow(); }
    /// A label's number among its like is its "Index" property.
    static Value get(const QLabel& label) { return label.property("Index").toInt(); }
    static void set(QComboBox& box, const Value& value);
    static void set(QListWidget& list, const Value& value);
};

/// Gives the selected entry; setting adds an entry, and selects none.
struct Entry {
    static Value get(const QComboBox& box) { return box.itemText(box.currentIndex()); }
    static void set(QComboBox& box, const Value& value);
    static void set(QListWidget& list, const Value& value) { list.addItem(valueAs<QString>(value)); }
};

/// As Text, but a drop-down list keeps its selection when no entry matches.
struct Match {
    static void set(QComboBox& box, const Value& value);
};
// clang-format on

} // namespace property

template <class Control, class Property>
struct ControlWriter {
    bool operator()(const clsDATEN& data, const QString& SPV, const Control& control,
                    const Keys& keys = {}) const {
        return data.DVTV(SPV, Property::get(control), keys);
    }
};

/// Says, naming the column, that a stored text is longer than its text box takes: the box shows, and a
/// save then stores, only its beginning.
void reportCut(const clsDATEN& data, const QString& column, const QLineEdit& box, const Value& value);

template <class Control, class Property>
struct ControlReader {
    bool operator()(const clsDATEN& data, const QString& SPV, Control& control, const Keys& keys = {}) const {
        Value value;
        if (!data.DTVV(SPV, value, keys))
            return false;
        Property::set(control, value);
        if constexpr (std::is_same_v<Control, QLineEdit>)
            reportCut(data, SPV, control, value);
        return true;
    }
};

inline constexpr ControlWriter<QCheckBox, property::Tick> DFTC, DFTCV;
inline constexpr ControlWriter<QCheckBox, property::Text> DFTCC;
inline constexpr ControlWriter<QListWidget, property::Text> DFTI, DFTIS;
inline constexpr ControlWriter<QListWidget, property::Position> DFTIL;
inline constexpr ControlWriter<QLabel, property::Text> DFTL, DFTLC;
inline constexpr ControlWriter<QLabel, property::Position> DFTLI;
inline constexpr ControlWriter<QComboBox, property::Text> DFTM, DFTMT;
inline constexpr ControlWriter<QComboBox, property::Position> DFTML;
inline constexpr ControlWriter<QComboBox, property::Entry> DFTMS;
inline constexpr ControlWriter<QRadioButton, property::Chosen> DFTO, DFTOV;
inline constexpr ControlWriter<QRadioButton, property::Text> DFTOC;
inline constexpr ControlWriter<QLineEdit, property::Text> DFTT, DFTTT;

inline constexpr ControlReader<QCheckBox, property::Tick> DTFC, DTFCV;
inline constexpr ControlReader<QCheckBox, property::Text> DTFCC;
inline constexpr ControlReader<QListWidget, property::Entry> DTFI, DTFIS;
inline constexpr ControlReader<QListWidget, property::Position> DTFIL;
inline constexpr ControlReader<QLabel, property::Text> DTFL, DTFLC;
inline constexpr ControlReader<QComboBox, property::Text> DTFM;
inline constexpr ControlReader<QComboBox, property::Position> DTFML;
inline constexpr ControlReader<QComboBox, property::Entry> DTFMS;
inline constexpr ControlReader<QComboBox, property::Match> DTFMT;
inline constexpr ControlReader<QRadioButton, property::Chosen> DTFO, DTFOV;
inline constexpr ControlReader<QRadioButton, property::Text> DTFOC;
inline constexpr ControlReader<QLineEdit, property::Text> DTFT, DTFTT;

/// Adds the values of a column that are not Null to a combo box's entries.
bool DTFMM(const clsDATEN& data, const QString& SPV, QComboBox& box, const Keys& keys = {});

} // namespace ostralim
