#pragma once

#include "plot/drawing.h"

class QImage;
class QPainter;

namespace ostralim {

/// The natural size on screen: logical pixels of 15 twips in a millimetre of 56.7.
inline constexpr double pixelsPerMillimetre = 56.7 / 15;

/// Replays a drawing on a widget, an image, a printer or a PDF, with its origin at the painter's.
/// `unitsPerMillimetre` is in the painter's units: for a printer, its resolution / 25.4.
/// The painter is left as it was.
void paint(QPainter& painter, const Drawing& drawing, double unitsPerMillimetre = pixelsPerMillimetre);

/// A picture of `size` mm as an image.
QImage toImage(const Drawing& drawing, QSizeF size, double unitsPerMillimetre = pixelsPerMillimetre,
               const QColor& background = Qt::white);

} // namespace ostralim
