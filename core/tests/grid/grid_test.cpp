#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "crewlark/grid.hpp"

using namespace crewlark;
using read::Cell;

namespace {

Cell text(std::string s) { return read::text_cell(s); }
Cell number(double v) { return Cell{"", read::value::Number{v}}; }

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
    for (std::size_t r = 0; r < g.rows(); ++r) {
        out.emplace_back();
        for (std::size_t c = 0; c < g.columns(); ++c) out.back().push_back(g.cell(r, c).text);
    }
    return out;
}

using Rows = std::vector<std::vector<std::string>>;
using Numbers = std::vector<uint32_t>;

}  // namespace

TEST(Grid, EmptySheetsGiveEmptyGrids) {
    for (const auto& sheet : {read::Sheet{}, sheet_of({{"", " ", "\u00A0"}, {}, {"\t\n"}})}) {
        grid::Grid g(sheet, 3);
        EXPECT_EQ(g.rows(), 0u);
        EXPECT_EQ(g.columns(), 0u);
        EXPECT_TRUE(g.cell_ids.empty());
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
    EXPECT_EQ(g.row_numbers, (Numbers{1, 2, 4, 5}));
    EXPECT_EQ(g.column_numbers, (Numbers{0, 2, 3, 5}));
    EXPECT_EQ(texts(g), (Rows{{"Name", "Mon", "Tue", ""},
                              {"Ann", "Site A", "", ""},
                              {"Bob", "", "Site B", ""},
                              {"Cy", "", "", "\u00A0Zoë\u00A0"}}));
    EXPECT_EQ(g.filled_counts, (Numbers{3, 2, 2, 2}));
    EXPECT_EQ(g.cell(1, 2), read::EMPTY_CELL);  // beyond the end of its sheet row
    EXPECT_EQ(g.cell_ref(2, 2), (model::CellRef{1, 4, 3}));
    for (std::size_t r = 0; r < g.rows(); ++r) EXPECT_EQ(g.cell_ids[r].size(), g.columns());
}

TEST(Grid, VerticalMergesFillDown) {
    auto sheet = sheet_of({{"Crew", "Day"}, {"", "1"}, {"Crew A", "2"}, {"", "3"}, {"Crew B", "4"}, {"", "5"}},
                          {{2, 0, 5, 0}});
    grid::Grid g(sheet, 0);
    EXPECT_EQ(texts(g), (Rows{{"Crew", "Day"}, {"", "1"}, {"Crew A", "2"}, {"Crew A", "3"}, {"Crew B", "4"},
                              {"Crew A", "5"}}));
    EXPECT_FALSE(g.is_merged(2, 0));  // the top cell itself
    EXPECT_TRUE(g.is_merged(3, 0));
    EXPECT_FALSE(g.is_merged(4, 0));  // already filled: keeps its own content
    EXPECT_TRUE(g.is_merged(5, 0));
    EXPECT_FALSE(g.is_merged(5, 1));
    EXPECT_EQ(g.cell(3, 0), sheet.rows[2][0]);  // text and typed value copied
}

TEST(Grid, MergesThatChangeNothing) {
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
        EXPECT_TRUE(g.merged[0].empty() && g.merged[1].empty());
    }
}

TEST(Grid, MergesStopAtTheLastRowAndLengthenShortRows) {
    auto sheet = sheet_of({{"a", "", "Top"}, {"b"}, {"c"}}, {{0, 2, 1000000, 2}});
    grid::Grid g(sheet, 0);
    EXPECT_EQ(g.row_numbers, (Numbers{0, 1, 2}));  // no rows made below the sheet
    EXPECT_EQ(texts(g), (Rows{{"a", "Top"}, {"b", "Top"}, {"c", "Top"}}));
    EXPECT_TRUE(g.is_merged(1, 1) && g.is_merged(2, 1));
    EXPECT_EQ(g.filled_counts, (Numbers{2, 2, 2}));
}

TEST(Grid, LaterMergesSeeEarlierOnes) {
    // The second range's top cell was filled by the first.
    grid::Grid chained(sheet_of({{"X"}, {""}, {""}, {""}, {""}, {"y"}}, {{0, 0, 2, 0}, {2, 0, 4, 0}}), 0);
    EXPECT_EQ(texts(chained), (Rows{{"X"}, {"X"}, {"X"}, {"X"}, {"X"}, {"y"}}));
    // In the other order the first range finds a blank top cell.
    grid::Grid unchained(sheet_of({{"X"}, {""}, {""}, {""}, {""}, {"y"}}, {{2, 0, 4, 0}, {0, 0, 2, 0}}), 0);
    EXPECT_EQ(texts(unchained), (Rows{{"X"}, {"X"}, {"X"}, {"y"}}));
    EXPECT_EQ(unchained.row_numbers, (Numbers{0, 1, 2, 5}));
    // Overlapping and repeated ranges: each keeps the content an earlier one wrote.
    grid::Grid overlapping(
        sheet_of({{"P"}, {""}, {"Q"}, {""}, {""}, {""}}, {{2, 0, 5, 0}, {0, 0, 3, 0}, {0, 0, 3, 0}, {1, 0, 5, 0}}), 0);
    EXPECT_EQ(texts(overlapping), (Rows{{"P"}, {"P"}, {"Q"}, {"Q"}, {"Q"}, {"Q"}}));
}

