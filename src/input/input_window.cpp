#include "input/input_window.h"

#include "grid/grid_transfers.h"
#include "input/preset_tables.h"
#include "platform/numbers.h"
#include "platform/value_check.h"
#include "store/datasets.h"
#include "widgets/control_transfers.h"

#include <QScrollArea>

namespace ostralim {
namespace {

constexpr int labelLength = 12, commentLength = 50;
/// In a wider window the form is centred.
constexpr int widestForm = 1100; // px

constexpr ValueRule speedRule{0.0001f, 10};
constexpr ValueRule errorBoundRule{0.0001f, 10'000};

const Keys inReadingOrder{"I1"};

constexpr Wording readInPart{"Der Datensatz wurde nicht vollständig eingelesen und kann deshalb nicht "
                             "gespeichert werden.",
                             "The file was not read completely, so it cannot be saved."};

} // namespace

mdiEINGABE::mdiEINGABE(const Project& project, WindowHost& host)
    : ChildWindow("mdiEINGABE", host), readings(new ReadingsTab(project)), project_(project) {
    arrange();
    DTFMM(presetTable(project_, "TQB_V1"), "GER", *general->cboGER);
    addChecks();
    connectChoices();
    localiseDecimalKey(*this);
    bindKey(Qt::CTRL | Qt::Key_S, Panel::SaveInput);
    FORMATIEREN();
}

void mdiEINGABE::OEFFNEN(int AKTID) {
    Guard guard(project_.prompts, "Datei/Öffnen", Guard::VbFehler);
    const auto table = [&](const char* name) { return clsDATEN(project_, name, AKTID); };
    const Wording unnumbered{"Die Messwerte sind nicht eindeutig numeriert.",
                             "The readings are not numbered uniquely."};
    const Wording storedTwice{"Die Versuchsdaten oder die Auswertungsvorgaben sind mehrfach gespeichert.",
                              "The set-up or the evaluation presets are stored more than once."};
    readWhole_ = loadFields(heading_, table("E1"), guard) && loadFields(fields_.setUp, table("E2"), guard) &&
                 readGrid(table("E3"), *readings->msgFLX, inReadingOrder) &&
                 meets(requireReadingNumbers, AKTID, unnumbered) &&
                 loadFields(fields_.evaluation, table("E4"), guard) &&
                 meets(requireOneSetUpAndPresets, AKTID, storedTwice);
    if (readWhole_)
        guard.step([this] { FORMATIEREN(); });
}

bool mdiEINGABE::meets(void (*requirement)(Database&, int), int AKTID, const Wording& lead) const {
    try {
        requirement(project_.cnnX, AKTID);
        return true;
    } catch (const Error& failure) {
        project_.prompts.warn(project_.text(dataErrorTitle),
                              project_.text(lead) + '\n' + failure.description());
        return false;
    }
}

bool mdiEINGABE::mayStore() const {
    if (!readWhole_)
        project_.prompts.warn(project_.text(dataErrorTitle), project_.text(readInPart));
    return readWhole_;
}

bool mdiEINGABE::confirmInput() {
    if (!mayStore())
        return false;
    if (!checks_.checkCurrent() || !checks_.check(*readings->msgFLX->ETXT) || !checks_.check(*txtKEN))
        return false;
    // The default step may well exceed the number of readings, but a step below 1 is never stored.
    return parseNumber(presets->txtN->text()).value_or(1) >= 1 || checks_.check(*presets->txtN);
}

bool mdiEINGABE::OK(int AKTID) {
    if (!mayStore())
        return false;
    Guard guard(project_.prompts, "OK", Guard::VbFehler);
    guard.step([this] { ERGAENZEN(); });
    std::vector<Field> dataset = fieldValues(heading_, guard);
    dataset.push_back({"AKT", true});
    const std::vector<Field> setUp = fieldValues(fields_.setUp, guard);
    const std::vector<Field> evaluation = fieldValues(fields_.evaluation, guard);

    bool saved = false;
    guard.step([&] {
        const auto table = [&](const char* name) { return clsDATEN(project_, name, AKTID); };
        Transaction transaction(project_.cnnX);
        if (table("E1").writeRow(dataset) && table("E2").writeRow(setUp) &&
            writeGrid(table("E3"), *readings->msgFLX, inReadingOrder) && table("E4").writeRow(evaluation)) {
            transaction.commit();
            saved = true;
        }
    });
    return saved;
}

void mdiEINGABE::ERGAENZEN() {
    completeFields(fields_.setUp, general->shearing());
    completeFields(fields_.evaluation, general->shearing());
    const Drive drive{.FST = parseNumber(presets->txtFST->text()).value_or(0),
                      .V1 = parseNumber(general->txtV1->text()),
                      .V2 = parseNumber(general->txtV2->text())};
    readings->complete(drive, general->optBOELEK[0]->isChecked());
}

void mdiEINGABE::FORMATIEREN() {
    const Shearing shearing = general->shearing();
    formatFields(fields_.setUp, shearing);
    formatFields(fields_.evaluation, shearing);
    readings->offerImport(general->optBOELEK[1]->isChecked());
    if (shearing != Shearing::Any) {
        setLocked(*general->txtV2, shearing == Shearing::Single);
        presets->showKind(shearing == Shearing::Single);
        presets->followCriteria();
    }
    readings->msgFLX->EFLX->AKTUALISIEREN();
}

void mdiEINGABE::arrange() {
    useFormFont(*this);
    txtKEN->setMaxLength(labelLength);
    txtKOM->setMaxLength(commentLength);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(new QLabel(project_.text("Datensatz", "File")));
    heading->addWidget(txtKEN, 1);
    heading->addSpacing(20);
    heading->addWidget(new QLabel(project_.text("Kommentar", "comment")));
    heading->addWidget(txtKOM, 4);

    SSTab->addTab(general, project_.text("Allgemeine Daten", "general data"));
    SSTab->addTab(readings, project_.text("Meßwerte", "readings"));
    SSTab->addTab(presets, project_.text("Auswertevorgaben", "preset calculation"));

    auto* form = new QWidget;
    form->setMaximumWidth(widestForm);
    auto* parts = new QVBoxLayout(form);
    spaceAsTab(*parts);
    parts->addLayout(heading);
    parts->addWidget(SSTab);

    auto* scroller = new QScrollArea;
    scroller->setWidget(form);
    scroller->setWidgetResizable(true);
    scroller->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroller);
}

void mdiEINGABE::addChecks() {
    checks_.add(*txtKEN, [this] {
        const bool named = !txtKEN->text().trimmed().isEmpty();
        if (!named)
            project_.prompts.warn(project_.text(dataErrorTitle),
                                  project_.text("Datensatzkennzeichnung fehlt!", "File name is missing!"));
        return named;
    });
    checks_.add(*readings->msgFLX->ETXT, [this] { return readings->msgFLX->EINFUEGEN(); });

    const auto limit = [this](QLineEdit* box, const QString& title, auto rule) {
        checks_.add(*box, [=, this] {
            // A locked box cannot be mended, so it must not hold the user.
            return box->isReadOnly() ||
                   WERTPRUEFUNG(project_.prompts, box->text(), rule(), title, project_.SPRACHE, Icon::None);
        });
    };
    limit(general->txtV1, "Schergeschwindigkeit V1", [] { return speedRule; });
    limit(general->txtV2, "Schergeschwindigkeit V2", [] { return speedRule; });
    limit(presets->txtFST, "Fehlerschranke für TU", [] { return errorBoundRule; });
    limit(presets->txtN, "Schrittweite n", [this] {
        return ValueRule{1, toSingle(readings->msgFLX->EFLX->rowCount()), ValueRule::WholeNumber};
    });
}

void mdiEINGABE::connectChoices() {
    const auto complete = [this] { ERGAENZEN(); };
    const auto format = [this] { FORMATIEREN(); };
    const auto completeAndFormat = [this] {
        ERGAENZEN();
        FORMATIEREN();
    };
    connect(general->cboVART, &QComboBox::currentIndexChanged, this, completeAndFormat);
    connect(SSTab, &QTabWidget::currentChanged, this, completeAndFormat);
    connect(SSTab, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (SSTab->widget(tab) == readings)
            readings->msgFLX->setFocus();
    });
    for (QRadioButton* option : general->optBOELEK)
        connect(option, &QRadioButton::clicked, this, format);
    for (QComboBox* list : {presets->cboCF, presets->cboCR, readings->cboAKVK, readings->cboDATEI})
        connect(list, &QComboBox::currentIndexChanged, this, format);
    connect(general->cboGER, &QComboBox::activated, this, &mdiEINGABE::chooseDevice);

    connect(readings->cmdH, &QPushButton::clicked, this, complete);
    connect(readings->cmdELEK, &QPushButton::clicked, this, [this] {
        if (readings->importChosenFile())
            ERGAENZEN();
    });
}

void mdiEINGABE::chooseDevice() {
    clsDATEN device = presetTable(project_, "TQB_V1");
    device.ESPK1 = "GER";
    device.ESPK1W = general->cboGER->currentText();
    Guard guard(project_.prompts, "Vorgabewerte", Guard::VbFehlerNoBlank);
    guard.step([&] {
        if (device.DT().extent("IDV").count > 0 && loadFields(fields_.device, device, guard))
            FORMATIEREN();
    });
}

} // namespace ostralim
