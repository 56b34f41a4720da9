#include "evaluation/normalised_curve.h"

#include "evaluation/result_tables.h"
#include "platform/numbers.h"
#include "store/data_access.h"

namespace ostralim {

ShearCurve readCurveToPeak(const Project& project, int id) {
    const auto points = readCharacteristicPoints(project, id, shearStressPicture);
    const int peak = points && !points->empty() ? std::max(points->at(point::Peak).IPKT, 0) : 0;
    ShearCurve curve;
    const auto keep = [&](Row row) {
        curve.displacement.push_back(valueAs<float>(row[0]));
        curve.shearStress.push_back(valueAs<float>(row[1]));
    };
    clsDATEN(project, "G2_2", id)
        .DT({{"IDOBJEKT", shearStressPicture}, {"LFDNR", 0}, "PKTNR"})
        .read({"PX", "PY"}, keep, toShort(peak) + 1);
    return curve;
}

NormalisedCurve normalisedCurve(const ShearCurve& toPeak, const Results& results, TestKind kind) {
    const bool repeated = kind == TestKind::RepeatedShearing;
    const float displacement = repeated ? results.UF1 : results.UF;
    const float strength = repeated ? results.TAF1 : results.TAF;
    if (displacement <= 0 || strength <= 0)
        return {};
    if (displacement == results.U0)
        throw Error(ErrorNumber::DivisionByZero);

    NormalisedCurve curve;
    for (int i = 0; i < toPeak.size(); ++i) {
        curve.x.push_back(toSingle((toPeak.displacement[i] - results.U0) / (displacement - results.U0)));
        curve.y.push_back(toSingle(toPeak.shearStress[i] / strength));
    }
    return curve;
}

} // namespace ostralim