TEST(Grid, StrayCellFarRightCostsOnlyItsColumn) {
    // Flags for every row as wide as the widest row would take 4 * 10^9 bytes here, and lengthening
    // the rows under the far merge ten times as much.
    read::Sheet sheet;
    sheet.rows.resize(40000);
    for (std::size_t r = 0; r < sheet.rows.size(); r += 2) sheet.rows[r].push_back(text("Ann"));
    sheet.rows[7].resize(100001);
    sheet.rows[7][100000] = text("stray");
    sheet.merges = {{0, 0, 39999, 0}, {7, 100000, 39999, 100000}};
    grid::Grid g(sheet, 0);
    EXPECT_EQ(g.rows(), 40000u);
    EXPECT_EQ(g.column_numbers, (Numbers{0, 100000}));
    EXPECT_EQ(g.cell(39999, 1).text, "stray");
    EXPECT_TRUE(g.is_merged(39999, 1));
    EXPECT_FALSE(g.is_merged(2, 0));
    EXPECT_EQ(g.cell(6, 1), read::EMPTY_CELL);
}

TEST(Grid, DayTokensByTypedValue) {
    const Date d = *calendar::make(2025, 3, 4);
    struct Case {
        Cell cell;
        std::optional<dates::DayTok> out;
    };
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

    grid::Grid g(sheet_of({{"Name", "Mon", "3/5"}, {"Ann", "Site", "45292"}}), 0);
    EXPECT_EQ(g.day_token(0, 1), (dates::DayTok{dates::Weekday{dates::Day::Monday}}));
    EXPECT_EQ(g.day_token(0, 2), (dates::DayTok{dates::NumericPair{std::nullopt, 3, 5, std::nullopt}}));
    EXPECT_EQ(g.day_token(1, 2), (dates::DayTok{dates::SerialDay{45292}}));
    EXPECT_EQ(g.day_token(1, 0), std::nullopt);
}

TEST(Grid, NumberTestIgnoresTheProcessLocale) {
    struct Case {
        std::string in;
        std::optional<double> out;
    };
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
        EXPECT_TRUE(std::isnan(*grid::decimal_number("NaN")));
    };
    check();
    // A window toolkit may switch the process to a locale with a decimal comma.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            check();
            break;
        }
    }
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
    EXPECT_EQ(t.filled_counts, (Numbers{3, 3, 2}));
    EXPECT_TRUE(t.is_merged(0, 2));
    EXPECT_FALSE(t.is_merged(2, 0));
    EXPECT_EQ(t.day_token(1, 0), g.day_token(0, 1));
    // Both orientations name the same sheet cell.
    EXPECT_EQ(t.cell_ref(2, 1), g.cell_ref(1, 2));
    EXPECT_EQ(t.cell_ref(2, 1), (model::CellRef{2, 1, 2}));

    grid::Grid back = t.transposed();
    EXPECT_FALSE(back.is_transposed);
    EXPECT_EQ(back.cell_ids, g.cell_ids);
    EXPECT_EQ(back.distinct, g.distinct);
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

