#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/cell_printer.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "support/support.hpp"

using namespace crewlark;
using namespace crewlark::read;
using crewlark::testing::ymd;

namespace {

RawValue serial(double x, bool duration = false) {
    RawValue v;
    v.kind = RawValue::Kind::Serial;
    v.number = x;
    v.duration = duration;
    return v;
}
RawValue number(double x) {
    RawValue v;
    v.kind = RawValue::Kind::Float;
    v.number = x;
    return v;
}
RawValue text(std::string s, RawValue::Kind kind = RawValue::Kind::Text) {
    RawValue v;
    v.kind = kind;
    v.text = std::move(s);
    return v;
}

// A workbook whose sheets are given directly; a sheet without cells (nullopt) cannot be read.
class FakeBackend final : public SpreadsheetBackend {
public:
    std::vector<SheetEntry> entries;
    std::vector<std::optional<RawSheet>> contents;
    std::vector<std::size_t> budgets;  // the budget each read was given
    bool cuts = true;                  // placed cells past the budget are dropped, as a backend stops there

    void add(std::string name, std::optional<RawSheet> sheet) {
        entries.push_back({std::move(name), SheetState::Visible});
        contents.push_back(std::move(sheet));
    }
    const std::vector<SheetEntry>& sheets() const override { return entries; }
    bool date1904() const override { return false; }
    std::optional<RawSheet> read_sheet(std::size_t index, std::size_t budget) override {
        budgets.push_back(budget);
        auto sheet = contents[index];
        if (cuts && sheet && sheet->placed.size() > budget) {
            sheet->placed.resize(budget);
            sheet->cut = true;
        }
        return sheet;
    }
};

// One value as a backend meets it, at its sheet position.
struct Stored {
    uint32_t row = 0;
    uint32_t col = 0;
    RawValue value;
};

// A sheet of the given values converted, placed in the given order.
RawSheet cells(std::vector<Stored> list) {
    RawSheet sheet;
    for (auto& c : list) sheet.placed.push_back(PlacedCell{c.row, c.col, convert_value(std::move(c.value), false)});
    return sheet;
}

}  // namespace

