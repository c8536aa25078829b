/*
 * Checks that biff::SheetCells lays out cells by row and column whatever order they were added in,
 * and that the later of two cells at one position wins. Each case is added cell by cell, finished
 * into a RawSheet, wrapped in a OneSheet and run through read_workbook. A cell's value is its
 * index in file order, so the number found at a position tells which stored cell ended up there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "read/spreadsheet/biff.hpp"
#include "support/cell_printer.hpp"

using namespace crewlark::read;

namespace {

RawValue float_value(double x) {
    RawValue v;
    v.kind = RawValue::Kind::Float;
    v.number = x;
    return v;
}

// A workbook of one sheet that has been read already.
class OneSheet final : public SpreadsheetBackend {
public:
    explicit OneSheet(RawSheet sheet) : sheet_(std::move(sheet)) {}
    const std::vector<SheetEntry>& sheets() const override { return entries_; }
    // The sheet is moved out, so a OneSheet can serve only one read. Both arguments are ignored.
    std::optional<RawSheet> read_sheet(std::size_t, std::size_t) override { return std::move(sheet_); }
    bool date1904() const override { return false; }

private:
    std::vector<SheetEntry> entries_{{"S", SheetState::Visible}};
    RawSheet sheet_;
};

}  // namespace

TEST(BinarySheetCells, LaidOutByPositionWithTheLaterOfTwoCellsAtOnePlace) {
    struct Case {
        std::string label;
        std::vector<std::pair<uint32_t, uint32_t>> stored;  // in file order; the value is the file index
        std::vector<std::pair<uint32_t, uint32_t>> positions;
        // Runs parallel to positions. In the last case (0,1) is stored as cells 0 and 2, so it
        // must hold 2.
        std::vector<double> values;
    };
    const std::vector<Case> cases = {
        {"in order", {{0, 0}, {0, 3}, {2, 1}}, {{0, 0}, {0, 3}, {2, 1}}, {0, 1, 2}},
        {"a row back", {{1, 0}, {0, 2}, {1, 1}}, {{0, 2}, {1, 0}, {1, 1}}, {1, 0, 2}},
        {"a column back", {{0, 2}, {0, 1}}, {{0, 1}, {0, 2}}, {1, 0}},
        {"one place twice", {{0, 0}, {0, 1}, {0, 1}, {1, 0}}, {{0, 0}, {0, 1}, {1, 0}}, {0, 2, 3}},
        {"one place twice, apart", {{0, 1}, {1, 0}, {0, 1}}, {{0, 1}, {1, 0}}, {2, 1}},
    };
    for (const auto& c : cases) {
        std::size_t text_left = 1000;
        biff::SheetCells cells(100, text_left, false);
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            cells.add(c.stored[i].first, c.stored[i].second, float_value(static_cast<double>(i)));
        OneSheet book(std::move(cells).finish());
        const auto result = read_workbook(book);
        ASSERT_TRUE(std::holds_alternative<Workbook>(result)) << c.label;
        const auto& rows = std::get<Workbook>(result).sheets.at(0).rows;
        // Counting filled cells catches a replaced duplicate that survives somewhere else: «one
        // place twice» stores four cells but must show three. Empty cells that only pad a row
        // don't count.
        std::size_t filled = 0;
        for (const auto& row : rows) filled += std::count_if(row.begin(), row.end(), is_filled);
        EXPECT_EQ(filled, c.positions.size()) << c.label;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            const auto [r, col] = c.positions[i];
            ASSERT_LT(r, rows.size()) << c.label << " " << i;
            ASSERT_LT(col, rows[r].size()) << c.label << " " << i;
            EXPECT_EQ(rows[r][col], convert_value(float_value(c.values[i]), false)) << c.label << " " << i;
        }
    }
}
