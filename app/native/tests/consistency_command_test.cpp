// Checks that end out of order: the stored report stays the one of the newest schedule, and the
// commands that read the report with the session (answer, undo, table, save) act on that schedule.

#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
#include "commands/document.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// A list whose check takes far longer than the example's (40,000 rows of 676 people), with a
// nickname pair ("Ben Carter" for "Benjamin Carter") among its matches, unlike the example's.
std::string long_list() {
    std::string csv = "Name,Date,Job,Start,End\n";
    for (int day = 10; day <= 14; ++day) {
        csv += fmt::format("Benjamin Carter,2025-03-{0},Maple St,7:00,15:00\nBen Carter,2025-03-{0},Maple St,7:00,15:00\n", day);
        for (int person = 0; person < 676; ++person)
            for (int shift = 0; shift < 12; ++shift)
                csv += fmt::format("Crew {}{},2025-03-{},Site {},{}:00,{}:00\n", static_cast<char>('A' + person % 26),
                                   static_cast<char>('A' + person / 26), day, person % 40, 6 + shift % 2, 14 + shift % 2);
    }
    return csv;
}

// A slow check of a schedule that the example replaces while it runs: the check of the example
// comes after it, and every command then acts on the example.
TEST(consistent_pair, after_a_slow_check_of_a_replaced_schedule_every_command_acts_on_the_newer_one) {
    TempDir dir;
    const std::string big = dir.write("big.csv", long_list());
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "start", R"({"todayIso":"2026-10-10"})");
    std::atomic<bool> checking{false};
    state->on_check_for_tests = [&] { checking.store(true); };
    std::thread slow([&] { commands::open_path(*state, shell, big); });
    while (!checking.load()) std::this_thread::yield();  // the long list's check has begun
    const auto example = ok_json(call(*state, shell, "example", R"({"todayIso":"2026-10-10"})"));
    slow.join();
    EXPECT_EQ(example["name"], "Example week");

    // The example's own question, answered: the report stored is the example's, not the list's.
    const auto answered =
        call(*state, shell, "answer", R"({"subject":"same_site:1420 johnson st|johnson job","option":"No"})");
    ASSERT_TRUE(answered.ok) << answered.text;
    const auto undone = ok_json(call(*state, shell, "undo_chip", R"({"subject":"same_person:bob h|robert hayes"})"));
    const auto session = state->session.lock()->value();
    EXPECT_EQ(session.source.index(), 2u);  // the example's table, still
    ASSERT_EQ(session.answers.items.size(), 2u);
    EXPECT_EQ(session.answers.items[1].first.subject(), "same_person:bob h|robert hayes");

    const auto table = ok_json(call(*state, shell, "table"));
    ASSERT_TRUE(table["rows"].is_array());
    EXPECT_EQ(table["rows"][0][0], "Crew");

    const model::Report expected = analyze_with(session.input(), session.settings, session.answers, matching::NoModel{});
    shell.save_answers.push_back(dir.file("check.xlsx"));
    shell.save_answers.push_back(dir.file("findings.csv"));
    ASSERT_TRUE(call(*state, shell, "save").ok);
    ASSERT_TRUE(call(*state, shell, "save").ok);
    const auto restored = export_::restore(read_bytes(dir.file("check.xlsx")));
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, session);
    EXPECT_EQ(read_bytes(dir.file("findings.csv")), export_::findings_csv(expected));
}

// A pair taken while a newer change is still being checked is made from that change: the table's
// sheet and the saved findings never come from the report of an older state.
TEST(consistent_pair, a_change_not_yet_checked_is_checked_for_the_command) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    shell.open_answers.push_back(fixture("layout_sheets.xlsx"));
    ASSERT_TRUE(call(*state, shell, "open_file").ok);
    ASSERT_EQ(ok_json(call(*state, shell, "table"))["rows"][0][0], "Name");
    // The sheet choice is recorded, but its refresh has not stored a report yet.
    {
        auto lock = state->session.lock();
        (*lock)->set_sheet("Sheet1");
        ++state->revision;
    }
    const auto session = state->session.lock()->value();
    const auto expected = analyze_with(session.input(), session.settings, session.answers, matching::NoModel{});
    ASSERT_EQ(expected.reading.sheet, "Sheet1");
    ASSERT_EQ(state->report.lock()->report->reading.sheet, "Sheet2");
    ASSERT_NE(session.table("Sheet1"), session.table("Sheet2"));
    EXPECT_EQ(ok_json(call(*state, shell, "table"))["rows"], nlohmann::json(*session.table("Sheet1")));
    shell.save_answers.push_back(dir.file("findings.csv"));
    ASSERT_TRUE(call(*state, shell, "save").ok);
    EXPECT_EQ(read_bytes(dir.file("findings.csv")), export_::findings_csv(expected));
}

// A schedule put in place whose check has not ended yet: the last report's questions and matches
// belong to the schedule before it, and are never recorded into the new one.
TEST(consistent_pair, answers_and_undos_of_a_replaced_schedule_are_refused) {
    FakeShell shell;
    const auto state = fresh_state();
    const auto shown = generation_of(call(*state, shell, "example", R"({"todayIso":"2026-10-10"})"));
    {
        auto lock = state->session.lock();
        session::Session pasted;
        pasted.source = session::source::Paste{"Name,Date,Job\nAna,2026-10-12,Elm St\n"};
        commands::put_locked(*state, *lock, std::move(pasted), true);
    }
    const auto as_shown = [&](nlohmann::json args) {
        args["generation"] = shown;
        return args.dump();
    };
    EXPECT_EQ(call(*state, shell, "answer", as_shown({{"subject", "same_site:1420 johnson st|johnson job"}, {"option", "No"}})).text,
              commands::kChangedMeanwhile);
    EXPECT_EQ(call(*state, shell, "undo_chip", as_shown({{"subject", "same_person:bob h|robert hayes"}})).text,
              commands::kChangedMeanwhile);
    EXPECT_TRUE(state->session.lock()->value().answers.items.empty());
}

}  // namespace
}  // namespace crewlark
