#include <gtest/gtest.h>

#include "export/package.hpp"
#include "crewlark/lib.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/zip.hpp"
#include "crewlark/tiebreaker.hpp"
#include "crewlark/unicode.hpp"
#include "support/week_support.hpp"

using namespace crewlark;
using namespace crewlark::testing;

namespace {

read::Workbook book_of(const read::Result& result) {
    const auto* book = std::get_if<read::Workbook>(&result);
    EXPECT_TRUE(book);
    return book ? *book : read::Workbook{};
}

std::vector<std::string> column(const read::Sheet& sheet, std::size_t c) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) out.push_back(read::cell_at(sheet, r, c).text);
    return out;
}

session::Session file_session(std::string csv) {
    session::Session s;
    s.source = session::source::File{"week.csv", std::move(csv)};
    s.settings.today = mar(12);
    return s;
}

model::Report check_of(const session::Session& s) {
    return analyze_with(s.input(), s.settings, s.answers, matching::NoModel{});
}

std::string sheet_xml(const std::string& bytes, int n) {
    const auto archive = read::ZipArchive::open(bytes);
    return read::zip_entry(*archive, "xl/worksheets/sheet" + std::to_string(n) + ".xml").value_or("");
}

TEST(ExportWorkbook, ASavedCheckReopensAsTheSameCheck) {
    auto s = file_session(
        "Name,Date,Job,Start,End\n"
        "Ana Ruiz,2025-03-10,Oak Street,7:00,15:30\n"
        "ana ruiz,2025-03-10,Elm St,8:00,12:00\n"
        "Bo \"B\" <Lee> & Co,2025-03-11,Oak Street,7:00,15:30\n"
        "Zoë,2025-03-11,\"=1+1\",,\n");
    s.settings.days_off.insert(mar(11));
    s.settings.workdays[6] = false;
    s.answers.push(model::question::PickLayout{{}, "one row per assignment"},
                   model::Answer::pick("one row per assignment"));
    s.answers.push(model::question::PickLayout{{}, "one row per assignment"},
                   model::Answer::pick("one row per assignment"));
    const auto report = check_of(s);
    ASSERT_FALSE(report.error);
    const auto bytes = export_::workbook(s, report);
    EXPECT_EQ(export_::workbook(s, report), bytes);

    const auto restored = export_::restore(bytes);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, s);
    EXPECT_EQ(check_of(*restored), report);

    const auto book = book_of(read::read_spreadsheet(bytes));
    ASSERT_EQ(book.sheets.size(), 5u);
    const auto& findings = book.sheets[0];
    EXPECT_EQ(findings.name, "Findings");
    EXPECT_EQ(read::cell_at(findings, 1, 0).text, "Double-booked");
    const auto& cleaned = book.sheets[2];
    EXPECT_EQ(column(cleaned, 0).size(), 1 + report.reading.assignments.size());
    EXPECT_EQ(read::cell_at(cleaned, 0, 11).text, "Job as written");
    EXPECT_EQ(read::cell_at(cleaned, 1, 6).text, "07:00");
    // Both spellings of Ana are one display name; the text as written stays beside it.
    EXPECT_EQ(read::cell_at(cleaned, 2, 2).text, read::cell_at(cleaned, 1, 2).text);
    EXPECT_EQ(read::cell_at(cleaned, 2, 10).text, "ana ruiz");
    const auto matches = column(book.sheets[3], 0);
    EXPECT_NE(std::find(matches.begin(), matches.end(), "Your answers"), matches.end());
    // Both pairs of the answer given twice are listed.
    EXPECT_EQ(read::cell_at(book.sheets[3], book.sheets[3].rows.size() - 1, 2).text, "one row per assignment");
    EXPECT_EQ(read::cell_at(book.sheets[3], book.sheets[3].rows.size() - 2, 2).text, "one row per assignment");
    EXPECT_NE(sheet_xml(bytes, 2).find("(day off)"), std::string::npos);
}

TEST(ExportWorkbook, AFailedReadStillCarriesTheSession) {
    const auto s = file_session("");
    const auto report = check_of(s);
    ASSERT_TRUE(report.error);
    const auto bytes = export_::workbook(s, report);
    const auto book = book_of(read::read_spreadsheet(bytes));
    EXPECT_EQ(column(book.sheets[0], 0), (std::vector<std::string>{"Finding", "No problems found"}));
    EXPECT_EQ(column(book.sheets[1], 0), std::vector<std::string>{"Person"});
    EXPECT_EQ(book.sheets[2].rows.size(), 1u);
    EXPECT_EQ(read::cell_at(book.sheets[3], 1, 1).text, "No names or jobs were matched.");
    EXPECT_EQ(export_::restore(bytes), s);
}

