#include "platform/error.h"
#include "store/column_type.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

namespace ostralim {
namespace {

TEST(ColumnType, TakesAsStoredOnlyWhatItWouldHaveStored) {
    const struct {
        const char* type;
        Value stored;
        bool storable;
    } cases[] = {
        {"REAL", 2.65, true},
        {"REAL", std::int64_t{3}, true},
        {"REAL", QString("2,65"), false}, // Writing would read it by the German locale.
        {"REAL", QString(""), false},
        {"REAL", 1e39, false},
        {"SMALLINT", std::int64_t{32'767}, true},
        {"SMALLINT", std::int64_t{32'768}, false},
        {"SMALLINT", 2.5, false}, // Writing would round it.
        {"INTEGER", 2.5, false},
        {"INTEGER", 4.0, true},
        {"BOOLEAN NOT NULL DEFAULT 0", std::int64_t{1}, true},
        {"DATE", QString("2026-03-01"), true},
        {"DATE", QString("gestern"), false},
        {"VARCHAR(12)", QString(12, 'X'), true},
        {"VARCHAR(12)", QString(13, 'X'), false},
        {"TEXT", std::int64_t{5}, true},
        {"INTEGER", Value(), true},
    };
    const test::ScopedLocale german("de_DE");
    for (const auto& [type, stored, storable] : cases) {
        bool refused = false;
        try {
            ColumnType(type).requireStorable(stored);
        } catch (const Error&) {
            refused = true;
        }
        EXPECT_EQ(refused, !storable) << type << ' ' << valueAs<QString>(stored).left(20).toStdString();
    }
}

} // namespace
} // namespace ostralim
