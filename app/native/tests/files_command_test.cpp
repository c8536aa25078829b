// open_file, save and save_diagnostics against a shell that answers the dialogs as each test says.

#include <filesystem>

#include <sys/stat.h>

#include "crewlark/export.hpp"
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
    EXPECT_EQ(state->report.lock()->report->reading.sheet, "week");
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

TEST(command_save, proposes_the_default_name_and_writes_by_the_chosen_extension) {
    TempDir dir;
    FakeShell shell;
    const auto state = opened(shell);
    struct Case {
        std::string chosen, written, format;
    } cases[] = {
        {"Week.CSV", "Week.CSV", "csv"},
        {"check", "check.xlsx", "xlsx"},
        {"check.txt", "check.txt", "xlsx"},
        {".csv", ".csv.xlsx", "xlsx"},
        {"week.", "week.", "xlsx"},
    };
    for (const auto& c : cases) {
        shell.save_answers.push_back(dir.file(c.chosen));
        const auto answer = ok_json(call(*state, shell, "save"));
        EXPECT_EQ(answer, (nlohmann::json{{"name", c.written}, {"format", c.format}})) << c.chosen;
        const std::string bytes = read_bytes(dir.file(c.written));
        if (c.format == "csv") {
            EXPECT_EQ(bytes, export_::findings_csv(*state->report.lock()->report));
            EXPECT_TRUE(state->note_lines().back().ends_with(fmt::format("] saved findings CSV ({} bytes)", bytes.size())));
        } else {
            EXPECT_TRUE(bytes.starts_with("PK")) << c.chosen;
            EXPECT_TRUE(state->note_lines().back().ends_with(fmt::format("] saved workbook ({} bytes)", bytes.size())));
        }
    }
    ASSERT_EQ(shell.saves.size(), 5u);
    EXPECT_EQ(shell.saves[0].title, "Save the schedule check");
    EXPECT_EQ(shell.saves[0].proposed_name, "Schedule check - week of 2025-03-10.xlsx");
    EXPECT_EQ(shell.saves[0].filters[0].name, "Excel workbook (reopens with your answers)");
    EXPECT_EQ(shell.saves[0].filters[1].extensions, std::vector<std::string>{"csv"});
    EXPECT_TRUE(shell.confirms.empty());
}

// A name typed without an extension takes the type left chosen in the dialog; one typed with an
// extension keeps it, whatever the type.
TEST(command_save, a_name_without_extension_takes_the_chosen_type) {
    TempDir dir;
    FakeShell shell;
    const auto state = opened(shell);
    struct Case {
        std::string chosen;
        std::optional<std::size_t> type;
        std::string written, format;
    } cases[] = {
        {"findings", 1, "findings.csv", "csv"},
        {"check", 0, "check.xlsx", "xlsx"},
        {"both", std::nullopt, "both.xlsx", "xlsx"},
        {"kept.xlsx", 1, "kept.xlsx", "xlsx"},
        {"list.csv", 0, "list.csv", "csv"},
    };
    for (const auto& c : cases) {
        shell.save_answers.push_back(dir.file(c.chosen));
        shell.save_types.push_back(c.type);
        const auto answer = ok_json(call(*state, shell, "save"));
        EXPECT_EQ(answer, (nlohmann::json{{"name", c.written}, {"format", c.format}})) << c.chosen;
        EXPECT_TRUE(fs::exists(dir.file(c.written))) << c.chosen;
    }
    EXPECT_EQ(read_bytes(dir.file("findings.csv")), export_::findings_csv(*state->report.lock()->report));
    EXPECT_FALSE(fs::exists(dir.file("findings.xlsx")));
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

// The dialog confirmed "week"; "week.xlsx" is another file, replaced only when the user says so.
TEST(command_save, asks_before_replacing_a_file_the_dialog_did_not_ask_about) {
    TempDir dir;
    FakeShell shell;
    const auto state = opened(shell);
    const std::string existing = dir.write("week.xlsx", "keep me");
    shell.replace = false;
    shell.save_answers.push_back(dir.file("week"));
    EXPECT_EQ(call(*state, shell, "save").text, "null");
    EXPECT_EQ(shell.confirms, std::vector<std::string>{existing});
    EXPECT_EQ(read_bytes(existing), "keep me");
    EXPECT_FALSE(state->note_lines().back().find("saved") != std::string::npos);

    shell.replace = true;
    shell.save_answers.push_back(dir.file("week"));
    EXPECT_EQ(ok_json(call(*state, shell, "save"))["name"], "week.xlsx");
    EXPECT_TRUE(read_bytes(existing).starts_with("PK"));
    EXPECT_EQ(shell.confirms.size(), 2u);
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

}  // namespace
}  // namespace crewlark
