#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/internal.hpp"
#include "crewlark/text.hpp"
#include "crewlark/tiebreaker.hpp"
#include "support/layout_sheets.hpp"

using namespace crewlark;
using namespace crewlark::testing_sheets;
using layout::Pos;
using layout::SheetCtx;

namespace {

SheetCtx ctx_of(const grid::Grid& g) { return SheetCtx(g, today(), kNoAnswers, kNoModel); }

std::vector<std::string> crew(const SheetCtx& ctx, const std::string& name) {
    const auto* m = ctx.crews.members(name);
    return m ? *m : std::vector<std::string>{};
}

}  // namespace

TEST(SheetContext, WeekTitlesAreAnchorsBetweenSixAndEightyBytes) {
    const std::string long_title = "Week of 3/4 " + std::string(70, 'x');
    const auto g = grid_of({{"Week of 3/4", "3/4"}, {long_title, "Dana"}});
    const auto ctx = ctx_of(g);
    ASSERT_EQ(ctx.anchors.size(), 1u);
    // 3/4/2025 is a Tuesday: the anchor is the first day of its week (the day-first reading, 3 April,
    // stays for a sheet whose dates are day first).
    EXPECT_EQ(ctx.anchors[0],
              (layout::Anchor{0, 0, ymd(2025, 3, 3), std::nullopt,
                              dates::WeekTitle{ymd(2025, 3, 4), false, false, std::nullopt, ymd(2025, 4, 3)}, false}));
}

TEST(SheetContext, WeekTitlesNameTheirWeek) {
    struct Case {
        Rows rows;
        std::optional<Date> anchor;
    };
    const std::vector<Case> cases = {
        {{{"W/E 3/14/2025", ""}}, ymd(2025, 3, 8)},  // the seven days ending on the Friday
        {{{"Week ending 3/16/2025", ""}}, ymd(2025, 3, 10)},
        {{{"Week of:", "", "3/10/2025"}}, ymd(2025, 3, 10)},  // a printed form: the date in the next filled cell
        {{{"W/E:", "3/14/2025"}}, ymd(2025, 3, 8)},
        {{{"Week of:", "Dana"}}, std::nullopt},
        {{{"Week of:", ""}, {"3/10/2025", ""}}, std::nullopt},  // only along its row
    };
    for (const auto& c : cases) {
        const auto g = grid_of(c.rows);
        EXPECT_EQ(ctx_of(g).anchor_for(0, 0, 2), c.anchor) << c.rows[0][0];
    }
}

TEST(SheetContext, CrewColumnsEndAtABlankOrHeaderRow) {
    // The people under «Crew A | Crew B» stop before the list below, whether a blank row or only
    // its header row stands between them.
    const Rows blank_row = {{"Crew A", "Crew B", ""}, {"Dana", "Ben", ""}, {"", "", ""}, {"Name", "Date", "Job"},
                            {"Crew A", "3/10", "Oak St"}};
    const Rows header_row = {{"Crew A", "Crew B", ""}, {"Dana", "Ben", ""}, {"Employee", "Date", "Job"},
                             {"Crew A", "3/10", "Oak St"}};
    const Rows lone_header = {{"Crew A", "Crew B"}, {"Dana", "Ben"}, {"Employee", ""}};
    for (const Rows& rows : {blank_row, header_row, lone_header}) {
        const auto g = grid_of(rows);
        const auto ctx = ctx_of(g);
        EXPECT_EQ(crew(ctx, "Crew A"), std::vector<std::string>{"Dana"});
        EXPECT_EQ(crew(ctx, "Crew B"), std::vector<std::string>{"Ben"});
    }
}

