#pragma once

#include "evaluation/shear_lines.h"
#include "pages/multi/edited_line.h"
#include "pages/work_window.h"

class QComboBox;
class QLineEdit;

namespace ostralim {

/// "Ausgleichsgeraden": the window in which a shear line of the series is adjusted by hand, by typing
/// its coefficients, or by typing or dragging two marks on it. Page 1 shows it at its next loading.
class mdiAUSGG : public WorkWindow {
public:
    mdiAUSGG(const Project& project, WindowHost& host);

private:
    /// A text box and the value of the line that it shows.
    struct NumberBox {
        QLineEdit* box;
        double* value;
    };

    void load() override;
    void cmdUEBERNEHMEN_Click() override;
    void cmdZURUECKSETZEN_Click() override;

    QWidget* createMarkBoxes();
    QWidget* createCoefficientBoxes();
    /// After typing into it, `follow` brings the rest of the line into step.
    QLineEdit* createBox(const QString& name, double& value, void (EditedLine::*follow)());

    void selectLine(int number);
    void grabMark(QPointF position);
    void dragMark(QPointF position);

    void BILD();       ///< Draws the points, and the line as it is now.
    void FADENKREUZ(); ///< Places the two marks and the line that joins them.
    /// Shows the line in the marks and boxes; one that the user is typing into keeps its text.
    void showLine(const QLineEdit* typedInto = nullptr);

    QComboBox* const cboGTYP_; ///< The lines to choose from.
    std::vector<NumberBox> boxes_;

    DiagramSettings limits_;
    std::vector<StoredLine> stored_;
    EditedLine line_;
    EditedLine asSelected_; ///< What "Zurücksetzen" brings back.
    int grabbedMark_ = 0;
};

} // namespace ostralim