TEST(SpreadsheetValues, NumbersAreWrittenWithoutExponents) {
    const std::vector<std::pair<double, std::string>> cases = {
        {3.0, "3"},
        {-12.0, "-12"},
        {2.5, "2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e15, "1000000000000000"},
        {1e23, "100000000000000000000000"},  // fixed notation would print 99999999999999991611392
        {-1.5e-7, "-0.00000015"},
        {123456.789, "123456.789"},
        {999999999999999.0, "999999999999999"},
        {1234567890123456.7, "1234567890123456.8"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1e16, "10000000000000000"},
        {1e-7, "0.0000001"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(number_text(x), expected) << expected;
    // The extremes are written out in full, without an exponent.
    EXPECT_EQ(number_text(std::numeric_limits<double>::max()).size(), 309u);
    EXPECT_EQ(number_text(std::numeric_limits<double>::denorm_min()), "0." + std::string(323, '0') + "5");

    RawValue integer;
    integer.kind = RawValue::Kind::Integer;
    integer.integer = -7;
    EXPECT_EQ(convert_value(integer, false), (Cell{"-7", value::Number{-7}}));
}

TEST(SpreadsheetValues, SerialDaysAndTimes) {
    struct Case {
        RawValue raw;
        Cell cell;
    };
    const std::vector<Case> cases = {
        {serial(45292), {"2024-01-01", value::Date{ymd(2024, 1, 1)}}},
        {serial(45292.75), {"2024-01-01 18:00", value::DateTime{ymd(2024, 1, 1), 1080}}},
        {serial(0.3125), {"07:30", value::Time{450}}},
        {serial(1), {"1899-12-31", value::Date{ymd(1899, 12, 31)}}},
        {serial(0.9999999), {"00:00", value::Time{0}}},
        {serial(-0.5), {"12:00", value::Time{720}}},
        {serial(2958465), {"9999-12-31", value::Date{ymd(9999, 12, 31)}}},
        {serial(2958466), {"2958466", value::Number{2958466}}},
        {serial(1.5, true), {"12:00", value::Time{720}}},  // a duration keeps its time of day
        {serial(45292.999999), {"2024-01-01", value::Date{ymd(2024, 1, 1)}}},
    };
    for (const auto& c : cases) EXPECT_EQ(convert_value(c.raw, false), c.cell) << c.cell.text;
}

TEST(SpreadsheetValues, WorkbooksOnThe1904DateSystem) {
    // The same serial is 1,462 days later when the workbook counts from 1904-01-01.
    EXPECT_EQ(convert_value(serial(43830), true), (Cell{"2024-01-01", value::Date{ymd(2024, 1, 1)}}));
    EXPECT_EQ(convert_value(serial(0), true).text, "00:00");
    EXPECT_EQ(convert_value(serial(1.25), true), (Cell{"1904-01-02 06:00", value::DateTime{ymd(1904, 1, 2), 360}}));
    EXPECT_EQ(convert_value(serial(2957003), true).text, "9999-12-31");
    EXPECT_EQ(convert_value(serial(2957004), true), (Cell{"2957004", value::Number{2957004}}));
    EXPECT_EQ(convert_value(serial(0.3125, true), true).text, "07:30");
}

TEST(SpreadsheetValues, TextsIsoDatesAndDurations) {
    using K = RawValue::Kind;
    const std::vector<std::pair<RawValue, Cell>> cases = {
        {text("2024-03-05T08:00:00", K::IsoDateTime), {"2024-03-05", value::Date{ymd(2024, 3, 5)}}},
        {text("2024-03-05", K::IsoDateTime), {"2024-03-05", value::Date{ymd(2024, 3, 5)}}},
        {text("next week", K::IsoDateTime), {"next week", value::Text{}}},
        {text("2024-02-30", K::IsoDateTime), {"2024-02-30", value::Text{}}},
        // ods stores times of day as durations since midnight.
        {text("PT07H30M00S", K::IsoDuration), {"07:30", value::Time{450}}},
        {text("PT30H00M00S", K::IsoDuration), {"06:00", value::Time{360}}},
        {text("P1DT12H", K::IsoDuration), {"12:00", value::Time{720}}},
        {text("PT07H29M59.6S", K::IsoDuration), {"07:30", value::Time{450}}},
        {text("P1Y", K::IsoDuration), {"P1Y", value::Text{}}},
        {text("PT", K::IsoDuration), {"PT", value::Text{}}},
        {text("PT5M7H", K::IsoDuration), {"PT5M7H", value::Text{}}},
        {text(" Ann \r", K::Text), {" Ann \r", value::Text{}}},
        {text(" \t", K::Text), {" \t", value::Blank{}}},
        {text("#REF!", K::Error), {"#REF!", value::Error{}}},
    };
    for (const auto& [raw, cell] : cases) EXPECT_EQ(convert_value(raw, false), cell) << raw.text;
    RawValue b;
    b.kind = K::Bool;
    b.boolean = true;
    EXPECT_EQ(convert_value(b, false), (Cell{"true", value::Bool{}}));
    EXPECT_EQ(convert_value(RawValue{}, false), Cell{});
}

TEST(SpreadsheetDriver, RowsKeepSheetPositions) {
    FakeBackend book;
    // Out of order and stored twice: laid out by position, the later value of a position kept.
    book.add("Week", cells({{4, 3, text("E5")},
                            {3, 2, text("C4")},
                            {3, 4, text("  ")},
                            {3, 3, number(2)},
                            {4, 3, text("D5")},
                            {5, 0, text(" ")}}));
    const auto result = read_workbook(book);
    const auto& wb = std::get<Workbook>(result);
    EXPECT_EQ(wb.kind, SourceKind::Spreadsheet);
    ASSERT_EQ(wb.sheets.size(), 1u);
    const auto& rows = wb.sheets[0].rows;
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[0].empty() && rows[1].empty() && rows[2].empty());
    ASSERT_EQ(rows[3].size(), 4u);  // the blank cell at the row's end is trimmed
    EXPECT_EQ(rows[3][0], Cell{});
    EXPECT_EQ(rows[3][2].text, "C4");
    EXPECT_EQ(rows[3][3], (Cell{"2", value::Number{2}}));
    ASSERT_EQ(rows[4].size(), 4u);
    EXPECT_EQ(rows[4][3].text, "D5");
    EXPECT_TRUE(rows[5].empty());
}

TEST(SpreadsheetDriver, UnreadableSheetsAreSkippedWithANote) {
    FakeBackend book;
    book.add("Chart1", std::nullopt);
    RawSheet week = cells({{0, 0, text("#N/A")}, {0, 1, text("#N/A")}, {1, 0, text("x", RawValue::Kind::Error)},
                           {1, 1, text("=A1")}});
    week.merges = std::vector<Merge>{{0, 0, 0, 1}, {3, 3, 2, 2}};
    book.add("Week", week);
    book.add("Empty", RawSheet{});
    const auto wb = std::get<Workbook>(read_workbook(book));
    ASSERT_EQ(wb.sheets.size(), 2u);
    EXPECT_EQ(wb.sheets[0].name, "Week");
    EXPECT_EQ(wb.sheets[0].merges, (std::vector<Merge>{{0, 0, 0, 1}, {3, 3, 2, 2}}));
    EXPECT_EQ(wb.sheets[1].name, "Empty");
    EXPECT_TRUE(wb.sheets[1].rows.empty());
    EXPECT_EQ(wb.notes, (std::vector<std::string>{
                            "Sheet “Chart1” couldn't be read and was skipped.",
                            "Week: 3 cells with spreadsheet errors (like #REF! or #N/A) were treated as empty.",
                            "Week: 1 cell held formula text; it was read as plain text, never calculated.",
                        }));
    EXPECT_EQ(wb.sheets[0].rows[0], (std::vector<Cell>{Cell{}, Cell{}}));

    FakeBackend none;
    none.add("Chart1", std::nullopt);
    EXPECT_EQ(std::get<model::ReadError>(read_workbook(none)), model::ReadError::Unreadable);
    FakeBackend no_sheets;
    EXPECT_EQ(std::get<model::ReadError>(read_workbook(no_sheets)), model::ReadError::Unreadable);
}

TEST(SpreadsheetDriver, TheWorkbookCellLimitCutsSheetsAtWholeRows) {
    EXPECT_EQ(kWorkbookCellLimit, 2'000'000u);
    // Two sheets of 1,500 filled cells each (10 rows of 150) under a limit of 2,000: the second gets
    // what is left.
    std::vector<Stored> big_cells;
    for (uint32_t r = 0; r < 10; ++r)
        for (uint32_t c = 0; c < 150; ++c) big_cells.push_back({r, c, number(1)});
    const RawSheet big = cells(std::move(big_cells));
    FakeBackend book;
    book.add("One", big);
    book.add("Two", big);
    book.add("Three", cells({{0, 0, text("late")}}));
    const auto wb = std::get<Workbook>(read_workbook(book, 2000));
    EXPECT_EQ(book.budgets, (std::vector<std::size_t>{2000, 500, 0}));
    ASSERT_EQ(wb.sheets.size(), 3u);
    EXPECT_EQ(wb.sheets[0].rows.size(), 10u);
    // 500 cells are 3 whole rows and part of one more, which is dropped.
    EXPECT_EQ(wb.sheets[1].rows.size(), 3u);
    EXPECT_EQ(wb.sheets[1].rows.back().size(), 150u);
    EXPECT_TRUE(wb.sheets[2].rows.empty());
    EXPECT_EQ(wb.notes, (std::vector<std::string>{
                            "“Two” is larger than Crewlark reads; only its first 3 rows were read.",
                            "“Three” is larger than Crewlark reads; only its first 0 rows were read.",
                        }));

    FakeBackend single;
    single.add("One", cells({{0, 0, text("a")}, {1, 0, text("b")}, {1, 1, text("c")}}));
    EXPECT_EQ(std::get<Workbook>(read_workbook(single, 2)).notes,
              (std::vector<std::string>{"“One” is larger than Crewlark reads; only its first 1 row was read."}));
}

TEST(SpreadsheetDriver, FarApartCellsCannotExhaustMemory) {
    // One cell at the last column of every row: few filled cells, but each row is 16,384 cells wide.
    std::vector<Stored> far;
    for (uint32_t r = 0; r < 1000; ++r) far.push_back({r, 16383, text("far")});
    const RawSheet sparse = cells(std::move(far));
    FakeBackend book;
    book.add("Far", sparse);
    const auto wb = std::get<Workbook>(read_workbook(book, 20'000));
    ASSERT_EQ(wb.sheets.size(), 1u);
    const auto& rows = wb.sheets[0].rows;
    // 40,000 rows and cells laid out at most: two rows of 16,384 cells.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].back().text, "far");
    EXPECT_EQ(wb.notes, (std::vector<std::string>{"“Far” is larger than Crewlark reads; only its first 2 rows were read."}));
}

TEST(SpreadsheetDriver, CellsKeptInReadingOrderLayOutAsPlacedCells) {
    // A backend that keeps its cells as they come must give the workbook the driver makes of the same
    // cells placed one by one: out of order, written twice, blank at a row's end, too far apart to lay
    // out at once, or past the workbook's own layout budget.
    using Cells = std::vector<PlacedCell>;
    const Cell a{"a", value::Text{}}, b{"b", value::Text{}}, blank{" ", value::Blank{}}, one{"1", value::Number{1}};
    struct Case {
        std::string label;
        Cells cells;
        std::size_t layout_limit;  // what keep_cell may lay out
        std::size_t cell_limit;    // the workbook's
    };
    const std::vector<Case> cases = {
        {"in order with gaps", {{0, 0, a}, {0, 2, b}, {3, 1, one}, {3, 4, blank}, {5, 0, blank}}, 1000, 100},
        {"a row goes back", {{2, 0, a}, {2, 1, b}, {1, 3, one}, {2, 2, a}}, 1000, 100},
        {"a column goes back", {{0, 2, a}, {0, 1, b}, {1, 0, one}}, 1000, 100},
        {"written twice", {{0, 0, a}, {0, 1, blank}, {0, 1, b}, {1, 0, one}}, 1000, 100},
        {"blank kept inside a row by a later cell", {{0, 0, a}, {0, 1, blank}, {1, 0, one}, {0, 2, b}}, 1000, 100},
        {"too far apart to lay out at once", {{0, 0, a}, {4, 9, b}, {9, 0, one}}, 12, 100},
        {"past the workbook's layout budget", {{0, 0, a}, {1, 5, b}, {2, 0, one}, {2, 3, a}}, 1000, 4},
        {"one row past the layout budget", {{0, 0, a}, {0, 1, b}, {7, 0, one}}, 1000, 3},
    };
    for (const auto& c : cases) {
        RawSheet kept, placed;
        for (auto cell : c.cells) {
            keep_cell(kept, cell.row, cell.col, c.layout_limit) = cell.cell;
            placed.placed.push_back(std::move(cell));
        }
        EXPECT_EQ(kept_cells(kept), c.cells.size()) << c.label;
        FakeBackend by_order, by_place;
        by_order.cuts = by_place.cuts = false;  // the driver alone meets its limits here
        by_order.add("S", kept);
        by_order.add("T", kept);
        by_place.add("S", placed);
        by_place.add("T", placed);
        const auto expected = read_workbook(by_place, c.cell_limit);
        EXPECT_EQ(read_workbook(by_order, c.cell_limit), expected) << c.label;
    }
}