TEST(ExportWorkbook, FindingStylesAndOpenQuestions) {
    model::Report report;
    model::Flag flag;
    flag.kind = model::FlagKind::NotBooked;
    flag.date = mar(10);
    report.flags = {flag, flag};
    model::Info info;
    info.date = mar(10);
    report.infos = {info};
    report.questions = {model::question::SamePerson{"Ana", "Ann"}, model::question::CellMeaning{"TBD"}};
    report.reading.notes = {"a note"};
    const auto xml = sheet_xml(export_::workbook(file_session("x"), report), 1);
    EXPECT_NE(xml.find(R"(<c r="A2" s="3")"), std::string::npos);
    EXPECT_NE(xml.find(R"(<c r="A3" s="3")"), std::string::npos);
    EXPECT_NE(xml.find(R"(<c r="A4" s="6")"), std::string::npos);
    EXPECT_EQ(xml.find("No problems found"), std::string::npos);
    // Row 5 is a spacer; the open questions follow, then the reading's notes.
    EXPECT_NE(xml.find(R"(<row r="6"><c r="A6" s="1" t="inlineStr"><is><t xml:space="preserve">Still open)"),
              std::string::npos);
    EXPECT_NE(xml.find(R"(<c r="F7" s="5" t="inlineStr"><is><t xml:space="preserve">kept apart)"), std::string::npos);
    EXPECT_NE(xml.find(R"(<c r="F8" s="5"/>)"), std::string::npos);
    EXPECT_NE(xml.find(R"(<row r="10"><c r="A10" s="1" t="inlineStr"><is><t xml:space="preserve">Notes)"),
              std::string::npos);
}

// The state sheet holds the JSON in pieces of 30000 characters, never splitting one.
TEST(ExportWorkbook, StatePiecesAndTheirRestore) {
    auto s = file_session("x");
    s.source = session::source::Paste{};
    const std::size_t bare = s.to_json().size();
    for (const std::size_t length : {std::size_t{30000}, std::size_t{30001}, std::size_t{65000}}) {
        // An accented letter makes characters and bytes differ: é is two bytes, one character.
        std::get<session::source::Paste>(s.source).text = "\xC3\xA9" + std::string(length - bare - 1, 'a');
        ASSERT_EQ(unicode::length(s.to_json()), length);
        const auto bytes = export_::workbook(s, model::Report{});
        const auto state = column(book_of(read::read_spreadsheet(bytes)).sheets[4], 0);
        ASSERT_EQ(state.size(), (length + 29999) / 30000) << length;
        EXPECT_EQ(unicode::length(state.front()), std::min<std::size_t>(length, 30000));
        EXPECT_EQ(export_::restore(bytes), s);
    }
}

TEST(ExportRestore, AnythingElseIsNone) {
    const auto saved = export_::workbook(file_session("Name,Date\nAna,2025-03-10\n"), model::Report{});
    auto renamed = export_::package([&] {
        std::vector<export_::SheetXml> sheets(2);
        sheets[0].name = "Sheet1";
        sheets[1].name = "crewlarkstate";
        sheets[1].rows.push_back({{file_session("x").to_json(), export_::Style::Normal}});
        return sheets;
    }());
    const std::string cases[] = {
        "",
        "PK\x03",
        "Name,Date\nAna,2025-03-10\n",
        std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'),
        std::string("PK\x03\x04", 4) + "damaged",
        saved.substr(0, saved.size() / 2),
        renamed,
        export_::package(
            {export_::SheetXml{"CrewlarkState", {}, {{{"{\"version\":99}", export_::Style::Normal}}}, true}}),
    };
    for (const auto& bytes : cases) EXPECT_EQ(export_::restore(bytes), std::nullopt) << bytes.size();
}

// Pieces in other cells: blanks and numbers in column A add nothing; reordered pieces are no session.
TEST(ExportRestore, JoinsTheTextCellsOfTheFirstColumn) {
    auto saved = file_session("Name,Date\n");
    std::get<session::source::File>(saved.source).name = "we\"ek.csv";
    const auto json = saved.to_json();
    const std::size_t cut = json.find("\\\"") + 1;  // inside an escape sequence
    ASSERT_NE(cut, 0u);
    const auto state = [&](std::vector<std::vector<export_::SheetXml::CellXml>> rows) {
        return export_::package({export_::SheetXml{"CrewlarkState", {}, std::move(rows), true}});
    };
    const std::string a = json.substr(0, cut), b = json.substr(cut);
    EXPECT_EQ(export_::restore(state({{{a, export_::Style::Normal}}, {}, {{b, export_::Style::Normal}}})), saved);
    EXPECT_EQ(export_::restore(state({{{b, export_::Style::Normal}}, {{a, export_::Style::Normal}}})), std::nullopt);
}

}  // namespace

namespace {

// A reader takes "_x0041_" in a cell for "A"; a byte that is not UTF-8 comes back as U+FFFD.
TEST(ExportRestore, SessionTextsComeBackAsWritten) {
    auto s = file_session("x");
    s.source = session::source::Paste{"Ana _x0041_ _x00_ \\_x0042_ \xFF Ruiz"};
    const auto restored = export_::restore(export_::workbook(s, model::Report{}));
    ASSERT_TRUE(restored);
    EXPECT_EQ(std::get<session::source::Paste>(restored->source).text, "Ana _x0041_ _x00_ \\_x0042_ \xEF\xBF\xBD Ruiz");
}

}  // namespace
