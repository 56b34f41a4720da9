#include "pages/single/test_page.h"

#include "store/data_access.h"

namespace ostralim {
namespace {

constexpr int pageCount = 2;

} // namespace

TestPage::TestPage(const QString& name, int number, const Project& project, WindowHost& host)
    : ResultPage(name, {number, pageCount}, project, host) {}

bool TestPage::readTest() {
    const clsDATEN dataset(project());
    ID = dataset.ESPIDW;
    dataset.readRow({{"KEN", KEN}, {"KOM", KOM}});
    clsDATEN(project(), "A1", ID).DTVB("BONEU", BONEU);
    int kind = 0;
    if (!clsDATEN(project(), "E2", ID).DTVL("VART", kind))
        return false;
    VART = static_cast<TestKind>(kind);
    return true;
}

std::optional<PageHeading> TestPage::heading() const {
    return PageHeading{{KEN}, KOM};
}

} // namespace ostralim
