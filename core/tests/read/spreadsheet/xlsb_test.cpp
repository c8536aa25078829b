/*
 * Builds small xlsb packages from raw records, opens them with read::open_xlsb and compares the
 * cells of their sheets with expected lists. The helpers nest: value builders fill records,
 * records form the sheet, string, style and workbook parts, and Package and zip_of turn those into
 * a zip. Damage comes at three levels, the zip, the record framing and the contents of a record,
 * and the tests pin down whether it costs the book, a sheet or a cell. A book reads from the
 * caller's bytes, so the zip string has to outlive it.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "support/binary_builders.hpp"
#include "support/binary_expect.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/zip.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using read::SheetState;

namespace {


// Record types of the binary package parts.
enum : uint32_t {
    // A record writes its type seven bits at a time, low bits first, with the top bit of a byte
    // set when another follows: BundleSh, 156, is 0x9C 0x01, or 0x1C plus 1 times 128. Lengths are
    // split the same way. The tests that append raw bytes rely on this.
    RowHdr = 0, CellBlank = 1, CellRk = 2, CellError = 3, CellBool = 4, CellReal = 5, CellSt = 6, CellIsst = 7,
    FmlaString = 8, FmlaNum = 9, FmlaBool = 10, FmlaError = 11, ShortBlank = 12, ShortRk = 13, ShortError = 14,
    ShortBool = 15, ShortReal = 16, ShortSt = 17, ShortIsst = 18, SstItem = 19, CellRString = 62, Fmt = 44, Xf = 47,
    BeginSheet = 129, EndSheet = 130, BeginBook = 131, EndBook = 132, BeginSheetData = 145, EndSheetData = 146,
    WbProp = 153, BundleSh = 156, BeginSst = 159, EndSst = 160, BeginFmts = 615, EndFmts = 616,
    BeginCellXfs = 617, EndCellXfs = 618, BeginCellStyleXfs = 626, EndCellStyleXfs = 627,
};

std::string u32s(uint32_t v) {
    std::string s;
    put32(s, v);
    return s;
}
std::string f64s(double d) {
    std::string s;
    putf64(s, d);
    return s;
}
std::string byte(uint8_t b) { return std::string(1, static_cast<char>(b)); }

// Cell records carry no row number, so a row() has to come before the cells that belong to it. The
// 13 bytes after the number are fields left at zero.
std::string row(uint32_t r) { return rec12(RowHdr, u32s(r) + std::string(13, '\0')); }
std::string cell(uint32_t type, uint32_t col, uint32_t style, const std::string& value) {
    return rec12(type, cell12(col, style) + value);
}
// The short forms leave out the column: it is the one after the previous cell's.
std::string short_cell(uint32_t type, uint32_t style, const std::string& value) {
    // The mask keeps the style in the low 24 bits of its field. As no column is written, moving
    // such a cell within a test also moves its column.
    return rec12(type, u32s(style & 0xFFFFFF) + value);
}
// A formula cell: its cached value, then flags and an empty formula.
std::string formula(uint32_t type, uint32_t col, uint32_t style, const std::string& value) {
    // Ten zero bytes follow the value, so it doesn't reach the end of the record: its own size or
    // length prefix has to tell where it stops.
    return cell(type, col, style, value + std::string(2, '\0') + u32s(0) + u32s(0));
}

// UnreadablePackagesAndSheets cuts this output by a byte count, so a change to the closing markers
// would shift where that cut falls.
std::string sheet_part(const std::string& data) {
    return rec12(BeginSheet, "") + rec12(BeginSheetData, "") + data + rec12(EndSheetData, "") + rec12(EndSheet, "");
}

// state 0 is visible, 1 hidden and 2 very hidden. With null_rel the length field is 0xFFFFFFFF, no
// characters follow and rel is ignored; an empty string would have length 0 instead.
std::string bundle(uint32_t state, std::u16string_view rel, std::u16string_view name, bool null_rel = false) {
    std::string b = u32s(state) + u32s(1);
    b += null_rel ? u32s(0xFFFFFFFF) : wide(rel);
    return rec12(BundleSh, b + wide(name));
}

// Takes triples of id, type and target, where type is just the last segment of the URI. They go
// into the XML unescaped, so they must be free of quotes, ampersands and angle brackets.
std::string relationships(const std::vector<std::array<std::string, 3>>& rels) {
    std::string x = "<?xml version=\"1.0\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const auto& [id, type, target] : rels)
        x += "<Relationship Id=\"" + id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
             type + "\" Target=\"" + target + "\"/>";
    return x + "</Relationships>";
}

const std::string kRootRels = relationships({{"rId1", "officeDocument", "xl/workbook.bin"}});

std::string shared_strings(const std::vector<std::u16string>& strings) {
    std::string s = rec12(BeginSst, u32s(static_cast<uint32_t>(strings.size())) + u32s(static_cast<uint32_t>(strings.size())));
    for (const auto& str : strings) s += rec12(SstItem, byte(0) + wide(str));
    return s + rec12(EndSst, "");
}

// Formats: 164 "[h]:mm", 165 "d-mmm"; cell XFs: 0 General, 1 built-in date 14, 2 → 164, 3 → 165.
// A style XF with a date format stands before them and must not shift their numbering.
std::string styles() {
    auto xf = [](uint16_t fmt) {
        std::string b;
        put16(b, 0);
        put16(b, fmt);
        b.resize(16, '\0');
        return rec12(Xf, b);
    };
    auto fmt = [](uint16_t id, std::u16string_view code) {
        std::string b;
        put16(b, id);
        return rec12(Fmt, b + wide(code));
    };
    // Cells count styles from the XFs after BeginCellXfs. If the style XF before them were counted
    // too, style 1 would land on xf(0), and the serial 45292 in CellFormulaAndShortRecords would
    // come back as a plain number instead of a date.
    return rec12(BeginFmts, u32s(2)) + fmt(164, u"[h]:mm") + fmt(165, u"d-mmm") + rec12(EndFmts, "") +
           rec12(BeginCellStyleXfs, u32s(1)) + xf(14) + rec12(EndCellStyleXfs, "") + rec12(BeginCellXfs, u32s(4)) +
           xf(0) + xf(14) + xf(164) + xf(165) + rec12(EndCellXfs, "");
}

// Parts sit in a map so that a test can copy a working package and replace a part by assigning to
// its name, without ending up with two members of that name.
struct Package {
    std::string workbook;
    std::map<std::string, std::string> parts;  // every other member by name
    std::string workbook_rels;
};

std::string zip_of(const Package& p) {
    std::vector<ZipMember> members{{"_rels/.rels", kRootRels},
                                   {"xl/workbook.bin", p.workbook},
                                   {"xl/_rels/workbook.bin.rels", p.workbook_rels}};
    for (const auto& [name, data] : p.parts) members.push_back({name, data});
    return make_zip(members);
}

// A package of one worksheet with these sheet-data records.
std::string one_sheet(const std::string& data, const std::string& strings = "") {
    // An empty strings argument means the default table, with "zero" at index 0 and "one" at index
    // 1. It can't ask for a package without shared strings.
    Package p;
    p.workbook = rec12(BeginBook, "") + bundle(0, u"rId1", u"S") + rec12(EndBook, "");
    p.workbook_rels = relationships({{"rId1", "worksheet", "worksheets/sheet1.bin"},
                                     {"rId2", "sharedStrings", "sharedStrings.bin"},
                                     {"rId3", "styles", "styles.bin"}});
    p.parts["xl/worksheets/sheet1.bin"] = sheet_part(data);
    p.parts["xl/sharedStrings.bin"] = strings.empty() ? shared_strings({u"zero", u"one"}) : strings;
    p.parts["xl/styles.bin"] = styles();
    return zip_of(p);
}

// Gives nullopt both when the package doesn't open and when its first sheet can't be read, so a
// test that must tell these apart opens the book itself. The book ends with this function and
// callers pass temporary zips, so the returned sheet has to hold its own data.
std::optional<read::RawSheet> read_one(const std::string& zip, std::size_t budget = kBudget) {
    auto book = read::open_xlsb(zip);
    if (!book) return std::nullopt;
    return book->read_sheet(0, budget);
}

}  // namespace

TEST(XlsbFixtures, ScheduleReadsLikeTheSameWritersXls) {
    const std::string bytes = fixture_bytes("xlsb_schedule.xlsb");  // the backend reads from the caller's bytes
    auto book = read::open_xlsb(bytes);
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->date1904());
    ASSERT_EQ(book->sheets().size(), 2u);
    EXPECT_EQ(book->sheets()[0].name, "Week");
    EXPECT_EQ(book->sheets()[1].name, "Notes");
    EXPECT_EQ(book->sheets()[1].state, SheetState::Hidden);
    auto week = book->read_sheet(0, kBudget);
    ASSERT_TRUE(week);
    auto want = week_cells();
    want.insert(want.end() - 1, Expect{8, 1, K::Bool, "", 0, true});
    expect_cells(*week, want);
    EXPECT_FALSE(week->merges);  // merged ranges are not taken from this format

    auto xls = read::open_xls(fixture_bytes("xlsb_schedule.xls"));
    ASSERT_TRUE(xls);
    for (std::size_t i = 0; i < 2; ++i) {
        auto a = book->read_sheet(i, kBudget);
        auto b = xls->read_sheet(i, kBudget);
        ASSERT_TRUE(a && b);
        // The two readers' cells are paired by index, so both lists have to be in one order. The
        // size check before the loop keeps ys[k] within bounds.
        const auto xs = kept_in_order(*a), ys = kept_in_order(*b);
        ASSERT_EQ(xs.size(), ys.size());
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const auto &x = xs[k], &y = ys[k];
            EXPECT_TRUE(x.row == y.row && x.col == y.col && x.cell == y.cell)
                << "sheet " << i << " cell " << x.row << "," << x.col;
        }
    }
}

TEST(Xlsb, CellFormulaAndShortRecords) {
    // An RK number has two flags in its low bits: bit 1 marks an integer, bit 0 a division by 100.
    // (150 << 2) | 3 is thus 150 / 100 = 1.5, and (45000 << 2) | 2 is 45000. In row 2 the last
    // full record stands in column 4, so the short ones run from 5; ShortBlank gives no cell but
    // uses up column 11, which puts the final ShortRk in column 12.
    const std::string data =
        row(0) + cell(CellIsst, 0, 0, u32s(1)) + cell(CellSt, 1, 0, wide(u"Inline \u00e9")) +
        cell(CellReal, 2, 1, f64s(45292)) + cell(CellRk, 3, 2, u32s((150u << 2) | 3u)) + cell(CellBool, 4, 0, byte(1)) +
        cell(CellError, 5, 0, byte(0x2A)) + cell(CellBlank, 6, 3, "") + cell(CellIsst, 7, 0, u32s(99)) +
        cell(CellRString, 8, 0, byte(1) + wide(u"Rich") + u32s(0)) +
        row(2) + formula(FmlaNum, 0, 3, f64s(45300.25)) + formula(FmlaBool, 1, 0, byte(1)) +
        formula(FmlaError, 2, 0, byte(0x07)) + formula(FmlaString, 3, 0, wide(u"Formula text")) +
        formula(FmlaBool, 4, 0, byte(0)) + short_cell(ShortReal, 0, f64s(2.5)) + short_cell(ShortSt, 0, wide(u"short")) +
        short_cell(ShortIsst, 0, u32s(0)) + short_cell(ShortBool, 0, byte(0)) + short_cell(ShortError, 0, byte(0x17)) +
        short_cell(ShortRk, 1, u32s((45000u << 2) | 2u)) + short_cell(ShortBlank, 0, "") + short_cell(ShortRk, 0, u32s((9u << 2) | 2u)) +
        row(3) + short_cell(ShortReal, 999, f64s(-1)) +  // first in its row: column 0; unknown style: plain
        cell(CellReal, 20000, 0, f64s(1)) +            // beyond the last column
        row(2000000) + cell(CellReal, 0, 0, f64s(1));  // beyond the last row
    auto sheet = read_one(one_sheet(data));
    ASSERT_TRUE(sheet);
    // Rows and columns count from zero. The blanks, the cell with string index 99 in a table of
    // two, and the cells beyond the last row or column are dropped without failing the sheet. The
    // closing true is the value of a Bool, but on the serial 1.5 it goes with the elapsed format
    // [h]:mm of style 2.
    expect_cells(*sheet, {
                                   {0, 0, K::Text, "one"},
                                   {0, 1, K::Text, "Inline \u00e9"},
                                   {0, 2, K::Serial, "", 45292},
                                   {0, 3, K::Serial, "", 1.5, true},
                                   {0, 4, K::Bool, "", 0, true},
                                   {0, 5, K::Error, "#N/A"},
                                   {0, 8, K::Text, "Rich"},
                                   {2, 0, K::Serial, "", 45300.25},
                                   {2, 1, K::Bool, "", 0, true},
                                   {2, 2, K::Error, "#DIV/0!"},
                                   {2, 3, K::Text, "Formula text"},
                                   {2, 4, K::Bool, "", 0, false},
                                   {2, 5, K::Float, "", 2.5},
                                   {2, 6, K::Text, "short"},
                                   {2, 7, K::Text, "zero"},
                                   {2, 8, K::Bool, "", 0, false},
                                   {2, 9, K::Error, "#REF!"},
                                   {2, 10, K::Serial, "", 45000},
                                   {2, 12, K::Float, "", 9},
                                   {3, 0, K::Float, "", -1},
                               });
}

TEST(Xlsb, WorkbookSheetsStatesAndParts) {
    Package p;
    std::string prop = u32s(1) + u32s(0) + wide(u"ThisWorkbook");  // dates count from 1904
    // Lost names a relationship that doesn't exist, NoRel has a null id, and Gone has a
    // relationship whose part isn't in the package. They stay in the sheet list and fail when
    // read, so sheet indexes keep to the workbook's order.
    p.workbook = rec12(BeginBook, "") + rec12(WbProp, prop) + bundle(0, u"rId1", u"Shown") +
                 bundle(1, u"rId2", u"Hidden") + bundle(0, u"rId3", u"Chart") + bundle(2, u"rId4", u"Deep") +
                 bundle(0, u"rId9", u"Lost") + bundle(0, u"", u"NoRel", true) + bundle(0, u"rId5", u"Gone") +
                 rec12(EndBook, "");
    // Targets may be relative to xl/, where the workbook lies, absolute from the package root, or
    // contain dot segments: the one of rId4 resolves to xl/worksheets/sheet4.bin.
    p.workbook_rels = relationships({{"rId1", "worksheet", "worksheets/sheet1.bin"},
                                     {"rId2", "worksheet", "/xl/worksheets/Sheet2.bin"},
                                     {"rId3", "chartsheet", "chartsheets/sheet1.bin"},
                                     {"rId4", "worksheet", "./worksheets/../worksheets/sheet4.bin"},
                                     {"rId5", "worksheet", "worksheets/missing.bin"}});
    const std::string one = sheet_part(row(0) + cell(CellReal, 0, 0, f64s(1)));
    p.parts["xl/worksheets/sheet1.bin"] = one;
    p.parts["xl/worksheets/sheet2.bin"] = one;  // named in another case than its relationship says
    p.parts["xl/worksheets/sheet4.bin"] = one;
    // The chart's part holds a valid worksheet, so reading it must fail because of the
    // relationship type and not because of the bytes.
    p.parts["xl/chartsheets/sheet1.bin"] = one;
    const std::string zip = zip_of(p);
    auto book = read::open_xlsb(zip);
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->date1904());
    std::vector<std::string> names;
    for (const auto& s : book->sheets()) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Shown", "Hidden", "Chart", "Deep", "Lost", "NoRel", "Gone"}));
    EXPECT_EQ(book->sheets()[1].state, SheetState::Hidden);
    EXPECT_EQ(book->sheets()[3].state, SheetState::VeryHidden);
    const bool readable[] = {true, true, false, true, false, false, false};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(static_cast<bool>(book->read_sheet(i, kBudget)), readable[i]) << names[i];
    EXPECT_FALSE(book->read_sheet(7, kBudget));
    // Without shared strings or styles the cells still read: strings are missing, numbers plain.
    auto sheet = book->read_sheet(0, kBudget);
    expect_cells(*sheet, {{0, 0, K::Float, "", 1}});
}

TEST(Xlsb, UnreadablePackagesAndSheets) {
    Package good;
    good.workbook = rec12(BeginBook, "") + bundle(0, u"rId1", u"S") + rec12(EndBook, "");
    good.workbook_rels = relationships({{"rId1", "worksheet", "worksheets/sheet1.bin"}});
    good.parts["xl/worksheets/sheet1.bin"] = sheet_part(row(0) + cell(CellReal, 0, 0, f64s(1)));
    // The packages below are variations of this one. If it didn't open itself, their failures
    // would prove nothing.
    ASSERT_TRUE(read::open_xlsb(zip_of(good)));

    Package no_begin = good;
    no_begin.workbook = bundle(0, u"rId1", u"S");
    Package overrun = good;
    // 0x9C 0x01 is type 156, BundleSh, and 0x7F announces 127 bytes of payload, of which none
    // follow.
    overrun.workbook = rec12(BeginBook, "") + bundle(0, u"rId1", u"S") + "\x9C\x01\x7F";  // a record cut short
    EXPECT_FALSE(read::open_xlsb(zip_of(no_begin)));
    EXPECT_FALSE(read::open_xlsb(zip_of(overrun)));
    EXPECT_FALSE(read::open_xlsb(make_zip({{"xl/other.bin", "x"}})));
    EXPECT_FALSE(read::open_xlsb(make_zip({{"xl/workbook.bin", good.workbook, true}})));  // fails its CRC-32
    EXPECT_FALSE(read::open_xlsb("not a package"));
    EXPECT_FALSE(read::open_xlsb(""));

    const std::string cells = row(0) + cell(CellReal, 0, 0, f64s(1));
    // The last ten bytes are the two end markers, three bytes each, and four bytes of the cell's
    // double, so the cut falls inside a record's payload.
    const std::string cut_record = sheet_part(cells).substr(0, sheet_part(cells).size() - 10);
    // These records are whole, but EndSheet comes where EndSheetData is due.
    const std::string no_end = rec12(BeginSheet, "") + rec12(BeginSheetData, "") + cells + rec12(EndSheet, "");
    // Type 5 is CellReal, and its length of four times seven bits is 268,435,455 bytes, with none
    // there. A length has to be checked against what is left of the part before it is used.
    const std::string long_length = rec12(BeginSheet, "") + rec12(BeginSheetData, "") + cells + "\x05\xFF\xFF\xFF\x7F";
    {
        // A sheet part that fails its CRC-32 is not read.
        std::vector<ZipMember> members{{"xl/workbook.bin", good.workbook},
                                       {"xl/_rels/workbook.bin.rels", good.workbook_rels},
                                       {"xl/worksheets/sheet1.bin", good.parts["xl/worksheets/sheet1.bin"], true}};
        // This package has no _rels/.rels and still has to open, with the workbook found under its
        // usual name.
        const std::string zip = make_zip(members);
        auto book = read::open_xlsb(zip);
        ASSERT_TRUE(book);
        EXPECT_FALSE(book->read_sheet(0, kBudget));
    }
    // Damage inside a sheet part shows when that sheet is read, not when the book is opened, so
    // open_xlsb succeeds here and read_sheet fails.
    for (const auto& part : {cut_record, no_end, long_length}) {
        Package p = good;
        p.parts["xl/worksheets/sheet1.bin"] = part;
        const std::string zip = zip_of(p);
        auto book = read::open_xlsb(zip);
        ASSERT_TRUE(book);
        EXPECT_FALSE(book->read_sheet(0, kBudget));
    }
}

TEST(Xlsb, DeclaredCountsNeverSizeAnything) {
    // A string claiming two billion characters, a shared-string table cut after its first item, and a
    // huge string count in that table: each is read as far as the bytes go.
    std::string huge_string = cell12(1, 0);
    put32(huge_string, 0x7FFFFFFF);
    huge_string += "ab";
    // The closing 0x13 0x7F starts another SstItem, type 19, that announces 127 bytes and has
    // none.
    const std::string strings = rec12(BeginSst, u32s(0xFFFFFFFF) + u32s(0xFFFFFFFF)) + rec12(SstItem, byte(0) + wide(u"first")) +
                                "\x13\x7F";
    const std::string data =
        row(0) + cell(CellIsst, 0, 0, u32s(0)) + rec12(CellSt, huge_string) + cell(CellIsst, 2, 0, u32s(1));
    // The sheet's own records are framed correctly and just their contents mislead, so the sheet
    // is read and two cells are lost: column 1 with the overlong string, and column 2, whose index
    // 1 lies past the one string recovered.
    auto sheet = read_one(one_sheet(data, strings));
    ASSERT_TRUE(sheet);
    expect_cells(*sheet, {{0, 0, K::Text, "first"}});
}

TEST(Xlsb, CellBudget) {
    const std::string data = row(0) + cell(CellReal, 0, 0, f64s(1)) + cell(CellReal, 1, 0, f64s(2)) + row(1) +
                             cell(CellBlank, 0, 0, "") + cell(CellReal, 1, 0, f64s(3));
    // The budget counts kept cells. With 2, the third number doesn't fit and sets cut. With 3 the
    // sheet is whole: the blank in row 1 costs nothing, and reaching the budget exactly is not a
    // cut.
    auto cut = read_one(one_sheet(data), 2);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->cut);
    expect_cells(*cut, {{0, 0, K::Float, "", 1}, {0, 1, K::Float, "", 2}});
    auto whole = read_one(one_sheet(data), 3);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(whole->cut);
    EXPECT_EQ(read::kept_cells(*whole), 3u);
}

TEST(Xlsb, TruncatedAndCorruptedPartsNeverCrash) {
    const std::string bytes = fixture_bytes("xlsb_schedule.xlsb");
    auto zip = read::ZipArchive::open(bytes);
    ASSERT_TRUE(zip);
    std::vector<ZipMember> members;
    for (const auto& name : zip->names()) members.push_back({name, *read::zip_entry(*zip, name)});

    // The results are ignored: damaged bytes may give a book or nothing, and the test asks just
    // that reading returns.
    auto read_all = [](std::string_view b) {
        auto book = read::open_xlsb(b);
        if (!book) return;
        for (std::size_t i = 0; i < book->sheets().size(); ++i) book->read_sheet(i, 5000);
    };
    for (std::size_t cut = 0; cut < bytes.size(); cut += 101) read_all(std::string_view(bytes).substr(0, cut));

    // Damage the record parts themselves, stored uncompressed so the damage reaches the parsers.
    std::mt19937 rng(7);
    // The generator has a fixed seed, so a round does the same damage on each run and a crash can
    // be repeated.
    for (int round = 0; round < 400; ++round) {
        auto damaged = members;
        for (auto& member : damaged) {
            auto& data = member.data;
            // Leaves XML members such as the relationships whole, so that the record parts can
            // still be found, and skips empty parts, where the modulo by data.size() would divide
            // by zero.
            if (!member.name.ends_with(".bin") || data.empty()) continue;
            if (rng() % 3 == 0) data.resize(rng() % data.size());
            const int flips = static_cast<int>(rng() % 4);
            // The truncation above can leave nothing, hence the check for empty data in the loop
            // condition.
            for (int f = 0; f < flips && !data.empty(); ++f) data[rng() % data.size()] = static_cast<char>(rng());
        }
        const std::string zip = make_zip(damaged);
        read_all(zip);
    }
}

// Parts whose few bytes describe far more than any workbook holds: millions of two-byte string
// records, and one long format code shared by a great many cell styles.
TEST(Xlsb, StringTablesAndFormatsOfHostileSize) {
    // The counts say zero, yet three million items follow the first one. Each of those is a type
    // and a zero length, without even the flag byte, so they take 6 MB here while a string object
    // for each would take many times that.
    std::string strings = rec12(BeginSst, u32s(0) + u32s(0)) + rec12(SstItem, byte(0) + wide(u"first"));
    for (int i = 0; i < 3'000'000; ++i) strings += rec12(SstItem, "");
    strings += rec12(EndSst, "");

    std::string code;
    put16(code, 164);
    // The letter that makes this a date format is the last of 200,001 characters, so its kind
    // isn't settled before the end of the code. Working it out again for each of the 100,000
    // styles would mean reading about 20 billion characters.
    code += wide(std::u16string(200'000, u'0') + u"d");
    std::string format_styles = rec12(Fmt, code) + rec12(BeginCellXfs, u32s(100'000));
    std::string xf;
    put16(xf, 0);
    put16(xf, 164);
    xf.resize(16, '\0');
    for (int i = 0; i < 100'000; ++i) format_styles += rec12(Xf, xf);
    format_styles += rec12(EndCellXfs, "");

    Package p;
    p.workbook = rec12(BeginBook, "") + bundle(0, u"rId1", u"S") + rec12(EndBook, "");
    p.workbook_rels = relationships({{"rId1", "worksheet", "worksheets/sheet1.bin"},
                                     {"rId2", "sharedStrings", "sharedStrings.bin"},
                                     {"rId3", "styles", "styles.bin"}});
    // Index 2,500,000 points at one of the empty items, and style 99,999 is the last XF. As 45292
    // has to come back as a date serial, that last style must have got the long format, though its
    // Fmt record stands without BeginFmts around it.
    p.parts["xl/worksheets/sheet1.bin"] = sheet_part(row(0) + cell(CellIsst, 0, 0, u32s(0)) +
                                                     cell(CellIsst, 1, 0, u32s(2'500'000)) +
                                                     cell(CellReal, 2, 99'999, f64s(45292)));
    p.parts["xl/sharedStrings.bin"] = strings;
    p.parts["xl/styles.bin"] = format_styles;
    const std::string zip = zip_of(p);

    auto sheet = read_one(zip);
    ASSERT_TRUE(sheet);
    expect_cells(*sheet, {{0, 0, K::Text, "first"}, {0, 2, K::Serial, "", 45292}});
    // The cell whose string was not kept is counted, and the workbook says so.
    EXPECT_EQ(sheet->lost_texts, 1u);
    auto book = read::open_xlsb(zip);
    ASSERT_TRUE(book);
    const auto result = read::read_workbook(*book);
    ASSERT_TRUE(std::holds_alternative<read::Workbook>(result));
    EXPECT_EQ(std::get<read::Workbook>(result).notes,
              std::vector<std::string>{"“S”: the text of 1 cell is missing from the damaged file; it is left empty."});
}
