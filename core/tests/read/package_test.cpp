/*
 * Builds ZIP packages in memory and checks what read_zip makes of them: which reader their member
 * names select, which ReadError comes back for foreign, damaged or empty packages, and how a Word
 * document becomes a single sheet. Small packages are put together from the XML constants by
 * xlsx_members and docx, while files saved by real programs come from fixture_bytes. Expected
 * errors are unpacked with package_error; expected successes go through std::get<Workbook>, which
 * throws, and so fails the test, when read_zip returned an error.
 */
#include <gtest/gtest.h>

#include "support/cell_printer.hpp"
#include "read/package.hpp"
#include "support/support.hpp"
#include "support/zip_builder.hpp"

using namespace crewlark;
using namespace crewlark::read;
using crewlark::testing::fixture_bytes;
using crewlark::testing::make_zip;
using crewlark::testing::ZipMember;

namespace {

const std::string kWorkbook =
    R"(<workbook xmlns:r="r"><sheets><sheet name="Week" sheetId="1" r:id="rId1"/></sheets></workbook>)";
// The Id has to match the r:id in kWorkbook, and the Target, resolved against xl/, has to match
// the sheet's path in xlsx_members. If either drifts, the workbook no longer leads to its sheet.
const std::string kRels =
    R"(<Relationships><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
const std::string kSheet =
    R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Ann</t></is></c></row></sheetData></worksheet>)";
const std::string kContent =
    R"(<office:document-content><office:body><office:spreadsheet><table:table table:name="Ods"><table:table-row>)"
    R"(<table:table-cell office:value-type="string"><text:p>Bob</text:p></table:table-cell></table:table-row></table:table>)"
    R"(</office:spreadsheet></office:body></office:document-content>)";

std::vector<ZipMember> xlsx_members() {
    return {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRels}, {"xl/worksheets/sheet1.xml", kSheet}};
}

// The body goes in unescaped, so a caller can also pass broken XML to get a sound ZIP around a
// malformed document.
std::string docx(const std::string& body) {
    return make_zip({{"[Content_Types].xml", "<Types/>"},
                     {"word/document.xml", "<w:document xmlns:w=\"w\"><w:body>" + body + "</w:body></w:document>"}});
}

// When the read succeeded, this records a non-fatal failure and returns EmptyFile only to have a
// value. The test has failed by then, even if the caller happens to compare with EmptyFile.
model::ReadError package_error(const Result& result) {
    if (const auto* e = std::get_if<model::ReadError>(&result)) return *e;
    ADD_FAILURE() << "expected a read error";
    return model::ReadError::EmptyFile;
}

}  // namespace

TEST(Package, WorkbookMembersComeFirst) {
    auto members = xlsx_members();
    // Both main members are present now. Had the document been chosen, this bare element could not
    // have given a sheet named Week.
    members.push_back({"word/document.xml", "<w:document/>"});
    const auto book = std::get<Workbook>(read_zip("both.zip", make_zip(members)));
    EXPECT_EQ(book.kind, SourceKind::Spreadsheet);
    EXPECT_EQ(book.sheets[0].name, "Week");

    // The iwa member comes first and holds junk, so this read succeeds only if content.xml decides
    // the route.
    const auto ods = std::get<Workbook>(
        read_zip("both.ods", make_zip({{"Index/Document.iwa", "??"}, {"content.xml", kContent}})));
    EXPECT_EQ(ods.kind, SourceKind::Spreadsheet);
    EXPECT_EQ(ods.sheets[0].rows[0][0].text, "Bob");

    // The real files of both writers route by their members, whatever their names say.
    for (const char* name : {"xlsx_libreoffice.xlsx", "xlsx_sheetjs.xlsx", "ods_libreoffice.ods", "ods_sheetjs.ods"}) {
        const auto result = read_zip("schedule.csv", fixture_bytes(name));
        ASSERT_TRUE(std::holds_alternative<Workbook>(result)) << name;
        EXPECT_EQ(std::get<Workbook>(result).sheets[0].name, "Week") << name;
    }
    // A binary workbook's member routes to the spreadsheet reader too: a bad one is unreadable.
    EXPECT_EQ(package_error(read_zip("x.xlsb", make_zip({{"xl/workbook.bin", "garbage"}}))), model::ReadError::Unreadable);
}

TEST(Package, NamesAreComparedExactly) {
    using E = model::ReadError;
    // The error tells how far a package got: Unreadable means a reader took it on and failed on
    // the contents, NotASchedule that its names matched no reader. The misplaced and miscased
    // workbooks hold the valid kWorkbook, so only their paths can be the cause.
    const std::vector<std::pair<std::vector<ZipMember>, E>> cases = {
        // Numbers documents in either package form go to the Numbers reader (these are not real ones).
        {{{"Metadata/Properties.plist", ""}, {"Index/Tables/Tile.iwa", "??"}}, E::Unreadable},
        {{{"Index.zip", "??"}}, E::Unreadable},
        {{{"index/document.iwa", "??"}}, E::NotASchedule},
        {{{"Index/Document.iwa.bak", "??"}}, E::NotASchedule},
        {{{"report/xl/workbook.xml", kWorkbook}}, E::NotASchedule},
        {{{"XL/Workbook.xml", kWorkbook}}, E::NotASchedule},
        {{{"Word/document.xml", "<w:document/>"}}, E::NotASchedule},
        {{{"photo.jpg", "\xFF\xD8"}}, E::NotASchedule},
        {{}, E::NotASchedule},
    };
    for (const auto& [members, expected] : cases) {
        // The last case has no members, so there is no first name to use as a label.
        const std::string first = members.empty() ? "(empty)" : members[0].name;
        EXPECT_EQ(package_error(read_zip("x.zip", make_zip(members))), expected) << first;
    }
}

