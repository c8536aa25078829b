// How cells are drawn, as the spreadsheet readers carry it: text struck through as a whole or in
// part, and solid fills, however the format stores their colour.

#include <gtest/gtest.h>

#include "crewlark/read.hpp"
#include "read/spreadsheet/cell_path.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "support/support.hpp"
#include "support/zip_builder.hpp"

using namespace crewlark;
using namespace crewlark::read;
using crewlark::testing::expect_same_reading;
using crewlark::testing::fixture_bytes;
using crewlark::testing::make_zip;
using crewlark::testing::read_ok;
using crewlark::testing::ZipMember;

namespace {

CellFormat filled_at(uint32_t row, uint32_t col, uint32_t rgb) { return CellFormat{row, col, rgb, false}; }
CellFormat struck_at(uint32_t row, uint32_t col) { return CellFormat{row, col, std::nullopt, true}; }

// A one-sheet xlsx package with the given shared strings and styles.
std::string drawn_xlsx(const std::string& sheet_data, const std::string& shared, const std::string& styles) {
    const std::string workbook =
            R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const std::string rels =
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
    return make_zip({{"xl/workbook.xml", workbook},
                     {"xl/_rels/workbook.xml.rels", rels},
                     {"xl/worksheets/sheet1.xml", crewlark::testing::worksheet(sheet_data)},
                     {"xl/sharedStrings.xml", shared},
                     {"xl/styles.xml", styles}});
}

// Styles: format 1 struck through, format 2 filled yellow, format 3 filled with a theme colour darkened.
const std::string kStyles =
        R"(<styleSheet><fonts count="2"><font><sz val="11"/></font><font><strike/></font></fonts>)"
        R"(<fills count="4"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>)"
        R"(<fill><patternFill patternType="solid"><fgColor rgb="FFFFFF00"/></patternFill></fill>)"
        R"(<fill><patternFill patternType="solid"><fgColor theme="4" tint="-0.5"/></patternFill></fill></fills>)"
        R"(<cellXfs count="4"><xf numFmtId="0" fontId="0" fillId="0"/><xf numFmtId="0" fontId="1" fillId="0"/>)"
        R"(<xf numFmtId="0" fontId="0" fillId="2"/><xf numFmtId="0" fontId="0" fillId="3"/></cellXfs></styleSheet>)";

}  // namespace

