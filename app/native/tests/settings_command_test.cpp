// The session-setting commands: days off, working days, and the sheet, layout and role choices.

#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Drives the session-setting commands through the command handler and checks both the report JSON
// that comes back and the session left in the state. Most tests start from with_example, which
// opens the example on a fixed date, so no result depends on the day the tests run. The call
// helper adds the newest generation to these commands, so each counts as sent by a page that is up
// to date. The session is read under its lock, and value() needs a session to be there.
std::unique_ptr<commands::AppState> with_example(FakeShell& shell) {
    auto state = fresh_state();
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    return state;
}

TEST(command_toggle_day_off, adds_then_removes_and_refuses_bad_dates) {
    FakeShell shell;
    const auto state = with_example(shell);
    // The report lists days off in date order, not in the order they were sent: the 12th is added
    // second, yet comes first in the next answer.
    EXPECT_EQ(ok_json(call(*state, shell, "toggle_day_off", R"({"date":"2026-10-14"})"))["days_off"],
              nlohmann::json::array({"2026-10-14"}));
    EXPECT_EQ(ok_json(call(*state, shell, "toggle_day_off", R"({"date":"2026-10-12"})"))["days_off"],
              nlohmann::json::array({"2026-10-12", "2026-10-14"}));
    EXPECT_EQ(ok_json(call(*state, shell, "toggle_day_off", R"({"date":"2026-10-14"})"))["days_off"],
              nlohmann::json::array({"2026-10-12"}));
    // Read after the three accepted toggles, so the later comparison shows that a refused date
    // takes no generation number.
    const uint64_t generation = state->generation.load();
    // The last one has the right form but names no real day, so checking the pattern of digits
    // alone would let it through.
    for (const char* bad : {"2026-13-01", "10/10/2026", "", "2026-02-30"}) {
        const auto answer = call(*state, shell, "toggle_day_off", nlohmann::json{{"date", bad}}.dump());
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.text, "bad date");
    }
    EXPECT_EQ(state->generation.load(), generation);
    EXPECT_EQ(state->session.lock()->value().settings.days_off.size(), 1u);
}

TEST(command_set_workdays, stores_the_seven_flags_as_sent) {
    FakeShell shell;
    const auto state = with_example(shell);
    const auto report = ok_json(call(*state, shell, "set_workdays", R"({"days":[false,false,false,false,false,false,false]})"));
    EXPECT_EQ(report["workdays"], nlohmann::json::array({false, false, false, false, false, false, false}));
    // Seven false flags equal a value-initialised Workdays: a week with no working day is stored
    // as it is, not swapped for the every-day default.
    EXPECT_EQ(state->session.lock()->value().settings.workdays, settings::Workdays{});
}

// Setting the working days, even to the every-day default, is the user's choice from then on: a
// weekend most of the crew has off is then checked like any other day.
TEST(command_set_workdays, records_that_the_user_chose_them) {
    FakeShell shell;
    const auto state = with_example(shell);
    // Opening the example leaves the mark unset, so the true below can only come from
    // set_workdays.
    EXPECT_FALSE(state->session.lock()->value().settings.workdays_chosen);
    // These flags equal the ones the example already has. Comparing values could not tell a choice
    // from the default, hence the separate mark.
    call(*state, shell, "set_workdays", R"({"days":[true,true,true,true,true,true,true]})");
    EXPECT_TRUE(state->session.lock()->value().settings.workdays_chosen);
    EXPECT_TRUE(settings::workdays_chosen(state->session.lock()->value().settings));
}

TEST(command_choices, append_one_pair_each_and_the_latest_counts) {
    FakeShell shell;
    const auto state = with_example(shell);
    // An empty sheet name is still an answer and gets its own pair.
    call(*state, shell, "set_sheet", R"({"sheet":""})");
    call(*state, shell, "set_layout", R"({"layout":"one row per assignment"})");
    call(*state, shell, "set_role", R"({"header":"Job","role":"Person"})");
    // The header differs from the first one in case and by a trailing space, yet both lead to the
    // subject column_role:job.
    call(*state, shell, "set_role", R"({"header":"job ","role":"Job"})");
    const auto answers = state->session.lock()->value().answers;
    // Four calls leave four pairs: the second role for the same column is appended and does not
    // overwrite the first.
    ASSERT_EQ(answers.items.size(), 4u);
    EXPECT_EQ(answers.items[0].first, model::Question(model::question::PickSheet{{}, ""}));
    EXPECT_EQ(answers.items[0].second, model::Answer::pick(""));
    EXPECT_EQ(answers.items[1].first, model::Question(model::question::PickLayout{{}, "one row per assignment"}));
    EXPECT_EQ(answers.items[2].first.subject(), "column_role:job");
    // Two pairs share this subject, Person and then Job; the lookup gives the later one.
    EXPECT_EQ(*answers.get_subject("column_role:job"), model::Answer::pick("Job"));
}

// A role choice that leaves nothing to read keeps the pickers of the columns the user set, so that
// the choice can be taken back; taking it back reads the schedule again.
TEST(command_choices, a_role_that_leaves_nothing_to_read_keeps_its_picker) {
    FakeShell shell;
    const auto state = fresh_state();
    shell.open_answers.push_back(sample("week.csv"));
    call(*state, shell, "open_file");
    call(*state, shell, "set_role", R"({"header":"Start","role":"Note"})");
    const auto ignored = ok_json(call(*state, shell, "set_role", R"({"header":"Name","role":"Ignore"})"));
    // The command itself succeeds, as ok_json checks; that nothing can be read is told inside the
    // report.
    ASSERT_TRUE(ignored["error"].is_string());
    EXPECT_EQ(ignored["reading"]["columns"],
              nlohmann::json::parse(R"([{"header":"Start","role":"Note"},{"header":"Name","role":"Ignore"}])"));
    EXPECT_EQ(ignored["reading"]["roles_editable"], true);
    EXPECT_EQ(ignored["editable"], false);
    // Only Name is set back. Start stays a Note, and the schedule can be read again without it.
    const auto back = ok_json(call(*state, shell, "set_role", R"({"header":"Name","role":"Person"})"));
    EXPECT_TRUE(back["error"].is_null());
    EXPECT_EQ(back["reading"]["layout"], "one row per assignment");
    EXPECT_FALSE(back["week"]["people"].empty());
}

TEST(command_choices, without_session_answer_the_no_session_report) {
    FakeShell shell;
    const auto state = fresh_state();
    // The arguments are all well formed, so the missing session is the one thing these calls have
    // in common.
    const char* calls[][2] = {{"toggle_day_off", R"({"date":"2026-10-14"})"},
                              {"set_workdays", R"({"days":[true,true,true,true,true,false,false]})"},
                              {"set_sheet", R"({"sheet":"a"})"},
                              {"set_layout", R"({"layout":"a"})"},
                              {"set_role", R"({"header":"a","role":"Job"})"}};
    uint64_t generation = 0;
    for (const auto& c : calls) {
        const auto report = ok_json(call(*state, shell, c[0], c[1]));
        // Even with no session each call takes a number, so the five reports carry 1 to 5.
        EXPECT_EQ(report["generation"], ++generation);
        EXPECT_EQ(report["name"], "Example week");
        EXPECT_EQ(report["days_off"], nlohmann::json::array());
    }
    EXPECT_FALSE(state->session.lock()->has_value());
}

}  // namespace
}  // namespace crewlark
