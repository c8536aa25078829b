/*
 * Reads OpenDocument spreadsheets, both saved fixtures and packages built in memory, and checks
 * the sheets, cells, merges, notes and errors that come out. The Ods tests write down what they
 * expect, mostly through read_ok; some open the backend first, to see sheet states or a raw sheet
 * under a small budget. The OdsCellScanner tests hold no expected cells: they read the same bytes
 * through the one-pass scanner and through the general reader and demand equal results. A mistake
 * shared by both paths can therefore show only in the first group.
 */
#include <gtest/gtest.h>

#include "support/cell_printer.hpp"
#include "read/container/zip.hpp"
#include "read/spreadsheet/cell_path.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "support/support.hpp"
#include "support/zip_builder.hpp"

using namespace crewlark;
using namespace crewlark::read;
using crewlark::testing::fixture_bytes;
using crewlark::testing::make_zip;
using crewlark::testing::ymd;
using crewlark::testing::expect_same_reading;
using crewlark::testing::read_ok;

namespace {

// A hand-written ods package around the given tables, with any other members given.
std::string ods_package(const std::string& tables, const std::string& styles = "",
                        const std::vector<crewlark::testing::ZipMember>& more = {}) {
    // The styles land in automatic-styles, ahead of the tables, and both strings are pasted in as
    // raw XML. That lets a test pass unbalanced markup as its tables and still get a complete
    // package around it.
    const std::string content =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
        R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0">)"
        R"(<office:automatic-styles>)" +
        styles + R"(</office:automatic-styles><office:body><office:spreadsheet>)" + tables +
        R"(</office:spreadsheet></office:body></office:document-content>)";
    // The mimetype member goes first, as the OpenDocument package format asks, and extra members
    // follow content.xml.
    std::vector<crewlark::testing::ZipMember> members = {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                                         {"content.xml", content}};
    members.insert(members.end(), more.begin(), more.end());
    return make_zip(members);
}

// Neither argument is escaped: text may hold references or child elements, and extra is pasted
// straight after the value-type attribute, so it has to begin with a space.
std::string string_cell(const std::string& text, const std::string& extra = "") {
    return R"(<table:table-cell office:value-type="string")" + extra + "><text:p>" + text + "</text:p></table:table-cell>";
}

}  // namespace

TEST(Ods, LibreOfficeWorkbook) {
    const std::string bytes = fixture_bytes("ods_libreoffice.ods");
    const Workbook wb = read_ok(bytes);
    // An ASSERT, because the lines below index sheets up to 2 and would run off the vector if
    // fewer came back.
    ASSERT_EQ(wb.sheets.size(), 3u);
    const Sheet& week = wb.sheets[0];
    EXPECT_EQ(week.name, "Week");
    // The "3/4" inside a title doesn't make the cell a date. A real date cell, on the next line,
    // carries its ISO text and the date value side by side.
    EXPECT_EQ(cell_at(week, 0, 0), (Cell{"Week of 3/4", value::Text{}}));
    EXPECT_EQ(cell_at(week, 1, 1), (Cell{"2024-03-04", value::Date{ymd(2024, 3, 4)}}));
    // Time values are times of day, not "PT07H30M00S".
    EXPECT_EQ(cell_at(week, 2, 3), (Cell{"07:30", value::Time{450}}));
    // Times count minutes from midnight: 6 * 60 = 360 here and 7 * 60 + 30 = 450 above.
    EXPECT_EQ(cell_at(week, 3, 3), (Cell{"06:00", value::Time{360}}));
    EXPECT_EQ(cell_at(week, 2, 2), (Cell{"Site A & B", value::Text{}}));
    EXPECT_EQ(cell_at(week, 2, 4), (Cell{"8.5", value::Number{8.5}}));
    EXPECT_EQ(cell_at(week, 3, 2), Cell{});  // the error result, cleared
    EXPECT_EQ(cell_at(week, 3, 4), (Cell{"true", value::Bool{}}));
    // A date with a time of day keeps only its date.
    EXPECT_EQ(cell_at(week, 4, 2), (Cell{"2024-03-05", value::Date{ymd(2024, 3, 5)}}));
    // The line break and the run of four spaces both have to survive. A reader that collapsed
    // white space would leave one space.
    EXPECT_EQ(cell_at(week, 4, 3).text, "line one\nline    two");
    EXPECT_EQ(cell_at(week, 4, 4), (Cell{"5", value::Number{5}}));
    EXPECT_EQ(cell_at(week, 5, 0), (Cell{"Dan", value::Text{}}));  // the cell's note is no part of it
    EXPECT_EQ(cell_at(week, 5, 1), (Cell{"0.5", value::Number{0.5}}));
    // Only the text is checked: a number this large is written out in full digits, with no
    // exponent.
    EXPECT_EQ(cell_at(week, 5, 3).text, "100000000000000000000000");
    // The row is compared whole, which pins its length too: four cells and nothing after them. The
    // last begins with an equals sign and stays text; it is the cell the second note counts.
    EXPECT_EQ(week.rows[6], (std::vector<Cell>{{"off", value::Text{}},
                                               {"off", value::Text{}},
                                               {"off", value::Text{}},
                                               {"=SUM(A1:A3)", value::Text{}}}));
    // Merged ranges come through as the xlsx saved from the same sheet gives them.
    EXPECT_EQ(cell_at(week, 4, 1), Cell{});  // covered by the vertical merge
    // A merge is first row, first column, last row, last column, counted from 0 with both ends
    // included. So {3, 1, 4, 1} runs down column 1 from row 3 to row 4, which is why cell (4, 1)
    // above is empty.
    EXPECT_EQ(week.merges, (std::vector<Merge>{{0, 0, 0, 3}, {3, 1, 4, 1}}));
    // Each note names its sheet and counts cells: the first stands for the error cleared at row 3,
    // column 2, the second for the formula text at the end of row 6. Comparing the full list also
    // shows that nothing else was reported.
    EXPECT_EQ(wb.notes, (std::vector<std::string>{
                            "Week: 1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty.",
                            "Week: 1 cell held formula text; it was read as plain text, never calculated.",
                        }));
    // Index 2, since the hidden Crew sheet keeps its place at 1. Rows and columns before the data
    // are kept as empties, so C4 stays at row 3, column 2.
    const Sheet& offset = wb.sheets[2];
    EXPECT_EQ(offset.rows.size(), 5u);
    EXPECT_EQ(offset.rows[3], (std::vector<Cell>{{}, {}, {"C4", value::Text{}}, {"2", value::Number{2}}}));
    EXPECT_EQ(offset.rows[4], (std::vector<Cell>{{}, {}, {"C5", value::Text{}}}));  // " " trimmed away

    const auto backend = open_spreadsheet(bytes);
    ASSERT_TRUE(backend);
    // Sheet names, states and the date system are asked of the backend, which answers here without
    // any sheet having been read through it.
    EXPECT_EQ(backend->sheets()[1].name, "Crew");
    EXPECT_EQ(backend->sheets()[1].state, SheetState::Hidden);
    EXPECT_EQ(backend->sheets()[0].state, SheetState::Visible);
    EXPECT_FALSE(backend->date1904());
}