namespace {

// Every cell's text id names its own text, its filled flag is what is_filled says of the cell and
// its date token what day_token says; each distinct cell and each text is in its table once.
void expect_ids_and_flags_follow_cells(const grid::Grid& g, const std::string& what) {
    const grid::DistinctCells& d = *g.distinct;
    ASSERT_FALSE(d.texts.empty()) << what;
    EXPECT_EQ(d.texts[0], "") << what;
    EXPECT_EQ(d.cells[0], read::EMPTY_CELL) << what;
    ASSERT_EQ(d.text_ids.size(), d.cells.size()) << what;
    ASSERT_EQ(d.day_tokens.size(), d.cells.size()) << what;
    ASSERT_EQ(d.filled.size(), d.cells.size()) << what;
    ASSERT_EQ(g.cell_ids.size(), g.rows()) << what;
    for (std::size_t r = 0; r < g.rows(); ++r) ASSERT_EQ(g.cell_ids[r].size(), g.columns()) << what;
    for (std::size_t r = 0; r < g.rows(); ++r) {
        uint32_t count = 0;
        for (std::size_t c = 0; c < g.columns(); ++c) {
            ASSERT_LT(g.cell_ids[r][c], d.cells.size()) << what;
            const auto& cell = g.cell(r, c);
            ASSERT_LT(g.text_id(r, c), g.texts().size()) << what;
            EXPECT_EQ(g.texts()[g.text_id(r, c)], cell.text) << what << " at " << r << "," << c;
            EXPECT_EQ(g.is_filled_at(r, c), read::is_filled(cell)) << what << " at " << r << "," << c;
            EXPECT_EQ(g.day_token(r, c), grid::day_token(cell)) << what << " at " << r << "," << c;
            count += g.is_filled_at(r, c) ? 1 : 0;
        }
        EXPECT_EQ(g.filled_counts[r], count) << what << " row " << r;
    }
    ASSERT_EQ(g.column_filled_counts.size(), g.columns()) << what;
    for (std::size_t c = 0; c < g.columns(); ++c) {
        uint32_t count = 0;
        for (std::size_t r = 0; r < g.rows(); ++r) count += g.is_filled_at(r, c) ? 1 : 0;
        EXPECT_EQ(g.column_filled_counts[c], count) << what << " column " << c;
    }
    std::vector<std::string> sorted = g.texts();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << what;
    for (std::size_t i = 0; i < d.cells.size(); ++i)
        for (std::size_t j = i + 1; j < d.cells.size(); ++j) EXPECT_FALSE(d.cells[i] == d.cells[j]) << what;
}

}  // namespace

// Equal texts share one id, whatever each cell's typed value; the filled flag and the date token
// still follow each cell's own type, so a text judged once must not lend one cell's type to another.
TEST(Grid, TextIdsAreSharedButTypesStayPerCell) {
    read::Sheet sheet = sheet_of({{"Ann", "45292", "Ann", "3/5"}, {"", "", "", ""}, {"Bob", "", "", "3/5"}});
    sheet.rows[1][0] = Cell{"Ann", read::value::Blank{}};        // a typed blank that shows a text
    sheet.rows[1][1] = Cell{"45292", read::value::Time{420}};    // the same text as a time: no date token
    sheet.rows[1][2] = Cell{"\u00A0\u2003", read::value::Text{}};  // a text of white space only: not filled
    sheet.rows[1][3] = Cell{"3/5", read::value::Number{3.5}};    // the same text as a number: no date token
    grid::Grid g(sheet, 0);
    expect_ids_and_flags_follow_cells(g, "typed cells");
    EXPECT_EQ(g.text_id(0, 0), g.text_id(0, 2));
    EXPECT_EQ(g.text_id(0, 0), g.text_id(1, 0));
    EXPECT_EQ(g.text_id(0, 1), g.text_id(1, 1));
    EXPECT_NE(g.text_id(0, 0), g.text_id(2, 0));
    EXPECT_EQ(g.text_id(2, 1), 0u);
    EXPECT_EQ(g.texts().size(), 6u);  // "", Ann, 45292, 3/5, the white space, Bob
    EXPECT_EQ(g.filled_counts, (Numbers{4, 2, 2}));
    EXPECT_FALSE(g.is_filled_at(1, 0));
    EXPECT_FALSE(g.is_filled_at(1, 2));
    EXPECT_EQ(g.day_token(0, 1), (dates::DayTok{dates::SerialDay{45292}}));
    EXPECT_EQ(g.day_token(1, 1), std::nullopt);
    EXPECT_EQ(g.day_token(0, 3), (dates::DayTok{dates::NumericPair{std::nullopt, 3, 5, std::nullopt}}));
    EXPECT_EQ(g.day_token(1, 3), std::nullopt);
    EXPECT_EQ(g.day_token(2, 3), g.day_token(0, 3));
}

// Ids and flags hold for every kind of grid, and the transposed grid keeps the table and moves them
// with their cells.
TEST(Grid, TextIdsFollowMergesAndTransposition) {
    struct Case {
        std::string what;
        read::Sheet sheet;
    };
    std::vector<Case> cases = {
        {"empty", read::Sheet{}},
        {"plain", sheet_of({{"Name", "Mon", "Tue"}, {"Ann", "Site A", "Site A"}, {"Bob", "", "Site B"}})},
        {"merged", sheet_of({{"Crew", "Day"}, {"", "1"}, {"Crew A", "2"}, {"", "3"}, {"Crew B", "4"}, {"", "5"}},
                            {{2, 0, 5, 0}})},
        {"gaps and spaces", sheet_of({{"", "x", " ", "x"}, {}, {"\u00A0Zoë\u00A0", "", "", "\t"}})},
    };
    for (const auto& c : cases) {
        const grid::Grid g(c.sheet, 0);
        expect_ids_and_flags_follow_cells(g, c.what);
        const grid::Grid t = g.transposed();
        expect_ids_and_flags_follow_cells(t, c.what + ", transposed");
        EXPECT_EQ(t.texts(), g.texts()) << c.what;
        for (std::size_t r = 0; r < g.rows(); ++r)
            for (std::size_t col = 0; col < g.columns(); ++col) {
                EXPECT_EQ(t.text_id(col, r), g.text_id(r, col)) << c.what;
                EXPECT_EQ(t.is_filled_at(col, r), g.is_filled_at(r, col)) << c.what;
            }
        const grid::Grid back = t.transposed();
        EXPECT_EQ(back.cell_ids, g.cell_ids) << c.what;
        EXPECT_EQ(back.filled_counts, g.filled_counts) << c.what;
    }
}

