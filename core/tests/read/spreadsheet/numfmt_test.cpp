/*
 * Checks that number format codes and built-in format ids are sorted into plain, date or duration
 * kinds. The first test runs the code parser alone over a table of codes; the second walks the
 * ids, then shows how an id and a code given together are settled.
 */
#include <gtest/gtest.h>

#include "read/spreadsheet/numfmt.hpp"

using namespace crewlark::read;
using numfmt::Kind;

TEST(NumberFormat, CodesThatShowDatesTimesAndElapsedTime) {
    // Brackets mark elapsed time when they hold a run of one letter, as in [h], [HH] or [mm]; [hm]
    // mixes two letters and counts for nothing. Without brackets, mm:ss.0 is a date.
    const std::pair<const char*, Kind> cases[] = {
        {"General", Kind::Plain},
        {"0.00", Kind::Plain},
        {"#,##0;[Red]-#,##0", Kind::Plain},
        {"0.00E+00", Kind::Plain},
        {"@", Kind::Plain},
        {"0.0\"days\"", Kind::Plain},          // letters in quotes are shown, not dates
        {"0\\d", Kind::Plain},                 // an escaped letter too
        {"_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", Kind::Plain},
        {"[Red][>100]0", Kind::Plain},         // colours and conditions in brackets
        {"[$USD] #,##0", Kind::Plain},
        {"yyyy-mm-dd", Kind::Date},
        {"d/m/yy", Kind::Date},
        {"h:mm AM/PM", Kind::Date},
        {"mm:ss.0", Kind::Date},
        {"[$-409]dddd, mmmm d, yyyy", Kind::Date},
        {"DD.MM.YYYY", Kind::Date},
        {"0;\"x\";yyyy", Kind::Plain},         // only the first section counts
        {"[h]:mm", Kind::Duration},
        {"[HH]:MM:SS", Kind::Duration},
        {"[mm]:ss", Kind::Duration},
        {"[s]", Kind::Duration},
        {"[hm]", Kind::Plain},
        {"\"unclosed", Kind::Plain},
        {"[unclosed h", Kind::Plain},
    };
    for (const auto& [code, kind] : cases) EXPECT_EQ(numfmt::code_kind(code), kind) << code;
}

TEST(NumberFormat, BuiltInIdsAndTheirCodes) {
    for (uint32_t id = 0; id < 200; ++id) {
        const Kind want = id == 46 ? Kind::Duration
                          : ((id >= 14 && id <= 22) || id == 45 || id == 47) ? Kind::Date
                                                                              : Kind::Plain;
        EXPECT_EQ(numfmt::builtin_kind(id), want) << id;
    }
    // Id 14 is a built-in date, so its code can't change the kind. 164 is plain in the loop above,
    // so there the code decides.
    EXPECT_EQ(numfmt::format_kind(14, ""), Kind::Date);
    EXPECT_EQ(numfmt::format_kind(14, "m/d/yyyy"), Kind::Date);
    EXPECT_EQ(numfmt::format_kind(14, "General"), Kind::Date);  // a built-in date keeps its kind
    EXPECT_EQ(numfmt::format_kind(164, "[h]:mm"), Kind::Duration);
    EXPECT_EQ(numfmt::format_kind(164, "0.0"), Kind::Plain);
    EXPECT_EQ(numfmt::format_kind(2, "0.00"), Kind::Plain);
}