TEST(Ods, SheetJsWorkbook) {
    // This writer stores dates and times as plain numbers: they stay numbers.
    const Workbook wb = read_ok(fixture_bytes("ods_sheetjs.ods"));
    ASSERT_EQ(wb.sheets.size(), 4u);
    EXPECT_EQ(wb.sheets[1].name, "Crew");
    EXPECT_EQ(wb.sheets[2].name, "Secret");
    const Sheet& week = wb.sheets[0];
    EXPECT_EQ(cell_at(week, 1, 0), (Cell{"Name", value::Text{}}));
    // 45355 is the spreadsheet day count for 2024-03-04, the date that the LibreOffice fixture
    // gives as a value::Date in this same cell.
    EXPECT_EQ(cell_at(week, 1, 1), (Cell{"45355", value::Number{45355}}));
    EXPECT_EQ(cell_at(week, 3, 4), (Cell{"true", value::Bool{}}));
    EXPECT_EQ(cell_at(week, 4, 2), (Cell{"5", value::Number{5}}));
    EXPECT_EQ(cell_at(week, 5, 0).text, "=SUM(A1:A3)");
    // As in the other fixture, the empty rows and columns before the data hold their places, so C4
    // is again at row 3, column 2.
    EXPECT_EQ(wb.sheets[3].rows[3][2].text, "C4");
}

