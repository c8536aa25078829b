/*
 * Checks that xlsx workbooks, from fixture files and from packages written inline, become the
 * expected sheets, typed cells, merges and notes. xlsx_package assembles the inline ones; read_ok
 * takes bytes through to a finished Workbook, while open_spreadsheet gives a backend that hands
 * out raw sheets. Cells can be read by a one-pass scanner or by the general reader, so a second
 * group of tests reads a package both ways and demands equal results. As both could be wrong
 * alike, some tests of that group also compare with fixed values.
 */
#include <gtest/gtest.h>

#include <random>

#include "read/spreadsheet/spreadsheet.hpp"
#include "read/spreadsheet/cell_path.hpp"
#include "support/cell_printer.hpp"
#include "support/support.hpp"
#include "support/zip_builder.hpp"

using namespace crewlark;
using namespace crewlark::read;
using crewlark::testing::fixture_bytes;
using crewlark::testing::make_zip;
using crewlark::testing::ZipMember;
using crewlark::testing::ymd;
using crewlark::testing::expect_same_reading;
using crewlark::testing::read_ok;

namespace {

struct SheetPart {
    // The defaults let a test give just a name and the XML for a visible worksheet. Name, type and
    // state go into the package XML as they stand, so a name with an ampersand has to be passed
    // already escaped.
    SheetPart(std::string n, std::string x, std::string t = "worksheet", std::string st = "")
        : name(std::move(n)), xml(std::move(x)), type(std::move(t)), state(std::move(st)) {}
    std::string name;
    std::string xml;    // the part's content; empty for no part at all
    std::string type;   // relationship type: worksheet, chartsheet, ...
    std::string state;  // "", "hidden", "veryHidden"
};

// A hand-written xlsx package: workbook, relationships, optional shared strings and styles.
std::string xlsx_package(const std::vector<SheetPart>& sheets, const std::string& shared_strings = "",
                         const std::string& styles = "", const std::string& workbook_pr = "") {
    // The relationships written here cover the sheets alone. Shared strings and styles are stored
    // under their usual names with nothing pointing to them, and no root relationships are added,
    // so the tests also depend on the reader finding those parts by name.
    std::string workbook = R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
                           workbook_pr + "<sheets>";
    std::string rels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    std::vector<ZipMember> members;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Ids and part names are numbered from 1 by position: the second sheet is rId2 with the
        // part xl/worksheets/sheet2.xml. A sheet without a part still uses up its number, so the
        // names of the others don't shift.
        const std::string id = "rId" + std::to_string(i + 1);
        const std::string part = "sheet" + std::to_string(i + 1) + ".xml";
        workbook += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + std::to_string(i + 1) + "\"" +
                    (sheets[i].state.empty() ? "" : " state=\"" + sheets[i].state + "\"") + " r:id=\"" + id + "\"/>";
        rels += "<Relationship Id=\"" + id +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + sheets[i].type +
                "\" Target=\"/xl/worksheets/" + part + "\"/>";
        // An empty xml leaves the sheet in the workbook and the relationships but adds no part,
        // which gives a test a sheet whose target is missing.
        if (!sheets[i].xml.empty()) members.push_back({"xl/worksheets/" + part, sheets[i].xml});
    }
    workbook += "</sheets></workbook>";
    rels += "</Relationships>";
    // The workbook and relationship texts are complete only after the loop, so these two members
    // are put in front of the sheets afterwards.
    members.insert(members.begin(), {{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", rels}});
    if (!shared_strings.empty()) members.push_back({"xl/sharedStrings.xml", shared_strings});
    if (!styles.empty()) members.push_back({"xl/styles.xml", styles});
    return make_zip(members);
}

using crewlark::testing::worksheet;

// The pointer leads into wb and holds while wb lives and its sheets aren't changed. Null means
// there is no sheet of that name, so callers assert on it before use.
const Sheet* sheet_named(const Workbook& wb, std::string_view name) {
    for (const auto& s : wb.sheets)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

// The same schedule written by two independent writers reads the same.
class XlsxWriters : public ::testing::TestWithParam<const char*> {};

// Runs once for each fixture named in the instantiation below. Rows and columns count from zero,
// so cell_at(week, 2, 3) is D3, and times are minutes after midnight: 07:30 is 7 × 60 + 30 = 450.
TEST_P(XlsxWriters, TypedValuesMergesSheetsAndNotes) {
    const std::string bytes = fixture_bytes(GetParam());
    const Workbook wb = read_ok(bytes);
    ASSERT_FALSE(wb.sheets.empty());
    EXPECT_EQ(wb.kind, SourceKind::Spreadsheet);
    const Sheet& week = wb.sheets[0];
    EXPECT_EQ(week.name, "Week");
    EXPECT_EQ(cell_at(week, 0, 0), (Cell{"Week of 3/4", value::Text{}}));
    EXPECT_EQ(cell_at(week, 1, 1), (Cell{"2024-03-04", value::Date{ymd(2024, 3, 4)}}));
    EXPECT_EQ(cell_at(week, 2, 3), (Cell{"07:30", value::Time{450}}));
    EXPECT_EQ(cell_at(week, 2, 4), (Cell{"8.5", value::Number{8.5}}));
    EXPECT_EQ(cell_at(week, 3, 2), Cell{});  // #DIV/0! cleared
    // Thirty hours are 1.25 days. The whole day is dropped and the quarter, 360 minutes, stays as
    // the time.
    EXPECT_EQ(cell_at(week, 3, 3), (Cell{"06:00", value::Time{360}}));  // [h]:mm of 30 hours
    EXPECT_EQ(cell_at(week, 3, 4), (Cell{"true", value::Bool{}}));
    EXPECT_EQ(cell_at(week, 4, 1), Cell{});  // covered by the vertical merge
    // A merge is first row, first column, last row, last column, so these are A1:D1 and B4:B5.
    EXPECT_EQ(week.merges, (std::vector<Merge>{{0, 0, 0, 3}, {3, 1, 4, 1}}));
    // The whole list is compared, so a note too many or in another order fails as well as a
    // missing one.
    EXPECT_EQ(wb.notes, (std::vector<std::string>{
                            "Week: 1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty.",
                            "Week: 1 cell held formula text; it was read as plain text, never calculated.",
                        }));

    const Sheet* crew = sheet_named(wb, "Crew");
    ASSERT_TRUE(crew);
    EXPECT_EQ(crew->rows, (std::vector<std::vector<Cell>>{{{"Ann", value::Text{}}}, {{"Bob", value::Text{}}}}));
    const Sheet* offset = sheet_named(wb, "Offset");
    ASSERT_TRUE(offset);
    // Positions are kept: the empty first row is still there, and C4 stays at row 3, column 2,
    // behind two empty cells.
    ASSERT_EQ(offset->rows.size(), 5u);
    EXPECT_TRUE(offset->rows[0].empty());
    EXPECT_EQ(offset->rows[3], (std::vector<Cell>{{}, {}, {"C4", value::Text{}}, {"2", value::Number{2}}}));

    // Hidden sheets are listed with their state and read like the others.
    const auto backend = open_spreadsheet(bytes);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->sheets()[1].name, "Crew");
    EXPECT_EQ(backend->sheets()[1].state, SheetState::Hidden);
    EXPECT_EQ(backend->sheets()[0].state, SheetState::Visible);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, XlsxWriters,
                         ::testing::Values("xlsx_libreoffice.xlsx", "xlsx_sheetjs.xlsx", "xlsx_sheetjs_inline.xlsx"));

TEST(Xlsx, WriterSpecificCells) {
    const Workbook lo = read_ok(fixture_bytes("xlsx_libreoffice.xlsx"));
    const Sheet& week = lo.sheets[0];
    EXPECT_EQ(cell_at(week, 4, 2), (Cell{"2024-03-05 18:00", value::DateTime{ymd(2024, 3, 5), 1080}}));
    EXPECT_EQ(cell_at(week, 4, 4), (Cell{"5", value::Number{5}}));  // cached result of =2+3
    EXPECT_EQ(cell_at(week, 5, 1), (Cell{"0.5", value::Number{0.5}}));  // 50%
    EXPECT_EQ(cell_at(week, 5, 3), (Cell{"100000000000000000000000", value::Number{1e23}}));
    EXPECT_EQ(cell_at(week, 6, 2).text, "off");
    EXPECT_EQ(cell_at(week, 6, 3).text, "=SUM(A1:A3)");

    const Workbook js = read_ok(fixture_bytes("xlsx_sheetjs.xlsx"));
    // The escape is in lower-case hex here, while the hand-written strings below use _x000D_; both
    // have to be decoded.
    EXPECT_EQ(cell_at(js.sheets[0], 2, 2).text, "line one\r\nline two");  // "_x000d_" unescaped
    const std::string bytes = fixture_bytes("xlsx_sheetjs.xlsx");
    const auto backend = open_spreadsheet(bytes);
    EXPECT_EQ(backend->sheets()[2].name, "Secret");
    EXPECT_EQ(backend->sheets()[2].state, SheetState::VeryHidden);
    EXPECT_EQ(js.sheets[2].name, "Secret");
}

TEST(Xlsx, The1904DateSystemIsHonoured) {
    for (const char* name : {"xlsx_libreoffice_1904.xlsx", "xlsx_sheetjs_1904.xlsx"}) {
        const Workbook wb = read_ok(fixture_bytes(name));
        ASSERT_EQ(wb.sheets.size(), 1u) << name;
        EXPECT_EQ(cell_at(wb.sheets[0], 0, 1), (Cell{"2024-01-01", value::Date{ymd(2024, 1, 1)}})) << name;
    }
    // Style 1 uses the built-in format 22, a date with a time. In the 1904 system day 0 is
    // 1904-01-01, so 1.5 is one and a half days later: noon on 2 January, 720 minutes into the
    // day. A serial of 0 has no whole days and is read as the bare time 00:00.
    const std::string sheet = worksheet(R"(<row r="1"><c r="A1" s="1"><v>0</v></c><c r="B1" s="1"><v>1.5</v></c></row>)");
    const std::string styles = R"(<styleSheet><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="22"/></cellXfs></styleSheet>)";
    const Workbook wb = read_ok(xlsx_package({{"S", sheet}}, "", styles, R"(<workbookPr date1904="1"/>)"));
    EXPECT_EQ(cell_at(wb.sheets[0], 0, 0), (Cell{"00:00", value::Time{0}}));
    EXPECT_EQ(cell_at(wb.sheets[0], 0, 1), (Cell{"1904-01-02 12:00", value::DateTime{ymd(1904, 1, 2), 720}}));
}

TEST(Xlsx, CellKindsPositionsAndStrings) {
    // The counts don't fit in 32 bits and must not decide how much is reserved. The runs of the
    // second string are joined and its phonetic text is left out. The empty third item still takes
    // index 2, which keeps index 3 on the last string. In that one _x000D_ is a carriage return,
    // while _x005F_ is an escaped underscore, so the x0041_ after it stays as text and doesn't
    // turn into the letter A.
    const std::string shared = R"(<sst count="99999999999" uniqueCount="99999999999">)"
                               R"(<si><t>Ann</t></si>)"
                               R"(<si><r><t>Site </t></r><r><rPr><b/></rPr><t xml:space="preserve">A&amp;B</t></r><rPh><t>ignored</t></rPh></si>)"
                               R"(<si/>)"
                               R"(<si><t>one_x000D_two_x005F_x0041_</t></si>)"
                               R"(</sst>)";
    // Format 164 has date letters, but inside quotes, and is still a number format. 165 has a
    // colour in front of a real date, and 166 is elapsed minutes. The xf under cellStyleXfs must
    // not shift the numbering of the cell styles, and the numFmt inside dxfs doesn't belong to the
    // cell formats.
    const std::string styles = R"(<styleSheet><numFmts count="3">)"
                               R"(<numFmt numFmtId="164" formatCode="&quot;Day&quot; 0"/>)"
                               R"(<numFmt numFmtId="165" formatCode="[Red]dd/mm/yyyy"/>)"
                               R"(<numFmt numFmtId="166" formatCode="[mm]:ss"/></numFmts>)"
                               R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
                               R"(<cellXfs count="5"><xf numFmtId="0"><alignment/></xf><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="20"/></cellXfs>)"
                               R"(<dxfs><dxf><numFmt numFmtId="167" formatCode="yyyy"/></dxf></dxfs></styleSheet>)";
    const std::string sheet = worksheet(
        // No row or cell references: positions follow on from the previous ones.
        R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c t="s"><v>2</v></c><c t="s"><v>3</v></c><c t="s"><v>42</v></c></row>)"
        R"(<row r="3"><c r="B3" s="1"><v>7</v></c><c s="2"><v>45292</v></c><c s="3"><v>0.5</v></c><c s="4"><v>0.75</v></c><c s="99"><v>3</v></c></row>)"
        R"(<row><c t="inlineStr"><is><t>inline</t></is></c><c t="str"><f>A1</f><v>cached</v></c><c><f>1+1</f></c>)"
        R"(<c t="d"><v>2024-03-05T00:00:00</v></c><c t="b"><v>0</v></c><c t="e"><v>#N/A</v></c><c><v>abc</v></c></row>)"
        R"(<row r="9"><c r="XFE9"><v>1</v></c><c r="A0"><v>1</v></c><c r="C9"><v> 12 </v></c></row>)");
    const Workbook wb = read_ok(xlsx_package({{"S", sheet}}, shared, styles));
    const Sheet& s = wb.sheets[0];
    // String index 42 lies past the table of four, and its cell adds nothing to the row. Index 2,
    // the empty string, gives an empty cell between its neighbours.
    EXPECT_EQ(s.rows[0], (std::vector<Cell>{{"Ann", value::Text{}}, {"Site A&B", value::Text{}}, {}, {"one\rtwo_x0041_", value::Text{}}}));
    EXPECT_TRUE(s.rows[1].empty());
    // B3 starts at column 1, and the cells after it follow on. The quoted Day leaves 7 a number,
    // 0.5 and 0.75 of a day are 720 and 1080 minutes, and style 99, which isn't defined, leaves 3
    // a plain number.
    EXPECT_EQ(s.rows[2], (std::vector<Cell>{{},
                                            {"7", value::Number{7}},
                                            {"2024-01-01", value::Date{ymd(2024, 1, 1)}},
                                            {"12:00", value::Time{720}},
                                            {"18:00", value::Time{1080}},
                                            {"3", value::Number{3}}}));
    // The formula without a cached value gives an empty cell and isn't calculated. The error cell
    // ends up empty too, and text in a cell with no type, such as abc, is kept as text although a
    // number is expected there.
    EXPECT_EQ(s.rows[3], (std::vector<Cell>{{"inline", value::Text{}},
                                            {"cached", value::Text{}},
                                            {},
                                            {"2024-03-05", value::Date{ymd(2024, 3, 5)}},
                                            {"false", value::Bool{}},
                                            {},
                                            {"abc", value::Text{}}}));
    // A reference outside the sheet is dropped; the next cell without one follows the last kept.
    ASSERT_EQ(s.rows.size(), 9u);
    // XFE is one column past the last, XFD, and there is no row 0, so C9 alone is left, with the
    // spaces around its value ignored.
    EXPECT_EQ(s.rows[8], (std::vector<Cell>{{}, {}, {"12", value::Number{12}}}));
}

TEST(Xlsx, FarReferencesStaySparse) {
    const std::string sheet = worksheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>top</t></is></c></row>)"
                                        R"(<row r="1048576"><c r="XFD1048576"><v>9</v></c></row>)");
    const std::string bytes = xlsx_package({{"Far", sheet}});  // the backend reads from these bytes
    const auto backend = open_spreadsheet(bytes);
    ASSERT_TRUE(backend);
    // The raw sheet holds just the two cells it found, however far apart they lie. The finished
    // workbook below has a row for each of the 1,048,576 sheet rows, and its last row reaches to
    // column XFD: with X as 24, F as 6 and D as 4, that is 24 × 676 + 6 × 26 + 4 = 16,384 cells.
    const auto raw = backend->read_sheet(0, kWorkbookCellLimit);
    ASSERT_TRUE(raw);
    EXPECT_EQ(kept_cells(*raw), 2u);
    // The backend is a temporary that ends with this statement, so the workbook has to hold its
    // own data.
    const Workbook wb = std::get<Workbook>(read_workbook(*open_spreadsheet(bytes)));
    ASSERT_EQ(wb.sheets[0].rows.size(), 1'048'576u);
    EXPECT_EQ(wb.sheets[0].rows.back().size(), 16'384u);
    EXPECT_EQ(wb.sheets[0].rows.back().back().text, "9");
}

TEST(Xlsx, CellBudgetStopsReadingButKeepsMerges) {
    std::string data;
    for (int r = 1; r <= 10; ++r)
        data += "<row r=\"" + std::to_string(r) + "\"><c><v>1</v></c><c><v>2</v></c></row>";
    // The merges stand after the cells, so a reader stopped by its budget still has to go on to
    // them. $D$9:C4 names its corners in reverse and with dollar signs, and comes out in order as
    // rows 3 to 8, columns 2 to 3. The bogus reference is dropped without failing the sheet.
    const std::string sheet = worksheet(data, R"(<mergeCells count="2"><mergeCell ref="A1:B2"/><mergeCell ref="$D$9:C4"/><mergeCell ref="bogus"/></mergeCells>)");
    const std::string bytes = xlsx_package({{"S", sheet}});
    const auto backend = open_spreadsheet(bytes);
    // Five cells are two full rows of two and the first cell of the third, so this budget runs out
    // in the middle of a row.
    const auto raw = backend->read_sheet(0, 5);
    ASSERT_TRUE(raw);
    EXPECT_TRUE(raw->cut);
    EXPECT_EQ(kept_cells(*raw), 5u);
    ASSERT_TRUE(raw->merges);
    EXPECT_EQ(*raw->merges, (std::vector<Merge>{{0, 0, 1, 1}, {3, 2, 8, 3}}));
    const auto whole = backend->read_sheet(0, 100);
    EXPECT_FALSE(whole->cut);
    EXPECT_EQ(kept_cells(*whole), 20u);
}

TEST(Xlsx, UnreadableSheetsAndPackages) {
    const std::string good = worksheet(R"(<row r="1"><c r="A1"><v>1</v></c></row>)");
    // A chart sheet, a damaged sheet and a missing part are skipped, each with its note.
    const Workbook odd = read_ok(xlsx_package({{"A&amp;B", good}, {"C&nbsp;D", good}}));
    // The escaped ampersand becomes a plain one. nbsp is an HTML entity that XML doesn't define;
    // in a name it is kept as written and doesn't make the package unreadable.
    ASSERT_EQ(odd.sheets.size(), 2u);
    EXPECT_EQ(odd.sheets[0].name, "A&B");
    EXPECT_EQ(odd.sheets[1].name, "C&nbsp;D");

    const Workbook wb = read_ok(xlsx_package({{"Chart1", "<chartsheet/>", "chartsheet"},
                                              {"Week", good, "worksheet", "hidden"},
                                              {"Broken", worksheet("<row><c><v>1</v></x></row>")},
                                              {"Gone", ""}}));
    // The one sheet left is hidden, and the workbook is still accepted: a hidden sheet counts as a
    // readable one.
    ASSERT_EQ(wb.sheets.size(), 1u);
    EXPECT_EQ(wb.sheets[0].name, "Week");
    EXPECT_EQ(wb.notes, (std::vector<std::string>{"Sheet “Chart1” couldn't be read and was skipped.",
                                                  "Sheet “Broken” couldn't be read and was skipped.",
                                                  "Sheet “Gone” couldn't be read and was skipped."}));

    // True for the error Unreadable alone, so a package refused with some other error fails the
    // check too.
    const auto unreadable = [](const std::string& bytes) {
        const auto result = read_spreadsheet(bytes);
        return std::holds_alternative<model::ReadError>(result) &&
               std::get<model::ReadError>(result) == model::ReadError::Unreadable;
    };
    // When no sheet can be read, or none is listed, the whole file is an error rather than an
    // empty workbook with notes.
    EXPECT_TRUE(unreadable(xlsx_package({{"Chart1", "<chartsheet/>", "chartsheet"}})));
    EXPECT_TRUE(unreadable(xlsx_package({})));
    EXPECT_TRUE(unreadable(make_zip({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\""}})));
    EXPECT_TRUE(unreadable(make_zip({{"xl/workbook.xml", "not xml at all"}})));
    EXPECT_TRUE(unreadable(make_zip({{"xl/workbook.xml", "<workbook/>", true}})));  // fails its CRC check

