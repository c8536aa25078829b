// The report object: what ui::build takes from the session and the report, and its JSON text byte
// for byte.

#include "crewlark/app/ui.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

// The result of make is dereferenced unchecked, so pass only dates that exist.
Date day(int y, int m, int d) { return *calendar::make(y, m, d); }

// The content never has to parse as a schedule: the tests here hand ui::build a report of their
// own.
session::Session file_session(std::string name) {
    session::Session s;
    s.source = session::source::File{std::move(name), "bytes"};
    return s;
}

// One of everything: a finding without a site resting on the third chip, a note, three merges, a
// question, a marked and an unmarked cell, a list reading with two sheets offered.
model::Report full_report() {
    model::Report r;
    r.reading.sheet = "Week 1";
    r.reading.layout = model::Layout::LongList;
    r.reading.layout_options = {"one row per assignment"};
    r.reading.columns = {{"Name", "Person", 0}, {"Site", "Job", 1}};
    r.reading.dates = {day(2026, 3, 2)};
    r.reading.notes = {"Row 9 was empty."};
    model::Flag f;
    f.kind = model::FlagKind::NotBooked;
    f.date = day(2026, 3, 2);
    f.person = "Bobby Lane";
    f.message = "Bobby Lane has nothing on Mon 3/2.";
    // A zero-based index into `merges` below; it comes out as `"chips":[2]`, the chip that treats
    // Bob as Robert Lane.
    f.merges_used = {2};
    // The JSON has no field for the status, so the exact comparison also shows that it stays out.
    f.status = model::Status::Sick;
    r.flags.push_back(f);
    model::Info i;
    i.kind = model::InfoKind::SplitDay;
    i.date = day(2026, 3, 2);
    i.person = "Ana";
    i.message = "Ana splits Mon 3/2.";
    r.infos.push_back(i);
    // The position in this list becomes the chip's index, which is what a flag refers to;
    // reordering the merges changes both the chips and what the flag rests on.
    r.merges = {{"Bobby Lane", "Robert Lane", matching::MergeKind::Person, matching::MergeReason::Nickname},
                {"Main St", "Main Street", matching::MergeKind::Job, matching::MergeReason::Address},
                {"Bob", "Robert Lane", matching::MergeKind::Person, matching::MergeReason::OnlyMatch}};
    r.questions = {model::question::PickSheet{{"Week 1", "Week 2"}, "Week 1"}};
    r.week_view.dates = {day(2026, 3, 2)};
    r.week_view.working = {true};
    // Robert Lane's cell has a mark, Ana's has neither items nor mark. In the JSON a missing mark
    // leaves its key out (`{"items":[]}`), while a flag's missing site is written as null.
    r.week_view.people = {{"Robert Lane", view::PersonKind::Employee, {{{"Main Street 7a–3p"}, view::Mark::Red}}},
                          {"Ana", view::PersonKind::Subcontractor, {{{}, std::nullopt}}}};
    r.week_view.jobs = {{"Main Street", {{{"Robert Lane"}, false}}}};
    // Filled in to show that these names do not reach the JSON; the week there carries dates,
    // working, people and jobs.
    r.week_view.assignment_names = {{"Robert Lane", "Main Street"}};
    return r;
}