// One row holds a cell for each way a value can be typed, mistyped or left untyped. Where a cell
// has both an attribute and a paragraph, the two differ, so the expected text tells which of them
// was used.
TEST(Ods, ValueKindsTextAndRepeats) {
    const std::string table =
        R"(<table:table table:name="S"><table:table-column table:number-columns-repeated="16384"/>)"
        R"(<table:table-header-rows><table:table-row>)" + string_cell("Head") + R"(</table:table-row></table:table-header-rows>)"
        R"(<table:table-row>)"
        R"(<table:table-cell office:value-type="time" office:time-value="PT18H15M00S"><text:p>06:15 PM</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="time" office:time-value="bogus"><text:p>x</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="currency" office:value="12.5"><text:p>$12.50</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="float" office:value="oops"><text:p>shown</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="string" office:string-value="from attribute"><text:p>shown</text:p></table:table-cell>)"
        R"(<table:table-cell><text:p>no type</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="boolean" office:boolean-value="false"/>)"
        R"(<table:table-cell office:value-type="string"><text:p>a<text:s/>b<text:s text:c="3"/>c<text:tab/>d<text:line-break/>e <text:span>f</text:span></text:p><text:p/><text:p>g</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="string"><text:p>x<text:s text:c="999999999999"/></text:p></table:table-cell>)"
        R"(<table:table-cell table:number-columns-repeated="16370"/></table:table-row>)"
        // Trailing filler: a million empty rows of every column cost nothing.
        R"(<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>)"
        R"(</table:table>)";
    const Workbook wb = read_ok(ods_package(table));
    ASSERT_EQ(wb.sheets.size(), 1u);
    const auto& rows = wb.sheets[0].rows;
    // Row 0 is the header row, which sits inside a table-header-rows wrapper and must still count
    // as an ordinary row. The 1,048,570 filler rows leave nothing behind, because empty rows at
    // the end are dropped.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<Cell>{{"Head", value::Text{}}}));
    // Nine cells remain: the 16,370 empty columns that end the row are dropped in the same way.
    ASSERT_EQ(rows[1].size(), 9u);
    // The value comes from the attribute, PT18H15M00S, which is 18 * 60 + 15 = 1095 minutes. The
    // shown 06:15 PM isn't used.
    EXPECT_EQ(rows[1][0], (Cell{"18:15", value::Time{1095}}));
    // The fallback depends on the type. A time that can't be parsed keeps the attribute's text,
    // while the float two cells on, whose value can't be parsed, takes the shown text. Mixing the
    // two up would give "x" here and "oops" there.
    EXPECT_EQ(rows[1][1], (Cell{"bogus", value::Text{}}));
    EXPECT_EQ(rows[1][2], (Cell{"12.5", value::Number{12.5}}));
    EXPECT_EQ(rows[1][3], (Cell{"shown", value::Text{}}));
    // office:string-value wins over the paragraph when a cell has both.
    EXPECT_EQ(rows[1][4], (Cell{"from attribute", value::Text{}}));
    EXPECT_EQ(rows[1][5], (Cell{"no type", value::Text{}}));
    // This cell has no paragraph at all, so its text has to be made from the attribute.
    EXPECT_EQ(rows[1][6], (Cell{"false", value::Bool{}}));
    // Traced through the markup: one space, three from the count, a tab, a line break, then the
    // span's own text. Each paragraph after the first starts on a new line, so the empty one
    // between f and g leaves two line ends in a row.
    EXPECT_EQ(rows[1][7].text, "a b   c\td\ne f\n\ng");
    EXPECT_EQ(rows[1][8].text, "x" + std::string(1024, ' '));  // a declared run of spaces is capped
}

// A column's dates and times are remembered from one row to the next: a value or a type that changes
// down the column is read again, and the other columns keep their own.
TEST(Ods, DatesAndTimesDownAColumnChangeWhereTheSheetDoes) {
    // The paragraph says "shown" in every cell, so a value taken from it and not from the
    // attribute would stand out at once.
    const auto cell = [](const std::string& type, const std::string& value) {
        const std::string attribute = type == "date" ? "office:date-value" : "office:time-value";
        return R"(<table:table-cell office:value-type=")" + type + R"(" )" + attribute + R"(=")" + value +
               R"("><text:p>shown</text:p></table:table-cell>)";
    };
    // The steps are the ones a remembered value could get wrong: the same date again, a change of
    // type, a date after a time, and a return to a date that was seen earlier but not in the row
    // just above.
    const std::vector<std::pair<std::string, std::string>> down = {{"date", "2025-03-10"}, {"date", "2025-03-10"},
                                                                   {"time", "PT07H00M00S"}, {"date", "2025-03-11"},
                                                                   {"date", "2025-03-10"}};
    std::string rows;
    // The second column holds the same time in every row, so it shows whether the changes in the
    // first column disturb what is remembered for its neighbour.
    for (const auto& [type, value] : down) rows += "<table:table-row>" + cell(type, value) + cell("time", "PT15H30M00S") + "</table:table-row>";
    const Workbook wb = read_ok(ods_package(R"(<table:table table:name="S"><table:table-column table:number-columns-repeated="2"/>)" + rows + "</table:table>"));
    ASSERT_EQ(wb.sheets.size(), 1u);
    const auto& got = wb.sheets[0].rows;
    ASSERT_EQ(got.size(), down.size());
    const std::vector<std::string> first = {"2025-03-10", "2025-03-10", "07:00", "2025-03-11", "2025-03-10"};
    for (std::size_t r = 0; r < got.size(); ++r) {
        ASSERT_EQ(got[r].size(), 2u) << r;
        EXPECT_EQ(got[r][0].text, first[r]) << r;
        // 15 * 60 + 30 = 930 in every row, row 2 included, where the first column turns into a
        // time of its own.
        EXPECT_EQ(got[r][1], (Cell{"15:30", value::Time{930}})) << r;
    }
}