    // A package cut short or damaged anywhere gives a read error or a note, never a crash.
    const std::string real = fixture_bytes("xlsx_libreoffice.xlsx");
    // The directory of a zip stands at its end, so a shorter prefix has lost at least part of it,
    // and no cut may still give a workbook.
    for (std::size_t keep = 0; keep < real.size(); keep += 97) {
        const auto result = read_spreadsheet(std::string_view(real).substr(0, keep));
        EXPECT_TRUE(std::holds_alternative<model::ReadError>(result)) << keep;
    }
    for (std::size_t at = 30; at < real.size(); at += 61) {
        std::string damaged = real;
        // The XOR changes the byte whatever it was, where writing a fixed value could leave it as
        // it is. The damage may spoil one sheet or hit a byte without effect, so a workbook is
        // accepted below as long as it has a sheet.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x55);
        const auto result = read_spreadsheet(damaged);
        if (const auto* book = std::get_if<Workbook>(&result)) {
            EXPECT_FALSE(book->sheets.empty());
        }
    }
}

namespace {

// Reads the package both ways, with the one-pass cell scanner and with the general reader alone, with
// a budget large enough for everything and with one that cuts the sheet, and expects the same result.
void expect_scanner_reads_as_general(const std::string& bytes, const std::string& label) {
    // A limit of 3 makes larger sheets end early, and the two ways then have to stop at the same
    // cell. Both backends are opened again for each limit, so nothing carries over from the first
    // reading to the second.
    for (const std::size_t limit : {kWorkbookCellLimit, std::size_t{3}}) {
        const auto fast = open_xlsx(bytes, CellPath::Scanner);
        const auto general = open_xlsx(bytes, CellPath::GeneralReader);
        // A failed ASSERT_TRUE leaves just this function and not the test that called it, so a
        // loop over cases goes on to the next one. The label is what tells them apart in the
        // output.
        ASSERT_TRUE(fast && general) << label;
        expect_same_reading(read_workbook(*fast, limit), read_workbook(*general, limit),
                            label + " limit " + std::to_string(limit));
    }
}

}  // namespace

