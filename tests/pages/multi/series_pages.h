#pragma once

#include "evaluation/result_tables.h"
#include "pages/multi/first_page.h"
#include "pages/multi/second_page.h"
#include "pages/page_fixture.h"

namespace ostralim::test {

/// A series that awaits its evaluation: three tests whose labels run against their ids.
class SeriesPages : public PageFixture {
protected:
    SeriesPages() {
        sql("INSERT INTO A1 (ID, BONEU) VALUES (0, 1);"
            "INSERT INTO M1 (IDM, KOM, AL) VALUES (1, 'Damm Nord', 0.95)");
        addTest("C", 100, 70, 52);
        addTest("B", 200, 125, 98);
        addTest("A", 400, 245, 201);
    }

    /// An evaluated, active test with the next id and its peak at 2 mm.
    void addTest(const QString& label, float load, float peak, float residual) {
        const int id = ++lastId;
        database.execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, ?, 1)", {id, label});
        database.execute("INSERT INTO E2 (ID, VART, DP, RHD, RHS, WG) VALUES (?, 0, ?, 1.6, 2.65, 0.2)",
                         {id, 60 + id});
        database.execute(
            "INSERT INTO A1 (ID, SI1, SIF, SIR, SIPS0, SIPSMAX, TAF, TAR, EP1, UF, PSMAX, UPS0, PHPS0)"
            "VALUES (?1, ?2, ?2, ?2, ?2, ?2, ?3, ?4, 0.01, 2, 4, 1, 25)",
            {id, load, peak, residual});
        writeShearCurve(project, id,
                        {{0, 0.5, 1, 1.5, 2, 7},
                         {0, 0.5f * peak, 0.8f * peak, 0.9f * peak, peak, residual},
                         std::vector<float>(6, load),
                         {0, -0.1, 0, 0.1, 0.2, 0.4}});
        writeCharacteristicPoints(project, id, 11, {{"Scherfestigkeit", 4, 2, peak}});
    }

    bool calculate() { return loadPages<mdiMSEITE1, mdiMSEITE2>(); }

    /// The values of c, φ, cr and φr as picture 16 gives them.
    QString parameters() const {
        const QString block = texts(picture(16)).section("Coulombsche Scherparameter", 1).remove('|');
        QStringList values;
        for (const auto& value : QRegularExpression("= (-?[\\d,]+( ± [\\d,]+)?)").globalMatch(block))
            values << value.captured(1);
        return values.join("; ");
    }

    int lastId = 0;
};

} // namespace ostralim::test
