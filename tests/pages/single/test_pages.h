#pragma once

#include "evaluation/result_tables.h"
#include "pages/page_fixture.h"
#include "pages/single/first_page.h"
#include "pages/single/second_page.h"

namespace ostralim::test {

/// The active test 7, freshly calculated: a sand with its peak of 120 kN/m² at 3 mm.
class TestPages : public PageFixture {
protected:
    TestPages() {
        sql("INSERT INTO E1 VALUES (7, 'S1', 'dicht', 1);"
            "INSERT INTO E2 (ID, VART, GER, DP, RHD, RHS, WG, V1, V2)"
            "  VALUES (7, 0, 'RS 3', 60, 1.6, 2.65, 0.2, 0.5, 1);"
            "INSERT INTO E4 (ID, BVERF, N) VALUES (7, 0, 1);"
            "INSERT INTO A1 (ID, BONEU, E1, EP1, SI1) VALUES (7, 1, 0.625, 0.011, 180)");
        store({3, 9, 0}, {0, 2, 4});
    }

    /// Stores the curve, with characteristic points at these of its points.
    void store(const std::vector<int>& strength, const std::vector<int>& dilatancy) {
        const auto pointsAt = [&](const std::vector<int>& numbers, const std::vector<float>& y) {
            CharacteristicPoints points;
            for (const int i : numbers)
                points.push_back({QString("Punkt %1").arg(points.size()), i, curve.displacement[i], y[i]});
            return points;
        };
        writeShearCurve(project, 7, curve);
        writeCharacteristicPoints(project, 7, 11, pointsAt(strength, curve.shearStress));
        writeCharacteristicPoints(project, 7, 13, pointsAt(dilatancy, curve.heave));
    }

    /// Four strokes to and fro, with maxima at the points 2, 6, 10 and 14.
    void makeItRepeated() {
        curve = {{0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0},
                 {0, 50, 95, 70, 60, -40, -75, -60, -50, 30, 45, 42, 40, -25, -35, -32, -30},
                 std::vector<float>(17, 110),
                 std::vector<float>(17, -0.1f)};
        sql("UPDATE E2 SET VART = 1");
        store({2, 6, 10, 14, 0}, {});
    }

    bool calculate() { return loadPages<mdiSEITE1, mdiSEITE2>(); }

    ShearCurve curve{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                     {0, 60, 100, 120, 110, 100, 95, 92, 91, 90, 90},
                     {180, 180, 180, 180, 185, 185, 185, 185, 185, 185, 185},
                     {0, -0.05, -0.08, -0.04, 0.05, 0.15, 0.22, 0.26, 0.28, 0.29, 0.29}};
};

} // namespace ostralim::test
