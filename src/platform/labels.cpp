#include "platform/labels.h"

namespace ostralim {
namespace {

QString decomposed(const QString& text) {
    return text.normalized(QString::NormalizationForm_D).toCaseFolded();
}

QString withoutAccents(QString text) {
    return text.removeIf([](QChar character) { return character.isMark(); });
}

} // namespace

int compareLabels(const QString& left, const QString& right) {
    const QString first = decomposed(left), second = decomposed(right);
    const int order = withoutAccents(first).compare(withoutAccents(second));
    return order != 0 ? order : first.compare(second);
}

} // namespace ostralim
