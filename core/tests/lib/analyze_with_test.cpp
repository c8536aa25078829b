#include <gtest/gtest.h>

#include "crewlark/lib.hpp"
#include "crewlark/view.hpp"
#include "support/support.hpp"

using namespace crewlark;

namespace {

// A tiebreaker that counts how often name matching asks it.
class Counting final : public matching::NoModel {
public:
    mutable int asked = 0;
    matching::Verdict same_person(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        ++asked;
        return matching::Verdict::NoOpinion;
    }
    matching::Verdict same_site(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        ++asked;
        return matching::Verdict::NoOpinion;
    }
};

}  // namespace

TEST(AnalyzeWith, ReadErrorGivesAnEmptyReportWithTheError) {
    const std::vector<model::Input> inputs = {model::FileInput{"empty.csv", ""}, model::TextInput{""},
                                              model::FileInput{"noise.bin", std::string("\x00\x01\x02\xff", 4)}};
    int failed = 0;
    for (const auto& input : inputs) {
        const auto read = read_schedule_with(input, {}, {}, matching::NoModel{});
        if (!std::holds_alternative<model::ReadError>(read)) continue;  // only the failing inputs matter here
        ++failed;
        Counting tiebreaker;
        const auto report = analyze_with(input, {}, {}, tiebreaker);
        model::Report expected;
        expected.error = std::get<model::ReadError>(read);
        EXPECT_EQ(report, expected);
        EXPECT_TRUE(report.reading.sheet.empty());
        EXPECT_FALSE(report.reading.layout);
        EXPECT_TRUE(report.week_view.dates.empty());
        EXPECT_TRUE(report.week_view.people.empty());
        EXPECT_EQ(tiebreaker.asked, 0);  // names are not matched when nothing was read
    }
    EXPECT_GE(failed, 2);  // an empty file and empty text never read
}

namespace {

model::Input csv(std::string text) { return model::FileInput{"week.csv", std::move(text)}; }

settings::Settings march_10() {
    settings::Settings s;
    s.today = *calendar::make(2025, 3, 10);
    return s;
}

using crewlark::testing::messages;

}  // namespace

TEST(AnalyzeWith, PeopleGridGivesFindingsChipsAndMarks) {
    // Two spellings of Ana, and of Oak St: a double booking on Monday, work on her sick day, and
    // Ben with nothing on Tuesday.
    const auto report = analyze_with(csv("Name,Mon 3/10,Tue 3/11,Wed 3/12\n"
                                         "Ana Ruiz,Oak St 7-3,Oak St,Sick\n"
                                         "ana ruiz,Elm St 9-12,,Oak Street\n"
                                         "Ben Carter,Elm St,,Elm St\n"
                                         "Cal Dunn,Oak St,Elm St,Oak St\n"),
                                     march_10(), {}, matching::NoModel{});
    ASSERT_FALSE(report.error);
    // Oak St is written four times and Oak Street once: the job is shown as Oak St.
    EXPECT_EQ(messages(report), (std::vector<std::string>{
                                        "Ana Ruiz is at Oak St and Elm St on Mon 3/10.",
                                        "Ben Carter has nothing on Tue 3/11.",
                                        "Ana Ruiz is out sick on Wed 3/12 but is also on Oak St.",
                                })) << "the reading's entries changed";
    ASSERT_EQ(report.merges.size(), 1u);
    EXPECT_EQ(report.merges[0], (matching::Merge{"Oak Street", "Oak St", matching::MergeKind::Job,
                                                 matching::MergeReason::Address}));
    EXPECT_EQ(report.flags[0].merges_used, std::vector<std::size_t>{0});
    EXPECT_TRUE(report.flags[1].merges_used.empty());
    EXPECT_EQ(report.flags[2].merges_used, std::vector<std::size_t>{0});
    const std::string grid_start =
              R"({"dates":["2025-03-10","2025-03-11","2025-03-12"],"working":[true,true,true],"people":[)"
              R"({"name":"Ana Ruiz","kind":"employee","cells":[{"items":["Oak St 7a–3p","Elm St 9a–12p"],"mark":"red"},)"
              R"({"items":["Oak St"]},{"items":["Sick","Oak St"],"mark":"red"}]},)";
    EXPECT_EQ(view::json_text(report.week_view).substr(0, grid_start.size()), grid_start);
    EXPECT_EQ(report.week_view.people[1].cells[1].mark, view::Mark::Amber);
    EXPECT_EQ(report.week_view.assignment_names.size(), report.reading.assignments.size());
}