// Repeat counts let a tiny package ask for a huge sheet: 1,048,576 rows of 16,384 columns make
// 17,179,869,184 cells. The limit is checked at two levels, on a raw sheet and on the finished
// workbook, and the second table shows what is left for those that follow.
TEST(Ods, RepeatedFilledCellsStopAtTheCellBudget) {
    // A few hundred bytes that declare 17 billion filled cells.
    const std::string table =
        std::string(R"(<table:table table:name="Bomb">)") + R"(<table:table-row table:number-rows-repeated="1048576">)"
        R"(<table:table-cell office:value-type="string" table:number-columns-repeated="16384"><text:p>x</text:p></table:table-cell>)"
        R"(</table:table-row></table:table>)" +
        R"(<table:table table:name="After"><table:table-row>)" + string_cell("late") + "</table:table-row></table:table>";
    const std::string bytes = ods_package(table);
    const auto backend = open_spreadsheet(bytes);
    ASSERT_TRUE(backend);
    // The table was read under the workbook's whole budget; a smaller one keeps its first cells.
    const auto raw = backend->read_sheet(0, 40'000);
    ASSERT_TRUE(raw);
    EXPECT_TRUE(raw->cut);
    // The raw reading stops at the exact cell, in the middle of a row if need be, and sets cut to
    // say so.
    EXPECT_EQ(kept_cells(*raw), 40'000u);
    ASSERT_EQ(raw->ordered.rows.size(), 3u);
    // Two full rows take 32,768 cells, which leaves 7,232 of the 40,000 for the third.
    EXPECT_EQ(raw->ordered.rows.back().size(), 40'000u - 2 * 16'384u);

    // Through the whole reader: 2,000,000 cells are 122 whole rows of 16,384 and part of one more.
    const Workbook wb = read_ok(bytes);
    ASSERT_EQ(wb.sheets.size(), 2u);
    // 122 * 16,384 = 1,998,848, so 1,152 cells of the budget would go to row 123. That partial row
    // is dropped here, unlike in the raw reading above, so the note can speak of whole rows.
    EXPECT_EQ(wb.sheets[0].rows.size(), 122u);
    EXPECT_EQ(wb.sheets[0].rows.back().size(), 16'384u);
    // The budget belongs to the workbook and not to each sheet. The first table used it up, so
    // even the single cell of the second is left out; its sheet stays in the list, empty and with
    // a note of its own.
    EXPECT_TRUE(wb.sheets[1].rows.empty());
    EXPECT_EQ(wb.notes, (std::vector<std::string>{
                            "“Bomb” is larger than Crewlark reads; only its first 122 rows were read.",
                            "“After” is larger than Crewlark reads; only its first 0 rows were read.",
                        }));
}

// A table is hidden through its style: table:style-name points at a style whose table:display is
// false. The later parts tell two sorts of damage apart: markup that contradicts itself costs the
// whole table, while input that simply ends keeps the rows before the end.
TEST(Ods, HiddenTablesAndDamage) {
    const std::string styles =
        R"(<style:style style:name="ta1" style:family="table"><style:table-properties table:display="true"/></style:style>)"
        R"(<style:style style:name="ta2" style:family="table"><style:table-properties table:display="false"/></style:style>)";
    const std::string good = R"(<table:table table:name="Shown" table:style-name="ta1"><table:table-row>)" +
                             string_cell("a") + "</table:table-row></table:table>";
    const std::string hidden = R"(<table:table table:name="Hidden" table:style-name="ta2"><table:table-row>)" +
                               string_cell("b") + "</table:table-row></table:table>";
    // A table closed in its own start tag has no rows, yet still counts as a sheet.
    const std::string empty = R"(<table:table table:name="Empty"/>)";
    const std::string bytes = ods_package(good + hidden + empty, styles);
    const auto backend = open_spreadsheet(bytes);
    ASSERT_TRUE(backend);
    ASSERT_EQ(backend->sheets().size(), 3u);
    EXPECT_EQ(backend->sheets()[0].state, SheetState::Visible);
    EXPECT_EQ(backend->sheets()[1].state, SheetState::Hidden);
    const Workbook wb = read_ok(bytes);
    ASSERT_EQ(wb.sheets.size(), 3u);
    // Hidden only marks the sheet; its cells are read just as those of a visible one are.
    EXPECT_EQ(wb.sheets[1].rows, (std::vector<std::vector<Cell>>{{{"b", value::Text{}}}}));
    EXPECT_TRUE(wb.sheets[2].rows.empty());

    // Damage inside the second table: the first is read, the second skipped with a note.
    const std::string broken = R"(<table:table table:name="Broken"><table:table-row><table:table-cell></table:table-row>)";
    // The row's end tag arrives while its cell is still open. The damaged table doesn't become a
    // sheet, not even an empty one, so the note is the only trace of it.
    const Workbook partly = read_ok(ods_package(good + broken));
    ASSERT_EQ(partly.sheets.size(), 1u);
    EXPECT_EQ(partly.notes, (std::vector<std::string>{"Sheet “Broken” couldn't be read and was skipped."}));

    // A content.xml cut off inside a table keeps the rows read before the cut.
    const std::string content = R"(<office:document-content><office:body><office:spreadsheet><table:table table:name="Cut">)"
                                R"(<table:table-row><table:table-cell office:value-type="string"><text:p>kept</text:p></table:table-cell></table:table-row><table:table-row>)";
    // This package has no mimetype member and its prefixes are never declared, so the reading
    // can't depend on either. The second row was opened but holds no cell, which leaves one row.
    const Workbook cut = read_ok(make_zip({{"content.xml", content}}));
    ASSERT_EQ(cut.sheets.size(), 1u);
    EXPECT_EQ(cut.sheets[0].rows.size(), 1u);

    // A text document has a content.xml too, but no spreadsheet in it.
    const auto odt = read_spreadsheet(make_zip({{"content.xml", "<office:document-content><office:body><office:text/></office:body></office:document-content>"}}));
    // std::get throws if the variant holds a Workbook, so a document that was read after all fails
    // the test here. This one is well-formed and the next isn't XML at all, yet both give the same
    // error.
    EXPECT_EQ(std::get<model::ReadError>(odt), model::ReadError::Unreadable);
    const auto garbage = read_spreadsheet(make_zip({{"content.xml", "<<<"}}));
    EXPECT_EQ(std::get<model::ReadError>(garbage), model::ReadError::Unreadable);
}

TEST(Ods, DeclaredSpansAreCutToTheSheetAndNeverLaidOut) {
    // The counts are passed as text so that a call can give more digits than an integer holds, or
    // no number at all.
    const auto spanning = [](const std::string& columns, const std::string& rows) {
        return string_cell("Holiday", R"( table:number-columns-spanned=")" + columns + R"(" table:number-rows-spanned=")" + rows + R"(")");
    };
    const std::string covered = "<table:covered-table-cell/>";
    const std::string rows =
        // A span past the sheet's last column and row, and one whose counts are no numbers.
        "<table:table-row>" + string_cell("Ann") + spanning("99999999999999999999", "4000000000") + "</table:table-row>" +
        "<table:table-row>" + string_cell("Ben") + covered + spanning("x", "-2") + "</table:table-row>" +
        // A row repeated three times whose cell spans two columns of its own row: one range per repeat.
        R"(<table:table-row table:number-rows-repeated="3">)" + string_cell("Cy") + spanning("2", "1") + covered +
        "</table:table-row>";
    const std::string bytes = ods_package(R"(<table:table table:name="S">)" + rows + "</table:table>");
    // Both paths are held to the same written-out result, since comparing one with the other would
    // miss a mistake they share.
    for (const CellPath path : {CellPath::Scanner, CellPath::GeneralReader}) {
        const auto backend = open_ods(bytes, path);
        ASSERT_TRUE(backend);
        const Workbook wb = std::get<Workbook>(read_workbook(*backend));
        ASSERT_EQ(wb.sheets.size(), 1u);
        const Sheet& sheet = wb.sheets[0];
        // One row for Ann, one for Ben and three for Cy. The declared 4,000,000,000 rows add none,
        // because a span is only recorded as a range.
        EXPECT_EQ(sheet.rows.size(), 5u);
        // The first span starts at row 0, column 1 and is cut to the last row, 1,048,575, and the
        // last column, 16,383. The span of x by -2 gives no range. The repeated row gives rows 2,
        // 3 and 4 one range each, over columns 1 and 2.
        EXPECT_EQ(sheet.merges, (std::vector<Merge>{{0, 1, 1'048'575, 16'383}, {2, 1, 2, 2}, {3, 1, 3, 2}, {4, 1, 4, 2}}));
    }
}

namespace {

// Reads the package both ways, with the one-pass cell scanner and with the general reader alone, with
// a budget large enough for everything and (unless `whole_only`) with one that keeps a few cells, and
// expects the same result.
void expect_ods_scanner_reads_as_general(const std::string& bytes, const std::string& label, bool whole_only = false) {
    // A limit of 3 stops a reading within its first few cells, so the place where the cut falls is
    // compared as well as the cells themselves.
    for (const std::size_t limit : {kWorkbookCellLimit, std::size_t{3}}) {
        if (whole_only && limit != kWorkbookCellLimit) continue;
        // Both backends are opened anew for each limit, so nothing kept from one reading can reach
        // the next.
        const auto fast = open_ods(bytes, CellPath::Scanner);
        const auto general = open_ods(bytes, CellPath::GeneralReader);
        // Opening has to succeed or fail alike on both paths. If only one is null, the ASSERT
        // leaves this function before that pointer is used; the calling test then goes on to its
        // next case.
        ASSERT_EQ(fast == nullptr, general == nullptr) << label;
        // Both are null here, which counts as agreement. The damaged documents need this, as a
        // changed byte may make the package impossible to open.
        if (!fast) continue;
        // Asked before read_workbook is called, so this compares the counts as they stand after
        // opening alone.
        EXPECT_EQ(fast->characters_replaced(), general->characters_replaced()) << label;
        expect_same_reading(read_workbook(*fast, limit), read_workbook(*general, limit),
                            label + " limit " + std::to_string(limit));
    }
}

std::string ods_table(const std::string& rows) { return R"(<table:table table:name="S">)" + rows + "</table:table>"; }

}  // namespace

// Each case is a label and the body of one table. As the general reader supplies the answer, a
// case can hold markup whose right reading isn't obvious: doubled attributes, another prefix, or
// repeat counts of 0, -1 and more digits than an integer holds. What counts is that the scanner
// reads it the same way or leaves it alone.
TEST(OdsCellScanner, ReadsEveryShapeAsTheGeneralReader) {
    // The shown 01/06/25 differs from the attribute's 2025-01-06, so a path that took its text
    // from the wrong place wouldn't match the other.
    const std::string date = R"(<table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="2025-01-06" calcext:value-type="date"><text:p>01/06/25</text:p></table:table-cell>)";
    const std::string time = R"(<table:table-cell office:value-type="time" office:time-value="PT07H30M00S" calcext:value-type="time"><text:p>07:30</text:p></table:table-cell>)";
    const std::string number = R"(<table:table-cell office:value-type="float" office:value="8.5" calcext:value-type="float"><text:p>8.5</text:p></table:table-cell>)";
    // The bodies of tables: the shapes the scanner takes, and around them every shape it must leave to
    // the general reader.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"common shapes",
         "<table:table-row table:style-name=\"ro1\">" + string_cell("Ann", R"( calcext:value-type="string")") + date + time +
             number + R"(<table:table-cell/><table:table-cell table:number-columns-repeated="2"/>)" + string_cell("x") +
             R"(</table:table-row><table:table-row table:style-name="ro1" table:number-rows-repeated="3">)" +
             string_cell("Bob") + R"(<table:table-cell></table:table-cell>)" + date +
             R"(</table:table-row><table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>)"},
        {"text with references, line ends and several paragraphs",
         "<table:table-row>" + string_cell("Site A &amp; B") + string_cell("&lt;&#65;&#x42;&gt;&quot;&apos;") +
             string_cell("caf\xC3\xA9 &nbsp;x") + string_cell("a\r\nb\rc") +
             R"(<table:table-cell office:value-type="string"><text:p>one</text:p><text:p/><text:p>two</text:p></table:table-cell>)"
             R"(<table:table-cell office:value-type="string"><text:p/><text:p>two</text:p></table:table-cell>)"
             R"(<table:table-cell office:value-type="string"><text:p></text:p></table:table-cell>)" +
             string_cell("&#0;&#xD800;&#99999999;&bogus;") + "</table:table-row>"},
        {"markup inside paragraphs",
         "<table:table-row>" + string_cell("a<text:s/>b<text:s text:c=\"3\"/>c<text:tab/>d<text:line-break/>e") +
             string_cell("<text:span>f</text:span>g") + string_cell("h<![CDATA[<i>]]>") + string_cell("j<!-- k -->l") +
             R"(<table:table-cell office:value-type="string"><text:h>head</text:h></table:table-cell>)"
             R"(<table:table-cell office:value-type="string"><text:p text:style-name="P1">styled</text:p></table:table-cell>)"
             R"(<table:table-cell office:value-type="string"><office:annotation><text:p>note</text:p></office:annotation><text:p>Dan</text:p></table:table-cell>)"
             "</table:table-row>"},
        {"every value type and attribute spelling",
         "<table:table-row>"
         R"(<table:table-cell office:value-type="percentage" office:value="0.5"><text:p>50%</text:p></table:table-cell>)"
         R"(<table:table-cell office:value-type="currency" office:value="12.5"/>)"
         R"(<table:table-cell office:value-type="float" office:value="oops"><text:p>shown</text:p></table:table-cell>)"
         R"(<table:table-cell office:value-type="float" office:value="1E+023"/>)"
         R"(<table:table-cell office:value-type="boolean" office:boolean-value="true"/>)"
         R"(<table:table-cell office:value-type="string" office:string-value="a &amp; b"><text:p>shown</text:p></table:table-cell>)"
         R"(<table:table-cell office:value-type="string" office:string-value="a &bogus; b"/>)"
         R"(<table:table-cell office:value-type="date" office:date-value="2024-03-05T08:00:00"/>)"
         R"(<table:table-cell office:value-type="date"><text:p>no date</text:p></table:table-cell>)"
         R"(<table:table-cell office:value-type="time" office:time-value="bogus"><text:p>x</text:p></table:table-cell>)"
         R"(<table:table-cell office:value-type="string" calcext:value-type="error"><text:p>#N/A</text:p></table:table-cell>)"
         R"(<table:table-cell calcext:value-type="error"/>)"
         R"(<table:table-cell office:value-type="float" office:value-type="string" office:value="2" office:value="3"/>)"
         R"(<table:table-cell office:value-type="" office:value-type="float" office:value="4"/>)"
         R"(<table:table-cell foo:value-type="float" office:value="5"/>)"
         R"(<table:table-cell  office:value-type="float" office:value="6"/>)"
         R"(<table:table-cell office:value-type = "float" office:value="7"/>)"
         R"(<table:table-cell office:value-type='float' office:value='8'/>)"
         "<table:table-cell\noffice:value-type=\"float\" office:value=\"9\"/>"
         R"(<table:table-cell office:value-type="float" office:value="10" />)"
         R"(<table:table-cell office:value-type="float" office:value="11"></table:table-cell >)"
         R"(<table:table-cell office:value-type="float" office:value="1<2"/>)"
         R"(<table:table-cellx office:value-type="float" office:value="12"/>)"
         R"(<table:covered-table-cell office:value-type="float" office:value="13"/>)"
         R"(<table:covered-table-cell office:value-type="string"><text:p>covered</text:p></table:covered-table-cell>)"
         R"(<t:table-cell t:number-columns-repeated="2" office:value-type="float" office:value="14"/>)"
         R"(<table:table-cell table:number-columns-repeated="0"/><table:table-cell table:number-columns-repeated="-1"/>)"
         R"(<table:table-cell table:number-columns-repeated="99999999999999999999999" office:value-type="float" office:value="15"/>)"
         R"(<table:table-cell office:value-type="float" office:value="16"/>)"
         "</table:table-row>"},
        {"row changes in many shapes",
         R"(<table:table-row>)" + number + R"(</table:table-row><table:table-row/><table:table-row table:number-rows-repeated="2"/>)"
         R"(<table:table-row table:number-rows-repeated="x">)" + number +
             R"(</table:table-row><table:table-row t:number-rows-repeated="2" table:number-rows-repeated="5">)" + number +
             R"(</table:table-row> <table:table-row>)" + number + R"(</table:table-row ><table:table-row>)" + number +
             R"(</table:table-row><table:table-row >)" + number + R"(</table:table-row><t:table-row>)" + number +
             R"(</t:table-row><table:table-row table:number-rows-repeated="&#50;">)" + number +
             R"(</table:table-row><table:table-header-rows><table:table-row>)" + number +
             R"(</table:table-row></table:table-header-rows><table:table-row-group><table:table-row>)" + number +
             R"(</table:table-row><table:table-row>)" + number + R"(</table:table-row></table:table-row-group>)"},
        {"rows nested in rows and cells in cells",
         R"(<table:table-row>)" + number + R"(<table:table-row>)" + number + R"(</table:table-row><table:table-row>)" +
             number + R"(</table:table-row>)" + number +
             R"(</table:table-row><table:table-row><table:table-cell><table:table-cell office:value-type="float" office:value="1"/></table:table-cell>)" +
             number + "</table:table-row>"},
        {"a document written with line breaks and indents",
         "\n  <table:table-row>\n    " + number + "\n    <table:table-cell />\n    " + date + "\r\n\t" + number +
             "\n  </table:table-row>\n  <table:table-row table:number-rows-repeated=\"2\" >\n    " + number +
             "  </table:table-row>  \n  <table:table-row>" + number + "</table:table-row>\n"},
        {"comments, text and other elements between cells",
         R"(<table:table-row>)" + number + "<!-- x -->" + number + " " + number + "text" + number +
             R"(<table:table-cell-extra/>)" + number + "</table:table-row>"},
        {"a sheet past the last row and column",
         R"(<table:table-row><table:table-cell table:number-columns-repeated="16383"/>)" + number + number +
             R"(</table:table-row><table:table-row table:number-rows-repeated="1048573"><table:table-cell/></table:table-row>)"
             "<table:table-row>" + number + "</table:table-row><table:table-row>" + number + "</table:table-row>"},
    };
    // The label names the case when a comparison fails. In the last one, 16,383 empty columns put
    // the first number in the sheet's last column, index 16,383, and the second number one column
    // beyond it.
    for (const auto& [label, rows] : cases) expect_ods_scanner_reads_as_general(ods_package(ods_table(rows)), label);

    // A long table, read a window at a time: cells and row changes cut by the window's end at every
    // place are left to the general reader.
    std::string rows;
    // Crew numbers of one and two digits make the rows uneven in length, so a window's end can
    // fall at many different places in a cell. Every fifth row, from row 0 on, swaps the time for
    // three empty columns, which moves the number from column 3 to column 5.
    for (int r = 0; r < 3000; ++r)
        rows += R"(<table:table-row table:style-name="ro1">)" + string_cell("Crew " + std::to_string(r % 97) + " &amp; co") +
                date + (r % 5 == 0 ? R"(<table:table-cell table:number-columns-repeated="3"/>)" : time) + number +
                "</table:table-row>";
    expect_ods_scanner_reads_as_general(ods_package(ods_table(rows)), "long table");
    // A table that runs past the workbook's cell budget is cut at the same cell.
    const std::string bomb = R"(<table:table-row table:number-rows-repeated="1048576">)"
                             R"(<table:table-cell office:value-type="string" table:number-columns-repeated="16384"><text:p>x</text:p></table:table-cell>)"
                             R"(</table:table-row>)";
    // Passing true leaves out the limit of 3, which would stop both paths long before the workbook
    // budget this case is about. The second table comes after that budget is spent, and both paths
    // have to treat it alike.
    expect_ods_scanner_reads_as_general(ods_package(ods_table(bomb) + ods_table("<table:table-row>" + number + "</table:table-row>")),
                                        "budget", true);

    // Whole saved packages go through the same comparison, beside the tables written by hand
    // above.
    for (const char* name : {"ods_libreoffice.ods", "ods_sheetjs.ods", "layout_sheets.ods"})
        expect_ods_scanner_reads_as_general(fixture_bytes(name), name);
}

TEST(OdsCellScanner, DamagedContentReadsAsTheGeneralReader) {
    // Every few bytes of real documents (one written without white space between its tags, one with
    // line breaks and indents) replaced by a byte that matters to markup, each way: the scanner must
    // take nothing the general reader rejects, and reject nothing it takes.
    for (const char* name : {"ods_libreoffice.ods", "ods_sheetjs.ods"}) {
        const std::string bytes = fixture_bytes(name);
        const auto zip = ZipArchive::open(bytes);
        ASSERT_TRUE(zip);
        // The damage is done to the unpacked content.xml, which is then zipped again. Changing
        // bytes of the package itself would mostly try the zip reader and seldom get as far as the
        // cells.
        const auto content = zip_entry(*zip, "content.xml");
        ASSERT_TRUE(content);
        // Ten bytes in all. The last, 0xFF, can't occur in valid UTF-8, so it tries the handling
        // of bad characters, while the others can open, close or split markup, references and
        // attributes.
        const std::string_view replacements = "<>&\"/ ;=\r\xFF";
        // Damage starts at the body, so the declarations and styles ahead of it stay whole and the
        // runs are spent on the part that holds the cells.
        const std::size_t body = content->find("<office:body");
        // If the body weren't found, at would start at npos, the loop would never run, and the
        // test would pass without having compared anything.
        ASSERT_NE(body, std::string::npos);
        // Each turn moves five bytes on and takes the next replacement: offset 0 from the body
        // gets the first, 5 the second, 45 the tenth, and at 50 the list starts over.
        for (std::size_t at = body, k = 0; at < content->size(); at += 5, ++k) {
            // A fresh copy each turn keeps the damage to one byte per document, so the offset in
            // the label points straight at the cause of a mismatch.
            std::string damaged = *content;
            damaged[at] = replacements[k % replacements.size()];
            const std::string where = std::string(name) + " byte " + std::to_string(at);
            expect_ods_scanner_reads_as_general(make_zip({{"content.xml", damaged}}), where);
            // Cut there too: the document ends inside whatever markup was open.
            expect_ods_scanner_reads_as_general(make_zip({{"content.xml", content->substr(0, at)}}), where + " cut");
        }
    }

    // Near the reader's depth limit the scanner leaves cells to the general reader, which knows where
    // opening one more element fails.
    for (const std::size_t wrappers : {1015u, 1016u, 1017u, 1018u, 1019u}) {
        // Document, body, spreadsheet and table take four levels before the wrappers begin. With
        // 1017 wrappers the row is at level 1022, a cell at 1023 and its paragraph at 1024, so the
        // five counts slide these three over levels 1020 to 1026.
        std::string rows;
        for (std::size_t i = 0; i < wrappers; ++i) rows += "<a>";
        // An empty cell goes one level less deep than a cell with a paragraph, so near the limit
        // one may fit where the other doesn't. The second row shows whether both paths carry on,
        // or stop, at the same point.
        rows += "<table:table-row>" + string_cell("a") + "<table:table-cell/>" + string_cell("b") +
                "</table:table-row><table:table-row>" + string_cell("c") + "</table:table-row>";
        for (std::size_t i = 0; i < wrappers; ++i) rows += "</a>";
        const std::string tables = ods_table(rows);
        expect_ods_scanner_reads_as_general(ods_package(tables), "depth " + std::to_string(wrappers));
    }
}

// The table a document was saved on is named in its settings, under the first view.
TEST(Ods, TheActiveTableIsTheOneTheSettingsName) {
    // The settings below name the second table, so a reader that simply took the first one would
    // be caught.
    const std::string tables = R"(<table:table table:name="Wk 1"><table:table-row>)" + string_cell("a") +
                               R"(</table:table-row></table:table><table:table table:name="Wk 2"><table:table-row>)" +
                               string_cell("b") + "</table:table-row></table:table>";
    const std::string settings =
        R"(<office:document-settings xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:config="urn:oasis:names:tc:opendocument:xmlns:config:1.0">)"
        R"(<office:settings><config:config-item-set config:name="ooo:view-settings"><config:config-item-map-indexed config:name="Views">)"
        R"(<config:config-item-map-entry><config:config-item config:name="ActiveTable" config:type="string">Wk 2</config:config-item>)"
        R"(</config:config-item-map-entry></config:config-item-map-indexed></config:config-item-set></office:settings></office:document-settings>)";
    // Without a settings.xml the active sheet is left unset, so callers can tell "not known" from
    // "the first one".
    EXPECT_FALSE(read_ok(ods_package(tables)).active_sheet);
    // The settings go in as an extra member of the package. The name Wk 2 is matched to its table
    // and kept as that table's index, counted from 0.
    const Workbook saved = read_ok(ods_package(tables, "", {{"settings.xml", settings}}));
    EXPECT_EQ(saved.active_sheet, std::optional<std::size_t>(1));
}
