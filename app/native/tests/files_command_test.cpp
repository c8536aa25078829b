// open_file, save and save_diagnostics against a shell that answers the dialogs as each test says.

#include <atomic>
#include <filesystem>
#include <thread>
#include <tuple>

#include <sys/stat.h>

#include "crewlark/export.hpp"
#include "commands/saving.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;
namespace fs = std::filesystem;

// A state with the sample week open.
std::unique_ptr<commands::AppState> opened(FakeShell& shell) {
    auto state = fresh_state();
    shell.open_answers.push_back(sample("week.csv"));
    EXPECT_TRUE(call(*state, shell, "open_file").ok);
    return state;
}

TEST(command_open_file, asks_with_the_schedule_filters_and_opens_the_choice) {
    FakeShell shell;
    const auto state = opened(shell);
    ASSERT_EQ(shell.opens.size(), 1u);
    EXPECT_EQ(shell.opens[0].title, "Open a schedule");
    ASSERT_EQ(shell.opens[0].filters.size(), 2u);
    EXPECT_EQ(shell.opens[0].filters[0].name, "Schedules");
    EXPECT_EQ(shell.opens[0].filters[0].extensions,
              (std::vector<std::string>{"csv", "tsv", "txt", "xlsx", "xls", "xlsm", "xlsb", "ods", "numbers", "docx"}));
    EXPECT_EQ(shell.opens[0].filters[1].name, "All files");
    EXPECT_EQ(shell.opens[0].filters[1].extensions, std::vector<std::string>{"*"});
    EXPECT_EQ(state->report.lock()->report.reading.sheet, "week");
}

TEST(command_open_file, cancelled_answers_null_and_an_unreadable_file_its_error) {
    FakeShell shell;
    const auto state = fresh_state();
    EXPECT_EQ(call(*state, shell, "open_file").text, "null");
    shell.open_answers.push_back("/nonexistent/week.csv");
    const auto failed = call(*state, shell, "open_file");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.text, "I couldn't open that file (No such file or directory (os error 2)).");
    EXPECT_TRUE(state->note_lines().empty());
    EXPECT_FALSE(state->session.lock()->has_value());
    EXPECT_EQ(state->generation.load(), 0u);
}

// The type chosen in the dialog decides what is written, and the name's extension follows it: one of
// another known type is replaced, any other name gets the type's added. A dialog that tells no type
// leaves it to the name's extension.
TEST(command_save, the_chosen_type_decides_and_the_name_follows_it) {
    TempDir dir;
    FakeShell shell;
    const auto state = opened(shell);
    struct Case {
        std::string chosen;
        std::optional<std::size_t> type;  // 0 the workbook, 1 findings CSV
        std::string written, format;
    } cases[] = {
        {"Schedule check - week of 2025-03-10.xlsx", 1, "Schedule check - week of 2025-03-10.csv", "csv"},
        {"second.csv", 0, "second.xlsx", "xlsx"},
        {"Check 3.10", 1, "Check 3.10.csv", "csv"},
        {"Check 3.10", 0, "Check 3.10.xlsx", "xlsx"},
        {"findings", 1, "findings.csv", "csv"},
        {"Kept.XLSX", 0, "Kept.XLSX", "xlsx"},
        {"notes.txt", 0, "notes.xlsx", "xlsx"},
        {"Week.CSV", std::nullopt, "Week.CSV", "csv"},
        {"check", std::nullopt, "check.xlsx", "xlsx"},
        {".csv", std::nullopt, ".csv.xlsx", "xlsx"},
        {"week.", 1, "week.csv", "csv"},
    };
    for (const auto& c : cases) {
        shell.save_answers.push_back(dir.file(c.chosen));
        shell.save_types.push_back(c.type);
        const auto answer = ok_json(call(*state, shell, "save"));
        EXPECT_EQ(answer, (nlohmann::json{{"name", c.written}, {"format", c.format}})) << c.chosen;
        const std::string bytes = read_bytes(dir.file(c.written));
        if (c.format == "csv") {
            EXPECT_EQ(bytes, export_::findings_csv(state->report.lock()->report)) << c.chosen;
            EXPECT_TRUE(state->note_lines().back().ends_with(fmt::format("] saved findings CSV ({} bytes)", bytes.size())));
        } else {
            EXPECT_TRUE(bytes.starts_with("PK")) << c.chosen;
            EXPECT_TRUE(state->note_lines().back().ends_with(fmt::format("] saved workbook ({} bytes)", bytes.size())));
        }
        if (c.written != c.chosen) {
            EXPECT_FALSE(fs::exists(dir.file(c.chosen))) << c.chosen;
        }
    }
    ASSERT_EQ(shell.saves.size(), std::size(cases));
    EXPECT_EQ(shell.saves[0].title, "Save the schedule check");
    EXPECT_EQ(shell.saves[0].proposed_name, "Schedule check - week of 2025-03-10.xlsx");
    EXPECT_EQ(shell.saves[0].folder, std::nullopt);
    EXPECT_EQ(shell.saves[0].filters[0].name, "Excel workbook (reopens with your answers)");
    EXPECT_EQ(shell.saves[0].filters[1].extensions, std::vector<std::string>{"csv"});
    EXPECT_TRUE(shell.confirms.empty());
}