// A row named with a «(sub)» or «(agency)» bracket is labour from outside the staff: never missed.
TEST(AnalyzeWith, OutsideLabourIsNeverMissed) {
    const auto report = analyze_with(csv("Name,Mon 3/10,Tue 3/11\n"
                                         "Ana Ruiz,Oak St,\n"
                                         "ClearSky Windows (sub),Oak St,\n"
                                         "LaborMax (agency),,Oak St\n"),
                                     march_10(), {}, matching::NoModel{});
    ASSERT_FALSE(report.error);
    EXPECT_EQ(messages(report), (std::vector<std::string>{"Ana Ruiz has nothing on Tue 3/11."}));
}

// A heading over some rows that says they are agency or subcontracted labour marks each of them as
// from outside the staff, up to the next heading.
TEST(AnalyzeWith, OutsideLabourUnderItsHeadingIsNeverMissed) {
    const auto report = analyze_with(csv("Name,Mon 3/10,Tue 3/11\n"
                                         "ELECTRICIANS,,\n"
                                         "Ana Ruiz,Oak St,\n"
                                         "AGENCY (NRL),,\n"
                                         "Marek,Oak St,\n"
                                         "Andre,,Oak St\n"
                                         "LABOURERS,,\n"
                                         "Ben Cole,Oak St,\n"),
                                     march_10(), {}, matching::NoModel{});
    ASSERT_FALSE(report.error);
    EXPECT_EQ(messages(report), (std::vector<std::string>{"Ana Ruiz has nothing on Tue 3/11.",
                                                          "Ben Cole has nothing on Tue 3/11."}));
}

// Elm St, worked Monday and Wednesday, runs on the days it is shown; Pine Rd, on nobody all week,
// lacks people every day.
TEST(AnalyzeWith, JobGridGivesOpenSlotsAndJobsWithNobody) {
    const auto report = analyze_with(csv("Job,Mon 3/10,Tue 3/11,Wed 3/12\n"
                                         "Oak St,Ana Ruiz,Ana Ruiz,TBD\n"
                                         "Elm St,Ben Carter,,Ben Carter\n"
                                         "Pine Rd,,,\n"
                                         "Cedar Ln,Cal Dunn,Cal Dunn,need a guy\n"),
                                     march_10(), {}, matching::NoModel{});
    ASSERT_FALSE(report.error);
    EXPECT_EQ(messages(report), (std::vector<std::string>{
                                        "Nobody is on Pine Rd on Mon 3/10.",
                                        "Ben Carter has nothing on Tue 3/11.",
                                        "Nobody is on Pine Rd on Tue 3/11.",
                                        "Ana Ruiz has nothing on Wed 3/12.",
                                        "Cal Dunn has nothing on Wed 3/12.",
                                        "Cedar Ln still needs someone on Wed 3/12.",
                                        "Oak St still needs someone on Wed 3/12.",
                                        "Nobody is on Pine Rd on Wed 3/12.",
                                })) << "the reading's entries changed";
    // Every unstaffed job cell and every mark comes from a finding of the report.
    std::size_t unstaffed = 0, marks = 0;
    for (const auto& row : report.week_view.jobs)
        for (const auto& cell : row.cells) unstaffed += cell.unstaffed;
    for (const auto& row : report.week_view.people)
        for (const auto& cell : row.cells) marks += cell.mark.has_value();
    EXPECT_EQ(unstaffed, 5u);
    EXPECT_EQ(marks, 3u);
}

