#pragma once

#include "laboratory/laboratory.h"
#include "laboratory/sample_electronics.h"

#include <QTemporaryDir>

namespace ostralim::bench {

/// Numbers of readings and of tests.
struct Sizes {
    int longTest = 32'000;
    int shortTest = 4'000;
    int members = 12, member = 10'000; ///< Of the series.
    int otherTests = 2'000, otherTest = 500;
};

/// A temporary laboratory with the projects that are worked on. Each is made when it is first asked for,
/// and answers with its name.
class Projects {
public:
    explicit Projects(const Sizes& sizes);

    const Sizes sizes;
    const Laboratory& laboratory() const { return laboratory_; }

    /// One active test that has not been evaluated, with its file in ELEK.
    QString single(int readings, const SampleElectronics& electronics = linePerCycle);
    /// The long test in the same state, among the other tests, which are evaluated.
    QString crowded();
    /// The members, evaluated and active, and the presets of their series.
    QString series();

private:
    QString provide(const QString& name, const std::function<void(const Project&)>& fill);

    QTemporaryDir folder_;
    Laboratory laboratory_;
};

} // namespace ostralim::bench
