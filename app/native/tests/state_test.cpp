// The application state: note stamps, the generation counter, the model status, and what each lock
// does after a holder failed while holding it.

#include <stdexcept>

#include "crewlark/app/model.hpp"
#include "crewlark/unicode.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Fails while holding the lock, as a command that throws would.
template <typename T>
void poison(app::Guarded<T>& guarded) {
    try {
        // The lock is declared inside the try block so that unwinding destroys it while the
        // exception is in flight; that is what marks the guard as poisoned.
        auto lock = guarded.lock();
        throw std::runtime_error("failed while holding the lock");
    } catch (const std::runtime_error&) {
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(guarded.poisoned());
}

TEST(app_state, note_stamps_pad_to_seven_and_widen) {
    // The number is rounded to one decimal and padded to seven characters, so 0.04 becomes four
    // spaces and 0.0.
    EXPECT_EQ(commands::note_line(0.04, "x"), "[    0.0 s] x");
    EXPECT_EQ(commands::note_line(0.4, "x"), "[    0.4 s] x");
    EXPECT_EQ(commands::note_line(12.0, "x"), "[   12.0 s] x");
    // 123456.8 is eight characters long, so the field grows and no digit is lost.
    EXPECT_EQ(commands::note_line(123456.78, "opened"), "[123456.8 s] opened");

    const auto state = fresh_state(std::nullopt, commands::Clock::now() - std::chrono::milliseconds(123456780));
    state->note("late");
    const auto lines = state->note_lines();
    ASSERT_EQ(lines.size(), 1u);
    // Compared only up to the decimal point, because the clock runs on between making the state
    // and writing the note.
    EXPECT_TRUE(lines[0].starts_with("[123456.")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" s] late")) << lines[0];
}

TEST(app_state, a_note_before_start_is_stamped_zero) {
    // A start one hour ahead makes the elapsed time negative; the stamp stops at zero.
    const auto state = fresh_state(std::nullopt, commands::Clock::now() + std::chrono::hours(1));
    state->note("early");
    EXPECT_EQ(state->note_lines(), std::vector<std::string>{"[    0.0 s] early"});
}

// However many and however long the page's errors, the log and the diagnostics text stay small:
// the latest notes, a count of the rest, and each note cut whole characters short.
TEST(app_state, note_log_keeps_the_latest_notes_each_cut_to_size) {
    FakeShell shell;
    const auto state = fresh_state();
    // Five notes too many here and the page error below make six, so note 0 to note 5 are dropped
    // and note 6 is the oldest kept.
    for (std::size_t i = 0; i < commands::kNotesKept + 5; ++i) state->note(fmt::format("note {}", i));
    std::string long_message;
    for (int i = 0; i < 300000; ++i) long_message += "é";  // two bytes each, 600 KB
    call(*state, shell, "page_error", nlohmann::json{{"message", long_message}}.dump());
    const auto lines = state->note_lines();
    // The extra line is the count of dropped notes, which comes first.
    ASSERT_EQ(lines.size(), commands::kNotesKept + 1);
    EXPECT_EQ(lines[0], "(6 earlier notes not kept)");
    EXPECT_TRUE(lines[1].ends_with("] note 6")) << lines[1];
    const std::string& cut = lines.back();
    EXPECT_TRUE(cut.ends_with("éé…")) << cut.substr(cut.size() - 20);
    // The 20 spare bytes leave room for the stamp, 12 bytes early in a run, and the three-byte
    // ellipsis.
    EXPECT_LE(cut.size(), commands::kNoteBytes + 20);
    // A cut at a plain byte limit could split a two-byte é and leave invalid text.
    EXPECT_TRUE(unicode::is_valid_utf8(cut));
    const auto text = ok_json(call(*state, shell, "diagnostics")).get<std::string>();
    EXPECT_LT(text.size(), std::size_t{1} << 20);
    EXPECT_NE(text.find("(6 earlier notes not kept)\n"), std::string::npos);
}