TEST(SheetContext, AnchorForPicksTheTitleGoverningTheRange) {
    // Two week titles over two blocks side by side.
    Rows rows(3, std::vector<std::string>(16));
    rows[0][1] = "Week of 3/3";
    rows[0][8] = "Week of 3/10";
    rows[1][0] = "Dana";
    rows[2][0] = "Ben";
    for (int c = 1; c < 16; ++c) rows[1][c] = "x";
    const auto g = grid_of(rows);
    const auto ctx = ctx_of(g);
    ASSERT_EQ(ctx.anchors.size(), 2u);
    EXPECT_EQ(ctx.anchor_for(2, 8, 15), ymd(2025, 3, 10));
    EXPECT_EQ(ctx.anchor_for(2, 1, 8), ymd(2025, 3, 3));
    // Ranges starting at the left edge: the band starts two columns left of column 0 or 1.
    EXPECT_EQ(ctx.anchor_for(2, 0, 8), ymd(2025, 3, 3));
    EXPECT_EQ(ctx.anchor_for(2, 1, 2), ymd(2025, 3, 3));
    EXPECT_EQ(ctx.anchor_for(2, 0, 16), ymd(2025, 3, 10));  // both in band: the one further right
    EXPECT_EQ(ctx.anchor_for(2, 0, 1), ymd(2025, 3, 10));   // none left of the range end: the latest title
}

TEST(SheetContext, AnchorForAboveTheFirstTitleAndWithoutTitles) {
    const auto g = grid_of({{"Dana", "x"}, {"Week of 3/10", ""}, {"Ben", "y"}, {"Week of 3/17", ""}, {"Raj", "z"}});
    const auto ctx = ctx_of(g);
    EXPECT_EQ(ctx.anchor_for(0, 0, 2), ymd(2025, 3, 10));
    EXPECT_EQ(ctx.anchor_for(2, 0, 2), ymd(2025, 3, 10));
    EXPECT_EQ(ctx.anchor_for(4, 0, 2), ymd(2025, 3, 17));

    const auto plain = grid_of({{"Dana", "x"}});
    EXPECT_EQ(ctx_of(plain).anchor_for(0, 0, 2), std::nullopt);
}

TEST(SheetContext, CrewInOneCell) {
    const auto g = grid_of({{"Crew 2: Dana, Ben", "Note: call Dana"}});
    const auto ctx = ctx_of(g);
    EXPECT_EQ(crew(ctx, "crew  2"), (std::vector<std::string>{"Dana", "Ben"}));
    // The crew's name and its short form («C2»), which cells may write instead.
    EXPECT_EQ(ctx.crews.by_key.size(), 2u);
    EXPECT_EQ(ctx.crews.by_key.at("crew 2").name, "Crew 2");
    EXPECT_EQ(crew(ctx, "C2"), (std::vector<std::string>{"Dana", "Ben"}));
    EXPECT_TRUE(ctx.is_used(0, 0));
    EXPECT_FALSE(ctx.is_used(0, 1));
}

TEST(SheetContext, CrewAlongItsRow) {
    {
        const auto g = grid_of({{"Crew A", "Dana", "Ben"}});
        const auto ctx = ctx_of(g);
        EXPECT_EQ(crew(ctx, "Crew A"), (std::vector<std::string>{"Dana", "Ben"}));
        EXPECT_TRUE(ctx.is_used(0, 0));
        EXPECT_TRUE(ctx.is_used(0, 2));
    }
    {  // one person beside the name, no crew-list title: not a crew list
        const auto g = grid_of({{"Crew A", "Dana"}});
        EXPECT_TRUE(ctx_of(g).crews.empty());
    }
    {  // ... unless that cell lists several people
        const auto g = grid_of({{"Crew A", "Dana, Ben"}});
        EXPECT_EQ(crew(ctx_of(g), "crew a"), (std::vector<std::string>{"Dana", "Ben"}));
    }
    {  // ... or a crew-list title stands just above
        const auto g = grid_of({{"Crews", ""}, {"Crew A", "Dana"}});
        EXPECT_EQ(crew(ctx_of(g), "crew a"), (std::vector<std::string>{"Dana"}));
    }
    {  // not at the start of its row
        const auto g = grid_of({{"Mon", "Crew A", "Dana", "Ben"}});
        EXPECT_TRUE(ctx_of(g).crews.empty());
    }
    {  // the same person twice is no crew list
        const auto g = grid_of({{"Crew A", "Dana", "dana"}});
        EXPECT_TRUE(ctx_of(g).crews.empty());
    }
}

