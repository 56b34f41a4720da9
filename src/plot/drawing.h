#pragma once

#include "plot/font.h"
#include "plot/pen.h"

#include <QPolygonF>
#include <QRectF>

#include <variant>
#include <vector>

namespace ostralim {

/// A picture or a whole sheet, recorded in millimetres with y pointing down. paint() replays it.
///
/// It is a plain value. What has no finite position is not recorded, and so never reaches a painter.
class Drawing {
public:
    /// A filled shape has the colour of its pen.
    enum Fill { Hollow, Filled };

    /// Straight lines through points. A single point is a dot as wide as the pen.
    struct Path {
        QPolygonF points;
        Pen pen;
        bool closed = false;
        Fill fill = Hollow;
    };
    /// Angles in degrees, counter-clockwise on the page from three o'clock.
    struct Arc {
        QPointF centre;
        double radius = 0;
        double start = 0;
        double span = 360;
        Pen pen;
        Fill fill = Hollow;
    };
    /// Plain characters in one font. See drawMarkup() for anything more.
    struct Text {
        QPointF corner; ///< The upper left corner of the line, about which it is turned.
        QString characters;
        Font font;
        QColor colour = Qt::black;
        int angle = 0; ///< In degrees, counter-clockwise.
    };
    using Item = std::variant<Path, Arc, Text>;

    void add(Item item);
    void line(QPointF from, QPointF to, const Pen& pen = {});
    void polyline(QPolygonF points, const Pen& pen = {});
    void polygon(QPolygonF corners, const Pen& pen = {}, Fill fill = Hollow);
    void rectangle(const QRectF& rectangle, const Pen& pen = {}, Fill fill = Hollow);
    void circle(QPointF centre, double radius, const Pen& pen = {}, Fill fill = Hollow);
    void dot(QPointF point, const Pen& pen = {});

    /// Adds all of another drawing with its origin at `offset`, as a picture is put on a sheet.
    void place(const Drawing& picture, QPointF offset);

    void clear() { items_.clear(); }
    bool isEmpty() const { return items_.empty(); }
    /// In the order of drawing.
    const std::vector<Item>& items() const { return items_; }
    /// The items of one kind, as in all<Drawing::Text>().
    template <class Kind>
    std::vector<Kind> all() const {
        std::vector<Kind> found;
        for (const Item& item : items_)
            if (const auto* ofKind = std::get_if<Kind>(&item))
                found.push_back(*ofKind);
        return found;
    }

private:
    std::vector<Item> items_;
};

} // namespace ostralim