TEST(AnalyzeWith, QuestionsOfTheReadingComeFirst) {
    // Two day headings disagree with their dates in every year, and two spellings of Ana are left open.
    const auto report = analyze_with(csv("Name,Mon 3/10,Wed 3/11,Fri 3/12\nAna Ruiz,Oak St,Oak St,\nAnna Ruiz,Elm St,,\n"),
                                     march_10(), {}, matching::NoModel{});
    ASSERT_FALSE(report.error);
    std::vector<std::string> subjects;
    for (const auto& q : report.questions) subjects.push_back(q.subject());
    EXPECT_EQ(subjects, (std::vector<std::string>{"weekday_mismatch:wed 3/11", "weekday_mismatch:fri 3/12",
                                                  "same_person:ana ruiz|anna ruiz"}));
    ASSERT_EQ(report.reading.questions.size(), 2u);
    EXPECT_EQ(report.reading.questions[0].subject(), "weekday_mismatch:wed 3/11");
}

// An answered weekday question stays in the reading, where its answer applies, but is no longer open:
// whatever the answer, the report's questions do not list it.
TEST(AnalyzeWith, AnAnsweredWeekdayQuestionIsNoLongerOpen) {
    const auto input = csv("Name,Mon 3/10,Wed 3/11,Fri 3/12\nAna Ruiz,Oak St,Oak St,Elm St\n");
    const model::Question wed = model::question::WeekdayMismatch{"Wed 3/11", crewlark::testing::ymd(2025, 3, 11)};
    for (const auto& answer : {model::Answer::yes(), model::Answer::no()}) {
        model::Answers answers;
        answers.push(wed, answer);
        const auto report = analyze_with(input, march_10(), answers, matching::NoModel{});
        ASSERT_FALSE(report.error);
        std::vector<std::string> open, raised;
        for (const auto& q : report.questions) open.push_back(q.subject());
        for (const auto& q : report.reading.questions) raised.push_back(q.subject());
        EXPECT_EQ(open, std::vector<std::string>{"weekday_mismatch:fri 3/12"});
        EXPECT_EQ(raised, (std::vector<std::string>{"weekday_mismatch:wed 3/11", "weekday_mismatch:fri 3/12"}));
    }
}

TEST(AnalyzeWith, PastedLinesWithoutAnAssistantAskForTableCells) {
    const auto report = analyze_with(model::TextInput{"Ana is at Oak St on Monday\nBen at Elm St\n"}, march_10(),
                                     {}, matching::NoModel{});
    ASSERT_FALSE(report.error);
    ASSERT_EQ(report.questions.size(), 1u);
    EXPECT_EQ(report.questions[0].kind(), model::QuestionKind::PasteAsTable);
    EXPECT_TRUE(report.flags.empty());
}

// A leave written under the grid names its person by a word of their own; the small words that
// write its days («del 11 al 12») name nobody, even beside a person whose name holds one.
TEST(AnalyzeWith, ALeaveBesideTheGridNamesItsPersonNotItsSmallWords) {
    const auto report = analyze_with(csv("Name,Mon 3/10,Tue 3/11,Wed 3/12\n"
                                         "Carmen Ortega,Oak St,Oak St,Oak St\n"
                                         "Ana Del Valle,Elm St,Elm St,Elm St\n"
                                         "\n"
                                         "Vacaciones: Carmen del 11 al 12\n"),
                                     march_10(), {}, matching::NoModel{});
    ASSERT_FALSE(report.error);
    EXPECT_EQ(messages(report), (std::vector<std::string>{
                                        "Carmen Ortega is on vacation on Tue 3/11 but is also on Oak St.",
                                        "Carmen Ortega is on vacation on Wed 3/12 but is also on Oak St.",
                                }));
}
