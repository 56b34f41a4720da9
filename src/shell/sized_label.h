#pragma once

#include <QLabel>

namespace ostralim {

/// A label in a font size of its own, as large as its text.
inline QLabel* newLabel(const QString& text, double points, QFont::Weight weight, QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setWeight(weight);
    label->setFont(font);
    label->adjustSize();
    return label;
}

} // namespace ostralim
