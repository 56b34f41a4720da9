#pragma once

#include <QString>

namespace ostralim {

/// The order of labels and names, the same in every locale: letter case is ignored, and an umlaut
/// sorts with its base letter without being equal to it. Negative, 0 or positive, like strcmp.
int compareLabels(const QString& left, const QString& right);

} // namespace ostralim
