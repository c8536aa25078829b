#include <gtest/gtest.h>
#include <fmt/format.h>

#include <numeric>

#include "export/package.hpp"
#include "export/state.hpp"
#include "export/state_scan.hpp"
#include "crewlark/lib.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/zip.hpp"
#include "session/strict_json.hpp"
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
    // Nothing was read, so nothing was found wrong is not what the check says.
    EXPECT_EQ(column(book.sheets[0], 0), (std::vector<std::string>{"Finding", "Nothing was checked: no schedule was read from the file"}));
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

// The state sheet holds the JSON in pieces of at most 30000 UTF-16 units (the count a spreadsheet
// program keeps 32767 of), never splitting a character; the first row has the check beside it.
TEST(ExportWorkbook, StatePiecesAndTheirRestore) {
    auto s = file_session("x");
    s.source = session::source::Paste{};
    const std::size_t bare = s.to_json().size();
    const auto units = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < text.size(); i += unicode::decode_at(text, i).len)
            n += unicode::decode_at(text, i).cp > 0xFFFF ? 2 : 1;
        return n;
    };
    struct Case {
        std::size_t length;  // characters of the JSON
        std::string unit;    // what fills the paste
        std::size_t pieces;
    };
    const std::string face = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units
    const Case cases[] = {
        {30000, "a", 1}, {30001, "a", 2}, {65000, "a", 3},
        // Emoji count twice: 30000 characters of them need two pieces, 65000 five.
        {15000, face, 1}, {30000, face, 2}, {65000, face, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // An accented letter makes characters and bytes differ: é is two bytes, one character.
        std::string text = "\xC3\xA9";
        for (std::size_t i = bare + 1; i < c.length; ++i) text += c.unit;
        std::get<session::source::Paste>(s.source).text = text;
        ASSERT_EQ(unicode::length(s.to_json()), c.length);
        const auto bytes = export_::workbook(s, model::Report{});
        const auto sheet = book_of(read::read_spreadsheet(bytes)).sheets[4];
        const auto state = column(sheet, 0);
        ASSERT_EQ(state.size(), c.pieces);
        for (const auto& piece : state) EXPECT_LE(units(piece), 30000u);
        if (c.unit == "a") {
            EXPECT_EQ(unicode::length(state.front()), std::min<std::size_t>(c.length, 30000));
        }
        const std::string joined = std::accumulate(state.begin(), state.end(), std::string());
        EXPECT_EQ(read::cell_at(sheet, 0, 1).text, export_::state_check(joined));
        EXPECT_EQ(export_::restore(bytes), s);
    }
}

