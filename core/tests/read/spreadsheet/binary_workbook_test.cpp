// The binary workbooks read whole, through the spreadsheet driver and the input dispatch.

#include <gtest/gtest.h>

#include "support/binary_builders.hpp"
#include "support/binary_expect.hpp"
#include "crewlark/read.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

using namespace crewlark;
using namespace crewlark::testing;

namespace {

// A read error is recorded as a non-fatal failure, and the caller gets a Workbook without sheets.
read::Workbook workbook_of(const std::string& bytes) {
    auto result = read::read_spreadsheet(bytes);
    if (auto* error = std::get_if<model::ReadError>(&result)) {
        ADD_FAILURE() << "read error " << model::debug_name(*error);
        return {};
    }
    return std::get<read::Workbook>(std::move(result));
}

std::optional<model::ReadError> error_of(const std::string& bytes) {
    auto result = read::read_spreadsheet(bytes);
    if (auto* error = std::get_if<model::ReadError>(&result)) return *error;
    return std::nullopt;
}

// The sheets' names and cells, without the merged ranges (which xlsb does not give).
void expect_same_cells(const read::Workbook& a, const read::Workbook& b) {
    // The loop indexes both workbooks by the first one's size, so the counts must agree. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.sheets.size(), b.sheets.size());
    for (std::size_t i = 0; i < a.sheets.size(); ++i) {
        SCOPED_TRACE(a.sheets[i].name);
        EXPECT_EQ(a.sheets[i].name, b.sheets[i].name);
        EXPECT_EQ(a.sheets[i].rows, b.sheets[i].rows);
    }
    EXPECT_EQ(a.notes, b.notes);
}

}  // namespace

TEST(BinaryWorkbooks, SameScheduleInEveryFormatReadsTheSame) {
    // One writer's xls and xlsx, and the other writer's xlsb, xlsx and xls.
    const auto lo_xls = workbook_of(fixture_bytes("xls_schedule.xls"));
    const auto lo_xlsx = workbook_of(fixture_bytes("xls_schedule.xlsx"));
    expect_same_cells(lo_xls, lo_xlsx);
    EXPECT_EQ(lo_xls, lo_xlsx);  // merges included: both formats give them

    const auto npm_xlsb = workbook_of(fixture_bytes("xlsb_schedule.xlsb"));
    const auto npm_xlsx = workbook_of(fixture_bytes("xlsb_schedule.xlsx"));
    const auto npm_xls = workbook_of(fixture_bytes("xlsb_schedule.xls"));
    expect_same_cells(npm_xlsb, npm_xlsx);
    expect_same_cells(npm_xlsb, npm_xls);
    EXPECT_EQ(npm_xls.sheets[0].merges, npm_xlsx.sheets[0].merges);
    // The same schedule does have its merges compared between xls and xlsx above, so only this
    // format comes back without them, which is why it goes through expect_same_cells.
    EXPECT_TRUE(npm_xlsb.sheets[0].merges.empty());

    // The writers agree too, but for the boolean constant only one of them keeps.
    auto npm_week = npm_xls.sheets[0];
    // Blanks the boolean constant in a copy, so that the remaining cells of both writers can be
    // compared as they are.
    npm_week.rows[8][1] = read::Cell{};
    // Rows are compared as vectors, where a missing trailing cell counts as a difference, so row 8
    // must reach column 1 here as well.
    read::Sheet lo_week = lo_xls.sheets[0];
    while (lo_week.rows[8].size() < 2) lo_week.rows[8].push_back(read::Cell{});
    EXPECT_EQ(lo_week.rows, npm_week.rows);
}