TEST(XlsxCellScanner, ReadsEveryShapeAsTheGeneralReader) {
    // Three strings, the last one empty, and four styles: plain, date, time and elapsed time. The
    // cases use them, and also point past them with string index 9 or 99 and style 99.
    const std::string shared = R"(<sst><si><t>Ann</t></si><si><t>Site_x000D_A</t></si><si/></sst>)";
    const std::string styles = R"(<styleSheet><cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/>)"
                               R"(<xf numFmtId="20"/><xf numFmtId="46"/></cellXfs></styleSheet>)";
    // The bodies of <sheetData>: the common shapes the scanner takes, and around them every shape it
    // must leave to the general reader.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"common shapes",
         R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" s="1"><v>45663</v></c><c r="C1" s="2"><v>0.25</v></c>)"
         R"(<c r="D1"/><c r="E1"></c><c r="F1"><v>1.5</v></c><c r="G1" s="3"><v>1.25</v></c></row>)"
         R"(<row r="2"><c r="A2" t="s"><v>1</v></c><c r="C2" t="s"><v>2</v></c><c r="D2" t="s"><v>9</v></c></row>)"},
        {"no references", R"(<row><c t="s"><v>0</v></c><c><v>2</v></c></row><row><c><v>3</v></c><c/><c><v>4</v></c></row>)"},
        {"attribute order, repeats and unknown attributes",
         R"(<row r="3"><c t="s" s="1" r="B3"><v>0</v></c><c r="A3" r="D3"><v>1</v></c><c s="1" s="0"><v>7</v></c>)"
         R"(<c cm="1" vm="2" ph="1" r="H3"><v>8</v></c><c r="J3" t="n" t="s"><v>0</v></c></row>)"},
        {"references outside the sheet or malformed",
         R"(<row r="4"><c r="C4" r="bogus"><v>1</v></c><c><v>2</v></c><c r="XFE4"><v>3</v></c><c r="A0"><v>4</v></c>)"
         R"(<c r="b4"><v>5</v></c><c r="B$4"><v>6</v></c><c r="$B$4"><v>7</v></c><c r="AAAA4"><v>8</v></c>)"
         R"(<c r="A1048577"><v>9</v></c><c r=""><v>10</v></c><c r="A4" t="s"><v>0</v></c></row>)"},
        {"rows without a usable number", R"(<row r="0"><c><v>1</v></c></row><row r="x"><c><v>2</v></c></row><row r="7" spans="1:3"><c><v>3</v></c></row>)"},
        {"white space in and around tags",
         R"(<row r="1"><c  r="A1"><v>1</v></c><c r = "B1"><v>2</v></c><c r="C1" ><v>3</v></c><c r="D1" />)"
         "<c\nr=\"E1\"><v>5</v></c><c r='F1'><v>6</v></c><c r=\"G1\"\t><v>7</v></c><c r=\"H1\"><v> 8 </v></c>"
         R"(<c r="I1"><v>9</v ></c><c r="J1"> <v>10</v> </c><c r="K1"><v>11</v></c ><c r="L1" / ></row>)"},
        {"references and line ends in values",
         "<row><c t=\"str\"><v>a&amp;b</v></c><c><v>&#49;2</v></c><c r=\"A&#49;\"><v>3</v></c><c t=\"str\"><v>x\r\ny</v></c>"
         "<c><v>4\r</v></c><c t=\"str\"><v>a\nb</v></c><c t=\"str\"><v>caf\xC3\xA9</v></c><c><v><![CDATA[5]]></v></c></row>"},
        {"namespace prefixes", R"(<row><x:c r="A1"><x:v>1</x:v></x:c><c x:r="B1"><v>2</v></c><c r="C1"><x:v>3</x:v></c></row>)"},
        {"formulas and inline strings",
         R"(<row><c r="A1"><f>1+1</f><v>2</v></c><c t="str"><f>A1</f><v>x</v></c><c><f>1+1</f></c>)"
         R"(<c t="inlineStr"><is><t>hi</t></is></c><c t="inlineStr"><v>a_x0041_</v></c><c t="inlineStr"></c>)"
         R"(<c t="str"><v>one_x000D_two</v></c><c><v>1</v><v>2</v></c><c><v>1<b>2</b></v></c></row>)"},
        {"every cell type",
         R"(<row><c t="b"><v>1</v></c><c t="b"><v>0</v></c><c t="b"><v/></c><c t="e"><v>#N/A</v></c><c t="e"><v></v></c>)"
         R"(<c t="d"><v>2024-03-05T00:00:00</v></c><c t="d"><v> </v></c><c><v>abc</v></c><c><v>1e3</v></c><c><v>-0.5</v></c>)"
         R"(<c><v>+1</v></c><c><v>007</v></c><c><v>123456789012345</v></c><c><v>1234567890123456789</v></c><c><v>inf</v></c>)"
         R"(<c><v>nan</v></c><c><v></v></c><c><v> </v></c><c t="s"><v>99</v></c><c t="s"><v> 1 </v></c><c t="s"><v>x</v></c>)"
         R"(<c s="99"><v>2</v></c><c s="x"><v>3</v></c><c s="1"><v>0.5</v></c><c s="1"><v>3000000</v></c><c t="zz"><v>1</v></c></row>)"},
        {"row changes in many shapes",
         R"(<row r="1"><c><v>1</v></c></row><row r="3" spans="1:3" x14ac:dyDescent="0.25"><c><v>3</v></c></row>)"
         R"(<row spans="1:2" r="5" r="9"><c><v>5</v></c></row><row><c><v>6</v></c></row><row r="x"><c><v>7</v></c></row>)"
         R"(<row r="12" ><c><v>12</v></c></row><row r='14'><c><v>14</v></c></row> <row r="16"><c><v>16</v></c></row>)"
         R"(<row r="18"><c><v>18</v></c></row ><row r="20"><c><v>20</v></c></row><row r="22"/><row r="23"><c><v>23</v></c>)"
         R"(</row><row r="25" hidden="1"><c r="B25"><v>25</v></c></row><row r="&#50;7"><c><v>27</v></c></row>)"
         R"(<row r="28" ht="&amp;"><c><v>28</v></c></row><row r="30"/ ><c><v>30</v></c></row><row r="31"><c><v>31</v></c></row>)"},
        {"rows nested and prefixed",
         R"(<row r="1"><c><v>1</v></c><row r="2"><c><v>2</v></c></row><row r="3"><c><v>3</v></c></row></row><row r="4"><c/></row>)"
         R"(<x:row r="6"><c><v>6</v></c></x:row><x:row r="7"><c><v>7</v></c></x:row><row r="8"><c><v>8</v></c></x:row>)"},
        {"comments and text between cells", R"(<row><c><v>1</v></c><!-- x --><c><v>2</v></c> <c><v>3</v></c>text<c><v>4</v></c></row>)"},
        {"cells outside rows and duplicate positions",
         R"(<c r="B2"><v>1</v></c><row r="2"><c r="B2"><v>2</v></c><c r="A2"><v>3</v></c></row>)"},
        {"numbers alike but for bytes the memo's hash passes over",
         R"(<row><c><v>12345678100000000000000000</v></c><c><v>12345678200000000000000000</v></c>)"
         R"(<c s="1"><v>12345678100000000000000000</v></c><c><v>12345678200000000000000000</v></c>)"
         R"(<c><v>12345678100000000000000000</v></c><c s="1"><v>12345678200000000000000000</v></c></row>)"},
        {"a cell budget reached mid-row", R"(<row><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c><c><v>4</v></c></row><row><c><v>5</v></c></row>)"},
    };
    // No expected cells are given; a case passes when both ways agree, be it on cells or on an
    // error. In the case of the long numbers the two texts differ in the ninth digit alone, and
    // both occur with the plain and the date style. A memo that went by its hash, without
    // comparing the text and the kind of format, would give one number the value of the other.
    for (const auto& [label, data] : cases)
        expect_scanner_reads_as_general(xlsx_package({{"S", worksheet(data)}}, shared, styles), label);

    // Damaged sheets: the scanner must not take what the general reader rejects.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"wrong end tag", worksheet(R"(<row><c r="A1"><v>1</v></x></row>)")},
        {"wrong end of value", worksheet(R"(<row><c r="A1"><v>1</c></v></row>)")},
        {"bare ampersand", worksheet(R"(<row><c r="A1"><v>1&2</v></c></row>)")},
        {"bare ampersand in attribute", worksheet(R"(<row><c r="A1" t="a&b"><v>1</v></c></row>)")},
        {"unclosed attribute", worksheet(R"(<row><c r="A1 t="s"><v>1</v></c></row>)")},
        {"markup in attribute", worksheet(R"(<row><c r="<A1>"><v>1</v></c></row>)")},
        {"cell cut at the end", R"(<worksheet><sheetData><row><c r="A1"><v>1</v></c><c r="B1"><v>2</v>)"},
        {"tag cut at the end", R"(<worksheet><sheetData><row><c r="A1"><v>1</v></c><c r="B1")"},
        {"value cut at the end", R"(<worksheet><sheetData><row><c r="A1"><v>12)"},
        {"no end tags", R"(<worksheet><sheetData><row><c r="A1"><v>1</v></c><c r="B1"/>)"},
        {"end tag of another element", worksheet(R"(<x:row r="1"><c r="A1"><v>1</v></c></row><row r="2"><c><v>2</v></c></x:row>)")},
        {"row end without a row", worksheet(R"(<c r="A1"><v>1</v></c></row><row r="2"><c><v>2</v></c>)")},
        {"a cell named like c", worksheet(R"(<row><cc r="A1"><v>1</v></cc><c r="B1"><v>2</v></c></row>)")},
        {"not UTF-8", worksheet("<row><c r=\"A1\"><v>1</v></c><c r=\"B1\" t=\"str\"><v>\xFF</v></c></row>")},
    };
    // Sheet T is well formed, so a package whose S is refused still has a sheet to give, and the
    // comparison covers more than two equal errors.
    for (const auto& [label, sheet] : damaged) expect_scanner_reads_as_general(xlsx_package({{"S", sheet}, {"T", worksheet("<row><c><v>1</v></c></row>")}}, shared, styles), label);

    // Near the reader's depth limit the scanner leaves cells to the general reader, which knows where
    // opening one more element fails.
    for (const std::size_t wrappers : {1018u, 1019u, 1020u, 1021u}) {
        // With worksheet and sheetData as levels 1 and 2, 1018 wrappers put the row at level 1021,
        // its cells at 1022 and their values at 1023; 1021 wrappers put the values at 1026. Around
        // the limit a cell may still open where its value can't, so the row needs cells both with
        // and without a value. The wrappers stay unclosed, which makes this a check of agreement
        // and not of success.
        std::string sheet = "<worksheet><sheetData>";
        for (std::size_t i = 0; i < wrappers; ++i) sheet += "<a>";
        sheet += R"(<row><c r="A1"/><c r="B1"><v>1</v></c><c r="C1"></c><c r="D1"><v>2</v></c></row>)";
        expect_scanner_reads_as_general(xlsx_package({{"S", sheet}}), "depth " + std::to_string(wrappers));
    }
}

