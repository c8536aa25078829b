// answer, undo_chip and forget_answer against the last report's questions and merges.

#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Runs the answer, undo_chip and forget_answer commands through a fake shell and checks both the
// JSON report they return and the pairs of question and answer kept in the session. Each test
// opens a fixture into a state of its own with opened, so no test depends on another. The stored
// list is what matters most: a later answer is appended and wins on lookup, a refused command
// leaves the list alone, and forgetting a subject takes out all its pairs.
constexpr const char* kChris = "same_person:chris|chris lee";

// The example command is run only for the date it carries; the open_file after it puts the fixture
// in the example's place.
std::unique_ptr<commands::AppState> opened(FakeShell& shell, const std::string& file, const char* today = nullptr) {
    auto state = fresh_state();
    if (today) call(*state, shell, "example", nlohmann::json{{"todayIso", today}}.dump());
    // Must be queued before the call: open_file gets no arguments here and takes its path from the
    // shell.
    shell.open_answers.push_back(fixture(file));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(call(*state, shell, "open_file").ok);
    return state;
}

std::string answer_args(const std::string& subject, const std::string& option) {
    return nlohmann::json{{"subject", subject}, {"option", option}}.dump();
}

TEST(command_answer, records_yes_only_for_exactly_yes) {
    // The comparison is exact: a small letter or a leading space already makes the answer a no,
    // and no spelling is reported as an error.
    for (const auto& [option, expected] : std::vector<std::pair<std::string, model::Answer>>{
             {"Yes", model::Answer::yes()}, {"yes", model::Answer::no()}, {"No", model::Answer::no()},
             {" Yes", model::Answer::no()}}) {
        // A new state for every option, since a question settled in one round would be refused in
        // the next.
        FakeShell shell;
        const auto state = opened(shell, "qa_check_chris.csv", "2026-03-01");
        // A copy, because the answer below takes the question out of the report while the iterator
        // still points into this list.
        const auto asked = state->report.lock()->report->questions;
        const auto question = std::find_if(asked.begin(), asked.end(), [](const auto& q) { return q.subject() == kChris; });
        ASSERT_NE(question, asked.end());
        const auto report = ok_json(call(*state, shell, "answer", answer_args(kChris, option)));
        const auto answers = state->session.lock()->value().answers;
        ASSERT_EQ(answers.items.size(), 1u);
        // The pair holds the question as it was asked, not just its subject.
        EXPECT_EQ(answers.items[0].first, *question);
        EXPECT_EQ(answers.items[0].second, expected) << option;
        for (const auto& q : report["questions"]) EXPECT_NE(q["subject"], kChris);
        EXPECT_EQ(report["answered"][0]["subject"], kChris);
    }
}

TEST(command_answer, picks_any_text_and_the_later_answer_counts) {
    FakeShell shell;
    const auto state = opened(shell, "layout_sheets.xlsx");
    ASSERT_EQ(state->report.lock()->report->questions.at(0).subject(), "pick_sheet");
    // A text that names no sheet is still recorded as a pick, and the same subject can be answered
    // again afterwards.
    ok_json(call(*state, shell, "answer", answer_args("pick_sheet", "Not a sheet")));
    const auto report = ok_json(call(*state, shell, "answer", answer_args("pick_sheet", "Sheet1")));
    const auto answers = state->session.lock()->value().answers;
    // Both pairs stay, in the order given; get_subject finds the later one, and the reading
    // follows it to Sheet1.
    ASSERT_EQ(answers.items.size(), 2u);
    EXPECT_EQ(answers.items[0].second, model::Answer::pick("Not a sheet"));
    EXPECT_EQ(*answers.get_subject("pick_sheet"), model::Answer::pick("Sheet1"));
    EXPECT_EQ(report["reading"]["sheet"], "Sheet1");
}

TEST(command_answer, a_settled_question_is_refused_and_changes_nothing) {
    FakeShell shell;
    const auto state = opened(shell, "qa_check_chris.csv", "2026-03-01");
    call(*state, shell, "answer", answer_args(kChris, "Yes"));
    const auto before = state->session.lock()->value();
    // Compared along with the session, because a refused command must not count up the generation
    // either.
    const uint64_t generation = state->generation.load();
    // A different option from the first, so a second answer that got recorded would show in the
    // session comparison.
    const auto again = call(*state, shell, "answer", answer_args(kChris, "No"));
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.text, "That question was already settled.");
    EXPECT_EQ(state->session.lock()->value(), before);
    EXPECT_EQ(state->generation.load(), generation);
}

TEST(command_undo_chip, records_no_for_the_match_it_names_and_refuses_one_that_is_gone) {
    FakeShell shell;
    const auto state = opened(shell, "qa_check_spellings.csv", "2025-03-12");
    const auto merges = state->report.lock()->report->merges;
    // At least two, because the test undoes merges[1]; undoing the first could not show that the
    // match is found by its subject.
    ASSERT_GE(merges.size(), 2u);
    const auto gone = call(*state, shell, "undo_chip", R"({"subject":"same_person:nobody|no one"})");
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.text, "That match is gone.");

    // The match named, wherever it stands among the matches.
    const std::string subject = describe::undo_question(merges[1]).subject();
    const auto report = ok_json(call(*state, shell, "undo_chip", nlohmann::json{{"subject", subject}}.dump()));
    const auto answers = state->session.lock()->value().answers;
    ASSERT_EQ(answers.items.size(), 1u);
    // An undo is stored like an answer: the question that undo_question builds from the match,
    // paired with no.
    EXPECT_EQ(answers.items[0].first, describe::undo_question(merges[1]));
    EXPECT_EQ(answers.items[0].second, model::Answer::no());
    ASSERT_EQ(report["answered"].size(), 1u);
    EXPECT_EQ(report["answered"][0]["subject"], subject);
    EXPECT_TRUE(report["answered"][0]["undid_chip"].get<bool>());
    EXPECT_LT(report["chips"].size(), merges.size());
    for (const auto& chip : report["chips"]) EXPECT_NE(chip["subject"], subject);
}

TEST(command_forget_answer, removes_every_pair_of_the_subject) {
    FakeShell shell;
    const auto state = opened(shell, "layout_sheets.xlsx");
    // Sheet choices are made before and after the layout choice, through set_sheet and answer
    // alike, so a pair missed on either side would show in the count below.
    call(*state, shell, "set_sheet", R"({"sheet":"Sheet1"})");
    call(*state, shell, "answer", answer_args("pick_sheet", "Sheet2"));
    call(*state, shell, "set_layout", R"({"layout":"one row per assignment"})");
    call(*state, shell, "set_sheet", R"({"sheet":"Sheet2"})");
    // Read after the setup calls, so the two forget_answer calls must give exactly one and two
    // more than this.
    const uint64_t generation = state->generation.load();
    const auto report = ok_json(call(*state, shell, "forget_answer", R"({"subject":"pick_sheet"})"));
    const auto answers = state->session.lock()->value().answers;
    ASSERT_EQ(answers.items.size(), 1u);
    EXPECT_EQ(answers.items[0].first.subject(), "pick_layout");
    EXPECT_EQ(report["generation"], generation + 1);
    // A subject no pair has removes nothing and still answers a new report.
    EXPECT_EQ(ok_json(call(*state, shell, "forget_answer", R"({"subject":"nothing"})"))["generation"], generation + 2);
    EXPECT_EQ(state->session.lock()->value().answers.items.size(), 1u);
}

}  // namespace
}  // namespace crewlark