TEST(Package, DamagedPackagesAreUnreadable) {
    const std::string whole = make_zip(xlsx_members());
    // A ZIP keeps its central directory at the end, so the first half has lost the list of
    // members.
    EXPECT_EQ(package_error(read_zip("x.xlsx", whole.substr(0, whole.size() / 2))), model::ReadError::Unreadable);
    EXPECT_EQ(package_error(read_zip("x.xlsx", "PK\x03\x04")), model::ReadError::Unreadable);
    // A docx whose document fails its check, or is not XML, cannot be read.
    EXPECT_EQ(package_error(read_zip("x.docx", make_zip({{"word/document.xml", "<w:document/>", true}}))),
              model::ReadError::Unreadable);
    // A bare ampersand is not well-formed XML.
    EXPECT_EQ(package_error(read_zip("x.docx", docx("<w:p>a & b</w:p>"))), model::ReadError::Unreadable);
    // The tag is left open, and the closing tags that docx appends run straight into it.
    EXPECT_EQ(package_error(read_zip("x.docx", docx("<w:p><w:r"))), model::ReadError::Unreadable);

    // Every prefix of a real document package fails cleanly, and damage anywhere in one reads or fails
    // cleanly too.
    const std::string real = fixture_bytes("docx_libreoffice.docx");
    // Lengths are sampled 53 bytes apart: 4, 57, 110 and so on. Starting at 4 keeps the ZIP
    // signature whole, and stopping below the full size leaves out the intact file.
    for (std::size_t keep = 4; keep < real.size(); keep += 53)
        EXPECT_TRUE(std::holds_alternative<model::ReadError>(read_zip("x.docx", real.substr(0, keep)))) << keep;
    for (const char* name : {"docx_libreoffice.docx", "ods_libreoffice.ods", "ods_sheetjs.ods"}) {
        const std::string bytes = fixture_bytes(name);
        for (std::size_t at = 0; at < bytes.size(); at += 37) {
            std::string damaged = bytes;
            // XOR with a nonzero mask changes the byte whatever its value, for example 0x50 to
            // 0x71.
            damaged[at] = static_cast<char>(damaged[at] ^ 0x21);
            const auto result = read_zip(name, damaged);
            // Either outcome is accepted, as the changed byte may not matter to the reader. A
            // workbook that does come back must have at least one sheet.
            if (const auto* book = std::get_if<Workbook>(&result)) {
                EXPECT_FALSE(book->sheets.empty()) << name << " " << at;
            }
        }
    }
}

TEST(Package, DocxTables) {
    const auto result = read_zip("C:\\schedules\\crew.week.docx", fixture_bytes("docx_libreoffice.docx"));
    const auto& book = std::get<Workbook>(result);
    EXPECT_EQ(book.kind, SourceKind::Docx);
    EXPECT_TRUE(book.notes.empty());
    ASSERT_EQ(book.sheets.size(), 1u);
    const Sheet& sheet = book.sheets[0];
    // The folders and only the last extension are dropped, so the dot inside crew.week survives.
    EXPECT_EQ(sheet.name, "crew.week");
    const auto t = [](std::string s) { return Cell{std::move(s), value::Text{}}; };
    EXPECT_EQ(sheet.rows, (std::vector<std::vector<Cell>>{
                              {t("Week of 3/4")},
                              {t("Name"), t("Mon"), t("Tue"), t("Wed")},
                              {t("Ann"), t("Site A & B"), {}, t("Yard")},
                              {t("Bob\nCara"), t("Site\tC"), {}, {}},
                              {},
                              {t("Second crew")},
                              {t("Dan"), t("Off")},
                              {},
                          }));
    // Each merge gives its first row and column, then its last. «Site A & B» spans columns 1 to 2
    // of row 2, and «Yard» spans rows 2 to 3 of column 3; the covered cells (2,2) and (3,3) are
    // the empty ones in the rows above.
    EXPECT_EQ(sheet.merges, (std::vector<Merge>{{2, 1, 2, 2}, {2, 3, 3, 3}}));

    // Tables of empty cells, or no tables and no text, are an empty file.
    EXPECT_EQ(package_error(read_zip("x.docx", docx("<w:tbl><w:tr><w:tc><w:p/></w:tc><w:tc><w:p><w:r><w:t> </w:t></w:r></w:p></w:tc></w:tr></w:tbl>"))),
              model::ReadError::EmptyFile);
    EXPECT_EQ(package_error(read_zip("x.docx", docx(""))), model::ReadError::EmptyFile);
    // A paragraph alone is a filled cell.
    EXPECT_TRUE(std::holds_alternative<Workbook>(read_zip("x.docx", docx("<w:p><w:r><w:t>Ann</w:t></w:r></w:p>"))));
}
