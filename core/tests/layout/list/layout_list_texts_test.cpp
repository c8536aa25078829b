#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "crewlark/tiebreaker.hpp"
#include "layout/list/texts.hpp"
#include "support/layout_sheets.hpp"

using namespace crewlark;
using namespace crewlark::testing_sheets;
using layout_list::CellTexts;

// Equal texts share a number and different ones never do, whether they repeat the cell above, stand
// in another column, come back further down, or differ only in case or white space.
TEST(ListTexts, EqualTextsAndOnlyThoseShareANumber) {
    const Rows rows = {{"Date", "Name", "Job", "Notes"},
                       {"3/3/2025", "Dana Smith", "Oak St", ""},
                       {"3/3/2025", "Ben Lee", "Oak St", "Oak St"},
                       {"3/3/2025", "Dana Smith", "oak st", "Oak St "},
                       {"3/4/2025", "", "Oak St", "3/3/2025"},
                       {"3/4/2025", "Ben Lee", "  ", " "},
                       {"3/4/2025", "Dana Smith", "Oak St", ""}};
    const auto g = grid_of(rows);
    const layout::SheetCtx ctx(g, today(), kNoAnswers, kNoModel);
    const CellTexts texts(ctx);
    std::vector<std::pair<std::string, uint32_t>> seen;
    for (std::size_t r = 0; r < g.rows(); ++r)
        for (std::size_t c = 0; c < g.columns(); ++c) {
            const uint32_t id = texts.id(r, c);
            const std::string& t = g.cell(r, c).text;
            EXPECT_EQ(texts.text(id), t) << r << "," << c;
            EXPECT_EQ(id == CellTexts::kEmpty, t.empty()) << r << "," << c;
            for (const auto& [other, other_id] : seen)
                EXPECT_EQ(other == t, other_id == id) << "«" << other << "» and «" << t << "»";
            seen.emplace_back(t, id);
        }
    // "", the header words, three dates, two names, "Oak St", "oak st", "Oak St ", "  ", " ".
    EXPECT_EQ(texts.size(), 1u + 4u + 2u + 2u + 3u + 2u);
}

TEST(ListTexts, ReadingsOfOneText) {
    // The second row keeps the last column, blank in the first, in the grid.
    const auto g = grid_of({{"Name", "off", "  Oak   St ", "7-3:30", "7:00", "7", "  "}, {"", "", "", "", "", "", "x"}});
    ASSERT_EQ(g.columns(), 7u);
    const layout::SheetCtx ctx(g, today(), kNoAnswers, kNoModel);
    CellTexts texts(ctx);
    const auto id = [&](std::size_t c) { return texts.id(0, c); };
    EXPECT_TRUE(texts.words(id(0)).header_word);
    EXPECT_FALSE(texts.words(id(0)).status_word);
    EXPECT_TRUE(texts.words(id(1)).status_word);
    EXPECT_FALSE(texts.likeness(id(1)));  // a status word counts for neither people nor sites
    EXPECT_TRUE(texts.likeness(id(2)));
    EXPECT_EQ(texts.cleaned(id(2)), "Oak St");
    ASSERT_EQ(texts.parsed_label(id(2)).items.size(), 1u);
    EXPECT_EQ(texts.parsed_label(id(2)).items[0].text, "Oak St");
    EXPECT_TRUE(texts.times(id(3)).range);
    EXPECT_FALSE(texts.times(id(3)).time);
    EXPECT_TRUE(texts.times(id(4)).clock);
    EXPECT_TRUE(texts.times(id(5)).time);
    EXPECT_FALSE(texts.times(id(5)).clock);  // a bare number is no clock time
    EXPECT_TRUE(texts.blank(id(6)));
    EXPECT_TRUE(texts.blank(CellTexts::kEmpty));
    EXPECT_FALSE(texts.blank(id(2)));
}

