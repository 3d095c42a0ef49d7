#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Clock.h"

using engine::DateTime;

TEST(DateTimeText, CalendarEdgesPrintInFull) {
    struct Case {
        DateTime t;
        const char* expected;
    };
    const Case cases[] = {
        {DateTime::FromCivil(1, 1, 1), "0001-01-01 00:00:00"},
        {DateTime::FromCivil(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59"},
        {DateTime::FromCivil(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.t.ToString(), c.expected);
}

TEST(DateTimeText, YearsPastTheCalendarAreNotCut) {
    // A saved time from a damaged record may lie far past year 9999; its text (for logs) stays whole.
    EXPECT_EQ(DateTime{std::numeric_limits<int64_t>::max()}.ToString(), "29228-09-14 02:48:05");
}
