#pragma once

#include "evaluation/results.h"
#include "pages/result_page.h"

#include <array>

namespace ostralim {

/// A test as the second page shows it, alone or in a series.
struct PlottedTest {
    TestKind VART{};
    Results results;
    ShearCurve curveToPeak;
    std::optional<int> number; ///< In a series; it labels the test's curve and points.
};

/// Pictures 21 to 26: the normalised shear curves, and single results over the normal stress.
/// `tests` must live as long as the pictures. `progress` is reached after each of them.
std::vector<Picture> secondPagePictures(std::span<const PlottedTest> tests, const DiagramDialogStyle& dialog,
                                        const std::array<int, 6>& progress);

} // namespace ostralim
