#include "evaluation/normalised_curve.h"

#include "platform/error.h"
#include "platform/numbers.h"

namespace ostralim {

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
