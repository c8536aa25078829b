/*
 * Checks the plain-text diagnostics of a session, above all that names from the schedule are
 * replaced by numbered placeholders. Most tests build a Session from a paste or a file, set its
 * settings and answers, run it through check, and hand session, report and log lines to
 * diagnostics::text. Settings and answers have to be in place before check, because the analysis
 * reads them. Other tests pass an empty or hand-built report to reach one section directly.
 * Results are compared as a whole, by line, or by searching for names that must not appear.
 */
#include <gtest/gtest.h>

#include "crewlark/describe.hpp"
#include "wording/placeholders.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/unicode.hpp"
#include "support/support.hpp"

using namespace crewlark;
using session::Session;
namespace q = model::question;

namespace {

using crewlark::testing::ymd;

Session pasted(std::string text) {
    Session s;
    s.source = session::source::Paste{std::move(text)};
    return s;
}

Session file(std::string name, std::string bytes) {
    Session s;
    s.source = session::source::File{std::move(name), std::move(bytes)};
    return s;
}

// The report reflects the session as it stands at this call; answers pushed later need a second
// check, as the test over the real schedules does.
model::Report check(const Session& s) { return analyze_with(s.input(), s.settings, s.answers, matching::NoModel{}); }

// The lines of the text, without the line feed that ends the last.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Only text closed by a line feed is collected: "a\n\nb\n" gives "a", "" and "b", while "a\nb"
    // gives just "a".
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

// The first matching line wins. Without a match the result names the missing prefix, so a failed
// comparison shows which line was absent.
std::string line_starting(const std::string& text, std::string_view prefix) {
    for (const auto& line : lines_of(text))
        if (line.starts_with(prefix)) return line;
    return "(no line " + std::string(prefix) + ")";
}

}  // namespace

TEST(Diagnostics, PastedTextWithoutATableGivesEverySection) {
    // The text mixes both line endings and counts as 2 lines; the final line feed does not start a
    // third.
    auto s = pasted("Hi, can Pete come to Oak St tomorrow?\r\nthanks\n");
    // With no working day set, the list before the semicolon is empty.
    s.settings.workdays = {false, false, false, false, false, false, false};
    // The picked text contains quotes and a backslash, which must come out escaped. The "Week 2"
    // held by the question itself does not appear in the output, only its option count of 0.
    s.answers.push(q::PickSheet{{}, "Week 2"}, model::Answer::pick("Week \"2\"\\"));
    // The report has no people, so these two names get their numbers from the answer itself: Pete
    // is Person 1 and Peter is Person 2.
    s.answers.push(q::SamePerson{"Pete", "Peter"}, model::Answer::no());
    const auto text = diagnostics::text(s, check(s), {"System: test", "Opened Pasted schedule at start"});
    EXPECT_EQ(text,
              "Crewlark diagnostics\n"
              "\n"
              "System: test\n"
              "Opened the schedule at start\n"
              "\n"
              "Source: pasted text (2 lines)\n"
              "Working days: ; days off for everyone: 0\n"
              "Layout: None (None); sheet \n"
              "Read 0 assignments, 0 people, 0 jobs, 0 dates ( to )\n"
              "\n"
              "Findings: 0\n"
              "Information: 0\n"
              "Matches: 0\n"
              "Open questions: 1\n"
              "  paste a table instead\n"
              "Answers given: 2\n"
              "  which sheet? (0 options) -> picked \"Week \\\"2\\\"\\\\\"\n"
              "  same person? Person 1 / Person 2 -> no\n");
}

TEST(Diagnostics, ReadErrorsStillGiveTheLayoutLine) {
    auto s = file("notes.txt", crewlark::testing::fixture_bytes("letter.txt"));
    s.settings.days_off = {ymd(2026, 10, 12), ymd(2026, 10, 13)};
    const auto text = diagnostics::text(s, check(s), {});
    const auto lines = lines_of(text);
    // Stops the test here when lines are missing, since the indexing below would otherwise read
    // past the end of the vector.
    ASSERT_GE(lines.size(), 8u);
    // An empty log still leaves its surrounding blank lines, so the title is at index 0 and the
    // source at index 3.
    EXPECT_EQ(lines[3], "Source: file (.txt, " + std::to_string(std::get<session::source::File>(s.source).bytes.size()) + " bytes)");
    EXPECT_EQ(lines[4], "Working days: Mon Tue Wed Thu Fri Sat Sun; days off for everyone: 2");
    EXPECT_EQ(lines[5], "Read error: NotASchedule");
    EXPECT_EQ(lines[6], "Layout: None (None); sheet ");
}