// One set of expectations runs over both binary formats, so a cell that only one of the readers
// converts differently shows up under that file's name.
TEST(BinaryWorkbooks, CellsTextsAndNotes) {
    for (const char* name : {"xls_schedule.xls", "xlsb_schedule.xlsb"}) {
        SCOPED_TRACE(name);
        const auto book = workbook_of(fixture_bytes(name));
        EXPECT_EQ(book.kind, read::SourceKind::Spreadsheet);
        ASSERT_EQ(book.sheets.size(), 2u);
        const auto& week = book.sheets[0];
        ASSERT_EQ(week.rows.size(), 9u);
        // A blank row stays in place as an empty vector, which keeps the row indexes below equal
        // to the positions in the sheet.
        EXPECT_TRUE(week.rows[1].empty());
        auto cell = [&](std::size_t r, std::size_t c) { return read::cell_at(week, r, c); };
        EXPECT_EQ(cell(0, 0).text, "Crew schedule \u2014 week of Jan 1");
        EXPECT_EQ(cell(2, 0), read::Cell{});  // the column before the table keeps its place
        EXPECT_EQ(cell(2, 2), (read::Cell{"2024-01-01", read::value::Date{*calendar::make(2024, 1, 1)}}));
        EXPECT_EQ(cell(4, 3), (read::Cell{"Site C", read::value::Text{}}));
        // Times are minutes since midnight: 7 * 60 + 30 = 450, and 18:00 in the next check is
        // 1080.
        EXPECT_EQ(cell(5, 2), (read::Cell{"07:30", read::value::Time{450}}));
        EXPECT_EQ(cell(5, 3), (read::Cell{"2024-01-01 18:00", read::value::DateTime{*calendar::make(2024, 1, 1), 1080}}));
        // Whole days are dropped from a duration: 36 hours leave 12, which is 720 minutes.
        EXPECT_EQ(cell(5, 4), (read::Cell{"12:00", read::value::Time{720}}));  // 36 elapsed hours
        EXPECT_EQ(cell(6, 3), (read::Cell{"7.5", read::value::Number{7.5}}));
        EXPECT_EQ(cell(6, 4), (read::Cell{"-12", read::value::Number{-12}}));
        // The Bool value is the same for both constants in these checks, so the text is what tells
        // true from false.
        EXPECT_EQ(cell(7, 2), (read::Cell{"true", read::value::Bool{}}));
        EXPECT_EQ(cell(7, 3), (read::Cell{"false", read::value::Bool{}}));
        EXPECT_FALSE(read::is_filled(cell(7, 4)));  // errors are cleared and counted
        EXPECT_FALSE(read::is_filled(cell(7, 5)));
        EXPECT_EQ(cell(8, 2), (read::Cell{"1234567.891", read::value::Number{1234567.891}}));
        // The count covers the two cleared cells at (7,4) and (7,5), and the note starts with the
        // name of their sheet.
        EXPECT_EQ(book.notes,
                  (std::vector<std::string>{"Week: 2 cells with spreadsheet errors (like #REF! or #N/A) were treated as empty."}));
        EXPECT_EQ(book.sheets[1].name, "Notes");  // hidden, read all the same
    }
}

TEST(BinaryWorkbooks, DatesCountedFrom1904) {
    // The 1904 date system numbers a day 1462 lower than the 1900 one. Read with the wrong base,
    // this date would come out as 2019-12-31.
    const auto book = workbook_of(fixture_bytes("xls_1904.xls"));
    EXPECT_EQ(read::cell_at(book.sheets[0], 2, 2),
              (read::Cell{"2024-01-01", read::value::Date{*calendar::make(2024, 1, 1)}}));
}

TEST(BinaryWorkbooks, ChartSheetsAreSkippedWithANote) {
    const std::string sheet = bof8(0x10) + label8(0, 0, u"Ann") + eof8();
    // The chart differs from the worksheet both in its BOF type, 0x20 against 0x10, and in its
    // sheet entry, 2 against 0.
    const std::string chart = bof8(0x20) + eof8();
    const std::string both = build_cfb({{"Workbook", xls_stream("", {{u"Chart1", 0, 2, chart}, {u"Week", 0, 0, sheet}})}}).bytes;
    const auto book = workbook_of(both);
    ASSERT_EQ(book.sheets.size(), 1u);
    // The chart was stored first, so finding Week at index 0 shows that a skipped sheet leaves no
    // gap.
    EXPECT_EQ(book.sheets[0].name, "Week");
    EXPECT_EQ(book.notes, (std::vector<std::string>{"Sheet \u201cChart1\u201d couldn't be read and was skipped."}));

    // With no other sheet to fall back on, the skipped chart turns into an error for the whole
    // file instead of a workbook with just a note.
    const std::string only_chart = build_cfb({{"Workbook", xls_stream("", {{u"Chart1", 0, 2, chart}})}}).bytes;
    EXPECT_EQ(error_of(only_chart), model::ReadError::Unreadable);
}

TEST(BinaryWorkbooks, DamagedFilesAreUnreadable) {
    const std::string sheet = bof8(0x10) + label8(0, 0, u"Ann") + eof8();
    // Record 0x002F is FILEPASS, which marks an xls stream as encrypted. The sheet is built just
    // like the one that reads well in the chart test, so this record alone accounts for the error.
    const std::string encrypted =
        build_cfb({{"Workbook", xls_stream(rec8(0x002F, std::string(54, '\x01')), {{u"S", 0, 0, sheet}})}}).bytes;
    EXPECT_EQ(error_of(encrypted), model::ReadError::Unreadable);

    for (const char* name : {"xls_schedule.xls", "xlsb_schedule.xlsb"}) {
        SCOPED_TRACE(name);
        const std::string bytes = fixture_bytes(name);
        // The first half still begins with the file's signature, so the dispatch picks the same
        // reader as for the whole file. The error must therefore be Unreadable, not NotASchedule.
        const std::string half = bytes.substr(0, bytes.size() / 2);
        const auto result = read::read(model::FileInput{name, half});
        ASSERT_TRUE(std::holds_alternative<model::ReadError>(result));
        EXPECT_EQ(std::get<model::ReadError>(result), model::ReadError::Unreadable);
    }
}