TEST(report_object, json_is_byte_exact) {
    // The quote and the tab must come out escaped, the accented letter as plain UTF-8.
    auto s = file_session("Crew \"A\"\tJosé.csv");
    // Given latest first; the JSON must list 2026-03-01 before 2026-03-04.
    s.settings.days_off = {day(2026, 3, 4), day(2026, 3, 1)};
    s.settings.workdays = {true, true, true, true, true, false, false};
    s.answers.push(model::question::SamePerson{"Al", "Alan"}, model::Answer::no());
    auto built = ui::build(s, full_report(), 7, "off");
    // build has no argument for unsaved changes; the mark is set on the finished object, so it has
    // to come before json_text.
    ui::mark_unsaved(built, true);
    const auto text = ui::json_text(built);
    // The pieces join into one string with nothing between them, so each must carry its own comma.
    // Comparing text instead of parsed JSON makes the order of the keys part of the test.
    const std::string expected =
        R"({"generation":7,"smart":"off","status_line":"I'll ask you about any name or site I'm unsure of",)"
        R"("name":"Crew \"A\"\tJosé.csv","error":null,"notes":["Row 9 was empty."],)"
        R"("flags":[{"kind":"not_booked","label":"Not booked","date":"2026-03-02",)"
        R"("message":"Bobby Lane has nothing on Mon 3/2.","person":"Bobby Lane","site":null,"sites":[],"chips":[2]}],)"
        R"("info":[{"label":"Split day","date":"2026-03-02","message":"Ana splits Mon 3/2."}],)"
        R"("chips":[{"index":0,"kind":"person","text":"Treating Bobby Lane as Robert Lane","reason":"nickname",)"
        R"("subject":"same_person:bobby lane|robert lane"},)"
        R"({"index":1,"kind":"site","text":"Treating Main St as Main Street","reason":"same address, different abbreviation",)"
        R"("subject":"same_site:main st|main street"},)"
        R"({"index":2,"kind":"person","text":"Treating Bob as Robert Lane","reason":"the only name it fits",)"
        R"("subject":"same_person:bob|robert lane"}],)"
        R"("questions":[{"subject":"pick_sheet","text":"This workbook has several sheets. Which one should I check?",)"
        R"("options":["Week 1","Week 2"],"current":"Week 1",)"
        R"("question":{"type":"pick_sheet","options":["Week 1","Week 2"],"chosen":"Week 1"}}],)"
        R"("answered":[{"subject":"same_person:al|alan","text":"Are “Al” and “Alan” the same person?",)"
        R"("answer":"No","undid_chip":true}],)"
        R"("week":{"dates":["2026-03-02"],"working":[true],"people":[{"name":"Robert Lane","kind":"employee",)"
        R"("cells":[{"items":["Main Street 7a–3p"],"mark":"red"}]},{"name":"Ana","kind":"subcontractor",)"
        R"("cells":[{"items":[]}]}],"jobs":[{"name":"Main Street","cells":[{"people":["Robert Lane"],"unstaffed":false}]}]},)"
        R"("reading":{"sheet":"Week 1","layout":"one row per assignment","layout_options":["one row per assignment"],)"
        R"("columns":[{"header":"Name","role":"Person"},{"header":"Site","role":"Job"}],"roles_editable":true,)"
        R"("roles":["Person","Job","Date","Day","Time","Start time","End time","Status","Note","Ignore"],)"
        R"("sheets":["Week 1","Week 2"]},)"
        R"("workdays":[true,true,true,true,true,false,false],"days_off":["2026-03-01","2026-03-04"],)"
        R"("save_name":"Schedule check - week of 2026-03-02.xlsx","editable":true,"unsaved":true,"savable":true})";
    EXPECT_EQ(text, expected);
}

TEST(report_object, a_failed_read_keeps_every_key) {
    model::Report failed;
    failed.error = model::ReadError::NotASchedule;
    auto s = file_session("letter.txt");
    // The failed report has no dates, so the save name falls back on the week of today: 2026-10-10
    // is a Saturday, and its week is named by Monday 2026-10-05.
    s.settings.today = day(2026, 10, 10);
    const auto json = nlohmann::json::parse(ui::json_text(ui::build(s, failed, 3, "off")));
    EXPECT_EQ(json["error"], std::string(ui::error_message(model::ReadError::NotASchedule)));
    // After a failed read the lists are empty arrays, not null; the layout below is null and the
    // sheet an empty string.
    for (const char* key : {"notes", "flags", "info", "chips", "questions"}) EXPECT_EQ(json[key], nlohmann::json::array());
    EXPECT_EQ(json["reading"]["sheet"], "");
    EXPECT_TRUE(json["reading"]["layout"].is_null());
    EXPECT_EQ(json["reading"]["columns"], nlohmann::json::array());
    // The ten role names are listed even when no role can be edited; the flag below says whether
    // they apply.
    EXPECT_EQ(json["reading"]["roles"].size(), 10u);
    EXPECT_FALSE(json["reading"]["roles_editable"].get<bool>());
    EXPECT_FALSE(json["editable"].get<bool>());
    EXPECT_EQ(json["workdays"].size(), 7u);
    EXPECT_EQ(json["save_name"], "Schedule check - week of 2026-10-05.xlsx");
}

TEST(report_object, text_that_is_not_utf8_is_replaced_not_thrown_on) {
    // A hex escape swallows every hex digit after it, so the next character must not be one; here
    // `n` and `.` end the escapes.
    auto s = file_session("bad\xff\xfename\x01.csv");
    const auto text = ui::json_text(ui::build(s, model::Report{}, 1, "off"));
    // Each invalid byte becomes a U+FFFD of its own (EF BF BD), so two bytes give two. The control
    // character is valid UTF-8 and is escaped, not replaced.
    EXPECT_NE(text.find("\"name\":\"bad\xEF\xBF\xBD\xEF\xBF\xBDname\\u0001.csv\""), std::string::npos) << text;
}

TEST(report_object, editable_up_to_3200_assignments_and_roles_only_for_lists) {
    model::Report r;
    // Only the number of assignments matters here, so default ones will do. 3200 is still
    // editable, 3201 is not.
    r.reading.assignments.resize(3200);
    r.reading.layout = model::Layout::PersonByDay;
    const auto s = file_session("a.csv");
    auto built = ui::build(s, r, 1, "off");
    EXPECT_TRUE(built.editable);
    // Days across the top leave no column with a single role to choose; the long list in
    // full_report has roles_editable true.
    EXPECT_FALSE(built.reading.roles_editable);
    EXPECT_EQ(built.reading.layout, "people down the side, days across the top");
    r.reading.assignments.resize(3201);
    EXPECT_FALSE(ui::build(s, r, 1, "off").editable);
}

