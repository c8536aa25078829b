/*
 * Checks the writer that turns sheets into the bytes of an xlsx package: XML escaping, the order
 * and headers of the zip entries, the markup of workbook and sheets, and a round trip through the
 * engine's own reader. The tests start from five_sheets, which builds a new set on each call, and
 * most look inside the result with part. Several expectations are exact sizes or strings, so a
 * deliberate change to the written XML has to be matched here.
 */
#include <gtest/gtest.h>

#include "export/package.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/zip.hpp"

using namespace crewlark;
using export_::SheetXml;
using export_::Style;

namespace {

// The first sheet gets a header in row 1, styled cells in row 2, an empty row 3 and text in row 4.
// The later tests depend on these positions.
std::vector<SheetXml> five_sheets() {
    std::vector<SheetXml> sheets(5);
    const char* names[] = {"Findings", "Week grid", "Cleaned schedule", "Name & <site> matches", "CrewlarkState"};
    for (int i = 0; i < 5; ++i) sheets[i].name = names[i];
    sheets[0].widths = {20, 8.5f, 22.25f};
    sheets[0].header({"Finding", "Date"});
    sheets[0].rows.push_back({{"Red", Style::RedFill}, {"", Style::Normal}, {"", Style::Hatched}});
    sheets[0].rows.emplace_back();  // a spacer keeps its row number
    sheets[0].rows.push_back({{"after spacer", Style::Wrapped}});
    // Columns A to Z are indexes 0 to 25, so index 26 is the first with a two-letter name, AA.
    std::vector<SheetXml::CellXml> wide(27, {"", Style::Normal});
    wide[26] = {"col AA", Style::Normal};
    sheets[1].rows.push_back(wide);
    sheets[4].hidden = true;
    sheets[4].rows.push_back({{"{\"state\":1}", Style::Normal}});
    return sheets;
}

// An entry that is absent comes back as a marker text and not as an empty optional, so callers can
// search or measure the result directly.
std::string part(const std::string& archive_bytes, std::string_view name) {
    const auto archive = read::ZipArchive::open(archive_bytes);
    EXPECT_TRUE(archive);
    return read::zip_entry(*archive, name).value_or("<missing>");
}

TEST(ExportXml, EscapesDropsAndRepairs) {
    struct Case {
        std::string in, out;
    };
    // Apostrophes can stay as they are, since attributes are written in double quotes. Tab, line
    // feed and carriage return are kept, while control characters that XML 1.0 forbids are
    // dropped. The string with a zero byte needs its length of 7, or it would end after "nul".
    // Malformed UTF-8 is repaired with U+FFFD, including a character cut off at the end.
    const Case cases[] = {
        {"a & b <c> \"d\" 'e'", "a &amp; b &lt;c&gt; &quot;d&quot; 'e'"},
        {"tab\tlf\ncr\r", "tab\tlf\ncr\r"},
        {std::string("nul\0vt\x0B", 7), "nulvt"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF kept: \xEF\xBF\xBD", " kept: \xEF\xBF\xBD"},  // U+FFFE, U+FFFF dropped
        {"bad \xFF byte, cut \xC3", "bad \xEF\xBF\xBD byte, cut \xEF\xBF\xBD"},
        {"  Jos\xC3\xA9 \xF0\x9F\x91\xB7  ", "  Jos\xC3\xA9 \xF0\x9F\x91\xB7  "},
    };
    for (const auto& c : cases) EXPECT_EQ(export_::xml_escape(c.in), c.out) << c.in;
}

TEST(ExportPackage, PartsInOrderWithFixedPartsExact) {
    const auto bytes = export_::package(five_sheets());
    const auto archive = read::ZipArchive::open(bytes);
    ASSERT_TRUE(archive);
    const std::vector<std::string> order = {"[Content_Types].xml",
                                            "_rels/.rels",
                                            "xl/workbook.xml",
                                            "xl/_rels/workbook.xml.rels",
                                            "xl/styles.xml",
                                            "xl/worksheets/sheet1.xml",
                                            "xl/worksheets/sheet2.xml",
                                            "xl/worksheets/sheet3.xml",
                                            "xl/worksheets/sheet4.xml",
                                            "xl/worksheets/sheet5.xml"};
    EXPECT_EQ(archive->names(), order);
    // The size stands for the exact text of this fixed part; any edit to it must update the
    // number, as with the styles part below.
    EXPECT_EQ(part(bytes, "_rels/.rels").size(), 296u);
    const auto styles = part(bytes, "xl/styles.xml");
    EXPECT_EQ(styles.size(), 1939u);
    EXPECT_EQ(std::count(styles.begin(), styles.end(), '\n'), 8);
    // Two writes give the same bytes: nothing depends on the clock.
    EXPECT_EQ(export_::package(five_sheets()), bytes);
    // Every entry is deflated and dated 1980-01-01 00:00 (DOS date 0x0021, time 0) in its local header.
    std::size_t entries = 0;
    // Walks the local file headers by their signature, stepping 4 bytes past each hit so that the
    // same one is not found again.
    for (std::size_t at = bytes.find("PK\x03\x04"); at != std::string::npos; at = bytes.find("PK\x03\x04", at + 4)) {
        ++entries;
        // Zip header fields are little-endian: the low byte comes first and the second is shifted
        // by 8. Going through unsigned char keeps bytes from 0x80 up from turning negative.
        const auto u16 = [&](std::size_t off) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + off])) |
                   static_cast<unsigned>(static_cast<unsigned char>(bytes[at + off + 1])) << 8;
        };
        EXPECT_EQ(u16(8), 8u);      // Deflate
        EXPECT_EQ(u16(10), 0u);     // time
        // A DOS date keeps the day in the low 5 bits, the month in the next 4 and the years since
        // 1980 above: 0x21 is 32 + 1, so month 1, day 1, year 0.
        EXPECT_EQ(u16(12), 0x21u);  // date
    }
    // Five fixed parts and five sheets.
    EXPECT_EQ(entries, 10u);
}

