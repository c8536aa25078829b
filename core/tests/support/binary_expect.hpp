#pragma once
// The crew schedule that tools/fixtures/make_binary.js writes in every binary format, cell by cell,
// and helpers to read a fixture and compare a backend's cells with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "read/spreadsheet/spreadsheet.hpp"
#include "support/cell_printer.hpp"
#include "support/support.hpp"

namespace crewlark::testing {

using K = read::RawValue::Kind;

struct Expect {
    uint32_t row, col;
    K kind;
    std::string text = {};
    double number = 0;
    bool flag = false;  // the boolean, or `duration` for a serial
};

// The "Week" sheet as both writers give it (the boolean constant at B9 only from the npm writer).
inline std::vector<Expect> week_cells() {
    return {
        {0, 0, K::Text, "Crew schedule \u2014 week of Jan 1"},
        {2, 1, K::Text, "Name"},
        {2, 2, K::Serial, "", 45292},
        {2, 3, K::Serial, "", 45293},
        {2, 4, K::Serial, "", 45294},
        {3, 1, K::Text, "Ana N\u00fa\u00f1ez"},
        {3, 2, K::Text, "Site A"},
        {3, 3, K::Text, "OFF"},
        {3, 4, K::Text, "Site B \u6771"},
        {4, 1, K::Text, "Bob"},
        {4, 2, K::Text, "Site A 7:30-3"},
        {4, 3, K::Text, "Site C"},
        {5, 1, K::Text, "Start"},
        {5, 2, K::Serial, "", 0.3125},
        {5, 3, K::Serial, "", 45292.75},
        {5, 4, K::Serial, "", 1.5, true},
        {6, 1, K::Text, "Hours"},
        {6, 2, K::Float, "", 8},
        {6, 3, K::Float, "", 7.5},
        {6, 4, K::Float, "", -12},
        {7, 1, K::Text, "Flags"},
        {7, 2, K::Bool, "", 0, true},
        {7, 3, K::Bool, "", 0, false},
        {7, 4, K::Error, "#DIV/0!"},
        {7, 5, K::Error, "#N/A"},
        {8, 2, K::Float, "", 1234567.891},
    };
}

// The cells a backend kept on a sheet, in row and column order, the later of two at one position
// kept: the cells the driver lays out.
inline std::vector<read::PlacedCell> kept_in_order(read::RawSheet sheet) {
    std::vector<read::PlacedCell> kept;
    if (sheet.ordered.cells > 0) {
        auto& rows = sheet.ordered.rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].text.empty())
                    kept.push_back({static_cast<uint32_t>(r), static_cast<uint32_t>(c), std::move(rows[r][c])});
        return kept;
    }
    std::stable_sort(sheet.placed.begin(), sheet.placed.end(), read::before_on_sheet);
    for (auto& p : sheet.placed) {
        if (!kept.empty() && kept.back().row == p.row && kept.back().col == p.col) kept.back() = std::move(p);
        else kept.push_back(std::move(p));
    }
    return kept;
}

// The cell a backend makes of an expected stored value.
inline read::Cell expected_cell(const Expect& w, bool date1904) {
    read::RawValue v;
    v.kind = w.kind;
    v.text = w.text;
    v.number = w.number;
    v.boolean = w.flag;
    v.duration = w.kind == K::Serial && w.flag;
    return read::convert_value(std::move(v), date1904);
}

// The sheet's kept cells are the expected values, each given its text and typed value as the
// workbook's date system reads it.
inline void expect_cells(const read::RawSheet& sheet, const std::vector<Expect>& want, bool date1904 = false) {
    const auto got = kept_in_order(sheet);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto& g = got[i];
        const auto& w = want[i];
        SCOPED_TRACE(::testing::Message() << "cell " << w.row << "," << w.col);
        EXPECT_EQ(g.row, w.row);
        EXPECT_EQ(g.col, w.col);
        EXPECT_EQ(g.cell, expected_cell(w, date1904));
    }
}

}  // namespace crewlark::testing