TEST(Diagnostics, SourceLinesNameOnlyTheExtensionAndSize) {
    const model::Report nothing;
    // The source line comes from the session alone, so an empty report is enough and no check is
    // run.
    const auto source = [&](const Session& s) { return line_starting(diagnostics::text(s, nothing, {}), "Source: "); };
    EXPECT_EQ(source(file("Week 12.XLSX", std::string(20480, 'x'))), "Source: file (.xlsx, 20480 bytes)");
    // A leading dot does not start an extension: ".hidden" prints a bare dot, so its name stays
    // out of the text, while ".crew.CSV" below still gives .csv.
    EXPECT_EQ(source(file(".hidden", "abc")), "Source: file (., 3 bytes)");
    EXPECT_EQ(source(file("..", std::string(512, 'x'))), "Source: file (., 512 bytes)");
    EXPECT_EQ(source(file("crew", "")), "Source: file (., 0 bytes)");
    EXPECT_EQ(source(file(".crew.CSV", "a")), "Source: file (.csv, 1 bytes)");
    EXPECT_EQ(source(pasted("one line")), "Source: pasted text (1 lines)");
    EXPECT_EQ(source(pasted("")), "Source: pasted text (0 lines)");
    Session table;
    table.set_table({{"Crew"}});
    EXPECT_EQ(source(table), "Source: table in the app (1 rows)");
}