TEST(XlsxCellScanner, CommonShapesGiveTheirCells) {
    // The shapes of the scanner's own path, checked against values and not only against the general reader.
    const std::string shared = R"(<sst><si><t>Ann</t></si><si><t>Site</t></si></sst>)";
    const std::string styles = R"(<styleSheet><cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="20"/></cellXfs></styleSheet>)";
    // The row is numbered 2, so its cells land in rows[1]. A self-closed cell, a cell with nothing
    // between its tags and the absent G2 all read as empty, and H2 keeps its column in spite of
    // the gap.
    const std::string sheet = worksheet(
        R"(<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2" s="1"><v>45663</v></c><c r="C2" s="2"><v>0.25</v></c>)"
        R"(<c r="D2"/><c r="E2"></c><c r="F2"><v>1.5</v></c><c r="H2" t="s"><v>1</v></c></row>)");
    const Workbook wb = read_ok(xlsx_package({{"S", sheet}}, shared, styles));
    ASSERT_EQ(wb.sheets[0].rows.size(), 2u);
    // 45663 is 2025-01-06 in the 1900 date system, and 0.25 of a day is 6 hours, or 360 minutes.
    EXPECT_EQ(wb.sheets[0].rows[1], (std::vector<Cell>{{"Ann", value::Text{}},
                                                       {"2025-01-06", value::Date{ymd(2025, 1, 6)}},
                                                       {"06:00", value::Time{360}},
                                                       {},
                                                       {},
                                                       {"1.5", value::Number{1.5}},
                                                       {},
                                                       {"Site", value::Text{}}}));
}

