// Whether the check holds anything no file holds: after each command, as the state says it and as
// the report object carries it.

#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

TEST(unsaved, follows_every_change_and_every_file_that_holds_the_check) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    EXPECT_FALSE(commands::has_unsaved(*state));  // no session at all

    // A saved check of the example with one answer, to reopen below.
    session::Session saved = session::Session::example(commands::default_settings());
    saved.answers.push(model::question::SameSite{"1420 Johnson Street", "Johnson job"}, model::Answer::no());
    const std::string saved_path = dir.write(
        "saved.xlsx",
        export_::workbook(saved, analyze_with(saved.input(), saved.settings, saved.answers, matching::NoModel{})));
    const std::string rows =
        R"({"rows":[["Name","Mon 3/10","Tue 3/11"],["Ana","Elm St","Oak Ave"],["Ben","Oak Ave","Elm St"]]})";

    struct Step {
        const char* name;
        std::string args;
        std::optional<std::string> dialog;  // the file the open or save dialog answers
        bool unsaved;
    } steps[] = {
        {"start", R"({"todayIso":"2026-10-10"})", {}, false},  // the example as started
        {"answer", R"({"subject":"same_site:1420 johnson st|johnson job","option":"No"})", {}, true},
        {"save", "{}", dir.file("check.xlsx"), false},
        // The days shown, now chosen: the check holds quiet weekends against nobody no longer.
        {"set_workdays", R"({"days":[true,true,true,true,true,true,true]})", {}, true},
        {"set_workdays", R"({"days":[true,true,true,true,true,true,true]})", {}, true},  // as they were
        {"toggle_day_off", R"({"date":"2026-10-14"})", {}, true},
        {"save", "{}", dir.file("findings.csv"), true},  // findings keep no answers or settings
        {"open_file", "{}", sample("week.csv"), false},
        {"set_role", R"({"header":"Job","role":"Ignore"})", {}, true},
        {"open_file", "{}", saved_path, false},  // a reopened check, answers and all
        {"forget_answer", R"({"subject":"nothing"})", {}, false},  // nothing to forget
        {"forget_answer", R"({"subject":"same_site:1420 johnson street|johnson job"})", {}, true},
        {"undo_chip", R"({"index":0})", {}, true},
        {"example", R"({"todayIso":"2026-10-10"})", {}, false},
        {"set_table", rows, {}, true},
        {"save", "{}", dir.file("edited.xlsx"), false},
        {"example", R"({"todayIso":"2026-10-10"})", {}, false},
        {"paste", R"({"text":"Name\tMon 3/10\nAna\tElm St\n"})", {}, true},  // pasted text is in no file
    };
    std::size_t pushed = 0;
    for (const auto& step : steps) {
        if (step.dialog) (std::string_view(step.name) == "save" ? shell.save_answers : shell.open_answers).push_back(step.dialog);
        const auto answer = call(*state, shell, step.name, step.args);
        ASSERT_TRUE(answer.ok) << step.name << ": " << answer.text;
        EXPECT_EQ(commands::has_unsaved(*state), step.unsaved) << step.name << " " << step.args;
        // A report object answers every change; a save that clears the mark tells the page with a
        // report object of its own, as the newest one.
        nlohmann::json shown = nlohmann::json::parse(answer.text);
        const auto events = shell.events_copy();
        if (std::string_view(step.name) == "save") {
            if (step.unsaved) {
                EXPECT_EQ(events.size(), pushed) << "a findings CSV changes nothing the page shows";
            } else {
                ASSERT_EQ(events.size(), pushed + 1);
                EXPECT_EQ(events.back().first, "report");
                shown = nlohmann::json::parse(events.back().second);
                EXPECT_EQ(shown["generation"], state->generation.load());
            }
        }
        pushed = events.size();
        if (shown.is_object() && shown.contains("generation")) {
            EXPECT_EQ(shown["unsaved"], step.unsaved) << step.name;
        }
    }
}

// The check is saved as it stands when the user has answered every question of the save: a change
// made while the replace question was up is in the saved file, which then holds the check.
TEST(unsaved, a_change_while_the_replace_question_is_up_is_saved) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "start", R"({"todayIso":"2026-10-10"})");
    call(*state, shell, "toggle_day_off", R"({"date":"2026-10-14"})");
    struct ChangingShell : FakeShell {
        commands::AppState* state = nullptr;
        bool confirm_replace(const std::string& path) override {
            commands::toggle_day_off(*state, *this, "2026-10-15");
            return FakeShell::confirm_replace(path);
        }
    } changing;
    changing.state = state.get();
    dir.write("check.xlsx", "old");
    changing.save_answers.push_back(dir.file("check"));
    ASSERT_TRUE(call(*state, changing, "save").ok);
    ASSERT_EQ(changing.confirms.size(), 1u);
    EXPECT_EQ(export_::restore(read_bytes(dir.file("check.xlsx")))->settings.days_off.size(), 2u);
    EXPECT_FALSE(commands::has_unsaved(*state));
}

}  // namespace
}  // namespace crewlark
