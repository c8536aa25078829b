/*
 * Checks what reading a schedule returns for files and for pasted text: a ReadError when there is
 * nothing to read as a schedule, or a Reading with assignments, questions and notes. The helpers
 * fix today at 12 March 2025 and pass no assistant unless a test supplies one. A paste that is no
 * table becomes a question, where the same letter given as a file is an error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "crewlark/lib.hpp"
#include "scripted_assistant.hpp"

using namespace crewlark;

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(CREWLARK_FIXTURES_DIR) + "/" + name, std::ios::binary);
    // A missing fixture is recorded as a failure here, but the function still goes on and returns
    // an empty string.
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

settings::Settings on(int y, unsigned m, unsigned d) {
    settings::Settings s;
    s.today = *calendar::make(y, m, d);
    return s;
}

ReadingResult read_file(const std::string& name, const matching::Tiebreaker& assistant = matching::NoModel{}) {
    return read_schedule_with(model::FileInput{name, fixture(name)}, on(2025, 3, 12), {}, assistant);
}

ReadingResult read_pasted(const std::string& text, const matching::Tiebreaker& assistant = matching::NoModel{}) {
    return read_schedule_with(model::TextInput{text}, on(2025, 3, 12), {}, assistant);
}

std::optional<model::ReadError> error_of(const ReadingResult& r) {
    if (const auto* e = std::get_if<model::ReadError>(&r)) return *e;
    return std::nullopt;
}

const model::Reading* reading_of(const ReadingResult& r) { return std::get_if<model::Reading>(&r); }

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
    const auto letter = fixture("letter.txt");
    const auto plain = read_pasted(letter);
    ASSERT_TRUE(reading_of(plain));
    EXPECT_EQ(*reading_of(plain), paste_as_table());

    // With one, each line is a piece it is asked about.
    test_support::ScriptedAssistant assistant;
    assistant.answers["Mon: Dana at Oak St"] = {{"Dana", "mon", "Oak St", std::nullopt}};
    const auto read = read_pasted("Mon: Dana at Oak St\nsee you all", assistant);
    ASSERT_TRUE(reading_of(read));
    EXPECT_EQ(reading_of(read)->sheet, "Pasted");
    ASSERT_EQ(reading_of(read)->assignments.size(), 1u);
    // Today is Wednesday 12 March 2025, so the bare weekday mon lands on the Monday of that same
    // week, 10 March.
    EXPECT_EQ(reading_of(read)->assignments[0].date, *calendar::make(2025, 3, 10));
    EXPECT_EQ(reading_of(read)->notes,
              std::vector<std::string>{"1 pasted line couldn't be read as a schedule and was skipped."});
    // Two lines make two calls; "see you all" has no scripted answer, so it is the one line the
    // note counts.
    EXPECT_EQ(assistant.calls.size(), 2u);
}
