#pragma once
// The crew schedule that tools/fixtures/make_binary.js writes in every binary format, cell by cell,
// and helpers to read a fixture and compare a backend's cells with it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "read/spreadsheet/spreadsheet.hpp"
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

inline void expect_cells(const std::vector<read::RawCell>& got, const std::vector<Expect>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto& g = got[i];
        const auto& w = want[i];
        SCOPED_TRACE(::testing::Message() << "cell " << w.row << "," << w.col);
        EXPECT_EQ(g.row, w.row);
        EXPECT_EQ(g.col, w.col);
        ASSERT_EQ(g.value.kind, w.kind);
        switch (w.kind) {
            case K::Text:
            case K::Error: EXPECT_EQ(g.value.text, w.text); break;
            case K::Float: EXPECT_EQ(g.value.number, w.number); break;
            case K::Serial:
                EXPECT_EQ(g.value.number, w.number);
                EXPECT_EQ(g.value.duration, w.flag);
                break;
            case K::Bool: EXPECT_EQ(g.value.boolean, w.flag); break;
            default: break;
        }
    }
}

}  // namespace crewlark::testing
