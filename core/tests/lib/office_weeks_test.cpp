// Whole checks of schedules whose week is laid out the way offices lay it out besides five columns
// of one sheet (tools/fixtures/office_weeks.py): a blank weekend, a tab per week, date and time in
// one cell, hidden rows and columns, a one-day dispatch sheet, weekday ranges in a list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

namespace {

model::Report check_week_fixture(const std::string& name, settings::Settings s, const model::Answers& answers = {}) {
    return analyze_with(model::FileInput{name, fixture_bytes(name)}, s, answers, matching::NoModel{});
}

settings::Settings on_day(Date today) {
    settings::Settings s;
    s.today = today;
    return s;
}

}  // namespace

// A weekend most of the crew has off is no working day while the working days are the default: its
// one person's overtime is still checked for a double booking, and nobody is missed on it. Working
// days the user set are obeyed, every day of them.
TEST(OfficeWeeks, AQuietWeekendAsksNobodyToBeBooked) {
    const std::string kDoubleBooking = "Mike is at Maple St reno and Oak Ave deck on Sat 3/15.";
    auto s = on_day(ymd(2025, 3, 12));
    auto r = check_week_fixture("week_blank_weekend.xlsx", s);
    EXPECT_EQ(messages(r), (std::vector<std::string>{kDoubleBooking}));

    // The same seven days, chosen: the weekend is checked like any other day.
    s.workdays_chosen = true;
    r = check_week_fixture("week_blank_weekend.xlsx", s);
    const auto all = messages(r);
    EXPECT_NE(std::find(all.begin(), all.end(), kDoubleBooking), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "Dana has nothing on Sat 3/15."), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "Nobody is on Maple St reno on Sun 3/16."), all.end());
    EXPECT_EQ(all.size(), 16u);

    // Working days set to Monday to Saturday: Saturday is a working day, Sunday none.
    s.workdays = {true, true, true, true, true, true, false};
    s.workdays_chosen = false;  // a session saved before the choice was recorded: its days tell
    r = check_week_fixture("week_blank_weekend.xlsx", s);
    for (const auto& m : messages(r)) EXPECT_EQ(m.find("Sun"), std::string::npos) << m;
    EXPECT_EQ(messages(r).size(), 7u);
}