TEST(Diagnostics, FindingsNotesAndMatchesUsePlaceholdersInGridOrder) {
    model::Report report;
    // The week view is numbered first: Rosa Diaz and Tom Lee become Person 1 and 2, Oak St and
    // Birch Lane Site 1 and 2. Names met later continue from there, so Elm Ct is Site 3, Tommy Lee
    // Person 3 and Oak Street Site 4.
    report.week_view.people = {{"Rosa Diaz", view::PersonKind::Employee, {}}, {"Tom Lee", view::PersonKind::Employee, {}}};
    report.week_view.jobs = {{"Oak St", {}}, {"Birch Lane", {}}};
    model::Flag unstaffed;
    unstaffed.kind = model::FlagKind::Unstaffed;
    unstaffed.date = ymd(2026, 10, 16);
    unstaffed.job = "Birch Lane";
    // The kind stays at its default, which the expected text shows as DoubleBooked.
    model::Flag double_booked;
    double_booked.date = ymd(2026, 10, 14);
    double_booked.person = "Tom Lee";
    double_booked.sites = {"Oak St", "Elm Ct"};
    double_booked.merges_used = {0, 2};
    // The findings keep this order although the first has the later date. The unstaffed one has no
    // person, which leaves two spaces before its site.
    report.flags = {unstaffed, double_booked};
    report.infos = {{model::InfoKind::SplitDay, ymd(2026, 10, 13), "Rosa Diaz", {"Oak St", "Birch Lane"}, "m"}};
    report.merges = {{"Tommy Lee", "Tom Lee", matching::MergeKind::Person, matching::MergeReason::Nickname},
                     {"Oak Street", "Oak St", matching::MergeKind::Job, matching::MergeReason::Address}};
    const auto text = diagnostics::text(pasted("x"), report, {});
    EXPECT_NE(text.find("Findings: 2\n"
                        "  Unstaffed 2026-10-16  Site 2 chips=[]\n"
                        "  DoubleBooked 2026-10-14 Person 2 Site 1, Site 3 chips=[0, 2]\n"
                        "Information: 1\n"
                        "  SplitDay 2026-10-13 Person 1 Site 1, Site 2\n"
                        "Matches: 2\n"
                        "  [0] Person 3 as Person 2 (Nickname)\n"
                        "  [1] Site 4 as Site 1 (Address)\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("Answers given: 0\n"));
}

TEST(Diagnostics, TheSheetAndHeadersAreTextsAndNotesLoseTheirNames) {
    // A real schedule file: its sheet, headers, people and sites never show, in any line.
    auto s = file("crew week.csv", "Name,Date,Job\nRosa Diaz,2025-03-10,Oak St\nTom Lee,2025-03-10,Birch Lane\n"
                                   "Rosa Diaz,2025-03-11,Oak St\nTom Lee,2025-03-11,Oak St\n");
    s.settings.today = ymd(2025, 3, 12);
    auto report = check(s);
    ASSERT_FALSE(report.error);
    // Added after the check so that one note holds every sort of name, one of them in lower case.
    // "crew week.csv" has to be replaced before the shorter "crew week", or the file name would
    // end up as "Text 1.csv".
    report.reading.notes.push_back("Tom Lee and rosa diaz of crew week were at Birch Lane (see crew week.csv)");
    const auto text = diagnostics::text(s, report, {"Opened crew week.csv", "Pasted schedule stays"});
    EXPECT_EQ(line_starting(text, "Layout: "), "Layout: Some(LongList) (Some(Single)); sheet Text 1");
    // The sheet has taken Text 1, so the headers Name, Date and Job become Text 2, 3 and 4.
    EXPECT_EQ(line_starting(text, "  column 1"), "  column 1: Text 2 -> Person");
    EXPECT_EQ(line_starting(text, "  column 3"), "  column 3: Text 4 -> Text 4");  // the role "Job" is the header too
    // The sheet takes its name from the file; as a sheet name it is listed first and becomes a text.
    EXPECT_EQ(line_starting(text, "  Person"), "  Person 2 and Person 1 of Text 1 were at Site 2 (see the schedule)");
    EXPECT_EQ(line_starting(text, "Opened"), "Opened the schedule");
    EXPECT_EQ(line_starting(text, "Pasted"), "Pasted schedule stays");  // only a paste's own name is replaced
}

namespace {

// The diagnostics write these words themselves, so a schedule text equal to one of them, such as a
// header "Person", would be found without having leaked. The key must already be in lower case.
bool is_placeholder_word(const std::string& key) {
    return key == "person" || key == "site" || key == "text" || key == "the" || key == "schedule" ||
           key == "the schedule";
}

// Bytes outside A to Z stay as they are, so UTF-8 sequences remain intact and É and é still
// differ, in line with replace_names, which ignores only ASCII case.
std::string ascii_lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Every schedule text the diagnostics text promises to hide.
std::vector<std::string> hidden_names(const Session& s, const model::Report& r) {
    std::vector<std::string> names;
    for (const auto& a : r.reading.assignments) {
        if (a.person) names.push_back(*a.person);
        if (a.job) names.push_back(*a.job);
        if (a.note) names.push_back(*a.note);
    }
    if (r.reading.crew_list) names.insert(names.end(), r.reading.crew_list->begin(), r.reading.crew_list->end());
    names.insert(names.end(), r.reading.jobs.begin(), r.reading.jobs.end());
    // Both spellings of a match count as hidden, the one written in the schedule and the one it is
    // treated as. Duplicates in the list merely repeat a search.
    for (const auto& m : r.merges) {
        names.push_back(m.written);
        names.push_back(m.treated);
    }
    for (const auto& c : r.reading.columns) names.push_back(c.header);
    names.push_back(r.reading.sheet);
    if (const auto* f = std::get_if<session::source::File>(&s.source)) names.push_back(f->name);
    return names;
}

}  // namespace

TEST(Diagnostics, RealSchedulesShowNoNameOfTheirOwn) {
    const std::vector<std::pair<std::string, Date>> fixtures = {
        {"qa_check_spellings.csv", ymd(2025, 3, 12)}, {"qa_check_chris.csv", ymd(2025, 3, 12)},
        {"qa_check_halfday.csv", ymd(2025, 3, 12)},   {"qa_spanish_dates.csv", ymd(2025, 3, 12)},
        {"layout_sheets.xlsx", ymd(2025, 3, 12)},     {"xlsx_libreoffice.xlsx", ymd(2025, 3, 12)},
        {"xls_schedule.xls", ymd(2025, 3, 12)},       {"xlsb_schedule.xlsb", ymd(2025, 3, 12)},
        {"ods_libreoffice.ods", ymd(2025, 3, 12)},    {"numbers_multi.numbers", ymd(2025, 3, 12)},
        {"docx_libreoffice.docx", ymd(2025, 3, 12)},  {"layout_roster.csv", ymd(2025, 3, 12)},
        {"layout_crews.csv", ymd(2025, 3, 12)},       {"layout_weekday_mismatch.csv", ymd(2025, 3, 12)},
    };
    for (const auto& [name, today] : fixtures) {
        auto s = file(name, crewlark::testing::fixture_bytes(name));
        s.settings.today = today;
        const auto first = check(s);
        // Answer every question so the answers section shows picks and names as well: the choice in
        // force for a pick, no for a name pair, yes for the rest.
        for (const auto& question : first.questions) {
            const auto view = describe::question(question);
            // This relies on the order of QuestionKind: the kinds up to SameSite must be the name
            // pairs, or another kind would be answered no. An empty current choice is still pushed
            // as a pick.
            if (view.current) s.answers.push(question, model::Answer::pick(*view.current));
            else if (question.kind() <= model::QuestionKind::SameSite) s.answers.push(question, model::Answer::no());
            else s.answers.push(question, model::Answer::yes());
        }
        // Checked again because the answers can change the report, and the text must be compared
        // with names from the report it was made from.
        const auto report = check(s);
        ASSERT_FALSE(report.error) << name;
        const auto text = diagnostics::text(s, report, {"Opened " + name});
        const auto lowered = ascii_lower(text);
        for (const auto& hidden : hidden_names(s, report)) {
            const auto trimmed = std::string(unicode::trim(hidden));
            // Names under two characters or made only of digits are not listed for replacement, so
            // they may rightly appear in the text.
            if (unicode::length(trimmed) < 2 || trimmed.find_first_not_of("0123456789") == std::string::npos) continue;
            if (is_placeholder_word(ascii_lower(trimmed))) continue;
            // Both sides are lowercased so that a name printed in another case is caught too. Only
            // whole words count, so "Al" inside "Also" is no hit.
            EXPECT_TRUE(diagnostics::word_matches(lowered, ascii_lower(trimmed)).empty())
                << name << " shows \"" << hidden << "\"\n" << text;
        }
        EXPECT_TRUE(text.ends_with("\n") && !text.ends_with("\n\n")) << name;
    }
}

TEST(Diagnostics, TheExampleWeekAndItsSkippedSheetNames) {
    settings::Settings settings;
    const auto example = Session::example(settings);
    const auto text = diagnostics::text(example, check(example), {"Loaded Example week"});
    EXPECT_EQ(line_starting(text, "Loaded"), "Loaded the schedule");
    EXPECT_EQ(line_starting(text, "Source"), "Source: table in the app (9 rows)");
    EXPECT_EQ(text.find("Robert"), std::string::npos);
    EXPECT_EQ(text.find("Johnson"), std::string::npos);

    // A sheet the check did not read keeps its name when the user picked it: the rules list only the
    // read sheet's texts.
    auto s = file("sheets.xlsx", crewlark::testing::fixture_bytes("layout_sheets.xlsx"));
    s.settings.today = ymd(2025, 3, 12);
    // Each pick keeps its own answer line. Sheet2, picked last, is the sheet that gets read, so it
    // shows as Text 1 while Materials stays readable.
    s.set_sheet("Materials");
    s.set_sheet("Sheet2");
    const auto picked = diagnostics::text(s, check(s), {});
    EXPECT_NE(picked.find("-> picked \"Materials\""), std::string::npos) << picked;
    EXPECT_NE(picked.find("-> picked \"Text 1\""), std::string::npos) << picked;
}

TEST(Diagnostics, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // Invalid bytes enter by three routes: the file name, a picked answer and a log line. The
    // whole text must still be valid UTF-8.
    auto s = file("cr\xffw.csv", "Name,Date,Job\nRosa,2025-03-10,Oak\n");
    s.answers.push(q::CellMeaning{"x"}, model::Answer::pick("bad \xff pick"));
    const auto text = diagnostics::text(s, check(s), {"line \xfe"});
    EXPECT_TRUE(unicode::is_valid_utf8(text));
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, here standing for the
    // single byte FE.
    EXPECT_NE(text.find("line \xEF\xBF\xBD"), std::string::npos);
}
