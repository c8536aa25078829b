#include <gtest/gtest.h>

#include "read/spreadsheet/biff.hpp"

using namespace crewlark::read;

namespace {

RawValue number(double x) {
    RawValue v;
    v.kind = RawValue::Kind::Float;
    v.number = x;
    return v;
}

}  // namespace

TEST(BinarySheetCells, FinishedInPositionOrderWithTheLaterOfTwoCellsAtOnePlace) {
    struct Case {
        std::string label;
        std::vector<std::pair<uint32_t, uint32_t>> stored;  // in file order; the value is the file index
        std::vector<std::pair<uint32_t, uint32_t>> positions;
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
        biff::SheetCells cells(100, text_left);
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            cells.add(c.stored[i].first, c.stored[i].second, number(static_cast<double>(i)));
        const RawSheet sheet = std::move(cells).finish();
        ASSERT_EQ(sheet.cells.size(), c.positions.size()) << c.label;
        for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
            EXPECT_EQ(std::make_pair(sheet.cells[i].row, sheet.cells[i].col), c.positions[i]) << c.label << " " << i;
            EXPECT_EQ(sheet.cells[i].value.number, c.values[i]) << c.label << " " << i;
        }
    }
}
