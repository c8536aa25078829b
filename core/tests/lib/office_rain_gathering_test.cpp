// A day's banner merged over the crew that gives the reason and sends everyone to the firm's own place.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::check_on_weekdays;
using crewlark::testing::entries_by_day;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

// «RAIN - all back to the yard» merged over four fitters puts each at the yard that day: no open
// question, no fitter left unbooked; the fifth keeps his own appointment, and a rain banner that
// sends nobody anywhere still loses the day for everyone.
TEST(OfficeRainGathering, BannerSendsTheCrewToTheYard) {
    for (const Date today : {ymd(2025, 9, 5), ymd(2025, 9, 10), ymd(2027, 2, 1)}) {
        const auto r = check_on_weekdays("gutters.xlsx", fixture_bytes("office_rain_gathering.xlsx"), today);
        ASSERT_FALSE(r.error);
        const auto entries = entries_by_day(r);
        for (const char* who : {"Wes", "Tama", "Lachie", "Joe"}) {
            EXPECT_TRUE(entries.contains(std::string(who) + " @ Yard 9/10")) << who << ": " << ::testing::PrintToString(entries);
            EXPECT_TRUE(entries.contains(std::string(who) + ": Holiday 9/11")) << who;
        }
        EXPECT_FALSE(entries.contains("Ari @ Yard 9/10"));
        for (const auto& e : entries) EXPECT_EQ(e.find("RAIN"), std::string::npos) << e;
        EXPECT_TRUE(r.flags.empty()) << ::testing::PrintToString(messages(r));
    }
}