TEST(XlsxCellScanner, RepeatedNumbersKeepTheValueOfTheirOwnFormat) {
    // Each number text is converted once per sheet and format kind: the same text under another
    // format, written with spaces, in another sheet or on the 1904 date system must read as its own.
    const std::string styles = R"(<styleSheet><cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/>)"
                               R"(<xf numFmtId="20"/><xf numFmtId="46"/></cellXfs></styleSheet>)";
    // Nine cells without references, which fill columns 0 to 8. The text 45663.5 comes under the
    // date, plain, time and elapsed styles and under style 9, which isn't defined, and once with
    // spaces around it; 0.5 comes under the time and the plain style.
    const std::string row = R"(<c s="1"><v>45663.5</v></c><c><v>45663.5</v></c><c s="2"><v>45663.5</v></c>)"
                            R"(<c s="3"><v>45663.5</v></c><c s="1"><v> 45663.5 </v></c><c s="1"><v>45663.5</v></c>)"
                            R"(<c s="9"><v>45663.5</v></c><c s="2"><v>0.5</v></c><c><v>0.5</v></c>)";
    // The row stands in the sheet twice, so by the second one its texts have been met before, and
    // a value remembered for the wrong format would show there.
    const std::string sheet = worksheet("<row>" + row + "</row><row>" + row + "</row>");
    struct Case {
        std::string workbook_pr;
        Date date;
    };
    // The 1904 system starts 1,462 days later than the 1900 one, so the same serial moves from
    // 2025-01-06 to 2029-01-07: four years with one leap day are 1,461 days, and one more makes
    // the 7th.
    for (const Case& c : {Case{"", ymd(2025, 1, 6)}, Case{R"(<workbookPr date1904="1"/>)", ymd(2029, 1, 7)}}) {
        const std::string bytes = xlsx_package({{"A", sheet}, {"B", sheet}}, "", styles, c.workbook_pr);
        const Workbook wb = read_ok(bytes);
        // Under the time format of style 2, 45663.5 keeps its date because it has whole days,
        // while 0.5 is a bare 12:00. Both halves of a day are 720 minutes.
        const std::vector<Cell> expected = {{calendar::iso(c.date) + " 12:00", value::DateTime{c.date, 720}},
                                            {"45663.5", value::Number{45663.5}},
                                            {calendar::iso(c.date) + " 12:00", value::DateTime{c.date, 720}},
                                            {"12:00", value::Time{720}},  // elapsed time keeps its time of day
                                            {calendar::iso(c.date) + " 12:00", value::DateTime{c.date, 720}},
                                            {calendar::iso(c.date) + " 12:00", value::DateTime{c.date, 720}},
                                            {"45663.5", value::Number{45663.5}},
                                            {"12:00", value::Time{720}},
                                            {"0.5", value::Number{0.5}}};
        ASSERT_EQ(wb.sheets.size(), 2u);
        // Both sheets hold the same XML and must give the same cells, so a value carried over from
        // sheet A can't go wrong in B unnoticed.
        for (const auto& s : wb.sheets) {
            ASSERT_EQ(s.rows.size(), 2u) << s.name;
            for (const auto& cells : s.rows) EXPECT_EQ(cells, expected) << s.name;
        }
        // This also reads the bytes with a limit of 3, which ends within the first row of nine
        // cells.
        expect_scanner_reads_as_general(bytes, "repeated numbers " + c.workbook_pr);
    }
}

