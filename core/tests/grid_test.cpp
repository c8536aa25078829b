/*
 * Checks how grid::Grid condenses a read::Sheet into a rectangular table, and how grid::day_token
 * and grid::decimal_number read single cells. Merges fill blank cells downwards first, rows and
 * columns that are still empty then drop out, and row_numbers and column_numbers lead from grid
 * positions back to sheet positions. The helpers build sheets from string tables and turn grids
 * back into such tables, so input and expectation can be compared by eye. Merge ranges are written
 * in sheet positions, while is_merged, cells and day_tokens are indexed by grid positions; the two
 * differ as soon as something is dropped.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "crewlark/grid.hpp"

using namespace crewlark;
using read::Cell;

namespace {

Cell text(std::string s) { return read::text_cell(s); }
// The text stays empty, so a day token for such a cell can come only from the typed value.
Cell number(double v) { return Cell{"", read::value::Number{v}}; }

// Rows keep the lengths they are given and are not padded, which lets tests build ragged sheets. A
// merge lists top row, left column, bottom row and right column, zero-based and inclusive: {2, 0,
// 5, 0} covers rows 2 to 5 of column 0.
read::Sheet sheet_of(std::vector<std::vector<std::string>> rows, std::vector<read::Merge> merges = {}) {
    read::Sheet s;
    s.name = "Week";
    for (auto& row : rows) {
        std::vector<Cell> cells;
        for (auto& t : row) cells.push_back(text(t));
        s.rows.push_back(std::move(cells));
    }
    s.merges = std::move(merges);
    return s;
}

// The grid's texts, row by row.
std::vector<std::vector<std::string>> texts(const grid::Grid& g) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : g.cells) {
        out.emplace_back();
        for (const auto& c : row) out.back().push_back(c.text);
    }
    return out;
}

using Rows = std::vector<std::vector<std::string>>;
using Numbers = std::vector<uint32_t>;

}  // namespace

TEST(Grid, EmptySheetsGiveEmptyGrids) {
    // One sheet has no rows at all, the other only whitespace, including a no-break space. Both
    // must end with zero columns as well as zero rows.
    for (const auto& sheet : {read::Sheet{}, sheet_of({{"", " ", "\u00A0"}, {}, {"\t\n"}})}) {
        grid::Grid g(sheet, 3);
        EXPECT_EQ(g.rows(), 0u);
        EXPECT_EQ(g.columns(), 0u);
        EXPECT_TRUE(g.cells.empty());
        EXPECT_TRUE(g.filled_counts.empty());
        EXPECT_EQ(g.sheet, 3);
        EXPECT_FALSE(g.is_transposed);
    }
}

TEST(Grid, DropsEmptyRowsAndColumnsAndKeepsSheetPositions) {
    auto sheet = sheet_of({
        {},
        {"Name", " ", "Mon", "Tue"},
        {"Ann", "", "Site A"},
        {"  ", ""},
        {"Bob", "\t", "", "Site B", ""},
        {"Cy", "\u2003", "", "", "", "\u00A0Zoë\u00A0"},
    });
    sheet.rows[2][1] = Cell{"x", read::value::Blank{}};  // typed blank: not filled whatever it shows
    grid::Grid g(sheet, 1);
    EXPECT_EQ(g.name, "Week");
    // Sheet rows 0 and 3 and sheet columns 1 and 4 hold nothing that counts as filled, so their
    // numbers are skipped here.
    EXPECT_EQ(g.row_numbers, (Numbers{1, 2, 4, 5}));
    EXPECT_EQ(g.column_numbers, (Numbers{0, 2, 3, 5}));
    // Whitespace is ignored when deciding whether a cell is filled, but the stored text is not
    // trimmed: the no-break spaces around the last name survive.
    EXPECT_EQ(texts(g), (Rows{{"Name", "Mon", "Tue", ""},
                              {"Ann", "Site A", "", ""},
                              {"Bob", "", "Site B", ""},
                              {"Cy", "", "", "\u00A0Zoë\u00A0"}}));
    EXPECT_EQ(g.filled_counts, (Numbers{3, 2, 2, 2}));
    EXPECT_EQ(g.cells[1][2], read::EMPTY_CELL);  // beyond the end of its sheet row
    // Grid row 2 is sheet row 4 and grid column 2 is sheet column 3; the leading 1 is the sheet
    // index given to the constructor.
    EXPECT_EQ(g.cell_ref(2, 2), (model::CellRef{1, 4, 3}));
    for (std::size_t r = 0; r < g.rows(); ++r) EXPECT_EQ(g.cells[r].size(), g.columns());
}

TEST(Grid, VerticalMergesFillDown) {
    auto sheet = sheet_of({{"Crew", "Day"}, {"", "1"}, {"Crew A", "2"}, {"", "3"}, {"Crew B", "4"}, {"", "5"}},
                          {{2, 0, 5, 0}});
    grid::Grid g(sheet, 0);
    // The last row gets "Crew A" although "Crew B" stands right above it: the fill copies the
    // range's top cell, not the nearest filled one.
    EXPECT_EQ(texts(g), (Rows{{"Crew", "Day"}, {"", "1"}, {"Crew A", "2"}, {"Crew A", "3"}, {"Crew B", "4"},
                              {"Crew A", "5"}}));
    EXPECT_FALSE(g.is_merged(2, 0));  // the top cell itself
    EXPECT_TRUE(g.is_merged(3, 0));
    EXPECT_FALSE(g.is_merged(4, 0));  // already filled: keeps its own content
    EXPECT_TRUE(g.is_merged(5, 0));
    EXPECT_FALSE(g.is_merged(5, 1));
    EXPECT_EQ(g.cells[3][0], sheet.rows[2][0]);  // text and typed value copied
}

TEST(Grid, MergesThatChangeNothing) {
    // The middle row is blank and gets dropped, so a merge that wrongly filled anything into it
    // would show up as a third grid row.
    const Rows rows = {{"A", "B", "C"}, {"", "", ""}, {"x", "", ""}};
    const std::vector<std::vector<read::Merge>> cases = {
        {{1, 0, 2, 0}},    // blank top cell
        {{0, 0, 1, 1}},    // two columns
        {{0, 1, 0, 1}},    // one row
        {{2, 0, 1, 0}},    // upside down
        {{7, 0, 9, 0}},    // below the sheet
        {{0, 9, 2, 9}},    // beyond every row's end: the top cell is empty
    };
    for (const auto& merges : cases) {
        grid::Grid g(sheet_of(rows, merges), 0);
        EXPECT_EQ(texts(g), (Rows{{"A", "B", "C"}, {"x", "", ""}}));
        // With nothing filled in, a row's flags are an empty vector rather than a run of false
        // values, so code that indexes merged directly can't assume the grid's width.
        EXPECT_TRUE(g.merged[0].empty() && g.merged[1].empty());
    }
}

TEST(Grid, MergesStopAtTheLastRowAndLengthenShortRows) {
    auto sheet = sheet_of({{"a", "", "Top"}, {"b"}, {"c"}}, {{0, 2, 1000000, 2}});
    grid::Grid g(sheet, 0);
    EXPECT_EQ(g.row_numbers, (Numbers{0, 1, 2}));  // no rows made below the sheet
    EXPECT_EQ(texts(g), (Rows{{"a", "Top"}, {"b", "Top"}, {"c", "Top"}}));
    // Grid column 1 is sheet column 2, because the blank sheet column 1 was dropped.
    EXPECT_TRUE(g.is_merged(1, 1) && g.is_merged(2, 1));
    // Cells filled by a merge count as filled: the second row has its own "b" plus the copied
    // "Top".
    EXPECT_EQ(g.filled_counts, (Numbers{2, 2, 2}));
}

TEST(Grid, LaterMergesSeeEarlierOnes) {
    // The second range's top cell was filled by the first.
    grid::Grid chained(sheet_of({{"X"}, {""}, {""}, {""}, {""}, {"y"}}, {{0, 0, 2, 0}, {2, 0, 4, 0}}), 0);
    // The first range writes X into rows 1 and 2, then the second copies it from row 2 into rows 3
    // and 4.
    EXPECT_EQ(texts(chained), (Rows{{"X"}, {"X"}, {"X"}, {"X"}, {"X"}, {"y"}}));
    // In the other order the first range finds a blank top cell.
    grid::Grid unchained(sheet_of({{"X"}, {""}, {""}, {""}, {""}, {"y"}}, {{2, 0, 4, 0}, {0, 0, 2, 0}}), 0);
    // Range 2 to 4 runs while row 2 is still blank and does nothing. Rows 3 and 4 stay empty and
    // are dropped.
    EXPECT_EQ(texts(unchained), (Rows{{"X"}, {"X"}, {"X"}, {"y"}}));
    EXPECT_EQ(unchained.row_numbers, (Numbers{0, 1, 2, 5}));
    // Overlapping and repeated ranges: each keeps the content an earlier one wrote.
    grid::Grid overlapping(
        sheet_of({{"P"}, {""}, {"Q"}, {""}, {""}, {""}}, {{2, 0, 5, 0}, {0, 0, 3, 0}, {0, 0, 3, 0}, {1, 0, 5, 0}}), 0);
    // Q reaches rows 3 to 5 first, so the later ranges starting at P find only row 1 blank.
    EXPECT_EQ(texts(overlapping), (Rows{{"P"}, {"P"}, {"Q"}, {"Q"}, {"Q"}, {"Q"}}));
}

TEST(Grid, StrayCellFarRightCostsOnlyItsColumn) {
    // Flags for every row as wide as the widest row would take 4 * 10^9 bytes here, and lengthening
    // the rows under the far merge ten times as much.
    read::Sheet sheet;
    sheet.rows.resize(40000);
    // Odd rows get no name of their own; the merge over column 0 supplies it, which is why all
    // 40000 rows survive.
    for (std::size_t r = 0; r < sheet.rows.size(); r += 2) sheet.rows[r].push_back(text("Ann"));
    sheet.rows[7].resize(100001);
    sheet.rows[7][100000] = text("stray");
    sheet.merges = {{0, 0, 39999, 0}, {7, 100000, 39999, 100000}};
    grid::Grid g(sheet, 0);
    EXPECT_EQ(g.rows(), 40000u);
    EXPECT_EQ(g.column_numbers, (Numbers{0, 100000}));
    EXPECT_EQ(g.cells[39999][1].text, "stray");
    EXPECT_TRUE(g.is_merged(39999, 1));
    // Row 2 lies inside the merge but already held its own "Ann", so it isn't flagged.
    EXPECT_FALSE(g.is_merged(2, 0));
    EXPECT_EQ(g.cells[6][1], read::EMPTY_CELL);
}

TEST(Grid, DayTokensByTypedValue) {
    const Date d = *calendar::make(2025, 3, 4);
    struct Case {
        Cell cell;
        std::optional<dates::DayTok> out;
    };
    // Whole numbers from 30000 to 79999 become serial days, whether typed or written as text. Text
    // that parses as a number outside that range yields nothing. For Time, Bool, Error and Blank
    // the typed value decides, even when the text says "Mon"; a DateTime keeps its date and loses
    // the time.
    const std::vector<Case> cases = {
        {number(45292), dates::SerialDay{45292}},
        {number(45292.5), std::nullopt},
        {number(29999), std::nullopt},
        {number(30000), dates::SerialDay{30000}},
        {number(80000), std::nullopt},
        {number(79999), dates::SerialDay{79999}},
        {number(std::nan("")), std::nullopt},
        {number(INFINITY), std::nullopt},
        {text(" 45292 "), dates::SerialDay{45292}},
        {text("45292.0"), dates::SerialDay{45292}},
        {text("+45292"), dates::SerialDay{45292}},
        {text("\u00A045292\u3000"), dates::SerialDay{45292}},
        {text("4.5292e4"), dates::SerialDay{45292}},
        {text("12"), std::nullopt},  // a number, never offered to the date reader
        {text("1e4"), std::nullopt},
        {text("1e400"), std::nullopt},
        {text("nan"), std::nullopt},
        {text("-Infinity"), std::nullopt},
        {text("3.4"), std::nullopt},  // reads as the number 3.4, not as a date
        {text("3/4"), dates::NumericPair{std::nullopt, 3, 4, std::nullopt}},
        {text(" Mon "), dates::Weekday{dates::Day::Monday}},
        {text("Ann"), std::nullopt},
        {text("٤٥٢٩٢"), std::nullopt},
        {Cell{"3/4/2025", read::value::Date{d}}, dates::Calendar{2025, 3, 4, std::nullopt}},
        {Cell{"3/4/2025 7:00", read::value::DateTime{d, 420}}, dates::Calendar{2025, 3, 4, std::nullopt}},
        {Cell{"Mon", read::value::Time{420}}, std::nullopt},
        {Cell{"TRUE", read::value::Bool{}}, std::nullopt},
        {Cell{"#N/A", read::value::Error{}}, std::nullopt},
        {Cell{"Mon", read::value::Blank{}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(grid::day_token(c.cell), c.out) << c.cell.text;

    // The grid stores a token for each cell, indexed like cells, so body cells such as "45292"
    // carry one as well as the header.
    grid::Grid g(sheet_of({{"Name", "Mon", "3/5"}, {"Ann", "Site", "45292"}}), 0);
    EXPECT_EQ(g.day_tokens[0][1], (dates::DayTok{dates::Weekday{dates::Day::Monday}}));
    EXPECT_EQ(g.day_tokens[0][2], (dates::DayTok{dates::NumericPair{std::nullopt, 3, 5, std::nullopt}}));
    EXPECT_EQ(g.day_tokens[1][2], (dates::DayTok{dates::SerialDay{45292}}));
    EXPECT_EQ(g.day_tokens[1][0], std::nullopt);
}

TEST(Grid, NumberTestIgnoresTheProcessLocale) {
    struct Case {
        std::string in;
        std::optional<double> out;
    };
    // Surrounding spaces and a single sign are accepted, but the whole remaining text must be a
    // number. Underflow gives zero, and overflow gives infinity, not nullopt.
    const std::vector<Case> cases = {
        {"1.5", 1.5}, {" -2 ", -2.0}, {"+3", 3.0}, {".5", 0.5}, {"5.", 5.0}, {"1E3", 1000.0}, {"1e-400", 0.0},
        {"+-3", std::nullopt}, {"++3", std::nullopt}, {"1,5", std::nullopt}, {"0x10", std::nullopt},
        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"1.2.3", std::nullopt},
        {"12 34", std::nullopt}, {"١٢", std::nullopt}, {"e5", std::nullopt},
    };
    auto check = [&] {
        for (const auto& c : cases) EXPECT_EQ(grid::decimal_number(c.in), c.out) << c.in;
        EXPECT_TRUE(std::isinf(*grid::decimal_number("1e400")));
        EXPECT_TRUE(std::isinf(*grid::decimal_number("-inf")));
        // NaN is unequal to itself, so the table's equality check could not express this case.
        EXPECT_TRUE(std::isnan(*grid::decimal_number("NaN")));
    };
    check();
    // A window toolkit may switch the process to a locale with a decimal comma.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
        // setlocale returns null and changes nothing when a locale isn't installed, so the first
        // available name is used; with none, the second check is skipped.
        if (std::setlocale(LC_ALL, name)) {
            check();
            break;
        }
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Grid, TransposeSwapsAndComesBack) {
    auto sheet = sheet_of({{"", "Mon", "Tue"}, {"Ann", "Site A", ""}, {"", "", "Site B"}, {"Bob", "x", ""}},
                          {{1, 0, 2, 0}});
    grid::Grid g(sheet, 2);
    grid::Grid t = g.transposed();
    EXPECT_TRUE(t.is_transposed);
    EXPECT_EQ(t.row_numbers, g.column_numbers);
    EXPECT_EQ(t.column_numbers, g.row_numbers);
    EXPECT_EQ(texts(t), (Rows{{"", "Ann", "Ann", "Bob"}, {"Mon", "Site A", "", "x"}, {"Tue", "", "Site B", ""}}));
    // Counts are per row of the new orientation and can't be carried over: g itself has {2, 2, 2,
    // 2}.
    EXPECT_EQ(t.filled_counts, (Numbers{3, 3, 2}));
    // This is g's filled cell (2, 0) with its indices swapped; t's own (2, 0) is "Tue", which no
    // merge touched.
    EXPECT_TRUE(t.is_merged(0, 2));
    EXPECT_FALSE(t.is_merged(2, 0));
    EXPECT_EQ(t.day_tokens[1][0], g.day_tokens[0][1]);
    // Both orientations name the same sheet cell.
    EXPECT_EQ(t.cell_ref(2, 1), g.cell_ref(1, 2));
    // Row 2 of t is sheet column 2 and column 1 of t is sheet row 1. A CellRef stays in sheet
    // order, sheet then row then column, whichever way the grid is turned.
    EXPECT_EQ(t.cell_ref(2, 1), (model::CellRef{2, 1, 2}));

    grid::Grid back = t.transposed();
    EXPECT_FALSE(back.is_transposed);
    EXPECT_EQ(back.cells, g.cells);
    EXPECT_EQ(back.day_tokens, g.day_tokens);
    // Compares the stored vectors themselves, so rows without flags must also come back in the
    // same form, not just give the same is_merged answers.
    EXPECT_EQ(back.merged, g.merged);
    EXPECT_EQ(back.row_numbers, g.row_numbers);
    EXPECT_EQ(back.column_numbers, g.column_numbers);
    EXPECT_EQ(back.filled_counts, g.filled_counts);
    EXPECT_EQ(back.name, g.name);
    EXPECT_EQ(back.sheet, g.sheet);

    grid::Grid empty = grid::Grid(read::Sheet{}, 0).transposed();
    EXPECT_EQ(empty.rows(), 0u);
    EXPECT_TRUE(empty.is_transposed);
}
