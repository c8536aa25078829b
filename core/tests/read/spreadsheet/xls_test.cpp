/*
 * Exercises the .xls reader on two kinds of input: stored fixture files, and workbooks built
 * record by record in memory. The record helpers each return one encoded record as a string, so a
 * sheet is their concatenation in file order, and tests change single bytes of it to create
 * damage. Such a stream is wrapped in a compound file and goes through open_xls and then
 * read_sheet, whose cells are compared with a list of expected raw values. Cells name their number
 * format by the position of an XF record in the globals, so the order of the xf8 calls decides
 * which numbers come back as dates.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/binary_builders.hpp"
#include "support/binary_expect.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using read::RawSheet;
using read::SheetState;

namespace {


// The stream name is a parameter because the reader looks a workbook up by it: the same bytes
// stored as "Book" are refused in UnreadableWorkbooks.
std::string xls_file(const std::string& stream, const char* name = "Workbook") {
    return build_cfb({{name, stream}}).bytes;
}

// The BOF type 0x10 marks a worksheet; other tests pass 0x20 for a chart and 0x40 for a macro
// sheet, which read_sheet refuses.
std::string biff_worksheet(const std::string& records) { return bof8(0x10) + records + eof8(); }

// The id ties the code to the XF records that name it: format8(164, ...) takes effect only through
// an xf8(164), and cells then refer to that XF's position, not to 164.
std::string format8(uint16_t id, std::u16string_view code) {
    std::string b;
    put16(b, id);
    return rec8(0x041E, b + xl_string(code, false));
}

// The two fields are the font index and the number format id; the rest of the 20-byte body stays
// zero. The resize has to follow the two writes, since it pads what is already there.
std::string xf8(uint16_t format) {
    std::string b;
    put16(b, 0);
    put16(b, format);
    b.resize(20, '\0');
    return rec8(0x00E0, b);
}

// The low two bits of rk say how to read the other 30: bit 1 means a signed integer, bit 0 means
// divide by 100. So (250 << 2) | 3 is 2.5, while 0x3FF00000 with both bits clear is the top of a
// double, here 1.0.
std::string rk8(uint16_t row, uint16_t col, uint16_t xf, uint32_t rk) {
    std::string b = cell_head(row, col, xf);
    put32(b, rk);
    return rec8(0x027E, b);
}

// One byte serves both uses, and the flag after it decides: 1 with the flag clear is true, 0x17
// with the flag set is #REF!. The XF index 15 has no bearing on the result, as neither kind of
// value is turned into a date.
std::string boolerr8(uint16_t row, uint16_t col, uint8_t v, bool error) {
    std::string b = cell_head(row, col, 15);
    b.push_back(static_cast<char>(v));
    b.push_back(error ? 1 : 0);
    return rec8(0x0205, b);
}

// A FORMULA record with an 8-byte cached result and an empty token list.
std::string formula8(uint16_t row, uint16_t col, uint16_t xf, const std::string& result) {
    std::string b = cell_head(row, col, xf) + result;
    // After the result come two bytes of option flags, a four-byte field and the token length,
    // which is zero. The reader takes the cached result and calculates nothing, so the missing
    // tokens do no harm.
    put16(b, 0);
    put32(b, 0);
    put16(b, 0);
    return rec8(0x0006, b);
}
// A cached result that isn't a number: 0xFF in the last two bytes sets it apart from a double.
// Byte 0 then gives the kind (0 text in a following STRING record, 1 boolean, 2 error, 3 empty)
// and byte 2 the boolean or error code.
std::string tagged(uint8_t tag, uint8_t value) {
    std::string r(8, '\0');
    r[0] = static_cast<char>(tag);
    r[2] = static_cast<char>(value);
    r[6] = r[7] = static_cast<char>(0xFF);
    return r;
}
std::string as_double(double x) {
    std::string r;
    putf64(r, x);
    return r;
}

// The cell holds only an index into the shared string table, so the globals must carry an SST
// record with that entry for the cell to have a text.
std::string labelsst8(uint16_t row, uint16_t col, uint32_t index) {
    std::string b = cell_head(row, col, 15);
    put32(b, index);
    return rec8(0x00FD, b);
}

// Opens a one-sheet workbook and reads its sheet.
std::optional<RawSheet> read_only_sheet(const std::string& globals, const std::string& sheet_records,
                                        std::size_t budget = kBudget) {
    // The entry gives name, visibility, sheet kind and records; 0, 0 is a visible worksheet. An
    // empty result can mean a refused workbook or an unreadable sheet, so tests that need to tell
    // these apart open the book themselves.
    auto book = read::open_xls(xls_file(xls_stream(globals, {{u"S", 0, 0, sheet_records}})));
    if (!book) return std::nullopt;
    return book->read_sheet(0, budget);
}

}  // namespace

TEST(XlsFixtures, ScheduleFromBothWriters) {
    for (const char* name : {"xls_schedule.xls", "xlsb_schedule.xls"}) {
        SCOPED_TRACE(name);
        auto book = read::open_xls(fixture_bytes(name));
        ASSERT_TRUE(book);
        EXPECT_FALSE(book->date1904());
        ASSERT_EQ(book->sheets().size(), 2u);
        EXPECT_EQ(book->sheets()[0].name, "Week");
        EXPECT_EQ(book->sheets()[0].state, SheetState::Visible);
        EXPECT_EQ(book->sheets()[1].name, "Notes");
        EXPECT_EQ(book->sheets()[1].state, SheetState::Hidden);

        auto week = book->read_sheet(0, kBudget);
        ASSERT_TRUE(week);
        auto want = week_cells();
        if (std::string(name) == "xlsb_schedule.xls")  // only the npm writer keeps a boolean constant
            want.insert(want.end() - 1, Expect{8, 1, K::Bool, "", 0, true});
        expect_cells(*week, want);
        EXPECT_FALSE(week->cut);
        ASSERT_TRUE(week->merges);
        // Merge lists first row, first column, last row, last column, so this is row 0 across
        // columns 0 to 4.
        EXPECT_EQ(*week->merges, (std::vector<read::Merge>{{0, 0, 0, 4}}));

        auto notes = book->read_sheet(1, kBudget);
        ASSERT_TRUE(notes);
        expect_cells(*notes, {{0, 0, K::Text, "Hidden note"}, {1, 0, K::Text, "Crew 2"}});
    }
}

TEST(XlsFixtures, LongSharedStringsAndFormulaTextOverContinueRecords) {
    auto book = read::open_xls(fixture_bytes("xls_long.xls"));
    ASSERT_TRUE(book);
    auto sheet = book->read_sheet(0, kBudget);
    ASSERT_TRUE(sheet);
    std::vector<std::string> column_a;
    std::string b1, b2;
    for (const auto& c : kept_in_order(*sheet)) {
        if (c.col == 0) column_a.push_back(c.cell.text);
        if (c.row == 0 && c.col == 1) b1 = c.cell.text;
        if (c.row == 1 && c.col == 1) b2 = c.cell.text;
    }
    ASSERT_EQ(column_a.size(), 700u);
    for (int i = 0; i < 700; ++i) {
        // Every third text holds characters that don't fit in one byte, so the strings mix both
        // character widths, and their changing lengths put record breaks at varying places within
        // them.
        std::string want = i % 3 == 0 ? "Crew \u03a9 member " + std::to_string(i) + " \u2014 " + std::string(i % 17, 'x')
                                       : "Crew member " + std::to_string(i) + " " + std::string(i % 23, 'y');
        ASSERT_EQ(column_a[i], want) << "row " << i;
    }
    // Each text is 10,000 characters long, more than the 8,224 bytes a BIFF8 record can hold even
    // at one byte per character, so both must be joined from several records.
    std::string omega_a, ab;
    for (int i = 0; i < 5000; ++i) {
        omega_a += "\u03a9a";
        ab += "ab";
    }
    EXPECT_EQ(b1, omega_a);
    EXPECT_EQ(b2, ab);
}

TEST(XlsFixtures, DateSystemFlag) {
    auto book = read::open_xls(fixture_bytes("xls_1904.xls"));
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->date1904());
    auto sheet = book->read_sheet(0, kBudget);
    ASSERT_TRUE(sheet);
    const auto cells = kept_in_order(*sheet);
    ASSERT_GE(cells.size(), 3u);
    // 45292 - 1462 days from 1904 are the 2024-01-01 that 45292 days are from 1900.
    EXPECT_EQ(cells[2].cell, expected_cell({0, 0, K::Serial, "", 45292}, false));
    EXPECT_TRUE(std::holds_alternative<read::value::Date>(cells[2].cell.value));
}

TEST(Xls, CellRecordsAndDateFormats) {
    // XF 0: General; 1: built-in date 14; 2: elapsed [h]:mm; 3: quoted letters only; 4: colour and
    // grouping; 5: a custom date; 6: built-in 46 ([h]:mm:ss) named by id alone.
    const std::string globals = format8(164, u"[h]:mm") + format8(165, u"0.0\"days\"") + format8(166, u"[Red]#,##0") +
                                format8(167, u"dd/mm/yyyy") + xf8(0) + xf8(14) + xf8(164) + xf8(165) + xf8(166) +
                                xf8(167) + xf8(46);
    // Only the row and first column are kept from the cell head, because a MULRK record carries an
    // XF index with each value instead of one for all.
    std::string mulrk_body = cell_head(4, 1, 0).substr(0, 4);
    // These decode to 7 (integer) and 12.34 (1234 divided by 100), expected at columns 1 and 2 of
    // row 4.
    for (uint32_t rk : {(7u << 2) | 2u, (1234u << 2) | 3u}) {
        put16(mulrk_body, 0);
        put32(mulrk_body, rk);
    }
    // The last column closes the record; with first column 1 it spans the two values written
    // above.
    put16(mulrk_body, 2);
    std::string rich = cell_head(6, 0, 0) + xl_string(u"Rich", false);
    put16(rich, 0);  // no formatting runs
    // In row 3 another record stands between the FORMULA with a text result and its STRING, and
    // the text must still reach cell (3, 4). In row 7 a NUMBER comes where the STRING should be,
    // which ends the wait for it.
    const std::string records =
        number8(0, 0, 1, 45292) + number8(0, 1, 2, 1.25) + number8(0, 2, 3, 5) + number8(0, 3, 4, -3) +
        number8(0, 4, 5, 45300.5) + number8(0, 5, 6, 2) + number8(0, 6, 99, 9) +  // unknown XF: plain
        rk8(1, 0, 0, (12u << 2) | 2u) + rk8(1, 1, 0, (static_cast<uint32_t>(-5) << 2) | 2u) + rk8(1, 2, 0, (250u << 2) | 3u) +
        rk8(1, 3, 1, 0x3FF00000u) +  // the high bits of 1.0, date-formatted
        boolerr8(2, 0, 1, false) + boolerr8(2, 1, 0x17, true) + boolerr8(2, 2, 0x24, true) + boolerr8(2, 3, 0x99, true) +
        formula8(3, 0, 0, tagged(1, 1)) + formula8(3, 1, 0, tagged(2, 0x1D)) + formula8(3, 2, 0, tagged(3, 0)) +
        formula8(3, 3, 1, as_double(45292.25)) + formula8(3, 4, 0, tagged(0, 0)) + rec8(0x04BC, "shared") +
        rec8(0x0207, xl_string(u"From formula \u00e9", false)) +
        rec8(0x00BD, mulrk_body) + label8(5, 0, u"Wide \u0416", true) + rec8(0x00D6, rich) +
        formula8(7, 0, 0, tagged(0, 0)) + number8(7, 1, 0, 1);  // a text result whose STRING never comes
    auto sheet = read_only_sheet(globals, biff_worksheet(records));
    ASSERT_TRUE(sheet);
    // Cells (3, 2) and (7, 0) are absent: an empty formula result and a text that never arrives
    // leave no cell. The unknown error code 0x99 comes out as #N/A. The letter d in [Red] and in
    // the quoted "days" is no day code, so (0, 2) and (0, 3) stay plain numbers.
    expect_cells(*sheet, {
                                   {0, 0, K::Serial, "", 45292},
                                   {0, 1, K::Serial, "", 1.25, true},
                                   {0, 2, K::Float, "", 5},
                                   {0, 3, K::Float, "", -3},
                                   {0, 4, K::Serial, "", 45300.5},
                                   {0, 5, K::Serial, "", 2, true},
                                   {0, 6, K::Float, "", 9},
                                   {1, 0, K::Float, "", 12},
                                   {1, 1, K::Float, "", -5},
                                   {1, 2, K::Float, "", 2.5},
                                   {1, 3, K::Serial, "", 1},
                                   {2, 0, K::Bool, "", 0, true},
                                   {2, 1, K::Error, "#REF!"},
                                   {2, 2, K::Error, "#NUM!"},
                                   {2, 3, K::Error, "#N/A"},
                                   {3, 0, K::Bool, "", 0, true},
                                   {3, 1, K::Error, "#NAME?"},
                                   {3, 3, K::Serial, "", 45292.25},
                                   {3, 4, K::Text, "From formula \u00e9"},
                                   {4, 1, K::Float, "", 7},
                                   {4, 2, K::Float, "", 12.34},
                                   {5, 0, K::Text, "Wide \u0416"},
                                   {6, 0, K::Text, "Rich"},
                                   {7, 1, K::Float, "", 1},
                               });
    // A sheet without merge records has an empty list, not a missing one.
    ASSERT_TRUE(sheet->merges);
    EXPECT_TRUE(sheet->merges->empty());
}

TEST(Xls, SharedStringsSplitOverContinueRecords) {
    // String 0 starts one byte per character and goes on in two bytes per character after the
    // split; string 1 carries formatting runs and phonetic data that run into the next record;
    // string 2 begins right at a record boundary, so no flag byte precedes it.
    std::string sst;
    put32(sst, 3);
    put32(sst, 0x7FFFFFFF);  // a unique count far beyond the data: reading stops with the data
    put16(sst, 6);
    sst.push_back(0);
    // Three of the six announced characters; the other three follow the flag byte that opens the
    // next record.
    sst += "abc";
    std::string cont1;
    cont1.push_back(1);  // the rest is UTF-16
    put16(cont1, u'\u0416');
    put16(cont1, u'd');
    put16(cont1, u'e');
    // String 1 has five characters. Its run count and phonetic size stand between the flags and
    // the text, so they have to be read before the first character.
    put16(cont1, 5);
    cont1.push_back(0x0C);  // runs and phonetic data
    put16(cont1, 2);        // two runs
    put32(cont1, 3);        // three bytes of phonetic data
    cont1 += "Ri";
    std::string cont2;
    cont2.push_back(0);
    cont2 += "ch!";
    // Two runs of four bytes make eight: five here and three in the next record, followed by three
    // phonetic bytes. All eleven must be skipped, or string 2 would be read from the wrong place.
    cont2 += std::string(5, 'R');  // the runs go on in the next record, with no flag byte
    const std::string cont3 = std::string(3, 'R') + "PPP";
    std::string cont4;
    put16(cont4, 2);
    cont4.push_back(0);
    cont4 += "OK";
    const std::string globals = rec8(0x00FC, sst) + rec8(0x003C, cont1) + rec8(0x003C, cont2) + rec8(0x003C, cont3) +
                                rec8(0x003C, cont4);
    // Index 3 lies past the three strings that could be read, so the last cell is left out of the
    // result.
    const std::string records = labelsst8(0, 0, 0) + labelsst8(1, 0, 1) + labelsst8(2, 0, 2) + labelsst8(3, 0, 3);
    auto sheet = read_only_sheet(globals, biff_worksheet(records));
    ASSERT_TRUE(sheet);
    expect_cells(*sheet, {{0, 0, K::Text, "abc\u0416de"}, {1, 0, K::Text, "Rich!"}, {2, 0, K::Text, "OK"}});
}

TEST(Xls, SheetKindsStatesAndEmbeddedCharts) {
    const std::string cell = number8(0, 0, 0, 1);
    // The chart is a BOF to EOF pair nested in the sheet. Its EOF must not end the worksheet, or
    // the value 2 in row 1 would be lost.
    const std::string chart_inside = biff_worksheet(number8(0, 0, 0, 1) + bof8(0x20) + number8(5, 5, 0, 99) + eof8() +
                                               number8(1, 0, 0, 2));
    const std::string stream = xls_stream("", {
                                                  {u"Shown", 0, 0, biff_worksheet(cell)},
                                                  {u"Hidden", 1, 0, biff_worksheet(cell)},
                                                  {u"Deep", 2, 0, chart_inside},
                                                  {u"Chart1", 0, 2, bof8(0x20) + eof8()},
                                                  {u"Macro1", 0, 1, bof8(0x40) + eof8()},
                                                  {u"Liar", 0, 0, bof8(0x20) + cell + eof8()},
                                              });
    auto book = read::open_xls(xls_file(stream));
    ASSERT_TRUE(book);
    const auto& sheets = book->sheets();
    ASSERT_EQ(sheets.size(), 6u);
    EXPECT_EQ(sheets[1].state, SheetState::Hidden);
    EXPECT_EQ(sheets[2].state, SheetState::VeryHidden);
    // Sheets that can't be read are still listed under their names; only read_sheet refuses them.
    EXPECT_EQ(sheets[3].name, "Chart1");
    EXPECT_TRUE(book->read_sheet(0, kBudget));
    EXPECT_TRUE(book->read_sheet(1, kBudget));
    auto deep = book->read_sheet(2, kBudget);
    ASSERT_TRUE(deep);
    expect_cells(*deep, {{0, 0, K::Float, "", 1}, {1, 0, K::Float, "", 2}});  // the chart's record is not a cell
    EXPECT_FALSE(book->read_sheet(3, kBudget));  // chart sheet
    EXPECT_FALSE(book->read_sheet(4, kBudget));  // macro sheet
    EXPECT_FALSE(book->read_sheet(5, kBudget));  // listed as a worksheet, but its records are a chart's
    // An index past the last of the six sheets gives no sheet.
    EXPECT_FALSE(book->read_sheet(6, kBudget));
}

TEST(Xls, UnreadableWorkbooks) {
    const std::string sheet = biff_worksheet(number8(0, 0, 0, 1));
    // The undamaged workbook opens, which shows that the refusals below come from what each case
    // changes.
    EXPECT_TRUE(read::open_xls(xls_file(xls_stream("", {{u"S", 0, 0, sheet}}))));
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string biff5 = xls_stream("", {{u"S", 0, 0, sheet}});
    // Bytes 0 to 3 are the record's id and length, so the little-endian version starts at byte 4.
    biff5[4] = 0x00;
    biff5[5] = 0x05;  // BOF version 0x0500
    std::string biff4 = rec8(0x0409, std::string(6, '\0')) + eof8();
    std::string no_eof = xls_stream("", {});
    // An EOF record is four bytes, a header with length zero, and it ends the globals when there
    // are no sheets.
    no_eof.resize(no_eof.size() - 4);
    std::string overrun = bof8(5) + rec8(0x0022, std::string(2, '\0'));
    // The DATEMODE record ends with a two-byte length and a two-byte body, so this is the low
    // length byte: it now claims 127 bytes where 2 remain.
    overrun[overrun.size() - 4] = 0x7F;  // a length beyond the stream
    const Case cases[] = {
        {"encrypted", xls_file(xls_stream(rec8(0x002F, std::string(54, '\x01')), {{u"S", 0, 0, sheet}}))},
        {"BIFF5 version", xls_file(biff5)},
        {"BIFF4 BOF record", xls_file(biff4)},
        {"only an older Book stream", xls_file(xls_stream("", {{u"S", 0, 0, sheet}}), "Book")},
        {"globals without their end", xls_file(no_eof)},
        {"record longer than the stream", xls_file(overrun)},
        {"starts with a sheet", xls_file(sheet)},
        {"not a compound file", "PK\x03\x04 not at all"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read::open_xls(c.bytes));
    }
}

TEST(Xls, DamagedSheetsCannotBeRead) {
    const std::string good = number8(0, 0, 0, 1) + number8(1, 0, 0, 2);
    std::string cut = bof8(0x10) + good;  // no EOF: the stream ends inside the sheet
    std::string overrun = biff_worksheet(good);
    // Counted from the end: 4 bytes of EOF, the 14-byte NUMBER body, then the 2-byte length, whose
    // low byte is set. It claims 64 bytes where 18 remain.
    overrun[overrun.size() - 4 - 14 - 2] = 0x40;  // the last NUMBER claims more bytes than remain
    std::string short_cells = biff_worksheet(rec8(0x0203, "\x01\x00") + rec8(0x00FD, "x") + rec8(0x00BD, "") +
                                        rec8(0x00E5, "\xFF\xFF") + number8(2, 0, 0, 3));
    // Broken record framing costs the whole sheet, as nothing after it can be located, whereas a
    // record with a sound length but too little content costs only itself.
    EXPECT_FALSE(read_only_sheet("", cut));
    EXPECT_FALSE(read_only_sheet("", overrun));
    // Records too short for their fields are passed over; a merge count beyond the record stops there.
    auto sheet = read_only_sheet("", short_cells);
    ASSERT_TRUE(sheet);
    expect_cells(*sheet, {{2, 0, K::Float, "", 3}});

    std::string stream = xls_stream("", {{u"S", 0, 0, biff_worksheet(good)}});
    // The sheet is the last part of the stream, so the globals stay whole: the workbook opens and
    // the failure shows only when the sheet is read.
    stream = stream.substr(0, stream.size() - biff_worksheet(good).size());  // the sheet's offset points past the end
    auto book = read::open_xls(xls_file(stream));
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->read_sheet(0, kBudget));
}

TEST(Xls, CellBudgetAndOrder) {
    // Cells out of order are given in row and column order; of two at one place the later stands.
    std::string merges;
    put16(merges, 2);
    // The file stores first row, last row, first column, last column, while Merge puts the first
    // corner before the last: 1, 2, 0, 3 becomes {1, 0, 2, 3}.
    for (uint16_t v : {1, 2, 0, 3, 5, 5, 1, 1}) put16(merges, v);
    const std::string records = number8(2, 0, 0, 5) + number8(0, 1, 0, 2) + number8(0, 0, 0, 1) + number8(1, 0, 0, 3) +
                                number8(1, 0, 0, 4) + rec8(0x00E5, merges);
    auto all = read_only_sheet("", biff_worksheet(records));
    ASSERT_TRUE(all);
    expect_cells(*all,
                 {{0, 0, K::Float, "", 1}, {0, 1, K::Float, "", 2}, {1, 0, K::Float, "", 4}, {2, 0, K::Float, "", 5}});
    EXPECT_FALSE(all->cut);
    EXPECT_EQ(*all->merges, (std::vector<read::Merge>{{1, 0, 2, 3}, {5, 1, 5, 1}}));

    // The budget counts cells in file order, not sheet order. The first three stored are (2, 0),
    // (0, 1) and (0, 0), so row 2 survives while both values for row 1 are dropped.
    auto cut = read_only_sheet("", biff_worksheet(records), 3);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->cut);
    expect_cells(*cut, {{0, 0, K::Float, "", 1}, {0, 1, K::Float, "", 2}, {2, 0, K::Float, "", 5}});
    EXPECT_EQ(cut->merges->size(), 2u);  // merges are still read

    // Using up the budget exactly is no cut; the flag tells that cells were left out.
    auto exact = read_only_sheet("", biff_worksheet(number8(0, 0, 0, 1)), 1);
    ASSERT_TRUE(exact);
    EXPECT_FALSE(exact->cut);
}

TEST(Xls, TruncatedAndCorruptedFilesNeverCrash) {
    for (const char* name : {"xls_schedule.xls", "xlsb_schedule.xls", "xls_long.xls"}) {
        SCOPED_TRACE(name);
        const std::string bytes = fixture_bytes(name);
        ASSERT_FALSE(bytes.empty());
        // Results are ignored on purpose: damaged bytes may open or be refused, and the test asks
        // only that reading them ends normally.
        auto read_all = [](std::string_view b) {
            auto book = read::open_xls(b);
            if (!book) return;
            for (std::size_t i = 0; i < book->sheets().size(); ++i) book->read_sheet(i, 5000);
        };
        // Steps of at least 97 bytes, and at most about 80 cuts for larger files: 80,000 bytes are
        // cut every 1,000.
        const std::size_t step = std::max<std::size_t>(97, bytes.size() / 80);
        for (std::size_t cut = 0; cut < bytes.size(); cut += step) read_all(std::string_view(bytes).substr(0, cut));
        // A cut file loses sectors its streams need: it is refused, never half read.
        EXPECT_FALSE(read::open_xls(std::string_view(bytes).substr(0, bytes.size() / 2)));
        // The fixed seed gives the same sequence of damage on each run, so a failure can be
        // repeated.
        std::mt19937 rng(20240101);
        const int rounds = bytes.size() > 20000 ? 40 : 200;
        for (int round = 0; round < rounds; ++round) {
            std::string damaged = bytes;
            // Between one and eight bytes are overwritten per round, each time on a fresh copy, so
            // damage doesn't build up over the rounds.
            const int flips = 1 + static_cast<int>(rng() % 8);
            for (int f = 0; f < flips; ++f) damaged[rng() % damaged.size()] = static_cast<char>(rng());
            read_all(damaged);
        }
    }
}