TEST(SheetContext, CrewsDownTheirColumns) {
    const auto g = grid_of({{"Crew A", "Crew B", "Others"},
                            {"Dana Smith", "Raj Patel", "Crew C"},
                            {"Ben Lee", "", "Tom Jones"},
                            {"", "Ann Wu", ""}});
    const auto ctx = ctx_of(g);
    EXPECT_EQ(crew(ctx, "Crew A"), (std::vector<std::string>{"Dana Smith", "Ben Lee"}));
    EXPECT_EQ(crew(ctx, "Crew B"), (std::vector<std::string>{"Raj Patel"}));
    EXPECT_EQ(ctx.crews.by_key.size(), 2u);  // «Others» and the «Crew C» under it register nothing
    EXPECT_TRUE(ctx.is_used(1, 0));
    EXPECT_TRUE(ctx.is_used(2, 0));
    EXPECT_FALSE(ctx.is_used(3, 1));
    EXPECT_FALSE(ctx.is_used(1, 2));
}

TEST(SheetContext, FirstCrewListOfANameWins) {
    const auto g = grid_of({{"Crew 1: Dana"}, {"crew  1: Ben, Raj"}});
    const auto ctx = ctx_of(g);
    EXPECT_EQ(crew(ctx, "Crew 1"), (std::vector<std::string>{"Dana"}));
    EXPECT_TRUE(ctx.is_used(1, 0));
}

TEST(SheetContext, RosterUnderATitle) {
    const auto g = grid_of({{"Employees", ""},
                            {"Dana Smith", "555-1234"},
                            {"Ben Lee", ""},
                            {"Raj Patel", ""},
                            {"Ann Wu", ""},
                            {"Tom Jones", ""},
                            {"off", ""},
                            {"Sam Cole", ""}});
    const auto ctx = ctx_of(g);
    ASSERT_TRUE(ctx.roster);
    EXPECT_EQ(*ctx.roster,
              (std::vector<std::string>{"Dana Smith", "Ben Lee", "Raj Patel", "Ann Wu", "Tom Jones"}));
    EXPECT_TRUE(ctx.is_used(0, 0));
    EXPECT_TRUE(ctx.is_used(1, 1));  // whole rows
    EXPECT_FALSE(ctx.is_used(6, 0));
    EXPECT_FALSE(ctx.is_used(7, 0));
}

TEST(SheetContext, RosterStopsAtBlankCrewOrSecondTitle) {
    for (const std::string stop : {"", "Crew A", "Staff"}) {
        const auto g = grid_of({{"Employees", ""}, {"Dana Smith", ""}, {stop, "x"}, {"Ben Lee", ""}});
        const auto ctx = ctx_of(g);
        ASSERT_TRUE(ctx.roster) << stop;
        EXPECT_EQ(*ctx.roster, (std::vector<std::string>{"Dana Smith"})) << stop;
    }
}

TEST(SheetContext, RosterUnderAHeaderNeedsTwoNames) {
    // A staff list kept beside the schedule, one empty sheet column away from it.
    const Rows two = {{"Date", "Job", "", "Name", "Phone"},
                      {"3/3", "Oak St", "", "Dana Smith", "555"},
                      {"3/4", "Elm St", "", "Ben Lee", "556"}};
    const auto g = grid_of(two);
    const auto ctx = ctx_of(g);
    ASSERT_TRUE(ctx.roster);
    EXPECT_EQ(*ctx.roster, (std::vector<std::string>{"Dana Smith", "Ben Lee"}));
    // A table header beside the run: the run's cells in the header row and the name rows are used.
    EXPECT_TRUE(ctx.is_used(0, 2));
    EXPECT_TRUE(ctx.is_used(2, 3));
    EXPECT_FALSE(ctx.is_used(1, 1));

    // Side by side with the table's headers, a «Name» column is the table's own, not a roster.
    const auto joined = grid_of({{"Date", "Job", "Name"}, {"3/3", "Oak St", "Dana Smith"}, {"3/4", "Elm St", "Ben Lee"}});
    EXPECT_FALSE(ctx_of(joined).roster);

    const auto one = grid_of({two[0], two[1]});
    EXPECT_FALSE(ctx_of(one).roster);
}

