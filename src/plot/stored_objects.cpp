#include "plot/stored_objects.h"

#include "plot/diagram.h"
#include "plot/geometry.h"
#include "store/data_access.h"
#include "store/datasets.h"

#include <map>

namespace ostralim {
namespace {

/// The KEN of the rows that are drawn, in G1, G2_1 and G3, and in G2_2.
constexpr int drawnObject = 0;
constexpr auto drawnPoint = "W";

constexpr auto polylineColumns = "LFDNR TXT LA FB LB PSTYP PSIT PNR LAGETEXT LAGEPFEIL";

/// A row of a table by the names of its columns.
class StoredRow {
public:
    StoredRow(QString table, const QStringList& columns, Row values) : table_(std::move(table)) {
        for (qsizetype i = 0; i < columns.size(); ++i)
            values_[columns[i]] = values[i];
    }

    /// A value that cannot be read as T is refused with its table and column.
    template <class T>
    T get(const QString& column) const {
        try {
            if constexpr (std::is_enum_v<T>)
                return static_cast<T>(valueAs<std::int16_t>(values_.at(column)));
            else
                return valueAs<T>(values_.at(column));
        } catch (const Error& failure) {
            throw inColumn(table_, column, failure);
        }
    }

    /// A number that names rows of another table. Only a whole one names them for certain.
    int key(const QString& column) const { return longKey(values_.at(column), table_, column); }

    QColor colour() const { return paletteColour(get<PaletteColour>("FB")); }
    Pen pen() const { return {get<LineStyle>("LA"), get<float>("LB"), colour()}; }
    CurveMarks marks() const {
        return {.PSIT = get<PointChoice>("PSIT"),
                .PSTYP = get<PointSymbol>("PSTYP"),
                .PNR = get<PointChoice>("PNR"),
                .TEXT = get<QString>("TXT"),
                .LAGETEXT = get<LabelPlace>("LAGETEXT"),
                .LAGEPFEIL = get<ArrowPlace>("LAGEPFEIL")};
    }

private:
    QString table_;
    std::map<QString, Value> values_;
};

void drawText(clsGRAFIK& diagram, const StoredRow& row) {
    diagram.SCHRIFTEINSTELLUNGEN({.size = row.get<std::int16_t>("SG"),
                                  .bold = row.get<bool>("SF"),
                                  .underline = row.get<bool>("SU"),
                                  .italic = row.get<bool>("SK"),
                                  .face = row.get<QString>("SA")},
                                 row.colour());
    diagram.TEXT({row.get<float>("XP"), row.get<float>("YP")}, row.get<QString>("TXT"), Coordinates::World,
                 {row.get<TextX>("ARX"), row.get<TextY>("ARY"), row.get<std::int16_t>("WI")});
}

void drawPolyline(clsGRAFIK& diagram, const StoredRow& row) {
    clsDATEN points(diagram.project(), "G2_2");
    points.ESPK1 = "KEN";
    points.ESPK1W = drawnPoint;
    std::vector<float> X, Y;
    points.DT({{"IDOBJEKT", diagram.EIDOBJEKT()}, {"LFDNR", row.key("LFDNR")}, "PKTNR"})
        .read({"PX", "PY"}, [&](Row point) {
            X.push_back(valueAs<float>(point[0]));
            Y.push_back(valueAs<float>(point[1]));
        });
    if (X.empty())
        return;
    diagram.LINIENEINSTELLUNGEN(row.pen());
    diagram.POLYGON(X, Y, row.marks());
}

void drawCircle(clsGRAFIK& diagram, const StoredRow& row) {
    diagram.LINIENEINSTELLUNGEN(row.pen());
    diagram.KREIS({.centre = {row.get<float>("MPX"), row.get<float>("MPY")},
                   .R = row.get<float>("R"),
                   .AL1 = row.get<float>("AL1") * degree,
                   .AL2 = row.get<float>("AL2") * degree,
                   .LAGEPFEIL = row.get<ArcEnds>("LAGEPFEIL")});
}

struct ObjectKind {
    const char* table;
    const char* columns;
    void (*draw)(clsGRAFIK&, const StoredRow&);
};

/// In the order of drawing.
constexpr ObjectKind objectKinds[]{
    {"G1", "SA SG SF SU SK FB XP YP TXT WI ARX ARY", drawText},
    {"G2_1", polylineColumns, drawPolyline},
    {"G3", "LA FB LB MPX MPY AL1 AL2 R LAGEPFEIL", drawCircle},
};

} // namespace

void drawStoredObjects(clsGRAFIK& diagram, Guard& guard) {
    for (const ObjectKind& kind : objectKinds) {
        const QStringList columns = QString(kind.columns).split(' ');
        std::vector<StoredRow> rows;
        guard.step([&] {
            clsDATEN(diagram.project(), kind.table)
                .DT({{"IDOBJEKT", diagram.EIDOBJEKT()}, {"KEN", drawnObject}, "LFDNR"})
                .read(columns, [&](Row values) { rows.emplace_back(kind.table, columns, values); });
        });
        for (const StoredRow& row : rows)
            guard.step([&] { kind.draw(diagram, row); });
        diagram.SCHRIFTEINSTELLUNGEN();
    }
}

PolylineStyle readPolylineStyle(const Selection& rows) {
    const QStringList columns = QString(polylineColumns).split(' ');
    PolylineStyle style;
    const auto keep = [&](Row values) {
        const StoredRow row(rows.table, columns, values);
        style = {row.pen(), row.marks()};
    };
    rows.read(columns, keep, 1);
    return style;
}

} // namespace ostralim