TEST(XlsxCellScanner, DamagedSheetsReadAsTheGeneralReader) {
    // A sheet with every shape side by side, damaged a few bytes at a time: whatever the damage makes
    // of it, both ways of reading must agree.
    const std::string shared = R"(<sst><si><t>Ann</t></si><si><t>Bob</t></si></sst>)";
    const std::string styles = R"(<styleSheet><cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="20"/></cellXfs></styleSheet>)";
    // Has shared, styled, empty, formula, inline and Bool cells, with and without references, and
    // a merge after them, so that random edits can reach each of these shapes.
    const std::string base = worksheet(
        R"(<row r="1" spans="1:4"><c r="A1" t="s"><v>0</v></c><c r="B1" s="1"><v>45663</v></c><c r="C1" s="2"><v>0.25</v></c><c r="D1"/></row>)"
        R"(<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2"></c><c r="C2" t="str"><v>x</v></c><c r="D2" t="inlineStr"><is><t>y</t></is></c></row>)"
        R"(<row r="3"><c r="A3"><f>1+1</f><v>2</v></c><c t="b"><v>1</v></c><c><v>3.5</v></c></row>)",
        R"(<mergeCells><mergeCell ref="A1:B1"/></mergeCells>)");
    // Edits draw on the characters the sheet's own markup is made of: angle brackets, quotes, the
    // ampersand, line ends, the colon of a prefix and letters such as r, c, v, s and t. Bytes from
    // the full range would seldom turn one tag or attribute into another.
    static constexpr std::string_view kBytes = "<>/\"'= &;\r\nrcvst01:x#";
    // With a fixed seed a round makes the same edits on each run, so a failure can be repeated.
    std::mt19937 random(20261216);
    for (int round = 0; round < 3000; ++round) {
        std::string sheet = base;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // At most three edits meet a text of several hundred characters, so the size can't
            // fall to zero in this modulo. It is taken anew for each edit because an earlier one
            // may have changed the length.
            const std::size_t at = random() % sheet.size();
            const char byte = kBytes[random() % kBytes.size()];
            // Overwriting keeps the length, while removing a byte or inserting one before it
            // shifts what follows, so tags and values can also run together or come apart.
            switch (random() % 3) {
                case 0: sheet[at] = byte; break;
                case 1: sheet.erase(at, 1); break;
                default: sheet.insert(sheet.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
            }
        }
        // The damaged XML itself is passed as the label, so a failure can show the text that
        // caused it.
        expect_scanner_reads_as_general(xlsx_package({{"S", sheet}}, shared, styles), sheet);
    }
}