// A name column headed like a roster title, in a row of day headers, is a grid's label column: it
// gives no roster and uses no cell, exactly as a column headed «Name» does.
TEST(SheetContext, NameColumnOfAGridIsNoRoster) {
    for (const std::string head : {"Name", "Names", "Staff", "Employees", "Team", "Roster"}) {
        const auto g = grid_of({{head, "Mon 3/3", "Tue 3/4", "Wed 3/5"},
                                {"Dana Smith", "Oak St", "Oak St", ""},
                                {"Ben Lee", "Elm St", "", "Elm St"},
                                {"Raj Patel", "", "Oak St", "Oak St"}});
        const auto ctx = ctx_of(g);
        EXPECT_FALSE(ctx.roster) << head;
        EXPECT_TRUE(ctx.used.empty()) << head;
    }
    // The same heading over a plain list of names is still a roster.
    const auto g = grid_of({{"Staff", "Phone"}, {"Dana Smith", "555"}, {"Ben Lee", "556"}});
    EXPECT_TRUE(ctx_of(g).roster);
}

TEST(SheetContext, DayFirstFromTheNumbers) {
    EXPECT_TRUE(ctx_of(grid_of({{"13/2", "5/6"}, {"Dana", "Ben"}})).day_first);
    EXPECT_FALSE(ctx_of(grid_of({{"13/2", "5/6", "2/14"}, {"Dana", "Ben", "Raj"}})).day_first);
    EXPECT_FALSE(ctx_of(grid_of({{"5/6"}, {"Dana"}})).day_first);
}