// One crew week saved by a spreadsheet program in each format it writes: Ana's Wednesday struck through
// as a whole, the second job of Ben's Tuesday struck through, yellow cells with and without a text, a
// grey header row.
class DrawnCellsFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(DrawnCellsFixture, CarriesStrikesAndFills) {
    const Workbook wb = read_ok(fixture_bytes(GetParam()));
    ASSERT_EQ(wb.sheets.size(), 1u);
    EXPECT_TRUE(wb.formats_read);
    const Sheet& s = wb.sheets[0];
    // Only the rest of a cell struck through in part is read; a cell struck through as a whole keeps
    // its text, for the drawing to say what it means.
    EXPECT_EQ(cell_at(s, 3, 2).text, "Elm St");
    EXPECT_EQ(cell_at(s, 2, 3).text, "Birch Ave");
    std::vector<CellFormat> expected;
    for (uint32_t c = 0; c < 6; ++c) expected.push_back(filled_at(1, c, 0xD9D9D9));
    expected.push_back(struck_at(2, 3));
    for (uint32_t c = 3; c < 6; ++c) expected.push_back(filled_at(3, c, 0xFFFF00));
    expected.push_back(filled_at(7, 0, 0xFFFF00));
    EXPECT_EQ(s.formats, expected);
    EXPECT_EQ(format_at(s.formats, 3, 4), &s.formats[8]);
    EXPECT_EQ(format_at(s.formats, 3, 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, DrawnCellsFixture,
                         ::testing::Values("drawn_cells.xlsx", "drawn_cells.xls", "drawn_cells.ods"));

TEST(DrawnCells, ThemeTintsPaletteIndexesAndHiddenRows) {
    // Written as Excel writes colours: a theme colour lightened or darkened by a tint, a palette index.
    const Workbook wb = read_ok(fixture_bytes("drawn_theme.xlsx"));
    const Sheet& s = wb.sheets[0];
    ASSERT_EQ(cell_at(s, 4, 0).text, "Flo Marsh");  // the hidden row above is left out
    const std::vector<CellFormat> expected = {filled_at(1, 0, 0x376092), filled_at(1, 1, 0x376092),
                                              filled_at(1, 2, 0x376092), filled_at(1, 3, 0x376092),
                                              filled_at(2, 2, 0xC3D69B), filled_at(3, 1, 0xC3D69B),
                                              filled_at(4, 3, 0xFF0000)};
    EXPECT_EQ(s.formats, expected);

    const Workbook board = read_ok(fixture_bytes("drawn_board.xlsx"));
    EXPECT_EQ(board.sheets[0].formats, std::vector<CellFormat>{struck_at(2, 3)});
}

TEST(DrawnCells, RichTextRunsStruckThroughInWholeOrInPart) {
    // String 0 struck through in every run, string 1 in its second run only, string 2 not at all.
    const std::string shared =
            R"(<sst><si><r><rPr><strike/></rPr><t>Oak St</t></r></si>)"
            R"(<si><r><t>Elm St</t></r><r><rPr><strike val="1"/><b/></rPr><t xml:space="preserve"> / Pine Rd</t></r></si>)"
            R"(<si><r><rPr><strike val="0"/></rPr><t>Ash Ln</t></r></si></sst>)";
    const std::string data =
            R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c>)"
            R"(<c r="D1" t="s" s="1"><v>1</v></c>)"
            R"(<c r="E1" t="inlineStr"><is><r><t>Fir Ct</t></r><r><rPr><strike/></rPr><t>, Yew Pl</t></r></is></c></row>)";
    const std::string bytes = drawn_xlsx(data, shared, kStyles);
    const Workbook wb = read_ok(bytes);
    const Sheet& s = wb.sheets[0];
    EXPECT_EQ(cell_at(s, 0, 0).text, "Oak St");
    EXPECT_EQ(cell_at(s, 0, 1).text, "Elm St");
    EXPECT_EQ(cell_at(s, 0, 2).text, "Ash Ln");
    EXPECT_EQ(cell_at(s, 0, 3).text, "Elm St / Pine Rd");  // struck through as a whole by its format
    EXPECT_EQ(cell_at(s, 0, 4).text, "Fir Ct");
    EXPECT_EQ(s.formats, (std::vector<CellFormat>{struck_at(0, 0), struck_at(0, 3)}));

    // The one-pass scanner and the general reader agree, formats and all.
    for (const std::size_t limit : {kWorkbookCellLimit, std::size_t{2}}) {
        const auto fast = open_xlsx(bytes, CellPath::Scanner);
        const auto general = open_xlsx(bytes, CellPath::GeneralReader);
        ASSERT_TRUE(fast && general);
        expect_same_reading(read_workbook(*fast, limit), read_workbook(*general, limit), "limit " + std::to_string(limit));
    }
}

TEST(DrawnCells, BlankFilledCellsAreKeptWithinTheBudget) {
    // A text, a blank yellow cell, a struck-through blank cell (nothing to strike), a darkened theme
    // fill on a number; then a row of a thousand blank filled cells.
    std::string data = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Ann</t></is></c><c r="B1" s="2"/><c r="C1" s="1"/>)"
                       R"(<c r="D1" s="3"><v>8</v></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>Bo</t></is></c>)";
    for (int c = 1; c <= 1000; ++c) data += "<c r=\"" + std::string(1, static_cast<char>('A' + c % 26)) + "2\" s=\"2\"/>";
    data += "</row>";
    const std::string bytes = drawn_xlsx(data, "<sst/>", kStyles);
    const Workbook wb = read_ok(bytes);
    const auto& f = wb.sheets[0].formats;
    ASSERT_GE(f.size(), 2u);
    EXPECT_EQ(f[0], filled_at(0, 1, 0xFFFF00));
    // «Accent 1, darker 50%», which Excel draws as 244062, within a unit of each channel.
    ASSERT_TRUE(f[1].fill);
    EXPECT_EQ(std::pair(f[1].row, f[1].col), std::pair(0u, 3u));
    for (const int shift : {16, 8, 0})
        EXPECT_NEAR(static_cast<int>((*f[1].fill >> shift) & 0xFF), static_cast<int>((0x244062u >> shift) & 0xFF), 1);
    // At most one drawing per position, and no more than the cells the sheet may keep.
    const auto small = open_xlsx(bytes, CellPath::Scanner);
    const auto read = read_workbook(*small, 10);
    EXPECT_LE(std::get<Workbook>(read).sheets[0].formats.size(), 10u);
    EXPECT_LE(f.size(), 2u + 26u);
}

TEST(DrawnCells, SourcesThatDrawNothing) {
    for (const char* name : {"xlsb_schedule.xlsb", "numbers_single.numbers", "docx_libreoffice.docx", "office_job_numbers.csv"}) {
        SCOPED_TRACE(name);
        const model::Input input = model::FileInput{name, fixture_bytes(name)};
        const auto result = read::read(input);
        ASSERT_TRUE(std::holds_alternative<Workbook>(result));
        const Workbook& wb = std::get<Workbook>(result);
        EXPECT_FALSE(wb.formats_read);
        for (const Sheet& s : wb.sheets) EXPECT_TRUE(s.formats.empty());
    }
}