TEST(Xlsx, ErrorAndFormulaTextsAreFoundWhicheverWayCellsAreRead) {
    // The sheet tells the driver when no cell can be an error or formula text; each way a cell is read
    // (a shared string, a repeated number, a typed error, a cell the general reader takes, cells out
    // of order) must still let it see the ones that are.
    const std::string shared = R"(<sst><si><t>Ann</t></si><si><t>#REF!</t></si><si><t>=A1</t></si><si><t> #N/A</t></si></sst>)";
    // notes is the full list expected from the workbook, so an empty one says that nothing may be
    // reported.
    struct Case {
        std::string label;
        std::string data;
        std::vector<std::string> notes;
    };
    // The wording follows the count in both noun and verb, 1 cell was and 2 cells were, so the
    // tests need both forms.
    const std::string errors1 = "S: 1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty.";
    const std::string errors2 = "S: 2 cells with spreadsheet errors (like #REF! or #N/A) were treated as empty.";
    const std::string formula1 = "S: 1 cell held formula text; it was read as plain text, never calculated.";
    const std::vector<Case> cases = {
        {"none", R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>2</v></c><c r="C1"><v>2</v></c></row>)", {}},
        {"shared error text", R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)", {errors1}},
        {"shared formula text", R"(<row r="1"><c r="A1" t="s"><v>2</v></c></row>)", {formula1}},
        {"shared text led by a space", R"(<row r="1"><c r="A1" t="s"><v>3</v></c></row>)", {errors1}},
        {"typed error", R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1" t="e"><v>#DIV/0!</v></c></row>)", {errors1}},
        {"general reader", R"(<row r="1"><c r="A1" t="inlineStr"><is><t>#NUM!</t></is></c><c r="B1" t="str"><v>=B2</v></c></row>)",
         {errors1, formula1}},
        {"out of order", R"(<row r="2"><c r="A2"><v>1</v></c></row><row r="1"><c r="A1" t="s"><v>1</v></c><c r="B1" t="e"><v>#N/A</v></c></row>)",
         {errors2}},
    };
    // Shared string 3 has a space before its error text and counts as an error all the same. In
    // the out-of-order case row 1 comes after row 2, and its two errors, one from a shared string
    // and one typed, have to be found and counted together.
    for (const auto& c : cases) {
        const Workbook wb = read_ok(xlsx_package({{"S", worksheet(c.data)}}, shared));
        EXPECT_EQ(wb.notes, c.notes) << c.label;
        // A text with # at position 0 would be an error value left in the sheet. For an empty text
        // or one without #, find_first_of gives npos, which is not 0, so those pass.
        for (const auto& row : wb.sheets[0].rows)
            for (const auto& cell : row) EXPECT_NE(cell.text.find_first_of("#"), 0u) << c.label;
    }
}

