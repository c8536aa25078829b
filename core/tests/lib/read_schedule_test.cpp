/*
 * Reads small fixture files and pasted texts into a schedule and checks the outcome: a read error
 * or a reading with its layout, sheet, assignments, notes and questions. Reads go through
 * read_schedule_with with 12 March 2025 as today, so weekday names and dates without a year
 * resolve the same on every run. Small helpers unpack the result variant for the assertions. Tests
 * about answers read a file twice, since an answer has to be attached to a question the first read
 * produced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "crewlark/lib.hpp"
#include "support/scripted_assistant.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::on;
using crewlark::testing::fixture_bytes;

namespace {

// The fixture name is passed along with the bytes as the input's own name. With the default
// assistant no model takes part, so the outcome depends on the bytes alone.
ReadingResult read_file(const std::string& name, const matching::Tiebreaker& assistant = matching::NoModel{}) {
    return read_schedule_with(model::FileInput{name, fixture_bytes(name)}, on(2025, 3, 12), {}, assistant);
}

ReadingResult read_pasted(const std::string& text, const matching::Tiebreaker& assistant = matching::NoModel{}) {
    return read_schedule_with(model::TextInput{text}, on(2025, 3, 12), {}, assistant);
}

// Gives nullopt for a successful reading, which equals no ReadError, so a comparison with an
// expected error fails instead of throwing.
std::optional<model::ReadError> error_of(const ReadingResult& r) {
    if (const auto* e = std::get_if<model::ReadError>(&r)) return *e;
    return std::nullopt;
}

// Points into r and is null when r holds an error. Keep the result in a named variable for as long
// as the pointer is used; one taken from a temporary dangles after the statement.
const model::Reading* reading_of(const ReadingResult& r) { return std::get_if<model::Reading>(&r); }

// Everything but the one question keeps its default, so comparing a whole reading with this also
// proves that no notes or assignments came along.
model::Reading paste_as_table() {
    model::Reading r;
    r.questions.push_back(model::question::PasteAsTable{});
    return r;
}

}  // namespace

TEST(ReadSchedule, InputsThatHoldNoScheduleGiveTheirReadError) {
    EXPECT_EQ(error_of(read_file("empty.csv")), model::ReadError::EmptyFile);
    EXPECT_EQ(error_of(read_file("picture.png")), model::ReadError::NotASchedule);
    EXPECT_EQ(error_of(read_file("letter.txt")), model::ReadError::NotASchedule);
    EXPECT_EQ(error_of(read_pasted(" \n\t ")), model::ReadError::EmptyFile);
}

TEST(ReadSchedule, PastedLinesThatAreNoTableGoToTheAssistantOrAskForCells) {
    // Without an assistant: only the question, whatever the table reading noted.
    const auto letter = fixture_bytes("letter.txt");
    // The same bytes give NotASchedule when they arrive as letter.txt; pasted, they lead to a
    // question instead.
    const auto plain = read_pasted(letter);
    ASSERT_TRUE(reading_of(plain));
    EXPECT_EQ(*reading_of(plain), paste_as_table());

    // With one, each line is a piece it is asked about.
    test_support::ScriptedAssistant assistant;
    // The script is keyed by the exact text of the line. Only the first line has an entry, so the
    // second is the one counted as skipped.
    assistant.answers["Mon: Dana at Oak St"] = {{"Dana", "mon", "Oak St", std::nullopt}};
    const auto read = read_pasted("Mon: Dana at Oak St\nsee you all", assistant);
    ASSERT_TRUE(reading_of(read));
    EXPECT_EQ(reading_of(read)->sheet, "Pasted");
    ASSERT_EQ(reading_of(read)->assignments.size(), 1u);
    // 12 March 2025 is a Wednesday, so "mon" becomes Monday the 10th of that same week.
    EXPECT_EQ(reading_of(read)->assignments[0].date, *calendar::make(2025, 3, 10));
    EXPECT_EQ(reading_of(read)->notes,
              std::vector<std::string>{"1 pasted line couldn't be read as a schedule and was skipped."});
    // Both lines were put to the assistant, including the one it had no answer for.
    EXPECT_EQ(assistant.calls.size(), 2u);
}

namespace {

std::vector<std::string> subjects(const model::Reading& r) {
    std::vector<std::string> out;
    for (const auto& q : r.questions) out.push_back(q.subject());
    return out;
}

// Reads once without answers to find the question with this subject, then reads again with the
// answer attached to it. The first result must be a reading, or std::get throws.
ReadingResult read_answered(const std::string& name, const std::string& subject, model::Answer answer) {
    model::Answers answers;
    const auto first = read_file(name);
    for (const auto& q : std::get<model::Reading>(first).questions)
        if (q.subject() == subject) answers.push(q, answer);
    // Catches a subject that matches no question, which would otherwise make the second read a
    // plain repeat of the first. EXPECT is needed because ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_EQ(answers.items.size(), 1u) << subject;
    return read_schedule_with(model::FileInput{name, fixture_bytes(name)}, on(2025, 3, 12), answers, matching::NoModel{});
}

}  // namespace

TEST(ReadSchedule, EveryLayoutReadsFromAFile) {
    using model::Layout;
    // The questions are the full list of subjects in order, so an empty list means the file must
    // raise none.
    struct Case {
        const char* file;
        Layout layout;
        std::size_t assignments;
        std::vector<std::string> questions;
    };
    const Case cases[] = {
            {"layout_person_by_day.csv", Layout::PersonByDay, 25, {}},
            {"layout_day_by_person.csv", Layout::DayByPerson, 25, {}},
            {"layout_job_by_day.csv", Layout::JobByDay, 24, {}},
            {"layout_day_by_job.csv", Layout::DayByJob, 24, {}},
            {"layout_crews.csv", Layout::CrewBased, 25, {}},
            {"layout_calendar.csv", Layout::CalendarMonth, 32, {}},
            {"layout_weekday_mismatch.csv", Layout::PersonByDay, 15, {"weekday_mismatch:sat 3/14"}},
            {"layout_close_call.csv", Layout::JobByDay, 15, {"pick_layout"}},
            {"layout_sheets.xls", Layout::PersonByDay, 15, {"pick_sheet"}},
            {"layout_sheets.xlsx", Layout::PersonByDay, 15, {"pick_sheet"}},
            {"layout_sheets.ods", Layout::PersonByDay, 15, {"pick_sheet"}},
    };
    for (const auto& c : cases) {
        const auto result = read_file(c.file);
        const auto* r = reading_of(result);
        ASSERT_TRUE(r) << c.file;
        EXPECT_EQ(r->layout, c.layout) << c.file;
        EXPECT_EQ(r->assignments.size(), c.assignments) << c.file;
        EXPECT_EQ(subjects(*r), c.questions) << c.file;
        EXPECT_EQ(r->arrangement, model::Arrangement::Single) << c.file;
        EXPECT_FALSE(r->layout_options.empty()) << c.file;
    }
    // The list layout is the sample week.
    std::ifstream sample(std::string(CREWLARK_FIXTURES_DIR) + "/../../../samples/week.csv", std::ios::binary);
    // Taken in binary mode so the line endings reach the reader unchanged.
    const std::string week{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
    const auto list = read_schedule_with(model::FileInput{"week.csv", week}, on(2025, 3, 12), {}, matching::NoModel{});
    ASSERT_TRUE(reading_of(list));
    EXPECT_EQ(reading_of(list)->layout, model::Layout::LongList);
    EXPECT_EQ(reading_of(list)->sheet, "week");
    EXPECT_EQ(reading_of(list)->assignments.size(), 31u);
}

TEST(ReadSchedule, CrewsAndTheRosterShapeTheReading) {
    const auto crews = read_file("layout_crews.csv");
    EXPECT_EQ(reading_of(crews)->layout_options,
              std::vector<std::string>{std::string(model::layout_label(model::Layout::JobByDay))});

    const auto roster = read_file("layout_roster.csv");
    const auto* r = reading_of(roster);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->layout, model::Layout::PersonByDay);
    EXPECT_EQ(r->crew_list, (std::vector<std::string>{"Ana Ruiz", "Ben Carter", "Chloe Nguyen", "Eva Lopez"}));
    EXPECT_EQ(r->notes, std::vector<std::string>{"Using the roster block (4 names) as the full crew list."});
}

TEST(ReadSchedule, AnswersToTheChoiceQuestionsAreObeyedAndTheQuestionsStay) {
    // A layout is picked by its label text, not by its enum value.
    const auto people = std::string(model::layout_label(model::Layout::PersonByDay));
    auto result = read_answered("layout_close_call.csv", "pick_layout", model::Answer::pick(people));
    ASSERT_TRUE(reading_of(result));
    EXPECT_EQ(reading_of(result)->layout, model::Layout::PersonByDay);
    EXPECT_EQ(reading_of(result)->assignments[0].person, "Ana Ruiz");
    EXPECT_TRUE(reading_of(result)->questions.empty());  // the user decided

    for (const char* book : {"layout_sheets.xls", "layout_sheets.xlsx", "layout_sheets.ods"}) {
        // The pick matches "Sheet1" despite the spaces and the lower case. Unanswered, these books
        // give 15 assignments, so the 25 below show that another sheet was read.
        result = read_answered(book, "pick_sheet", model::Answer::pick(" sheet1 "));
        const auto* r = reading_of(result);
        ASSERT_TRUE(r) << book;
        EXPECT_EQ(r->sheet, "Sheet1") << book;
        EXPECT_EQ(r->assignments.size(), 25u) << book;
        EXPECT_EQ(r->assignments[0].cell, (model::CellRef{0, 1, 1})) << book;
        // Unlike the layout question, this one remains after the answer, now carrying the picked
        // sheet.
        EXPECT_EQ(r->questions,
                  (std::vector<model::Question>{
                          model::question::PickSheet{{"Sheet1", "Sheet2", "Blank", "Materials"}, "Sheet1"}}))
                << book;
    }

    // 14 March 2025 is a Friday, so "sat 3/14" contradicts itself. Answering no keeps the weekday
    // and moves the date to Saturday the 15th.
    result = read_answered("layout_weekday_mismatch.csv", "weekday_mismatch:sat 3/14", model::Answer::no());
    EXPECT_EQ(reading_of(result)->dates.back(), *calendar::make(2025, 3, 15));
}

TEST(ReadSchedule, APastedTableIsReadAsATableWithoutTheAssistant) {
    std::ifstream sample(std::string(CREWLARK_FIXTURES_DIR) + "/../../../samples/week.csv", std::ios::binary);
    std::string week{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
    std::replace(week.begin(), week.end(), ',', '\t');  // cells copied from a spreadsheet
    test_support::ScriptedAssistant assistant;
    const auto result = read_pasted(week, assistant);
    ASSERT_TRUE(reading_of(result));
    EXPECT_EQ(reading_of(result)->sheet, "Pasted");
    EXPECT_EQ(reading_of(result)->layout, model::Layout::LongList);
    // A table that can be read directly must not cost a single call, even with an assistant at
    // hand.
    EXPECT_TRUE(assistant.calls.empty());
}