// A column's distinct cells with their row counts add up to what counting cell by cell gives:
// empty texts and cells of the roster block left out, only the rows asked for, and nothing left
// over from one column (or one call) to the next.
TEST(ListTexts, CountedCellsAddUpLikeCountingEachCell) {
    const Rows rows = {{"Employees", "", ""},
                       {"Dana Smith", "", ""},
                       {"Ben Lee", "", ""},
                       {"", "", ""},
                       {"Date", "Name", "Job"},
                       {"3/3/2025", "Dana Smith", "Oak St"},
                       {"3/3/2025", "Ben Lee", ""},
                       {"3/4/2025", "Dana Smith", "Oak St"},
                       {"3/4/2025", "Dana Smith", "oak st"}};
    const auto g = grid_of(rows);
    const layout::SheetCtx ctx(g, today(), kNoAnswers, kNoModel);
    ASSERT_FALSE(ctx.used.empty());  // the roster block's cells
    CellTexts texts(ctx);
    std::vector<std::size_t> all_rows(g.rows());
    for (std::size_t r = 0; r < all_rows.size(); ++r) all_rows[r] = r;
    const std::vector<std::size_t>& all = all_rows;
    const std::vector<std::size_t> some = {1, 4, 5, 6};
    for (const auto* asked : {&all, &some, &all}) {
        for (std::size_t c = 0; c < g.columns(); ++c) {
            std::map<uint32_t, std::size_t> expected;
            for (std::size_t r : *asked)
                if (!g.cell(r, c).text.empty() && !ctx.is_used(r, c)) ++expected[g.cell_ids[r][c]];
            std::map<uint32_t, std::size_t> got;
            for (const auto& [cell, n] : texts.counted_cells(*asked, c)) {
                EXPECT_EQ(got.count(cell), 0u) << "cell " << cell << " twice in column " << c;
                got[cell] = n;
            }
            EXPECT_EQ(got, expected) << "column " << c << " over " << asked->size() << " rows";
        }
    }
}

// What a day column's cell may write for several days, and what is no such range.
TEST(ListTexts, WeekdayRangesAndLists) {
    using dates::Day;
    const std::vector<std::pair<std::string, std::optional<std::vector<Day>>>> cases = {
        {"M-W", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday}},
        {"Th-F", std::vector<Day>{Day::Thursday, Day::Friday}},
        {"mon thru wed", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday}},
        {"M-S", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday, Day::Saturday}},
        {"M/W/F", std::vector<Day>{Day::Monday, Day::Wednesday, Day::Friday}},
        {"Tu, Th", std::vector<Day>{Day::Tuesday, Day::Thursday}},
        {"Mon", std::nullopt},         // one weekday is a date token of its own
        {"F-M", std::nullopt},         // a range runs forward
        {"Smith-Jones", std::nullopt},
        {"M-3", std::nullopt},
        {"Oak St, Elm Ave", std::nullopt},
        // The whole working week, and the forms a Spanish office writes.
        {"All week", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday}},
        {"Every day", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday}},
        {"toda la semana", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday}},
        {"L-V", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday}},
        {"lunes a miércoles", std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday}},
        {"Mon and Thu", std::vector<Day>{Day::Monday, Day::Thursday}},
        {"martes y jueves", std::vector<Day>{Day::Tuesday, Day::Thursday}},
        {"Week 2", std::nullopt},
        {"Ana y Luis", std::nullopt},
        {"Plaza a Norte", std::nullopt},
    };
    for (const auto& [text, days] : cases) EXPECT_EQ(layout_list::weekday_range(text), days) << text;
}

// A booking program frames a word saying a field has nothing to hold; a framed job or a dash alone
// is something else (an open slot, a remark, a blank written with a stroke).
TEST(ListTexts, FramedPlaceholders) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"\u2014 INTERNAL \u2014", true}, {"-- none --", true},     {"<none>", true},
        {"[No client]", true},             {"\u2013 interno \u2013", true}, {"(sin cliente)", true},
        {"- N/A -", true},                 {"INTERNAL", false},      {"\u2014", false},
        {"-- Oak St --", false},           {"(Smith house)", false}, {"\u2014 TBC \u2014", false},
        {"none", false},                   {"", false},
    };
    for (const auto& [text, placeholder] : cases)
        EXPECT_EQ(layout_list::framed_placeholder(text), placeholder) << "«" << text << "»";
}