// Every save over an existing file asks first, however the name came: typed whole, or gaining its
// extension. Keeping the file shows the dialog again on that folder and name.
TEST(command_save, asks_before_replacing_any_existing_file) {
    TempDir dir;
    FakeShell shell;
    const auto state = opened(shell);
    const std::string typed = dir.write("typed.xlsx", "keep me");
    const std::string grown = dir.write("grown.csv", "keep me too");
    shell.replace = false;
    for (const auto& [chosen, type, existing] :
         {std::tuple{typed, 0, typed}, std::tuple{dir.file("grown"), 1, grown}}) {
        shell.save_answers.push_back(chosen);
        shell.save_types.push_back(static_cast<std::size_t>(type));
        EXPECT_EQ(call(*state, shell, "save").text, "null");  // the dialog shown again is cancelled
        EXPECT_EQ(shell.confirms.back(), existing);
        EXPECT_EQ(shell.saves.back().folder, fs::path(existing).parent_path().string());
        EXPECT_EQ(shell.saves.back().proposed_name, fs::path(existing).filename().string());
    }
    EXPECT_EQ(shell.confirms.size(), 2u);
    EXPECT_EQ(read_bytes(typed), "keep me");
    EXPECT_EQ(read_bytes(grown), "keep me too");
    EXPECT_FALSE(state->note_lines().back().find("saved") != std::string::npos);

    // Kept, then another name chosen in the dialog shown again; then the file replaced when the user says so.
    shell.save_answers.push_back(typed);
    shell.save_answers.push_back(dir.file("other.xlsx"));
    EXPECT_EQ(ok_json(call(*state, shell, "save"))["name"], "other.xlsx");
    EXPECT_EQ(read_bytes(typed), "keep me");
    shell.replace = true;
    shell.save_answers.push_back(typed);
    EXPECT_EQ(ok_json(call(*state, shell, "save"))["name"], "typed.xlsx");
    EXPECT_TRUE(read_bytes(typed).starts_with("PK"));
    EXPECT_EQ(shell.confirms.size(), 4u);
}

// The schedule being checked is never saved over, by any name for it; nor is the saved check a
// reopened check came from.
TEST(command_save, refuses_the_file_the_check_was_opened_from) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    const std::string schedule = dir.write("week.csv", read_bytes(sample("week.csv")));
    fs::create_directory(dir.file("sub"));
    fs::create_symlink(schedule, dir.file("link.csv"));
    shell.open_answers.push_back(schedule);
    ASSERT_TRUE(call(*state, shell, "open_file").ok);
    const std::string names[] = {schedule, dir.file("sub/../week.csv"), dir.file("link.csv"), dir.file("week")};
    for (const auto& name : names) {
        shell.save_answers.push_back(name);
        shell.save_types.push_back(1);
        const auto answer = call(*state, shell, "save");
        EXPECT_FALSE(answer.ok) << name;
        EXPECT_EQ(answer.text, commands::kOwnSchedule);
        if (name == dir.file("week")) continue;  // diagnostics are written under the name as chosen
        shell.save_answers.push_back(name);
        EXPECT_EQ(call(*state, shell, "save_diagnostics", R"({"text":"x"})").text, commands::kOwnSchedule) << name;
    }
    EXPECT_TRUE(shell.confirms.empty());
    EXPECT_EQ(read_bytes(schedule), read_bytes(sample("week.csv")));

    // Saved as a check, and that check reopened: the check's file is kept the same way.
    shell.save_answers.push_back(dir.file("check.xlsx"));
    ASSERT_TRUE(call(*state, shell, "save").ok);
    const std::string check = read_bytes(dir.file("check.xlsx"));
    shell.open_answers.push_back(dir.file("check.xlsx"));
    ASSERT_TRUE(call(*state, shell, "open_file").ok);
    shell.save_answers.push_back(dir.file("check.xlsx"));
    EXPECT_EQ(call(*state, shell, "save").text, commands::kOwnSchedule);
    EXPECT_EQ(read_bytes(dir.file("check.xlsx")), check);
    // The schedule it was first opened from is another file now.
    shell.save_answers.push_back(schedule);
    shell.save_types.push_back(1);
    EXPECT_TRUE(call(*state, shell, "save").ok);
    EXPECT_EQ(shell.confirms, std::vector<std::string>{schedule});
}

