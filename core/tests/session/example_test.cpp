/*
 * Checks the sample schedule text built for a given date: which Monday to Friday week its header
 * shows, and the tab-separated grid of a header and eight crew rows. The last test passes a
 * session holding that sample through the analysis without a model and expects it to raise both
 * findings and questions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "crewlark/example.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/session.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::ymd;

namespace {

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }
}  // namespace

TEST(ExampleWeek, AWeekendShowsTheComingWeekAndAWeekdayItsOwn) {
    const std::string header = "Crew\tMon 10/12\tTue 10/13\tWed 10/14\tThu 10/15\tFri 10/16";
    // 10 and 11 October 2026 are a Saturday and a Sunday and move forward to Monday the 12th; the
    // other dates lie in that week and keep it.
    for (const Date today : {ymd(2026, 10, 10), ymd(2026, 10, 11), ymd(2026, 10, 12), ymd(2026, 10, 14),
                             ymd(2026, 10, 16)})
        EXPECT_EQ(first_line(example::text(today)), header) << calendar::iso(today);
    EXPECT_EQ(first_line(example::text(ymd(2026, 10, 9))), "Crew\tMon 10/5\tTue 10/6\tWed 10/7\tThu 10/8\tFri 10/9");
    // Across a month end, without leading zeros.
    EXPECT_EQ(first_line(example::text(ymd(2026, 12, 2))), "Crew\tMon 11/30\tTue 12/1\tWed 12/2\tThu 12/3\tFri 12/4");
}

TEST(ExampleWeek, NineLinesOfSixCellsEachEndingWithALineFeed) {
    const std::string text = example::text(ymd(2026, 10, 10));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
    EXPECT_EQ(text.back(), '\n');
    std::size_t start = 0;
    std::vector<std::string> lines;
    // Only text closed by a line feed becomes a line, and the fixed indexes up to 8 further down
    // need the nine line feeds counted above.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Five tabs make six cells, so a row with free days at its end still keeps the tabs for them.
    for (const auto& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
    EXPECT_EQ(lines[2], "Bob H\t\t\t\tParker kitchen\t");
    EXPECT_EQ(lines[8], "Helper 1\t1420 Johnson St\t1420 Johnson St\t\t\t");
    EXPECT_EQ(lines[1], "Robert Hayes\t1420 Johnson St\t1420 Johnson St\t1420 Johnson St / Smith remodel\t"
                        "Smith remodel\t1420 Johnson Street");
    EXPECT_EQ(lines[3], "Ramón Gómez\tOak Ridge Apts\tOak Ridge Apts\tPTO\tPTO / Oak Ridge Apts\tOak Ridge Apts");
}

// The application's self test checks the example on this date with every day working and fails
// without at least one finding and one question.
TEST(ExampleWeek, TheSelfTestDateGivesFindingsAndQuestions) {
    settings::Settings settings;
    settings.today = settings::kFallbackToday;
    const auto session = session::Session::example(settings);
    const auto report = analyze_with(session.input(), session.settings, session.answers, matching::NoModel{});
    EXPECT_FALSE(report.error);
    EXPECT_FALSE(report.flags.empty());
    EXPECT_FALSE(report.questions.empty());
}