TEST(ExportPackage, WorkbookAndSheetXml) {
    const auto bytes = export_::package(five_sheets());
    const auto workbook = part(bytes, "xl/workbook.xml");
    // Sheet ids and relation ids count from 1, so the sheet at index 3 is number 4. Its name must
    // be escaped to fit in an attribute.
    EXPECT_NE(workbook.find(R"(<sheet name="Name &amp; &lt;site&gt; matches" sheetId="4" r:id="rId4"/>)"),
              std::string::npos);
    // A hidden sheet is written as veryHidden, which Excel does not offer in its Unhide list.
    EXPECT_NE(workbook.find(R"(<sheet name="CrewlarkState" sheetId="5" state="veryHidden" r:id="rId5"/>)"),
              std::string::npos);
    // The sheets take rId1 to rId5, so one more relation must follow them.
    EXPECT_NE(part(bytes, "xl/_rels/workbook.xml.rels").find(R"(Id="rId6")"), std::string::npos);

    const auto sheet1 = part(bytes, "xl/worksheets/sheet1.xml");
    // The header row is frozen, so row 2 is the first that scrolls.
    EXPECT_NE(sheet1.find(R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"),
              std::string::npos);
    // Columns count from 1, and widths carry no trailing zeros: 20, 8.5 and 22.25.
    EXPECT_NE(sheet1.find(R"(<col min="1" max="1" width="20" customWidth="1"/><col min="2" max="2" width="8.5" )"),
              std::string::npos);
    EXPECT_NE(sheet1.find(R"(width="22.25")"), std::string::npos);
    // A blank Normal cell is left out, a blank formatted one is written empty; the spacer row 3 is skipped.
    EXPECT_NE(sheet1.find(R"(<row r="2"><c r="A2" s="2" t="inlineStr"><is><t xml:space="preserve">Red</t></is></c>)"
                          R"(<c r="C2" s="4"/></row><row r="4"><c r="A4" s="5" t="inlineStr">)"),
              std::string::npos);
    EXPECT_EQ(sheet1.find(R"(r="B2")"), std::string::npos);
    // The empty row is not written, yet the next keeps number 4, so readers must go by the r
    // attribute and not by counting rows.
    EXPECT_EQ(sheet1.find("<row r=\"3\""), std::string::npos);
    EXPECT_NE(part(bytes, "xl/worksheets/sheet2.xml").find(R"(<c r="AA1" s="0")"), std::string::npos);

    const auto state = part(bytes, "xl/worksheets/sheet5.xml");
    // This sheet was given neither header nor widths, so it has no frozen pane and no column list.
    EXPECT_EQ(state.find("sheetViews"), std::string::npos);
    EXPECT_EQ(state.find("<cols>"), std::string::npos);
    // No white space between elements outside the styles part.
    EXPECT_EQ(state.find(">\n<", 60), std::string::npos);
}

TEST(ExportPackage, ReadsBackThroughTheEnginesReader) {
    auto sheets = five_sheets();
    // This sheet had no rows, so these cells land in row 0. Outer spaces, a line break and a text
    // that looks like a formula must all come back unchanged.
    sheets[2].rows.push_back({{"  lead & trail  \nsecond line", Style::Normal}, {"=1+1", Style::Normal}});
    const auto result = read::read_spreadsheet(export_::package(sheets));
    const auto* book = std::get_if<read::Workbook>(&result);
    // The result may hold something other than a workbook, and then get_if gives null; the
    // assertion stops the test before book is used.
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheets.size(), 5u);
    EXPECT_EQ(book->sheets[3].name, "Name & <site> matches");
    // The reader counts from 0, so row 4 of the file is index 3, and the skipped spacer still
    // holds its place at index 2.
    EXPECT_EQ(read::cell_at(book->sheets[0], 3, 0).text, "after spacer");
    EXPECT_EQ(read::cell_at(book->sheets[1], 0, 26).text, "col AA");
    EXPECT_EQ(read::cell_at(book->sheets[2], 0, 0).text, "  lead & trail  \nsecond line");
    EXPECT_EQ(read::cell_at(book->sheets[2], 0, 1).text, "=1+1");
}

}  // namespace
