/*
 * Exercises four building blocks separately: regular expressions, calendar dates, working-day
 * settings and the tiebreaker used without a model. The tests share no state. Dates are built
 * through functions that return an optional, so known-good ones are dereferenced at once and bad
 * ones are compared with nullopt.
 */
#include <gtest/gtest.h>

#include <thread>

#include "crewlark/calendar.hpp"
#include "crewlark/pattern.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/tiebreaker.hpp"

using namespace crewlark;

TEST(Pattern, NamedGroupsFlagsAndIteration) {
    // The x flag makes the spaces in the pattern meaningless, so "7:30" matches without any, and
    // \s* takes the space before PM. The i flag lets [ap]m match capitals.
    static const pattern::Regex re(R"((?ix) (?<h>\d{1,2}) : (?<m>\d{2}) \s* (?<ap>[ap]m)? )");
    auto m = re.find("start 7:30 PM");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->group("h"), "7");
    EXPECT_EQ(m->group("m"), "30");
    EXPECT_EQ(m->group("ap"), "PM");
    // "start " fills offsets 0 to 5, so the hour begins at 6.
    EXPECT_EQ(m->begin(), 6u);

    static const pattern::Regex word(R"(\w+)");
    auto all = word.find_all("día 3 — ñu");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].group(), "día");
    EXPECT_EQ(all[2].group(), "ñu");

    static const pattern::Regex optional_b("a(b)?");
    auto opt = optional_b.find("xa");
    ASSERT_TRUE(opt);
    // The optional group took no part in the match: has reports that, while group gives empty text
    // instead of failing.
    EXPECT_FALSE(opt->has(1));
    EXPECT_EQ(opt->group(1), "");

    static const pattern::Regex empty("x*");
    // The matches are at offsets 0, 1 and 2, the last being the end of the text.
    EXPECT_EQ(empty.find_all("ab").size(), 3u);  // empty matches still move on

    static const pattern::Regex dollar("^ab$");
    EXPECT_FALSE(dollar.search("ab\n"));  // DOLLAR_ENDONLY
    EXPECT_TRUE(dollar.search("ab"));

    static const pattern::Regex alt("a|ab");
    EXPECT_TRUE(alt.full_match("ab"));  // whole-subject match tries the other branch
    EXPECT_FALSE(alt.full_match("abc"));

    static const pattern::Regex digits(R"(^\d+$)");
    EXPECT_TRUE(digits.search("٣٤"));  // Unicode digits under UCP
    EXPECT_FALSE(digits.search("\xff\xfe"));  // invalid UTF-8 never errors out
}

TEST(Pattern, SharedAcrossThreads) {
    static const pattern::Regex re(R"((\d+)-(\d+))");
    std::vector<std::thread> threads;
    std::atomic<int> hits{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i)
                if (auto m = re.find("a 12-34 b"); m && m->group(2) == "34") ++hits;
        });
    // All threads must finish before the total is read: 4 threads with 1000 searches each make
    // 4000.
    for (auto& t : threads) t.join();
    EXPECT_EQ(hits.load(), 4000);
}

TEST(Calendar, ArithmeticAndFormats) {
    auto d = *calendar::make(2025, 3, 4);
    // Weekdays count from Monday as 0.
    EXPECT_EQ(calendar::weekday(d), 1);  // Tuesday
    EXPECT_EQ(calendar::format(d, "%a %-m/%-d"), "Tue 3/4");
    EXPECT_EQ(calendar::format(d, "%-m/%-d/%Y"), "3/4/2025");
    EXPECT_EQ(calendar::format(d, "%A %B %d %y"), "Tuesday March 04 25");
    // No 29 February lies in between, so 365 days lead to the same day of the next year.
    EXPECT_EQ(calendar::iso(calendar::add_days(d, 365)), "2026-03-04");
    // 1899-12-30 is the day zero commonly used for spreadsheet serial dates, which makes 45292 the
    // serial number of 2024-01-01.
    EXPECT_EQ(calendar::days_between(*calendar::make(1899, 12, 30), *calendar::make(2024, 1, 1)), 45292);
    // 9 March 2025 is a Sunday and closes its week, so its Monday is six days earlier.
    EXPECT_EQ(calendar::iso(calendar::monday_of(*calendar::make(2025, 3, 9))), "2025-03-03");
    EXPECT_EQ(calendar::make(2025, 2, 29), std::nullopt);
    EXPECT_TRUE(calendar::make(2024, 2, 29));
    auto year0 = calendar::parse_iso("0000-02-29");  // year 0 is a leap year
    ASSERT_TRUE(year0);
    EXPECT_EQ(calendar::iso(*year0), "0000-02-29");
    EXPECT_EQ(calendar::parse_iso("2025-3-04"), std::nullopt);
    EXPECT_EQ(calendar::parse_iso("2025-13-01"), std::nullopt);
}

TEST(Settings, WorkingDates) {
    settings::Settings s;
    auto sat = *calendar::make(2026, 10, 10);
    auto mon = *calendar::make(2026, 10, 12);
    EXPECT_TRUE(settings::is_working_date(s, sat));
    s.days_off.insert(mon);
    // Adding the same day again changes nothing, as the size of 1 shows.
    s.days_off.insert(mon);
    EXPECT_EQ(s.days_off.size(), 1u);
    EXPECT_FALSE(settings::is_working_date(s, mon));
    // Index 5 is Saturday, counting from Monday as 0.
    s.workdays[5] = false;
    EXPECT_FALSE(settings::is_working_date(s, sat));
    // With no weekday left to work on, even a Tuesday that is not among the days off is refused.
    s.workdays = {};
    EXPECT_FALSE(settings::is_working_date(s, *calendar::make(2026, 10, 13)));
}

TEST(Tiebreaker, NoModelHasNoOpinion) {
    matching::NoModel none;
    const matching::Tiebreaker& t = none;
    EXPECT_FALSE(t.available());
    EXPECT_EQ(t.same_person("a", "b", {"a", "b"}), matching::Verdict::NoOpinion);
    EXPECT_EQ(t.same_site("a", "b", {}), matching::Verdict::NoOpinion);
    EXPECT_EQ(t.cell_meaning("x", "day", {}), std::nullopt);
    EXPECT_EQ(t.column_role("x", {}), std::nullopt);
    EXPECT_EQ(t.free_text("x", {}, {}), std::nullopt);
}
