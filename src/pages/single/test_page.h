#pragma once

#include "evaluation/inputs.h"
#include "pages/result_page.h"

namespace ostralim {

/// A result page of the one active test.
class TestPage : public ResultPage {
protected:
    TestPage(const QString& name, int number, const Project& project, WindowHost& host);

    /// The first step of loading. False, after a box, when the kind of the test cannot be read.
    bool readTest();
    std::optional<PageHeading> heading() const override;
    bool isRepeated() const { return VART == TestKind::RepeatedShearing; }

    int ID = 0;         ///< The dataset.
    QString KEN, KOM;   ///< Its label and comment.
    bool BONEU = false; ///< It had just been evaluated when the page was loaded.
    TestKind VART{};    ///< The kind of the test.
};

} // namespace ostralim