// Saves to one file in one process wait for each other, so the file holds the save last done.
TEST(command_save, saves_to_one_file_run_one_after_another) {
    TempDir dir;
    std::atomic<int> inside{0}, most{0};
    const auto slow = [&](export_::Sink& out) -> std::optional<std::string> {
        const int now = ++inside;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {}
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        out.write("saved");
        --inside;
        return std::nullopt;
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            // The same file by two names.
            const std::string target = t % 2 ? dir.file("week.xlsx") : dir.file("./week.xlsx");
            for (int round = 0; round < 5; ++round) EXPECT_EQ(commands::save_file(target, slow, {}), std::nullopt);
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(most.load(), 1);
    EXPECT_EQ(read_bytes(dir.file("week.xlsx")), "saved");
}

// A file that was never read as a schedule (a photo, a letter) has nothing to save: no dialog opens.
TEST(command_save, refuses_when_no_schedule_was_read) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    for (const auto& file : {fixture("letter.txt"), fixture("empty.csv")}) {
        shell.open_answers.push_back(file);
        ASSERT_TRUE(call(*state, shell, "open_file").ok);
        shell.save_answers.push_back(dir.file("x.xlsx"));
        const auto answer = call(*state, shell, "save");
        EXPECT_FALSE(answer.ok) << file;
        EXPECT_EQ(answer.text, "There's no schedule to save yet: open or paste one first.");
    }
    EXPECT_TRUE(shell.saves.empty());
    EXPECT_FALSE(fs::exists(dir.file("x.xlsx")));
}

TEST(command_save, without_session_or_dialog_writes_nothing) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    EXPECT_EQ(call(*state, shell, "save").text, "null");
    EXPECT_EQ(shell.saves.at(0).proposed_name, "Schedule check - week of 2026-10-05.xlsx");
    shell.save_answers.push_back(dir.file("x.xlsx"));
    const auto answer = call(*state, shell, "save");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, "Nothing to save yet.");
    EXPECT_FALSE(fs::exists(dir.file("x.xlsx")));
    EXPECT_TRUE(state->note_lines().empty());
}

TEST(command_save, a_folder_that_cannot_be_written_gives_the_save_error) {
    FakeShell shell;
    const auto state = opened(shell);
    const auto notes = state->note_lines().size();
    shell.save_answers.push_back("/nonexistent-folder/check.xlsx");
    const auto answer = call(*state, shell, "save");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, "That folder no longer exists.");
    EXPECT_EQ(state->note_lines().size(), notes);
}

TEST(command_save_diagnostics, writes_the_text_under_exactly_the_chosen_name) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    shell.save_answers.push_back(dir.file("notes"));
    EXPECT_EQ(ok_json(call(*state, shell, "save_diagnostics", R"({"text":""})")), "notes");
    EXPECT_TRUE(fs::exists(dir.file("notes")));
    EXPECT_EQ(read_bytes(dir.file("notes")), "");
    shell.save_answers.push_back(dir.file("d.txt"));
    EXPECT_EQ(ok_json(call(*state, shell, "save_diagnostics", R"({"text":"Crewlark diagnostics\nä"})")), "d.txt");
    EXPECT_EQ(read_bytes(dir.file("d.txt")), "Crewlark diagnostics\nä");
    EXPECT_EQ(call(*state, shell, "save_diagnostics", R"({"text":"x"})").text, "null");
    ASSERT_EQ(shell.saves.size(), 3u);
    EXPECT_EQ(shell.saves[0].title, "Save diagnostics");
    EXPECT_EQ(shell.saves[0].proposed_name, "Crewlark diagnostics.txt");
    EXPECT_EQ(shell.saves[0].filters.at(0).name, "Text");
    EXPECT_TRUE(state->note_lines().empty());
}

// Diagnostics saved over an existing file ask first, like every save.
TEST(command_save_diagnostics, asks_before_replacing_a_file) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    const std::string existing = dir.write("d.txt", "keep me");
    shell.replace = false;
    shell.save_answers.push_back(existing);
    EXPECT_EQ(call(*state, shell, "save_diagnostics", R"({"text":"new"})").text, "null");
    EXPECT_EQ(read_bytes(existing), "keep me");
    EXPECT_EQ(shell.confirms, std::vector<std::string>{existing});
    shell.replace = true;
    shell.save_answers.push_back(existing);
    EXPECT_EQ(ok_json(call(*state, shell, "save_diagnostics", R"({"text":"new"})")), "d.txt");
    EXPECT_EQ(read_bytes(existing), "new");
}

}  // namespace
}  // namespace crewlark
