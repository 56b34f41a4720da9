#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace ostralim {

class Prompts;

/// A series of points derived from a curve.
struct Derivative {
    std::vector<float> x, y;
    int order = 0; ///< How often it was differentiated.

    int size() const { return static_cast<int>(x.size()); }
};

/// The derivative of y over x: difference quotients of points `distance` apart, each at the middle of its
/// interval, formed `order` times or until the points run out. Where x stands still the quotient is 10⁶.
/// Throws InvalidArgument for a negative order or a distance below 1, and Overflow.
Derivative ABLEITUNGEN(std::span<const float> x, std::span<const float> y, int order, int distance);

/// Tells the user that the points ran out at this order.
QString highestOrderMessage(int order, int distance);

/// A curve as it is offered for inspection: its derivative or, for order 0, the means of points `distance`
/// apart; for a negative order the curve itself, with that order. When the points run out, a box says so
/// and the result is what could be formed. Nothing, after a box, for a distance that is refused.
std::optional<Derivative> derivedView(Prompts& prompts, std::span<const float> x, std::span<const float> y,
                                      int order, int distance);

} // namespace ostralim
