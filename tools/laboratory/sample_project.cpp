#include "laboratory/sample_project.h"

#include "evaluation/calculation.h"
#include "evaluation/shear_curve.h"
#include "laboratory/sample_electronics.h"
#include "laboratory/soil_model.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "store/data_access.h"
#include "store/datasets.h"
#include "store/schema.h"

#include <QFileInfo>

#include <random>

namespace ostralim {
namespace {

// A square box whose transducers count in N and µm.
const QString deviceName = "Beispielgerät";
constexpr SetUp device{.PF = SampleShape::Square,
                       .DP = 100,
                       .HP = 20,
                       .ZN = 0.05f,
                       .FN = 0.001f,
                       .FT = 0.001f,
                       .FW = 0.001f,
                       .FU = 0.001f,
                       .FST = 5};
constexpr float devicePlay = 0.05f;

struct Soil {
    TestKind VART;
    float RHS, WG;
    float V1, V2;
};
constexpr Soil sand{TestKind::SingleShearing, 2.65f, 0.05f, 0.5f, 0.5f};
constexpr Soil clay{TestKind::RepeatedShearing, 2.72f, 0.3f, 0.02f, 0.05f};

struct SampleTest {
    QString KEN, description;
    const Soil& soil;
    const SampleElectronics& electronics;
    float RHD;
    double normalStress;
    double constantVolumeAngle = 0; ///< Of a sand; it scatters a little, as samples do.
    int readings = 424;             ///< Of a sand.
    int noise = 1;                  ///< The band in which forces and heights flicker, in counts.
    int N = 10;                     ///< The smoothing step.
};

// Stress and density vary independently, or the series would have no plane.
const SampleTest tests[] = {
    {"SAND-1", "Mittelsand, dicht, 100 kN/m²", sand, linePerCycle, 1.68f, 100, 32.2},
    {"SAND-2", "Mittelsand, mitteldicht, 50 kN/m²", sand, linePerValue, 1.60f, 50, 32.5},
    {"SAND-3", "Mittelsand, mitteldicht, 200 kN/m²", sand, singleLine, 1.58f, 200, 31.7},
    {"SAND-4", "Mittelsand, dicht, 300 kN/m²", sand, linePerCycle, 1.69f, 300, 31.6},
    {"SAND-5", "Mittelsand, dicht, 400 kN/m²", sand, linePerCycle, 1.64f, 400, 32.1},
    {"TON-1", "Ton, sechs Scherungen, 200 kN/m²", clay, linePerCycle, 1.48f, 200},
};

std::vector<Measurement> measurementsOf(const SampleTest& test) {
    const Loading loading{.height = device.HP,
                          .seatingStress = device.ZN / shearArea(device),
                          .normalStress = test.normalStress,
                          .firstSpeed = test.soil.V1,
                          .laterSpeed = test.soil.V2,
                          .play = devicePlay};
    if (test.soil.VART == TestKind::RepeatedShearing)
        return shearClay(loading);
    return shearSand(loading, test.soil.RHS / test.RHD - 1, test.constantVolumeAngle, test.readings);
}

/// What the device's transducers make of the measurements: whole counts with a little noise, and a
/// loading plate that tilts. The same on every machine.
std::vector<LoggedCycle> logged(const SampleTest& test, int id) {
    const QDateTime start(QDate(2024, 3, 3 + id), QTime(8, 0), Qt::UTC);
    const double area = shearArea(device);
    std::minstd_rand random(id);
    const auto counts = [&](double value, float factor, int band) {
        const double noise = (static_cast<double>(random() % 101) / 100 - 0.5) * band;
        return toInteger(value / factor + noise);
    };
    std::vector<LoggedCycle> cycles;
    for (const Measurement& now : measurementsOf(test))
        cycles.push_back({.time = start.addSecs(toInteger(now.minutes * 60)),
                          .NU = counts(now.normalStress * area - device.ZN, device.FN, test.noise),
                          .TU = counts(now.shearStress * area, device.FT, test.noise),
                          .WU1 = counts(now.heave * 1.03, device.FW, test.noise),
                          .WU2 = counts(now.heave * 0.97, device.FW, test.noise),
                          .UU = counts(now.displacement, device.FU, 1)});
    return cycles;
}

/// The columns that a device's preset and a test's set-up share.
std::vector<Field> deviceFields() {
    return {{"GER", deviceName}, {"ZN", device.ZN}, {"PF", static_cast<int>(device.PF)},
            {"DP", device.DP},   {"FN", device.FN}, {"FT", device.FT},
            {"FW", device.FW},   {"FU", device.FU}};
}

void offerPresets(const Project& project) {
    Database& presets = project.cnnX_V;
    Transaction transaction(presets);
    if (isNull(presets.scalar("SELECT 1 FROM TQB_V1 WHERE GER = ? COLLATE LABEL", {deviceName}))) {
        const Value IDV = presets.scalar("SELECT ifnull(max(IDV) + 1, 0) FROM TQB_V1");
        const Selection row{presets, project.progress, "TQB_V1", {{"IDV", IDV}}};
        row.write(deviceFields());
        row.write({{"DEU", devicePlay}});
    }
    for (const SampleElectronics* electronics : {&linePerCycle, &linePerValue, &singleLine})
        electronics->offer(project);
    transaction.commit();
}

void enter(const Project& project, int id, const SampleTest& test) {
    const std::vector<LoggedCycle> cycles = logged(test, id);
    const QString file = test.KEN + test.electronics.fileEnding;
    if (findFile(project.electronicsFolder(), file).isEmpty())
        replaceFile(project.electronicsFolder() + '/' + file, test.electronics.file(cycles));

    const auto rowsIn = [&](const char* table) { return clsDATEN(project, table, id).DT(); };
    const Soil& soil = test.soil;
    // clang-format off
    rowsIn("E1").write({{"KEN", test.KEN}, {"KOM", "Erfunden: " + test.description}});
    rowsIn("E2").write(deviceFields());
    rowsIn("E2").write({{"VART", static_cast<int>(soil.VART)}, {"V1", soil.V1},
                           {"V2", soil.VART == TestKind::RepeatedShearing ? Value(soil.V2) : Value()},
                           {"RHS", soil.RHS}, {"RHD", test.RHD}, {"WG", soil.WG},
                           {"HP", device.HP}, {"FST", device.FST},
                           {"BOELEK", true}, {"AKVK", test.electronics.AKVK}, {"DATEI", file}});
    rowsIn("E4").write({{"BVERF", static_cast<int>(FrictionMethod::Conventional)}, {"N", test.N},
                           {"CF", static_cast<int>(PeakCriterion::Maximum)}, {"KF", 0.05f}, {"UF", 5},
                           {"CR", static_cast<int>(ResidualCriterion::LastValue)}, {"KR", -0.01f}, {"UR", 10},
                           {"UTYP", static_cast<int>(DisplacementView::Unrolled)}, {"DEU", devicePlay}});
    // clang-format on
    const auto fill = [&](int number, std::span<Value> row) {
        const auto& [time, NU, TU, WU1, WU2, UU] = cycles[number];
        const Value values[] = {number, time.date(), time.time(), NU, TU, WU1, WU2, UU};
        std::ranges::copy(values, row.begin());
    };
    rowsIn("E3").write({"I1", "DATUM", "UHRZEIT", "NU", "TU", "WU1", "WU2", "UU"},
                       static_cast<int>(cycles.size()), fill);
}

/// Nobody is there to answer, so every box is a failure.
class Unattended : public Prompts {
public:
    Answer ask(const Message& message) override { throw Error(ErrorNumber::InvalidArgument, message.text); }
    std::optional<QString> input(const QString&, const QString& prompt, const QString&) override {
        throw Error(ErrorNumber::InvalidArgument, prompt);
    }
};

void addEvaluated(const Project& project, const SampleTest& test) {
    const int id = newDatasetId(project.cnnX);
    enter(project, id, test);
    // The row of results that this creates has BONEU cleared.
    if (!clsBERECHNEN(project, id).BERECHNUNG() || !KENNWERTE(project, id))
        throw Error::about(ErrorNumber::InvalidArgument, test.KEN);
}

void fillProject(const Project& project) {
    Transaction transaction(project.cnnX);
    for (const SampleTest& test : tests)
        addEvaluated(project, test);
    activateDatasets(project.cnnX, {1});
    transaction.commit();
}

} // namespace

void makeSampleProject(const QString& folder, Database& presets) {
    const QString path = folder + '/' + fileName(Schema::Project);
    if (QFileInfo::exists(path))
        return;
    const QString draft = path + ".sample";
    makeFolder(folder + "/ELEK");
    removeFile(draft + "-journal");
    removeFile(draft);
    createDatabase(draft, Schema::Project);
    {
        Database database(draft);
        Unattended prompts;
        Progress progress;
        const QFileInfo place(folder);
        const Project project{database, presets, prompts, progress, place.path(), place.fileName()};
        fillProject(project);
        offerPresets(project);
    }
    moveFile(draft, path);
}

void addLongTest(const Project& project, const LongTest& test) {
    constexpr int smoothingStepsInTest = 40;
    Transaction transaction(project.cnnX);
    offerPresets(project);
    addEvaluated(project, {.KEN = test.KEN,
                           .description = "Mittelsand",
                           .soil = sand,
                           .electronics = *test.electronics,
                           .RHD = test.RHD,
                           .normalStress = test.normalStress,
                           .constantVolumeAngle = 32,
                           .readings = test.readings,
                           .noise = 8,
                           .N = test.readings / smoothingStepsInTest});
    transaction.commit();
}

} // namespace ostralim