// Hidden rows and columns are left out as the sheet's keeper sees it, by either way of reading cells:
// what follows moves up and left, a merge keeps its shown part, and one note counts what held text
// (a hidden row or column with nothing in it is not worth a word).
TEST(Xlsx, HiddenRowsAndColumnsAreLeftOut) {
    // Rows 2 and 4 are hidden, the first with the value 1 and the second with the word true, and
    // both spellings have to count. Row 4 has no cells at all.
    const std::string sheet = worksheet(
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c><c r="B1" t="inlineStr"><is><t>Old</t></is></c><c r="C1" t="inlineStr"><is><t>Mon</t></is></c></row>)"
        R"(<row r="2" hidden="1"><c r="A2" t="inlineStr"><is><t>Gone</t></is></c></row>)"
        R"(<row r="3"><c r="A3" t="inlineStr"><is><t>Ana</t></is></c><c r="C3" t="inlineStr"><is><t>Oak</t></is></c></row>)"
        R"(<row r="4" hidden="true"/>)"
        R"(<row r="5"><c r="A5" t="inlineStr"><is><t>Ben</t></is></c><c r="C5" t="inlineStr"><is><t>Elm</t></is></c></row>)",
        R"(<mergeCells><mergeCell ref="A2:C5"/><mergeCell ref="B1:B3"/><mergeCell ref="C3:D3"/></mergeCells>)");
    // The cols element belongs before sheetData. If worksheet() wrote that tag in another form,
    // find would give npos and insert would throw. Column 2 is B, which holds the text Old;
    // columns 5 to 9, E to I, are hidden and empty.
    const std::string with_cols = std::string(sheet).insert(sheet.find("<sheetData>"), R"(<cols><col min="2" max="2" hidden="1"/><col min="5" max="9" hidden="1"/></cols>)");
    const std::string bytes = xlsx_package({{"S", with_cols}});
    expect_scanner_reads_as_general(bytes, "hidden rows and columns");
    const Workbook wb = read_ok(bytes);
    ASSERT_EQ(wb.sheets.size(), 1u);
    const auto& rows = wb.sheets[0].rows;
    // Rows 1, 3 and 5 of the sheet remain, as rows 0, 1 and 2. Column C moves next to A, so Mon
    // and Oak are found in column 1.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(cell_at(wb.sheets[0], 0, 1).text, "Mon");
    EXPECT_EQ(cell_at(wb.sheets[0], 1, 0).text, "Ana");
    EXPECT_EQ(cell_at(wb.sheets[0], 1, 1).text, "Oak");
    EXPECT_EQ(cell_at(wb.sheets[0], 2, 0).text, "Ben");
    // A2:C5 loses rows 2 and 4 and column B, which leaves rows 3 and 5 over columns A and C: shown
    // rows 1 to 2, columns 0 to 1. B1:B3 lies wholly in the hidden column and is gone. C3:D3 moves
    // to row 1, columns 1 to 2.
    EXPECT_EQ(wb.sheets[0].merges, (std::vector<Merge>{{1, 0, 2, 1}, {1, 1, 1, 2}}));
    // Two rows and six columns are hidden, but just row 2 and column B hold text, so the note
    // counts one of each.
    EXPECT_EQ(wb.notes, std::vector<std::string>{"“S”: 1 hidden row and 1 hidden column were skipped."});
    // Each place keeps the sheet's own number: Ben stands in row 5, Oak in column C.
    const std::vector<uint32_t> own_rows = {own_number(wb.sheets[0].hidden_rows, 0),
                                            own_number(wb.sheets[0].hidden_rows, 1),
                                            own_number(wb.sheets[0].hidden_rows, 2)};
    // The numbers count from zero, so the 4 for Ben stands for row 5.
    EXPECT_EQ(own_rows, (std::vector<uint32_t>{0, 2, 4}));
    const std::vector<uint32_t> own_columns = {
        own_number(wb.sheets[0].hidden_columns, 0), own_number(wb.sheets[0].hidden_columns, 1),
        own_number(wb.sheets[0].hidden_columns, 2), own_number(wb.sheets[0].hidden_columns, 3)};
    EXPECT_EQ(own_columns, (std::vector<uint32_t>{0, 2, 3, 9}));
}