TEST(SheetContext, HeaderBlockFollowsSheetAdjacency) {
    // Column 2 of the sheet is empty everywhere, so it leaves the grid and breaks the run.
    const auto g = grid_of({{"a", "b", "", "c", "d"}, {"e", "", "", "f", ""}});
    ASSERT_EQ(g.columns(), 4u);
    EXPECT_EQ(layout::header_block(g, 0, 0), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(layout::header_block(g, 0, 2), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(layout::header_block(g, 1, 1), (std::vector<std::size_t>{1}));  // a blank cell stands alone

    // In a transposed grid the run goes down a sheet column.
    const auto t = grid_of({{"a", "x"}, {"b", ""}, {"", ""}, {"c", ""}}).transposed();
    EXPECT_EQ(layout::header_block(t, 0, 0), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(layout::header_block(t, 0, 2), (std::vector<std::size_t>{2}));
}

// The transposed grid of a long list is a few rows tens of thousands of cells wide; its context
// finds the same crews as the upright one.
TEST(SheetContext, WideTransposedGrid) {
    Rows rows = {{"Date", "Name", "Crew"}};
    for (int i = 0; i < 3000; ++i) rows.push_back({"3/3", "Dana Smith", "Crew A"});
    const auto t = grid_of(rows).transposed();
    const auto ctx = ctx_of(t);
    EXPECT_TRUE(ctx.crews.empty());
    EXPECT_FALSE(ctx.roster);
}

// The facts of a text are those the context's steps ask of it; the empty text is no title, crew or header.
TEST(SheetContext, TextFactsPerDistinctText) {
    const std::vector<std::string> texts = {"", "Week of 3/4", "Crew A", "Employees", "Name",
                                            "Crew 2: Dana, Ben", "Note: call Dana", "Dana Smith", "3/4"};
    const auto table = layout::text_facts(texts, today());
    ASSERT_EQ(table->size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ((*table)[i].key, text::key(texts[i])) << texts[i];
    auto names = [&](auto pick) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (pick((*table)[i])) out.push_back(texts[i]);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names([](const layout::TextFacts& f) { return f.week_anchor.has_value(); }), Names{"Week of 3/4"});
    EXPECT_EQ((*table)[1].week_anchor, ymd(2025, 3, 3));  // the first day of the week of Tuesday 3/4
    EXPECT_EQ(names([](const layout::TextFacts& f) { return f.crew; }), Names{"Crew A"});
    EXPECT_EQ(names([](const layout::TextFacts& f) { return f.roster_title; }), Names{"Employees"});
    EXPECT_EQ(names([](const layout::TextFacts& f) { return f.named_crew_before_colon; }),
              Names{"Crew 2: Dana, Ben"});
    EXPECT_EQ((*table)[4].role, lexicon::HeaderRole::Person);
    EXPECT_EQ((*table)[0].role, std::nullopt);
}

// A context over the transposed grid that takes the upright one's text facts finds what a context
// with facts of its own finds; a table made for other texts is not used.
TEST(SheetContext, SharedTextFactsGiveTheSameContext) {
    const std::vector<Rows> sheets = {
        {{"Week of 3/10", "", ""}, {"Crew A", "Dana Smith", "Ben Lee"}, {"Name", "Mon 3/10", "Tue 3/11"}},
        {{"Crew A", "Crew B"}, {"Dana Smith", "Raj Patel"}, {"Ben Lee", "Ann Wu"}},
        {{"Employees", ""}, {"Dana Smith", "555"}, {"Ben Lee", ""}, {"Crew 2: Raj Patel, Ann Wu", ""}},
        {{"Staff", "Phone"}, {"Dana Smith", "555"}, {"Ben Lee", "556"}, {"13/3", "5/6"}},
        {{"Date", "Name", "Job"}, {"3/3", "Dana Smith", "Oak St"}, {"3/4", "Ben Lee", "Elm St"}},
    };
    auto same = [](const SheetCtx& a, const SheetCtx& b) {
        return a.anchors == b.anchors && a.crews == b.crews && a.roster == b.roster && a.used == b.used &&
               a.day_first == b.day_first;
    };
    for (const auto& rows : sheets) {
        const std::string what = rows[0][0];
        const auto g = grid_of(rows);
        const auto t = g.transposed();
        const auto upright = ctx_of(g);
        const SheetCtx shared(t, today(), kNoAnswers, kNoModel, upright.facts);
        EXPECT_EQ(shared.facts.get(), upright.facts.get()) << what;
        EXPECT_TRUE(same(shared, ctx_of(t))) << what;

        const auto other = grid_of({{"Dana Smith"}});
        const SheetCtx mismatched(g, today(), kNoAnswers, kNoModel, ctx_of(other).facts);
        EXPECT_EQ(mismatched.facts->size(), g.texts().size()) << what;
        EXPECT_TRUE(same(mismatched, upright)) << what;
    }
}

TEST(SheetText, Titles) {
    for (const char* t : {"March 2025", "Schedule", "Crew Schedule", "Horario semanal", "Week 12", "Semana 3",
                          "Week of 3/4", "Mar 3 2025"})
        EXPECT_TRUE(layout::is_title_text(t, today())) << t;
    for (const char* t : {"March 3 to 9", "March", "Dana", "Weekly", ""})
        EXPECT_FALSE(layout::is_title_text(t, today())) << t;
}

TEST(SheetText, Footers) {
    const std::string sentence(71, 'a');
    for (const std::string& t : std::vector<std::string>{"Prepared by Dana", "__________", "*call before 7", "Notes: gate code",
                                "Last updated 3/1", "Page 2", sentence,
                                "one two three four five six seven eight nine"})
        EXPECT_TRUE(layout::is_footer_text(t)) << t;
    for (const std::string& t : std::vector<std::string>{std::string(70, 'a'), "Dana Smith", "one two three four five six seven eight",
                                "Oak St remodel"})
        EXPECT_FALSE(layout::is_footer_text(t)) << t;
}

TEST(SheetText, DefaultMonday) {
    EXPECT_EQ(layout::default_monday(ymd(2025, 3, 5)), ymd(2025, 3, 3));
    EXPECT_EQ(layout::default_monday(ymd(2025, 3, 3)), ymd(2025, 3, 3));
    EXPECT_EQ(layout::default_monday(ymd(2025, 3, 1)), ymd(2025, 3, 3));  // Saturday: the next Monday
    EXPECT_EQ(layout::default_monday(ymd(2025, 3, 2)), ymd(2025, 3, 3));  // Sunday
}
