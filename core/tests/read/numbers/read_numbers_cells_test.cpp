/*
 * Checks the reading of Numbers tables against bytes that the numbers_builder helpers put
 * together. The cases for decode_cell turn one record into one cell, those for decimal128 turn one
 * packed decimal into a double, and those for table_rows go from a data store through its tiles,
 * row entries and offsets down to the records. The object map ties these parts together: tile
 * entries and text tables are named by object number, so a test must store an object under the
 * number its data store refers to. Damaged input is expected to cost a blank cell or an unfilled
 * row, while a data store without tile storage gives no rows object at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "read/numbers/numbers.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "support/numbers_builder.hpp"
#include "read/numbers/cells.hpp"
#include "support/support.hpp"

using namespace crewlark;
using namespace crewlark::read_numbers;
using crewlark::testing::ymd;
namespace nb = numbers_builder;

namespace {

read::Cell text(std::string t) { return read::Cell{std::move(t), read::value::Text{}}; }
// Text and value are given separately, so a test catches a right double shown with the wrong
// digits as well as the reverse.
read::Cell number(std::string t, double v) { return read::Cell{std::move(t), read::value::Number{v}}; }
// A blank may carry text: a string cell holding two spaces is expected as Blank with those spaces
// kept.
read::Cell blank_cell(std::string t = "") { return read::Cell{std::move(t), read::value::Blank{}}; }

// Seconds from 2001-01-01 00:00:00 to midnight of 2025-01-01.
constexpr double k2025 = 757382400;

}  // namespace

// One record per case, mostly the type, the flags and then the values those flags announce. A
// value that is missing, cut short or announced by the wrong flag must give a blank cell.
TEST(NumbersCells, RecordsByTypeAndFlags) {
    TextTables texts;
    // Key 1 exists only among the strings and key 4 only among the rich texts, so a lookup in the
    // wrong table finds nothing and shows up as a blank.
    texts.strings = {{1, "Crew A"}, {2, "  Ann "}, {3, "  "}};
    texts.rich = {{4, "Line 1\nLine 2"}};
    // The exponent is stored with 6176 added: 6174 means 10 to the power -2, so 1234 becomes
    // 12.34.
    const std::string d1234 = nb::dec128(1234, 6174);
    struct Case {
        const char* what;
        std::string record;
        read::Cell cell;
    };
    // Times are minutes of the day: 30600 seconds is 510 minutes, 08:30. A duration keeps its full
    // length in the text but wraps its value into one day: 36 hours is 2160 minutes, shown as
    // 36:00 with value 2160 - 1440 = 720, and -5400 seconds is -90 minutes, value 1440 - 90 =
    // 1350. Moments round down, so -60 is 23:59 of the day before 2001. A moment that is not a
    // number counts as 0, while one outside the calendar is blank. The header takes 12 bytes, so
    // eleven are too few, and a double makes the record 20 bytes, so 19 cut it short.
    const std::vector<Case> cases = {
        {"decimal", nb::cell(2, 0x01, d1234), number("12.34", 12.34)},
        {"negative decimal", nb::cell(2, 0x01, nb::dec128(1234, 6174, true)), number("-12.34", -12.34)},
        {"decimal before double", nb::cell(2, 0x03, d1234 + nb::f64le(99)), number("12.34", 12.34)},
        {"double", nb::number_cell(42), number("42", 42)},
        {"inexact double", nb::number_cell(0.1 + 0.2), number("0.30000000000000004", 0.1 + 0.2)},
        {"large whole double", nb::number_cell(2.5e15), number("2500000000000000", 2.5e15)},
        {"type 10 is a number", nb::cell(10, 0x02, nb::f64le(7.5)), number("7.5", 7.5)},
        {"number without a value", nb::cell(2, 0x08, nb::u32le(1)), blank_cell()},
        {"string", nb::string_cell(1), text("Crew A")},
        {"string kept untrimmed", nb::string_cell(2), text("  Ann ")},
        {"string of spaces", nb::string_cell(3), blank_cell("  ")},
        {"string key unknown", nb::string_cell(9), blank_cell()},
        {"string without its flag", nb::cell(3, 0x10, nb::u32le(1)), blank_cell()},
        {"rich text", nb::cell(9, 0x10, nb::u32le(4)), text("Line 1\nLine 2")},
        {"rich text looked up in strings", nb::cell(9, 0x08, nb::u32le(1)), blank_cell()},
        {"date at midnight", nb::cell(5, 0x04, nb::f64le(k2025)), {"2025-01-01", read::value::Date{ymd(2025, 1, 1)}}},
        {"date and time", nb::cell(5, 0x04, nb::f64le(k2025 + 30600)),
         {"2025-01-01 08:30", read::value::DateTime{ymd(2025, 1, 1), 510}}},
        {"seconds dropped", nb::cell(5, 0x04, nb::f64le(k2025 + 59)), {"2025-01-01", read::value::Date{ymd(2025, 1, 1)}}},
        {"before 2001", nb::cell(5, 0x04, nb::f64le(-60)), {"2000-12-31 23:59", read::value::DateTime{ymd(2000, 12, 31), 1439}}},
        {"not-a-number moment", nb::cell(5, 0x04, nb::f64le(std::nan(""))), {"2001-01-01", read::value::Date{ymd(2001, 1, 1)}}},
        {"moment past the calendar", nb::cell(5, 0x04, nb::f64le(1e300)), blank_cell()},
        {"moment before the calendar", nb::cell(5, 0x04, nb::f64le(-1e300)), blank_cell()},
        {"date without a moment", nb::cell(5, 0x02, nb::f64le(k2025)), blank_cell()},
        {"true", nb::cell(6, 0x02, nb::f64le(1)), {"true", read::value::Bool{}}},
        {"false", nb::cell(6, 0x02, nb::f64le(0)), {"false", read::value::Bool{}}},
        {"negative is false", nb::cell(6, 0x02, nb::f64le(-1)), {"false", read::value::Bool{}}},
        {"not-a-number is false", nb::cell(6, 0x02, nb::f64le(std::nan(""))), {"false", read::value::Bool{}}},
        {"duration", nb::cell(7, 0x02, nb::f64le(30600)), {"08:30", read::value::Time{510}}},
        {"duration past a day", nb::cell(7, 0x02, nb::f64le(36 * 3600)), {"36:00", read::value::Time{720}}},
        {"duration rounded to minutes", nb::cell(7, 0x02, nb::f64le(89)), {"00:01", read::value::Time{1}}},
        {"negative duration", nb::cell(7, 0x02, nb::f64le(-5400)), {"-1:-30", read::value::Time{1350}}},
        {"error", nb::cell(8, 0), {"#ERROR", read::value::Error{}}},
        {"error with values that fit", nb::cell(8, 0x0A, nb::f64le(1) + nb::u32le(1)), {"#ERROR", read::value::Error{}}},
        {"error with a value that does not fit", nb::cell(8, 0x02, nb::u32le(1)), blank_cell()},
        {"blank type", nb::cell(4, 0x02, nb::f64le(3)), blank_cell()},
        {"unknown type", nb::cell(11, 0x02, nb::f64le(3)), blank_cell()},
        {"type 1", nb::cell(1, 0x02, nb::f64le(3)), blank_cell()},
        {"eleven bytes", nb::cell(2, 0).substr(0, 11), blank_cell()},
        {"version 4", nb::cell(2, 0x02, nb::f64le(3), 4), blank_cell()},
        {"value cut short", nb::number_cell(3).substr(0, 19), blank_cell()},
        {"unknown flags are not read", nb::cell(2, 0xFFFFFF02 & ~0x1Du, nb::f64le(3)), number("3", 3)},
    };
    // The check goes on after a mismatch, and the case's name tells which record failed.
    for (const auto& c : cases) EXPECT_EQ(decode_cell(c.record, texts), c.cell) << c.what;
}

// A number cell shows the shortest digits of the decimal it stores, as the spreadsheet readers show
// the same number: the decimal is rounded once to the nearest double, and one formatter writes it.
TEST(NumbersCells, NumbersShowAsInEverySheet) {
    // Left empty, since number records hold their value themselves and look nothing up.
    const TextTables texts;
    struct Case {
        std::string record;
        double value;
        const char* text;
    };
    // The first three rows write 0.1 with different coefficients: 1 x 10^-1, 100000 x 10^-6 and
    // 10^18 x 10^-19. They must give the same double and the same text. Not-a-number and infinity
    // stay Number cells with a text of their own and do not turn blank.
    const std::vector<Case> cases = {
        {nb::cell(2, 0x01, nb::dec128(1, 6176 - 1)), 0.1, "0.1"},
        // Scaled by powers of ten made in doubles, these read as 0.09999999999999999.
        {nb::cell(2, 0x01, nb::dec128(100000, 6176 - 6)), 0.1, "0.1"},
        {nb::cell(2, 0x01, nb::dec128(1000000000000000000, 6176 - 19)), 0.1, "0.1"},
        // The nearest double to 1e23 is 99999999999999991611392; its shortest digits are 1e23's.
        {nb::cell(2, 0x01, nb::dec128(1, 6176 + 23)), 1e23, "100000000000000000000000"},
        {nb::number_cell(1e23), 1e23, "100000000000000000000000"},
        {nb::cell(2, 0x01, nb::dec128(30000000000000004, 6176 - 17)), 0.30000000000000004, "0.30000000000000004"},
        {nb::cell(2, 0x01, nb::dec128(25, 6176 - 1, true)), -2.5, "-2.5"},
        {nb::cell(2, 0x01, nb::dec128(25, 6176 + 14)), 2.5e15, "2500000000000000"},
        {nb::number_cell(std::nan("")), std::nan(""), "NaN"},
        {nb::number_cell(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) {
        const read::Cell cell = decode_cell(c.record, texts);
        EXPECT_EQ(cell.text, c.text);
        const auto* n = std::get_if<read::value::Number>(&cell.value);
        // Must stop the test here, because the pointer is read just below and is null when the
        // cell is not a Number.
        ASSERT_NE(n, nullptr) << c.text;
        // A NaN never equals itself, so an equality check would fail even on the right result.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(n->value));
        else
            EXPECT_EQ(n->value, c.value) << c.text;
        // Sends the expected double through the spreadsheet readers' own conversion, which ties
        // the two formatters together: a change of number format on one side alone fails here.
        read::RawValue raw;
        raw.kind = read::RawValue::Kind::Float;
        raw.number = c.value;
        EXPECT_EQ(read::convert_value(raw, false).text, cell.text) << "the spreadsheet readers differ on " << c.text;
    }
}

// Calls decimal128 directly for the limits that are awkward to reach through a cell: the top
// coefficient bit and exponents far outside the range of a double.
TEST(NumbersCells, Decimal128) {
    EXPECT_EQ(decimal128(nb::dec128(0, 6176)), 0);
    EXPECT_EQ(decimal128(nb::dec128(5, 6176 + 3)), 5000);
    EXPECT_EQ(decimal128(nb::dec128(25, 6176 - 1)), 2.5);
    // Coefficient bit 112 lives in the lowest bit of byte 14.
    std::string top = nb::dec128(0, 6176);
    // Byte 14 starts at bit 14 x 8 = 112. The other coefficient bits are zero, so the value is
    // exactly 2^112, which a double holds without rounding.
    top[14] = static_cast<char>(top[14] | 1);
    EXPECT_EQ(decimal128(top), std::ldexp(1.0, 112));
    // A zero coefficient stays zero under a power of ten too large for a double.
    EXPECT_EQ(decimal128(nb::dec128(0, 16000)), 0);
    // 16000 - 6176 gives 10^9824, far above the largest double, so the result is infinity.
    EXPECT_TRUE(std::isinf(decimal128(nb::dec128(1, 16000))));
    // The smallest exponent, 10^-6176, lies below the smallest double and comes out as 0.
    EXPECT_EQ(decimal128(nb::dec128(1, 0)), 0);
}

namespace {

// A data store with one tile holding these row entries (tile index 0), and the map it refers to.
struct Store {
    std::string data_store;
    // Tile is object 20 and the string table object 30; tests add, replace or erase entries to
    // change what the references lead to.
    ObjectMap objects;
};

// Packs the row entries in the order given, so a later entry can override an earlier one. Without
// rows_per_tile the field is left out altogether, and the reader falls back to its own tile size.
Store store_of(const std::vector<std::string>& row_entries, const std::string& strings = {},
               std::optional<uint64_t> rows_per_tile = std::nullopt) {
    Store s;
    std::string tile;
    for (const auto& r : row_entries) tile += nb::bfield(5, r);
    s.objects[20] = Object{6002, tile};
    s.objects[30] = Object{6005, strings};
    std::string tiles = nb::bfield(1, nb::vfield(1, 0) + nb::ref(2, 20));
    if (rows_per_tile) tiles += nb::vfield(2, *rows_per_tile);
    s.data_store = nb::bfield(3, tiles) + nb::ref(4, 30);
    return s;
}

// Writes 16-bit offsets with the low byte first: 12 becomes 0C 00, and -1, the mark for a column
// without a record, becomes FF FF.
std::string offsets(std::initializer_list<int16_t> entries) {
    std::string out;
    for (int16_t e : entries) {
        out.push_back(static_cast<char>(e & 0xFF));
        // Shifting the unsigned pattern, 0xFFFF for -1, gives the high byte without relying on how
        // a negative number shifts.
        out.push_back(static_cast<char>(static_cast<uint16_t>(e) >> 8));
    }
    return out;
}

// Writes one table entry per pair and keeps repeated keys, which lets a test check which of two
// entries wins.
std::string strings_of(std::initializer_list<std::pair<uint32_t, std::string>> entries) {
    std::string out;
    for (const auto& [k, t] : entries) out += nb::bfield(3, nb::vfield(1, k) + nb::bfield(3, t));
    return out;
}

}  // namespace

// A record has no length of its own in the row: it runs from its offset to the next one, or to the
// end of the storage. The cases shift offsets around 12-byte and 20-byte records to check both
// ends.
TEST(NumbersTableRows, OffsetsAndRecordExtents) {
    const std::string two = nb::number_cell(1).substr(0, 12) + nb::cell(8, 0);  // 12 + 12 bytes
    // Narrow offsets 0, -1, 12 over 24 bytes; an odd last byte is ignored.
    auto s = store_of({nb::vfield(1, 0) + nb::bfield(6, nb::cell(8, 0) + nb::cell(8, 0)) + nb::bfield(7, offsets({0, -1, 12}) + "x")});
    // The arguments after the data store are the row count and then the column count.
    auto rows = table_rows(s.data_store, 1, 10, s.objects);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    const read::Cell error{"#ERROR", read::value::Error{}};
    // The middle column has offset -1 and stays as a blank, since dropping it would move the last
    // cell one column to the left.
    EXPECT_EQ((*rows)[0], (std::vector<read::Cell>{error, blank_cell(), error}));

    // Wide offsets count in fours: entry 3 is byte 12.
    s = store_of({nb::vfield(1, 0) + nb::bfield(6, nb::cell(8, 0) + nb::number_cell(6)) + nb::bfield(7, offsets({-1, 3})) +
                  nb::vfield(8, 1)});
    rows = table_rows(s.data_store, 1, 10, s.objects);
    EXPECT_EQ((*rows)[0], (std::vector<read::Cell>{blank_cell(), number("6", 6)}));

    // A record ends where the next one starts, even in a column past the column count: the double
    // announced by the first record does not fit its 12 bytes.
    s = store_of({nb::vfield(1, 0) + nb::bfield(6, nb::number_cell(6) + nb::cell(8, 0)) + nb::bfield(7, offsets({0, 12}))});
    // The record has 12 bytes, a header alone, so it decodes to a blank; as the row's last cell it
    // is then dropped, which leaves the row empty.
    EXPECT_EQ((*table_rows(s.data_store, 1, 1, s.objects))[0], std::vector<read::Cell>{});
    // With the second offset at 20 the first record gets its whole 12 + 8 bytes, and the 6 can be
    // read.
    s = store_of({nb::vfield(1, 0) + nb::bfield(6, nb::number_cell(6) + nb::cell(8, 0)) + nb::bfield(7, offsets({0, 20}))});
    EXPECT_EQ((*table_rows(s.data_store, 1, 1, s.objects))[0], std::vector<read::Cell>{number("6", 6)});

    // Offsets past the storage, or that run backwards, give blank cells rather than reads outside it.
    s = store_of({nb::vfield(1, 0) + nb::bfield(6, nb::cell(8, 0)) + nb::bfield(7, offsets({4000, 12, 0, 30000})) + nb::vfield(8, 1)});
    // Counted in fours, 4000 and 12 mean bytes 16000 and 48, both past the 12 stored. Offset 0
    // still decodes although the next offset is far outside, so a record's end is held to the
    // storage. The last blank is trimmed.
    EXPECT_EQ((*table_rows(s.data_store, 1, 10, s.objects))[0], (std::vector<read::Cell>{blank_cell(), blank_cell(), error}));
}

TEST(NumbersTableRows, TrailingBlanksAndColumnCount) {
    const std::string strings = strings_of({{1, "A"}, {2, " "}});
    auto s = store_of({nb::row_entry(0, {nb::string_cell(1), "", nb::number_cell(5), nb::cell(4, 0), nb::string_cell(2)})}, strings);
    auto rows = table_rows(s.data_store, 1, 10, s.objects);
    // Blanks are trimmed from the end only: the blank-type cell and the single space go, while the
    // gap before the 5 stays to hold its column.
    EXPECT_EQ((*rows)[0], (std::vector<read::Cell>{text("A"), blank_cell(), number("5", 5)}));

    s = store_of({nb::row_entry(0, {nb::number_cell(1), nb::number_cell(2), nb::number_cell(3), nb::number_cell(4),
                                    nb::number_cell(5)})});
    rows = table_rows(s.data_store, 1, 3, s.objects);
    EXPECT_EQ((*rows)[0].size(), 3u);
}

// A row's number is tile index times rows per tile plus the row index inside the tile. Entries may
// come in any order or be missing, so rows are placed by number and not appended.
TEST(NumbersTableRows, RowsPlacedByTileAndRowIndex) {
    const auto entry = [](uint64_t index, double v) { return nb::row_entry(index, {nb::number_cell(v)}); };
    // Tile index 2 of 256 rows, row index 5: row 517.
    ObjectMap objects{{20, Object{6002, nb::bfield(5, entry(5, 1))}}};
    const auto tiles = [](std::string entries) { return nb::bfield(3, entries); };
    auto rows = table_rows(tiles(nb::bfield(1, nb::vfield(1, 2) + nb::ref(2, 20))), 600, 1, objects);
    // The full row count is made even though one entry exists; the other 599 rows are empty.
    ASSERT_EQ(rows->size(), 600u);
    EXPECT_EQ((*rows)[517], std::vector<read::Cell>{number("1", 1)});
    std::size_t filled = 0;
    for (const auto& r : *rows) filled += r.empty() ? 0 : 1;
    EXPECT_EQ(filled, 1u);
    // Rows per tile 0 means 256; 10 is taken as given.
    rows = table_rows(tiles(nb::bfield(1, nb::vfield(1, 2) + nb::ref(2, 20)) + nb::vfield(2, 0)), 600, 1, objects);
    EXPECT_EQ((*rows)[517].size(), 1u);
    rows = table_rows(tiles(nb::bfield(1, nb::vfield(1, 2) + nb::ref(2, 20)) + nb::vfield(2, 10)), 600, 1, objects);
    // Ten rows per tile moves the same entry to 2 x 10 + 5 = 25.
    EXPECT_EQ((*rows)[25].size(), 1u);

    // A later entry for the same row replaces the earlier; an entry without offsets empties the row;
    // tile entries without a tile are passed over; rows past the row count are not made.
    objects[21] = Object{6002, nb::bfield(5, entry(0, 1)) + nb::bfield(5, entry(0, 2)) + nb::bfield(5, entry(1, 3)) +
                                   nb::bfield(5, nb::vfield(1, 1)) + nb::bfield(5, entry(2, 4)) + nb::bfield(5, entry(3, 5))};
    // The third tile entry has no index field and counts as tile 0. It also shows that the two
    // unusable entries before it do not end the reading.
    rows = table_rows(tiles(nb::bfield(1, nb::vfield(1, 0)) + nb::bfield(1, nb::vfield(1, 0) + nb::ref(2, 99)) +
                            nb::bfield(1, nb::ref(2, 21))),
                      3, 1, objects);
    EXPECT_EQ(*rows, (Rows{{number("2", 2)}, {}, {number("4", 4)}}));

    // Without tile storage there is nothing to read.
    EXPECT_EQ(table_rows(nb::ref(4, 30), 3, 1, objects), std::nullopt);
}

// However many rows the table claims, at most 1,000,000 are made, and row numbers too large for 64
// bits must not wrap round to a valid row.
TEST(NumbersTableRows, RowLimitAndOverflowingRowNumbers) {
    const std::string row = nb::row_entry(0, {nb::number_cell(1)});
    // Row 999,999 is the last one allowed: tile 3906 starts at row 999,936, and 63 more reach it.
    const std::string last = nb::row_entry(999'999 % 256, {nb::number_cell(2)});
    ObjectMap objects{{20, Object{6002, nb::bfield(5, row)}}, {21, Object{6002, nb::bfield(5, last)}}};
    const uint64_t last_tile = 999'999 / 256;
    std::string entries = nb::bfield(1, nb::vfield(1, last_tile) + nb::ref(2, 21));
    entries += nb::bfield(1, nb::vfield(1, 1'000'000 / 256 + 1) + nb::ref(2, 20));  // past the limit
    // Tile indexes whose products or sums wrap around 64 bits must not land on low rows.
    entries += nb::bfield(1, nb::vfield(1, uint64_t{1} << 56) + nb::ref(2, 20));
    // This index is 2^56 - 1, so its tile would start at 2^64 - 256. The index before it, 2^56,
    // times 256 is exactly 2^64, which wraps to row 0.
    entries += nb::bfield(1, nb::vfield(1, (std::numeric_limits<uint64_t>::max() / 256)) + nb::ref(2, 20));
    const auto rows = table_rows(nb::bfield(3, entries), 5'000'000, 1, objects);
    ASSERT_EQ(rows->size(), 1'000'000u);
    EXPECT_EQ(rows->back(), std::vector<read::Cell>{number("2", 2)});
    // Row 0 is where the wrapped product would have put its cell, so it must be empty.
    EXPECT_TRUE(rows->front().empty());

    const std::string wrap_tile = nb::row_entry(std::numeric_limits<uint64_t>::max(), {nb::number_cell(3)});
    objects[22] = Object{6002, nb::bfield(5, wrap_tile)};
    const auto wrapped = table_rows(nb::bfield(3, nb::bfield(1, nb::vfield(1, 1) + nb::ref(2, 22))), 5, 1, objects);
    // Tile 1 starts at row 256, and adding the largest 64-bit row index goes past 64 bits; the
    // entry must fill none of the five rows.
    EXPECT_EQ(*wrapped, Rows(5));
}

// Follows both ways to a text: a string key leads straight to its entry, while a rich text key
// leads to a payload object and from there to the storage holding the pieces.
TEST(NumbersTableRows, StringAndRichTextTables) {
    // A later entry replaces an earlier one with the same key; an entry without a text adds nothing.
    std::string strings = strings_of({{1, "old"}, {1, "Ann"}, {3, "bad \xFF byte"}}) + nb::bfield(3, nb::vfield(1, 2));
    auto s = store_of({nb::row_entry(0, {nb::string_cell(1), nb::string_cell(2), nb::string_cell(3)})}, strings);

    // Rich texts: payload 40 -> storage 41, joined pieces with paragraph ends.
    const std::string para = "\xE2\x80\xA9";
    // The paragraph ends become line breaks, and those left at the end of the text are dropped, so
    // the joined pieces read as two lines.
    s.objects[41] = Object{2001, nb::bfield(3, "Crew A") + nb::bfield(3, para + "Crew ") + nb::bfield(3, "B" + para + "\n" + para)};
    s.objects[40] = Object{2002, nb::ref(1, 41)};
    s.objects[42] = Object{2002, nb::ref(1, 77)};  // a payload whose storage is missing
    // Neither piece is valid UTF-8 alone. The pieces must be joined before bad bytes are replaced,
    // or the letter would be lost.
    s.objects[43] = Object{2001, nb::bfield(3, "Caf\xC3") + nb::bfield(3, "\xA9")};  // é split between pieces
    s.objects[44] = Object{2002, nb::ref(1, 43)};
    s.objects[50] = Object{6005, nb::bfield(3, nb::vfield(1, 7) + nb::ref(9, 40)) + nb::bfield(3, nb::vfield(1, 8) + nb::ref(9, 42)) +
                                     nb::bfield(3, nb::ref(9, 40)) + nb::bfield(3, nb::vfield(1, 9) + nb::ref(9, 44))};
    s.data_store += nb::ref(17, 50);
    // Keeps the tile's existing bytes with row 0 and adds a second row entry, one cell for each of
    // the keys 7, 8 and 9.
    s.objects[20] = Object{6002, std::string(s.objects[20].message) +
                                     nb::bfield(5, nb::row_entry(1, {nb::cell(9, 0x10, nb::u32le(7)), nb::cell(9, 0x10, nb::u32le(8)),
                                                                     nb::cell(9, 0x10, nb::u32le(9))}))};
    const auto rows = table_rows(s.data_store, 2, 5, s.objects);
    // The byte FF cannot occur in UTF-8 and is replaced by U+FFFD, with the text around it kept.
    EXPECT_EQ((*rows)[0], (std::vector<read::Cell>{text("Ann"), blank_cell(), text("bad \xEF\xBF\xBD byte")}));
    EXPECT_EQ((*rows)[1], (std::vector<read::Cell>{text("Crew A\nCrew B"), blank_cell(), text("Caf\xC3\xA9")}));

    // Without the string table, string cells are blank.
    s.objects.erase(30);
    // Row 0 holds nothing but string cells; once they are blank they are all trailing, and the row
    // ends up empty.
    EXPECT_EQ((*table_rows(s.data_store, 2, 5, s.objects))[0], std::vector<read::Cell>{});
}
