#pragma once

#include <QLabel>

/// Qt takes a text with "<" in it for HTML. What users typed must be shown as it stands.
namespace ostralim {

inline QLabel* newPlainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QString plainToolTip(const QString& text) {
    return text.contains('<') ? "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>" : text;
}

} // namespace ostralim