TEST(report_object, names_by_source) {
    session::Session paste;
    paste.source = session::source::Paste{"a\tb"};
    EXPECT_EQ(ui::build(paste, model::Report{}, 1, "off").name, "Pasted schedule");
    // The edit turns the pasted source into a table source, whose name keeps the old one and adds
    // the suffix.
    paste.set_table({{"a", "b"}});
    EXPECT_EQ(ui::build(paste, model::Report{}, 1, "off").name, "Pasted schedule (edited)");
    EXPECT_EQ(ui::build(session::Session::example(commands::default_settings()), model::Report{}, 1, "off").name,
              "Example week");
}

TEST(report_object, answered_lists_each_subject_once_at_its_latest_place) {
    const auto report = full_report();  // still asks the sheet question
    session::Session s = file_session("a.csv");
    const model::Question same = model::question::SamePerson{"Al", "Alan"};
    // This Yes is overtaken by the No to the same question further down. The pair is then listed
    // once, with the later answer and in the later place, so the sheet choice made in between
    // comes first.
    s.answers.push(same, model::Answer::yes());
    s.set_sheet("Week 2");
    s.answers.push(model::question::PickLayout{{"a", "b"}, "a"}, model::Answer::pick("a"));
    s.set_layout("b");  // hides the layout subject altogether
    s.set_column_role("Name", "Job");  // never listed
    s.answers.push(same, model::Answer::no());
    s.answers.push(model::question::SameSite{"Oak", "Oak St"}, model::Answer::no());
    const auto answered = ui::build(s, report, 1, "off").answered;
    ASSERT_EQ(answered.size(), 3u);
    EXPECT_EQ(answered[0].subject, "pick_sheet");
    // The report still reads Week 1: the answer says which sheet is checked.
    EXPECT_EQ(answered[0].answer, "Week 2 (not read: I'm checking Week 1)");
    // Choosing a sheet never undoes a chip; a No to a same-person or same-site question does, as
    // the two entries below show.
    EXPECT_FALSE(answered[0].undid_chip);
    EXPECT_EQ(answered[1].subject, "same_person:al|alan");
    EXPECT_EQ(answered[1].answer, "No");
    EXPECT_TRUE(answered[1].undid_chip);
    EXPECT_EQ(answered[2].subject, "same_site:oak|oak st");
    EXPECT_TRUE(answered[2].undid_chip);

    // While a question of the report has the subject, the No undid no chip.
    auto asking = report;
    asking.questions.push_back(same);
    EXPECT_FALSE(ui::build(s, asking, 1, "off").answered[1].undid_chip);
}

// A question the engine keeps raising after its answer (the weekday one does, so the answer still
// moves the date) is an answer now, not an open question; the others stay open.
TEST(report_object, an_answered_question_is_listed_only_among_the_answers) {
    auto report = full_report();
    const model::Question weekday = model::question::WeekdayMismatch{"Thu 3/5", day(2026, 3, 5)};
    report.questions.push_back(weekday);
    session::Session s = file_session("a.csv");
    s.answers.push(weekday, model::Answer::no());
    const auto built = ui::build(s, report, 1, "off");
    // The report raises two questions, the sheet and the weekday. Answering the weekday one takes
    // it out by its subject and leaves the sheet question open.
    ASSERT_EQ(built.questions.size(), 1u);
    EXPECT_EQ(built.questions[0].subject, "pick_sheet");
    ASSERT_EQ(built.answered.size(), 1u);
    EXPECT_EQ(built.answered[0].subject, weekday.subject());
    EXPECT_EQ(built.answered[0].answer, "No");
    // The sheet picker still offers the sheets of an answered sheet question.
    s.set_sheet("Week 2");
    const auto picked = ui::build(s, report, 1, "off");
    // set_sheet counts as the answer to the sheet question, so with the weekday already answered
    // nothing is left open.
    EXPECT_TRUE(picked.questions.empty());
    EXPECT_EQ(picked.reading.sheets, (std::vector<std::string>{"Week 1", "Week 2"}));
}

TEST(report_object, sheets_come_from_the_first_sheet_question) {
    auto r = full_report();
    // The later question must neither replace the first one's sheets nor add `Other` to them.
    r.questions.push_back(model::question::PickSheet{{"Other"}, "Other"});
    EXPECT_EQ(ui::build(file_session("a"), r, 1, "off").reading.sheets, (std::vector<std::string>{"Week 1", "Week 2"}));
}

}  // namespace
}  // namespace crewlark