// A saved check whose state is refused is still known as one: it is opened from its visible sheets,
// with a note that says the answers and settings were not restored, and why.
TEST(ExportRestore, ARefusedStateSaysWhy) {
    const auto saved = file_session("Name,Date\nAna,2025-03-10\n");
    const std::string json = saved.to_json();
    const auto state = [](std::vector<std::string> pieces, std::optional<std::string> check) {
        export_::SheetXml sheet{"CrewlarkState", {}, {}, true};
        for (auto& piece : pieces) sheet.rows.push_back({{std::move(piece), export_::Style::Normal}});
        if (check) sheet.rows.front().push_back({*check, export_::Style::Normal});
        return export_::package({export_::SheetXml{"Findings", {}, {{{"Finding", export_::Style::Header}}}, false},
                                 std::move(sheet)});
    };
    const auto replace = [&](std::string from, std::string to) {
        std::string text = json;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // An unknown key is passed over, but not at any cost: 124 KB of zeros is more than a session holds.
    std::string junk = json.substr(0, json.size() - 1) + ",\"junk\":[";
    for (int i = 0; i < 62000; ++i) junk += "0,";
    junk += "0]}";
    struct Case {
        std::vector<std::string> pieces;
        std::optional<std::string> check;
        std::string why;
    };
    const Case cases[] = {
        {{replace("\"version\":1", "\"version\":2")}, std::nullopt, "it was saved by a newer version of Crewlark"},
        {{replace("\"version\":1", "\"version\":1,\"version\":1")}, std::nullopt,
         "a part of the saved state is missing or given twice"},
        {{replace("\"today\":\"2025-03-12\"", "\"today\":\"2025-02-30\"")}, std::nullopt,
         "the saved working days, days off or date cannot be read"},
        {{json.substr(0, json.size() - 1)}, std::nullopt, "the saved state is damaged"},
        {{junk}, std::nullopt, "the saved state holds far more than a saved check does"},
        // With the check beside it, a state that reads as a session but not as saved is refused too.
        {{json.substr(0, 20), json.substr(21)}, export_::state_check(json),
         "its hidden state was changed or cut short after it was saved"},
        {{json}, "length 12 crc32 zz", "its hidden state was changed or cut short after it was saved"},
        {{json}, export_::state_check(json + " "), "its hidden state was changed or cut short after it was saved"},
        // Without the check (saved before it was kept), a piece cut to a cell's 32767 UTF-16 units is
        // still seen, whether the cut fell after a one-unit or before a two-unit character.
        {{json.substr(0, json.find("\"settings\"")) + "\"junk\":\"" + std::string(32767 - 8 - json.find("\"settings\""), 'x'),
          "\"," + json.substr(json.find("\"settings\""))},
         std::nullopt, "its hidden state was changed or cut short after it was saved"},
        {{json.substr(0, json.find("\"settings\"")) + "\"junk\":\"" + std::string(32766 - 8 - json.find("\"settings\""), 'x'),
          "\"," + json.substr(json.find("\"settings\""))},
         std::nullopt, "its hidden state was changed or cut short after it was saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto bytes = state(c.pieces, c.check);
        const auto opened = export_::open_saved_check(bytes);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->session, std::nullopt);
        EXPECT_EQ(opened->note, "The saved answers and settings in this file could not be restored, because " + c.why +
                                    ". Its visible sheets were read as a new schedule.");
        EXPECT_EQ(export_::restore(bytes), std::nullopt);
    }
    // One that restores, with or without the check (files saved before it was kept have none).
    for (const auto& check : {std::optional<std::string>(), std::optional(export_::state_check(json))}) {
        const auto opened = export_::open_saved_check(state({json.substr(0, 20), json.substr(20)}, check));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->session, saved);
        EXPECT_EQ(opened->note, export_::kReopenedNote);
    }
    EXPECT_EQ(export_::open_saved_check(export_::package({export_::SheetXml{"Sheet1", {}, {}, false}})), std::nullopt);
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

// A schedule copy that does not compress (a workbook full of pictures) is only Huffman-coded past its
// first megabytes; one that does is deflated throughout. Either comes back byte for byte.
TEST(ExportWorkbook, LargeCopiesComeBackWhetherTheyCompressOrNot) {
    uint32_t seed = 99;
    std::string noise(6 << 20, '\0');
    for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 23);
    std::string text;
    while (text.size() < noise.size()) text += fmt::format("Ana Ruiz,2025-03-{:02},Oak St {}\n", 10 + text.size() % 5, text.size() % 97);
    for (const auto& [bytes, at_most] : {std::pair{noise, noise.size() * 11 / 10}, std::pair{text, text.size() / 3}}) {
        const auto s = file_session(bytes);
        const auto saved = export_::workbook(s, model::Report{});
        EXPECT_LE(saved.size(), at_most);
        EXPECT_EQ(export_::restore(saved), s);
    }
}

