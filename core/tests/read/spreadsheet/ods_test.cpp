#include <gtest/gtest.h>

#include "support/cell_printer.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "support/support.hpp"
#include "support/zip_builder.hpp"

using namespace crewlark;
using namespace crewlark::read;
using crewlark::testing::fixture_bytes;
using crewlark::testing::make_zip;
using crewlark::testing::ymd;
using crewlark::testing::read_ok;

namespace {

// A hand-written ods package around the given tables.
std::string ods_package(const std::string& tables, const std::string& styles = "") {
    const std::string content =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
        R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0">)"
        R"(<office:automatic-styles>)" +
        styles + R"(</office:automatic-styles><office:body><office:spreadsheet>)" + tables +
        R"(</office:spreadsheet></office:body></office:document-content>)";
    return make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

std::string string_cell(const std::string& text, const std::string& extra = "") {
    return R"(<table:table-cell office:value-type="string")" + extra + "><text:p>" + text + "</text:p></table:table-cell>";
}

}  // namespace

TEST(Ods, LibreOfficeWorkbook) {
    const std::string bytes = fixture_bytes("ods_libreoffice.ods");
    const Workbook wb = read_ok(bytes);
    ASSERT_EQ(wb.sheets.size(), 3u);
    const Sheet& week = wb.sheets[0];
    EXPECT_EQ(week.name, "Week");
    EXPECT_EQ(cell_at(week, 0, 0), (Cell{"Week of 3/4", value::Text{}}));
    EXPECT_EQ(cell_at(week, 1, 1), (Cell{"2024-03-04", value::Date{ymd(2024, 3, 4)}}));
    // Time values are times of day, not "PT07H30M00S".
    EXPECT_EQ(cell_at(week, 2, 3), (Cell{"07:30", value::Time{450}}));
    EXPECT_EQ(cell_at(week, 3, 3), (Cell{"06:00", value::Time{360}}));
    EXPECT_EQ(cell_at(week, 2, 2), (Cell{"Site A & B", value::Text{}}));
    EXPECT_EQ(cell_at(week, 2, 4), (Cell{"8.5", value::Number{8.5}}));
    EXPECT_EQ(cell_at(week, 3, 2), Cell{});  // the error result, cleared
    EXPECT_EQ(cell_at(week, 3, 4), (Cell{"true", value::Bool{}}));
    // A date with a time of day keeps only its date.
    EXPECT_EQ(cell_at(week, 4, 2), (Cell{"2024-03-05", value::Date{ymd(2024, 3, 5)}}));
    EXPECT_EQ(cell_at(week, 4, 3).text, "line one\nline    two");
    EXPECT_EQ(cell_at(week, 4, 4), (Cell{"5", value::Number{5}}));
    EXPECT_EQ(cell_at(week, 5, 0), (Cell{"Dan", value::Text{}}));  // the cell's note is no part of it
    EXPECT_EQ(cell_at(week, 5, 1), (Cell{"0.5", value::Number{0.5}}));
    EXPECT_EQ(cell_at(week, 5, 3).text, "100000000000000000000000");
    EXPECT_EQ(week.rows[6], (std::vector<Cell>{{"off", value::Text{}},
                                               {"off", value::Text{}},
                                               {"off", value::Text{}},
                                               {"=SUM(A1:A3)", value::Text{}}}));
    EXPECT_TRUE(week.merges.empty());
    EXPECT_EQ(wb.notes, (std::vector<std::string>{
                            "Week: 1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty.",
                            "Week: 1 cell held formula text; it was read as plain text, never calculated.",
                        }));
    const Sheet& offset = wb.sheets[2];
    EXPECT_EQ(offset.rows.size(), 5u);
    EXPECT_EQ(offset.rows[3], (std::vector<Cell>{{}, {}, {"C4", value::Text{}}, {"2", value::Number{2}}}));
    EXPECT_EQ(offset.rows[4], (std::vector<Cell>{{}, {}, {"C5", value::Text{}}}));  // " " trimmed away

    const auto backend = open_spreadsheet(bytes);
    ASSERT_TRUE(backend);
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
    EXPECT_EQ(cell_at(week, 1, 1), (Cell{"45355", value::Number{45355}}));
    EXPECT_EQ(cell_at(week, 3, 4), (Cell{"true", value::Bool{}}));
    EXPECT_EQ(cell_at(week, 4, 2), (Cell{"5", value::Number{5}}));
    EXPECT_EQ(cell_at(week, 5, 0).text, "=SUM(A1:A3)");
    EXPECT_EQ(wb.sheets[3].rows[3][2].text, "C4");
}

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
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<Cell>{{"Head", value::Text{}}}));
    ASSERT_EQ(rows[1].size(), 9u);
    EXPECT_EQ(rows[1][0], (Cell{"18:15", value::Time{1095}}));
    EXPECT_EQ(rows[1][1], (Cell{"bogus", value::Text{}}));
    EXPECT_EQ(rows[1][2], (Cell{"12.5", value::Number{12.5}}));
    EXPECT_EQ(rows[1][3], (Cell{"shown", value::Text{}}));
    EXPECT_EQ(rows[1][4], (Cell{"from attribute", value::Text{}}));
    EXPECT_EQ(rows[1][5], (Cell{"no type", value::Text{}}));
    EXPECT_EQ(rows[1][6], (Cell{"false", value::Bool{}}));
    EXPECT_EQ(rows[1][7].text, "a b   c\td\ne f\n\ng");
    EXPECT_EQ(rows[1][8].text, "x" + std::string(1024, ' '));  // a declared run of spaces is capped
}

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
    EXPECT_EQ(kept_cells(*raw), 40'000u);
    ASSERT_EQ(raw->ordered.rows.size(), 3u);
    EXPECT_EQ(raw->ordered.rows.back().size(), 40'000u - 2 * 16'384u);

    // Through the whole reader: 2,000,000 cells are 122 whole rows of 16,384 and part of one more.
    const Workbook wb = read_ok(bytes);
    ASSERT_EQ(wb.sheets.size(), 2u);
    EXPECT_EQ(wb.sheets[0].rows.size(), 122u);
    EXPECT_EQ(wb.sheets[0].rows.back().size(), 16'384u);
    EXPECT_TRUE(wb.sheets[1].rows.empty());
    EXPECT_EQ(wb.notes, (std::vector<std::string>{
                            "“Bomb” is larger than Crewlark reads; only its first 122 rows were read.",
                            "“After” is larger than Crewlark reads; only its first 0 rows were read.",
                        }));
}

TEST(Ods, HiddenTablesAndDamage) {
    const std::string styles =
        R"(<style:style style:name="ta1" style:family="table"><style:table-properties table:display="true"/></style:style>)"
        R"(<style:style style:name="ta2" style:family="table"><style:table-properties table:display="false"/></style:style>)";
    const std::string good = R"(<table:table table:name="Shown" table:style-name="ta1"><table:table-row>)" +
                             string_cell("a") + "</table:table-row></table:table>";
    const std::string hidden = R"(<table:table table:name="Hidden" table:style-name="ta2"><table:table-row>)" +
                               string_cell("b") + "</table:table-row></table:table>";
    const std::string empty = R"(<table:table table:name="Empty"/>)";
    const std::string bytes = ods_package(good + hidden + empty, styles);
    const auto backend = open_spreadsheet(bytes);
    ASSERT_TRUE(backend);
    ASSERT_EQ(backend->sheets().size(), 3u);
    EXPECT_EQ(backend->sheets()[0].state, SheetState::Visible);
    EXPECT_EQ(backend->sheets()[1].state, SheetState::Hidden);
    const Workbook wb = read_ok(bytes);
    ASSERT_EQ(wb.sheets.size(), 3u);
    EXPECT_EQ(wb.sheets[1].rows, (std::vector<std::vector<Cell>>{{{"b", value::Text{}}}}));
    EXPECT_TRUE(wb.sheets[2].rows.empty());

    // Damage inside the second table: the first is read, the second skipped with a note.
    const std::string broken = R"(<table:table table:name="Broken"><table:table-row><table:table-cell></table:table-row>)";
    const Workbook partly = read_ok(ods_package(good + broken));
    ASSERT_EQ(partly.sheets.size(), 1u);
    EXPECT_EQ(partly.notes, (std::vector<std::string>{"Sheet “Broken” couldn't be read and was skipped."}));

    // A content.xml cut off inside a table keeps the rows read before the cut.
    const std::string content = R"(<office:document-content><office:body><office:spreadsheet><table:table table:name="Cut">)"
                                R"(<table:table-row><table:table-cell office:value-type="string"><text:p>kept</text:p></table:table-cell></table:table-row><table:table-row>)";
    const Workbook cut = read_ok(make_zip({{"content.xml", content}}));
    ASSERT_EQ(cut.sheets.size(), 1u);
    EXPECT_EQ(cut.sheets[0].rows.size(), 1u);

    // A text document has a content.xml too, but no spreadsheet in it.
    const auto odt = read_spreadsheet(make_zip({{"content.xml", "<office:document-content><office:body><office:text/></office:body></office:document-content>"}}));
    EXPECT_EQ(std::get<model::ReadError>(odt), model::ReadError::Unreadable);
    const auto garbage = read_spreadsheet(make_zip({{"content.xml", "<<<"}}));
    EXPECT_EQ(std::get<model::ReadError>(garbage), model::ReadError::Unreadable);
}