// Hundreds of distinct texts, each met again further down and in other columns, some as numbers:
// the numbering keeps each distinct cell once however large its tables grow.
TEST(Grid, ManyDistinctCellsAreNumberedOnce) {
    read::Sheet sheet;
    for (int r = 0; r < 600; ++r) {
        std::vector<Cell> row;
        for (int c = 0; c < 4; ++c) {
            const int k = (r * 7 + c * 13) % 450;
            row.push_back(c == 3 ? Cell{std::to_string(k), read::value::Number{static_cast<double>(k)}}
                                 : text("t" + std::to_string(k)));
        }
        row.push_back(text(std::to_string((r * 7) % 450)));  // the text of a number as a text cell
        sheet.rows.push_back(std::move(row));
    }
    const grid::Grid g(sheet, 0);
    expect_ids_and_flags_follow_cells(g, "many texts");
    EXPECT_EQ(g.texts().size(), 1u + 450u + 450u);  // "", the «t» texts, the numbers' texts
}

// The shared table behind a grid's cells and date tokens: every way of reading it (index, row
// iteration, row size) must give the same values, upright, transposed and transposed back.
TEST(GridTable, ReadsAlikeEveryWayInBothOrientations) {
    using Table = grid::Table<int>;
    struct Case {
        const char* name;
        std::size_t rows;
        std::size_t columns;
    };
    for (const Case& k : {Case{"one cell", 1, 1}, Case{"one row", 1, 5}, Case{"one column", 4, 1},
                          Case{"wide", 3, 7}, Case{"tall", 9, 2}}) {
        SCOPED_TRACE(k.name);
        std::vector<int> values;
        for (std::size_t i = 0; i < k.rows * k.columns; ++i) values.push_back(static_cast<int>(i) * 3 + 1);
        const Table upright(values, k.rows, k.columns);
        const Table flipped = upright.transposed();
        ASSERT_EQ(upright.size(), k.rows);
        ASSERT_EQ(flipped.size(), k.columns);
        for (std::size_t r = 0; r < k.rows; ++r) {
            ASSERT_EQ(upright[r].size(), k.columns);
            for (std::size_t c = 0; c < k.columns; ++c) {
                EXPECT_EQ(upright[r][c], values[r * k.columns + c]);
                EXPECT_EQ(flipped[c][r], upright[r][c]);
            }
        }
        // Iterating rows and their values visits the same values in the same order as indexing.
        std::vector<int> by_index, by_iteration;
        for (std::size_t r = 0; r < flipped.size(); ++r)
            for (std::size_t c = 0; c < flipped[r].size(); ++c) by_index.push_back(flipped[r][c]);
        for (const auto& row : flipped)
            for (int v : row) by_iteration.push_back(v);
        EXPECT_EQ(by_iteration, by_index);
        EXPECT_EQ(by_iteration.size(), values.size());

        EXPECT_EQ(flipped.transposed(), upright);
        if (k.rows != k.columns) {
            EXPECT_FALSE(flipped == upright);
        }
    }
}

TEST(GridTable, EqualityLooksAtValuesAndShape) {
    using Table = grid::Table<int>;
    const Table a({1, 2, 3, 4, 5, 6}, 2, 3);
    EXPECT_EQ(a, Table({1, 2, 3, 4, 5, 6}, 2, 3));       // separate storage, same values
    EXPECT_FALSE(a == Table({1, 2, 3, 4, 5, 7}, 2, 3));  // one value differs
    EXPECT_FALSE(a == Table({1, 2, 3, 4, 5, 6}, 3, 2));  // same storage order, other shape
    EXPECT_EQ(Table(), Table({}, 0, 0));
    EXPECT_TRUE(Table().empty());
    EXPECT_EQ(Table().begin(), Table().end());
}

// A copy of a grid's transpose keeps reading the cells after the grid it came from is gone.
TEST(GridTable, TransposeOutlivesItsGrid) {
    grid::Grid t;
    {
        const grid::Grid g(sheet_of({{"Ann", "a long text that does not fit inline"}, {"Bob", "x"}}), 0);
        t = g.transposed();
    }
    EXPECT_EQ(texts(t), (Rows{{"Ann", "Bob"}, {"a long text that does not fit inline", "x"}}));
}