// The package as written is scanned as it inflates; one in any other form (here a cell more beside
// the check) is read through the spreadsheet reader, and comes back the same.
TEST(ExportRestore, TheWrittenFormIsScannedAndAnyOtherRead) {
    auto s = file_session("Name,Date,Job\nAna,2025-03-10,Oak & <Elm> \"St\"\n");
    const std::string json = s.to_json();
    const auto scanned = export_::scan_written_state(export_::workbook(s, model::Report{}));
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->joined, json);
    EXPECT_EQ(scanned->check, export_::state_check(json));

    std::vector<export_::SheetXml> sheets(5);
    for (std::size_t i = 0; i < 4; ++i) sheets[i].name = fmt::format("Sheet{}", i + 1);
    sheets[4] = export_::SheetXml{"CrewlarkState", {}, {}, true};
    sheets[4].rows.push_back({{json.substr(0, 10), export_::Style::Normal}, {export_::state_check(json), export_::Style::Normal}});
    sheets[4].rows.push_back({{json.substr(10), export_::Style::Normal}});
    const auto as_written = export_::package(sheets);
    EXPECT_TRUE(export_::scan_written_state(as_written));
    EXPECT_EQ(export_::restore(as_written), s);
    sheets[4].rows.front().push_back({"a note someone added", export_::Style::Normal});
    const auto other = export_::package(sheets);
    EXPECT_EQ(export_::scan_written_state(other), std::nullopt);
    EXPECT_EQ(export_::restore(other), s);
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

// A reader takes "_x0041_" in a cell for "A", and XML cannot hold U+FFFE or U+FFFF: all come back as
// they were pasted, wherever they fall in the slices the state is made in; a byte that is not UTF-8
// comes back as U+FFFD.
TEST(ExportRestore, SessionTextsComeBackAsWritten) {
    auto s = file_session("x");
    const std::string nonchars = "\xEF\xBF\xBE\xEF\xBF\xBF";
    s.source = session::source::Paste{"Ana _x0041_ _x00_ \\_x0042_ \xFF Ruiz " + nonchars};
    auto restored = export_::restore(export_::workbook(s, model::Report{}));
    ASSERT_TRUE(restored);
    EXPECT_EQ(std::get<session::source::Paste>(restored->source).text,
              "Ana _x0041_ _x00_ \\_x0042_ \xEF\xBF\xBD Ruiz " + nonchars);
    for (std::size_t at = session::kJsonSlice - 8; at <= session::kJsonSlice + 1; ++at) {
        std::string text(at, 'a');
        text += "_x0041_" + nonchars + "_x0042_";
        text += std::string(100, 'b');
        s.source = session::source::Paste{text};
        restored = export_::restore(export_::workbook(s, model::Report{}));
        ASSERT_TRUE(restored) << at;
        EXPECT_EQ(std::get<session::source::Paste>(restored->source).text, text) << at;
    }
}

// The file written as a stream is the file made whole, and a check that could not be opened again is
// refused before a byte is written, for whichever bound it passes.
TEST(ExportWorkbook, AStreamedCheckIsTheWholeOneAndOneTooLargeToReopenIsRefused) {
    auto s = file_session("Name,Date,Job\nAna,2025-03-10,Oak\n");
    s.answers.push(model::question::PickLayout{{}, "one row per assignment"}, model::Answer::pick("one row per assignment"));
    const auto report = check_of(s);
    export_::StringSink out;
    EXPECT_EQ(export_::write_workbook(s, report, out), std::nullopt);
    EXPECT_EQ(out.bytes, export_::workbook(s, report));
    const auto summary = export_::summarize_state(s);
    EXPECT_EQ(summary.bytes, s.to_json().size());
    EXPECT_EQ(export_::reopen_refusal(summary), std::nullopt);

    const std::string too_large = "I didn't save this check as a workbook: its schedule and answers come to ";
    auto big = summary;
    big.bytes = export_::kStateTextLimit + 1;
    EXPECT_TRUE(export_::reopen_refusal(big).value_or("").starts_with(too_large));
    big.bytes = export_::kStateTextLimit;
    EXPECT_EQ(export_::reopen_refusal(big), std::nullopt);
    auto quoted = summary;
    quoted.bytes = export_::kStateTextLimit / 2;
    quoted.escapes = export_::kStateTextLimit * 3 / 2;
    EXPECT_TRUE(export_::reopen_refusal(quoted).value_or("").starts_with(too_large));
    auto many = summary;
    many.values = session::strict::value_budget(many.bytes) + 1;
    EXPECT_EQ(export_::reopen_refusal(many),
              "I didn't save this check as a workbook: it holds more answers than a saved check can hold, so it could "
              "not be opened again. The findings alone can still be saved as CSV.");
}

}  // namespace