TEST(app_state, starts_with_the_empty_report_and_generation_zero) {
    const auto state = fresh_state();
    EXPECT_EQ(state->generation.load(), 0u);
    // The report pointer is followed without a check, so a new state must already hold an empty
    // report.
    EXPECT_EQ(*state->report.lock()->report, model::Report{});
    EXPECT_FALSE(state->session.lock()->has_value());
}

TEST(app_state, refresh_without_session_takes_a_number_and_changes_nothing_else) {
    FakeShell shell;
    const auto state = fresh_state();
    // Called directly, not through a command, so the numbers and notes seen here are the refresh's
    // own.
    const auto first = commands::refresh(*state, shell);
    const auto second = commands::refresh(*state, shell);
    EXPECT_EQ(first.generation, 1u);
    EXPECT_EQ(second.generation, 2u);
    EXPECT_EQ(first.smart, "off");
    EXPECT_EQ(first.name, "Example week");
    EXPECT_TRUE(state->note_lines().empty());
    // The example's name is only in the returned reports; the stored one is still empty.
    EXPECT_EQ(*state->report.lock()->report, model::Report{});
    EXPECT_TRUE(shell.events_copy().empty());
}

TEST(app_state, model_status_starts_loading_and_takes_the_no_model_status) {
    // The status is shared by the whole process, so it has to be saved before the first set.
    const KeepModelStatus kept;
    EXPECT_EQ(model::status(), model::ModelStatus{});
    EXPECT_EQ(model::status().state, model::ModelState::Loading);
    model::set(model::no_model_status());
    EXPECT_EQ(model::status().state, model::ModelState::Off);
    EXPECT_EQ(model::status().message, "this build has no model");
}

// ---- Poisoned locks ----

TEST(app_state, poisoned_note_log_drops_every_later_note_and_nothing_else) {
    FakeShell shell;
    const auto state = fresh_state();
    state->note("before");
    // Poisoned between two notes, to tell what was already logged from what comes later.
    poison(state->notes);
    state->note("after");
    // This would normally log the opening and the rules; neither may appear below.
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    const auto lines = state->note_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("before"));
    // The diagnostics text still shows the log as it was, and the commands still answer.
    const auto text = ok_json(call(*state, shell, "diagnostics")).get<std::string>();
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_EQ(text.find("opened the example"), std::string::npos);
    EXPECT_EQ(text.find("rules:"), std::string::npos);
}

TEST(app_state, poisoned_session_and_report_locks_are_used_unchanged) {
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    // Poisoned only once the example is in place, so the toggle has a session to change through
    // the poisoned lock.
    poison(state->session);
    poison(state->report);
    const auto report = ok_json(call(*state, shell, "toggle_day_off", R"({"date":"2026-10-06"})"));
    EXPECT_EQ(report["days_off"], nlohmann::json::array({"2026-10-06"}));
    EXPECT_FALSE(state->report.lock()->report->week_view.dates.empty());
    // Using the lock again does not clear the mark.
    EXPECT_TRUE(state->session.poisoned());
}

TEST(app_state, poisoned_model_status_ignores_sets_and_reads_off) {
    // Made before the poisoning, because it notes whether the lock was poisoned and clears the
    // mark at the end only if it was not.
    const KeepModelStatus kept;
    model::set(model::ModelStatus{model::ModelState::Ready, "ready", 1.5, "cpu"});
    poison(model::STATUS);
    model::set(model::ModelStatus{model::ModelState::Loading, "again", std::nullopt, std::nullopt});
    // Reading through status() gives Off with an empty message, neither the stored Ready nor the
    // Loading just sent.
    EXPECT_EQ(model::status(), (model::ModelStatus{model::ModelState::Off, "", std::nullopt, std::nullopt}));
    // The stored value is left as it was.
    EXPECT_EQ(model::STATUS.lock()->message, "ready");
}

}  // namespace
}  // namespace crewlark
