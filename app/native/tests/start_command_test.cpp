// start and example: the example week and its date.

#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Checks how the example week gets into the session and which date it takes as today. The start
// command makes the example while there is no session and afterwards only refreshes, while example
// replaces whatever session is there. today_of reads the date from the stored session, so a
// command must have made one first.
Date today_of(commands::AppState& state) { return state.session.lock()->value().settings.today; }

TEST(command_start, makes_the_example_once_and_then_only_refreshes) {
    FakeShell shell;
    const auto state = fresh_state();
    const auto first = ok_json(call(*state, shell, "start", R"({"todayIso":"2027-03-04"})"));
    EXPECT_EQ(first["name"], "Example week");
    EXPECT_EQ(first["generation"], 1);
    const auto session = state->session.lock()->value();
    // The whole session is compared with one built from default settings and the sent date, so any
    // other setting that start changed would show.
    EXPECT_EQ(session, session::Session::example([] {
                  settings::Settings s;
                  s.today = *calendar::make(2027, 3, 4);
                  return s;
              }()));
    EXPECT_TRUE(state->note_lines().size() == 1);  // the refresh's own note only

    shell.open_answers.push_back(sample("week.csv"));
    call(*state, shell, "open_file");
    // A different date is sent on purpose: the opened file must stay, not give way to a new
    // example.
    const auto again = ok_json(call(*state, shell, "start", R"({"todayIso":"2030-01-01"})"));
    EXPECT_EQ(again["name"], "week.csv");
}

TEST(command_start, overlapping_starts_make_one_example) {
    // A race may stay hidden in a single run, so it is tried twenty times, each with a new state.
    for (int round = 0; round < 20; ++round) {
        FakeShell shell;
        const auto state = fresh_state();
        std::vector<std::thread> threads;
        std::vector<nlohmann::json> weeks(4);
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&, i] {
                // Each start sends its own date, 2027-03-01 for i = 0 up to 2027-03-04 for i = 3.
                // The index is captured by value because the loop goes on changing it while the
                // threads run.
                const auto today = fmt::format("2027-03-0{}", i + 1);
                // Each thread writes only its own element of a vector sized beforehand, so no lock
                // is needed; the elements are read after the joins.
                weeks[i] = ok_json(call(*state, shell, "start", nlohmann::json{{"todayIso", today}}.dump()))["week"];
            });
        for (auto& t : threads) t.join();
        // One example was put in place, once: every start answered the same week, the one kept.
        {
            auto lock = state->session.lock();
            ASSERT_TRUE(lock->has_value());
            EXPECT_EQ(state->schedule, 1u);
            EXPECT_EQ(state->revision, 1u);
        }
        for (const auto& week : weeks) EXPECT_EQ(week, weeks[0]);
        // Every start still refreshes and takes a number, so this reaches 4 while schedule and
        // revision stay at 1.
        EXPECT_EQ(state->generation.load(), 4u);
    }
}

TEST(command_example, unreadable_dates_and_self_test_mode_use_the_fixed_date) {
    FakeShell shell;
    const auto plain = fresh_state();
    // The last one names a real day but lacks the leading zeros, and it falls back like the
    // others.
    for (const char* today : {"", "10/10/2026", "2026-02-30", "2026-1-5"}) {
        call(*plain, shell, "example", nlohmann::json{{"todayIso", today}}.dump());
        EXPECT_EQ(today_of(*plain), settings::kFallbackToday) << today;
    }
    // With a self-test present, even a readable date is passed over.
    const auto testing = fresh_state(selftest::SelfTest{});
    call(*testing, shell, "start", R"({"todayIso":"2027-03-04"})");
    EXPECT_EQ(today_of(*testing), settings::kFallbackToday);
    call(*testing, shell, "example", R"({"todayIso":"2027-03-04"})");
    EXPECT_EQ(today_of(*testing), settings::kFallbackToday);
}

TEST(command_example, replaces_the_session_and_notes_before_refreshing) {
    FakeShell shell;
    const auto state = fresh_state();
    shell.open_answers.push_back(fixture("qa_check_chris.csv"));
    call(*state, shell, "open_file");
    // The day off and the answer give the old session something to lose; the empty lists below
    // show that neither is carried over.
    call(*state, shell, "toggle_day_off", R"({"date":"2026-03-03"})");
    call(*state, shell, "answer", R"({"subject":"same_person:chris|chris lee","option":"Yes"})");
    const auto report = ok_json(call(*state, shell, "example", R"({"todayIso":"2026-10-10"})"));
    EXPECT_EQ(report["days_off"], nlohmann::json::array());
    EXPECT_EQ(report["answered"], nlohmann::json::array());
    EXPECT_EQ(report["workdays"], nlohmann::json::array({true, true, true, true, true, true, true}));
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    const auto lines = state->note_lines();
    ASSERT_GE(lines.size(), 4u);
    // Two examples in a row end the log with opened, rules, opened, and the last refresh's note.
    // Only the text after the stamp is compared, since the time varies.
    EXPECT_TRUE(lines[lines.size() - 4].ends_with("] opened the example"));
    EXPECT_NE(lines[lines.size() - 3].find("] rules: "), std::string::npos);
    EXPECT_TRUE(lines[lines.size() - 2].ends_with("] opened the example"));
}

}  // namespace
}  // namespace crewlark
