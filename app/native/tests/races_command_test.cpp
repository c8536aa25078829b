// The user's actions timed against a slow open: the shell's open dialog waits at a door until the
// test lets it through, and the user answers, pastes, edits and saves meanwhile. Every action lands
// on the schedule the user saw, or is refused with a sentence; nothing unsaved is replaced without
// the user's answer; checks run one at a time.

#include <filesystem>
#include <future>

#include "crewlark/export.hpp"
#include "crewlark/read.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;
using app::BeforeReplacing;

constexpr const char* kJohnson = "same_site:1420 johnson st|johnson job";

template <typename F>
auto in_background(F f) {
    return std::async(std::launch::async, std::move(f));
}

// A generation given explicitly, as the page sends the one of the report it shows.
std::string as_shown(uint64_t generation, nlohmann::json args = nlohmann::json::object()) {
    args["generation"] = generation;
    return args.dump();
}

uint64_t start_example(commands::AppState& state, FakeShell& shell) {
    return generation_of(call(state, shell, "start", R"({"todayIso":"2026-10-10"})"));
}

// The user's answer to one of the example's questions: the check now holds unsaved work.
uint64_t answer_johnson(commands::AppState& state, FakeShell& shell, uint64_t shown) {
    const auto answered = call(state, shell, "answer", as_shown(shown, {{"subject", kJohnson}, {"option", "No"}}));
    EXPECT_TRUE(answered.ok) << answered.text;
    return generation_of(answered);
}

std::string source_name(commands::AppState& state) {
    const auto session = state.session.lock()->value();
    if (const auto* file = std::get_if<session::source::File>(&session.source)) return file->name;
    if (const auto* table = std::get_if<session::source::Table>(&session.source)) return table->name;
    return "Pasted schedule";
}

// Save pressed on a report; its dialog is confirmed only after an open the user started earlier has
// put its file in place. The file opened is not saved in place of the check the user saw, and the
// answer given while the open was under way was not replaced without asking.
TEST(command_races, a_save_confirmed_after_an_open_landed_writes_nothing) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    const uint64_t example = start_example(*state, shell);

    shell.open_door.close();
    shell.open_answers.push_back(sample("week.csv"));
    auto opening = in_background([&] { return call(*state, shell, "open_file"); });
    shell.open_door.wait_until_held(1);
    const uint64_t answered = answer_johnson(*state, shell, example);

    shell.save_door.close();
    shell.save_answers.push_back(dir.file("check.xlsx"));
    auto saving = in_background([&] { return call(*state, shell, "save", as_shown(answered)); });
    shell.save_door.wait_until_held(1);
    shell.replace_answers.push_back(BeforeReplacing::DontSave);
    shell.open_door.open();
    EXPECT_EQ(ok_json(opening.get())["name"], "week.csv");
    EXPECT_EQ(shell.replace_questions, std::vector<app::Replacement>{app::Replacement::Schedule});

    shell.save_door.open();
    const auto saved = saving.get();
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.text, commands::kChangedMeanwhile);
    EXPECT_FALSE(std::filesystem::exists(dir.file("check.xlsx")));
    EXPECT_TRUE(shell.events_copy().empty()) << "no report says anything was saved";
}

// A paste made while an open is under way, and its answers, are not thrown away when the open
// lands: the user is asked, and Cancel keeps the paste.
TEST(command_races, a_paste_made_during_an_open_is_kept_when_the_user_says_so) {
    FakeShell shell;
    const auto state = fresh_state();
    start_example(*state, shell);
    shell.open_door.close();
    shell.open_answers.push_back(sample("week.csv"));
    auto opening = in_background([&] { return call(*state, shell, "open_file"); });
    shell.open_door.wait_until_held(1);

    const auto pasted = call(*state, shell, "paste", R"({"text":"Name\tMon 3/10\tTue 3/11\nAna\tElm St\tOak Ave\n"})");
    ASSERT_TRUE(pasted.ok) << pasted.text;
    EXPECT_TRUE(shell.replace_questions.empty()) << "the example held nothing unsaved";
    shell.replace_answers.push_back(BeforeReplacing::Cancel);
    shell.open_door.open();
    EXPECT_EQ(opening.get().text, "null");

    EXPECT_EQ(shell.replace_questions, std::vector<app::Replacement>{app::Replacement::Schedule});
    EXPECT_EQ(source_name(*state), "Pasted schedule");
    EXPECT_TRUE(commands::has_unsaved(*state));
}

// Once an open or a drop has put its file in place, whatever the user did on the report of the
// schedule before (a table edit typed meanwhile, an answer, a setting, a save) changes nothing and
// says so; the same commands on the new report act.
TEST(command_races, commands_on_a_replaced_schedule_do_nothing_and_say_so) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    const uint64_t example = start_example(*state, shell);
    ASSERT_TRUE(ok_json(call(*state, shell, "table", as_shown(example)))["rows"].is_array());

    shell.open_door.close();
    shell.open_answers.push_back(sample("week.csv"));
    auto opening = in_background([&] { return call(*state, shell, "open_file"); });
    shell.open_door.wait_until_held(1);
    shell.open_door.open();
    const uint64_t opened = generation_of(opening.get());
    const auto before = state->session.lock()->value();
    const uint64_t generation = state->generation.load();

    const auto rows = nlohmann::json::array({nlohmann::json::array({"Name", "Mon 3/10"}), nlohmann::json::array({"Ana", "Elm St"})});
    const std::pair<const char*, nlohmann::json> acts[] = {
        {"set_table", {{"rows", rows}}},
        {"answer", {{"subject", kJohnson}, {"option", "No"}}},
        {"undo_chip", {{"subject", "same_person:bob h|robert hayes"}}},
        {"forget_answer", {{"subject", kJohnson}}},
        {"set_role", {{"header", "Name"}, {"role", "Ignore"}}},
        {"set_layout", {{"layout", "one row per assignment"}}},
        {"set_sheet", {{"sheet", "Example week"}}},
        {"set_workdays", {{"days", {true, true, true, true, true, false, false}}}},
        {"toggle_day_off", {{"date", "2025-03-12"}}},
        {"save", nlohmann::json::object()},
    };
    shell.save_answers.push_back(dir.file("check.xlsx"));
    for (const auto& [name, args] : acts) {
        const auto refused = call(*state, shell, name, as_shown(example, args));
        EXPECT_FALSE(refused.ok) << name;
        EXPECT_EQ(refused.text, commands::kChangedMeanwhile) << name;
    }
    const nlohmann::json stale_table = {{"rows", nullptr}, {"why", commands::kChangedMeanwhile}};
    EXPECT_EQ(call(*state, shell, "table", as_shown(example)).text, stale_table.dump());
    EXPECT_EQ(state->session.lock()->value(), before);
    EXPECT_EQ(state->generation.load(), generation);
    EXPECT_TRUE(shell.saves.empty()) << "no save dialog for a schedule no longer there";

    // On the report of the file now open, the same edit lands.
    const auto edited = call(*state, shell, "set_table", as_shown(opened, {{"rows", rows}}));
    ASSERT_TRUE(edited.ok) << edited.text;
    EXPECT_EQ(source_name(*state), "week.csv (edited)");
}

// Two quick Undos on one report: the second names its own match, which the first one's new report
// numbers otherwise.
TEST(command_races, two_quick_undos_undo_the_two_matches_clicked) {
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "example", R"({"todayIso":"2025-03-12"})");
    shell.open_answers.push_back(fixture("qa_check_spellings.csv"));
    const auto shown = ok_json(call(*state, shell, "open_file"));
    ASSERT_GE(shown["chips"].size(), 3u);
    std::vector<std::string> clicked;
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        const auto& chip = shown["chips"][i];
        clicked.push_back(chip["subject"].get<std::string>());
        // The index rides along as an older page sent it; the subject is what names the match.
        const auto undone = call(*state, shell, "undo_chip",
                                 as_shown(shown["generation"].get<uint64_t>(), {{"index", chip["index"]}, {"subject", chip["subject"]}}));
        ASSERT_TRUE(undone.ok) << undone.text;
    }
    const auto answers = state->session.lock()->value().answers;
    ASSERT_EQ(answers.items.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(answers.items[i].first.subject(), clicked[i]);
        EXPECT_EQ(answers.items[i].second, model::Answer::no());
    }
}

// Open, paste, drops and the example ask before they replace a check with unsaved work, with the
// close question's three answers; a failed or cancelled save keeps the check.
TEST(command_races, replacing_unsaved_work_asks_first) {
    TempDir dir;
    struct Case {
        std::vector<BeforeReplacing> answers;
        std::optional<std::string> save_to;  // the save dialog's answer when the user saves; none cancels
        bool replaced;
    };
    const std::string readonly = dir.file("readonly");
    std::filesystem::create_directories(readonly);
    std::filesystem::permissions(readonly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool root = ::geteuid() == 0;
    const std::vector<Case> cases = {
        {{BeforeReplacing::Cancel}, {}, false},
        {{BeforeReplacing::DontSave}, {}, true},
        {{BeforeReplacing::Save}, dir.file("kept.xlsx"), true},
        {{BeforeReplacing::Save}, {}, false},
        // Findings alone keep no answers: asked again.
        {{BeforeReplacing::Save, BeforeReplacing::Cancel}, dir.file("findings.csv"), false},
    };
    struct Way {
        const char* name;
        app::Replacement asked;
        std::function<app::Answer(commands::AppState&, FakeShell&)> act;
    };
    const std::vector<Way> ways = {
        {"open_file", app::Replacement::Schedule,
         [](commands::AppState& state, FakeShell& shell) {
             shell.open_answers.push_back(sample("week.csv"));
             return call(state, shell, "open_file");
         }},
        {"paste", app::Replacement::Schedule,
         [](commands::AppState& state, FakeShell& shell) {
             return call(state, shell, "paste", R"({"text":"Name\tMon 3/10\nAna\tElm St\n"})");
         }},
        {"drop", app::Replacement::Schedule,
         [](commands::AppState& state, FakeShell& shell) {
             const auto opened = commands::open_path(state, shell, sample("week.csv"));
             if (const auto* error = std::get_if<commands::Error>(&opened)) return app::Answer{false, error->text};
             const auto& report = std::get<std::optional<ui::UiReport>>(opened);
             return app::Answer{true, report ? ui::json_text(*report) : "null"};
         }},
        {"example", app::Replacement::Example,
         [](commands::AppState& state, FakeShell& shell) {
             return call(state, shell, "example", R"({"todayIso":"2026-10-10"})");
         }},
    };
    for (const auto& way : ways)
        for (const auto& c : cases) {
            FakeShell shell;
            const auto state = fresh_state();
            answer_johnson(*state, shell, start_example(*state, shell));
            shell.replace_answers.assign(c.answers.begin(), c.answers.end());
            if (c.save_to) shell.save_answers.push_back(*c.save_to);
            const auto answered = way.act(*state, shell);
            const std::string what = fmt::format("{} after {} answers", way.name, c.answers.size());
            EXPECT_EQ(shell.replace_questions, std::vector<app::Replacement>(c.answers.size(), way.asked)) << what;
            const bool replaced = state->session.lock()->value().answers.items.empty();
            EXPECT_EQ(replaced, c.replaced) << what;
            EXPECT_TRUE(answered.ok) << what << ": " << answered.text;
            if (!c.replaced) {
                EXPECT_EQ(answered.text, "null") << what;
            }
            // Opening waits for the answer: no dialog is shown for a check the user keeps.
            if (std::string_view(way.name) == "open_file") {
                EXPECT_EQ(shell.opens.size(), c.replaced ? 1u : 0u) << what;
            }
        }
    if (!root) {
        // A save that fails keeps the check and says why.
        FakeShell shell;
        const auto state = fresh_state();
        answer_johnson(*state, shell, start_example(*state, shell));
        shell.replace_answers.push_back(BeforeReplacing::Save);
        shell.save_answers.push_back(readonly + "/check.xlsx");
        const auto failed = call(*state, shell, "paste", R"({"text":"Name\tMon 3/10\nAna\tElm St\n"})");
        EXPECT_FALSE(failed.ok);
        EXPECT_TRUE(failed.text.starts_with("Couldn't save: ")) << failed.text;
        EXPECT_FALSE(state->session.lock()->value().answers.items.empty());
    }
}

// While a question about unsaved work shows, a second replacement waits for its answer instead of
// asking beside it, and is then asked about the check as it then stands.
TEST(command_races, a_replacement_waits_while_a_question_shows) {
    struct AskingShell : FakeShell {
        Door ask_door;
        BeforeReplacing ask_before_replacing(app::Replacement what) override {
            const auto answer = FakeShell::ask_before_replacing(what);
            ask_door.pass();  // the question stays up until the test lets the user answer
            return answer;
        }
    } shell;
    const auto state = fresh_state();
    answer_johnson(*state, shell, start_example(*state, shell));
    shell.ask_door.close();
    shell.replace_answers = {BeforeReplacing::Cancel, BeforeReplacing::DontSave};
    auto dropping = in_background([&] { return commands::open_path(*state, shell, sample("week.csv")); });
    shell.ask_door.wait_until_held(1);
    auto pasting = in_background([&] { return call(*state, shell, "paste", R"({"text":"Name\tMon 3/10\nAna\tElm St\n"})"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(shell.questions_asked(), 1u);
    EXPECT_EQ(pasting.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    shell.ask_door.open();
    EXPECT_FALSE(std::get<std::optional<ui::UiReport>>(dropping.get()).has_value());  // Cancel: kept
    EXPECT_TRUE(pasting.get().ok);  // then asked in its turn: Don't save
    EXPECT_EQ(shell.questions_asked(), 2u);
    EXPECT_EQ(source_name(*state), "Pasted schedule");
}

// A dropped file is held until the page opens it (the page waits while a dialog of its own
// shows), and then opens as any file does. A later drop takes the place of one still held; a page
// shown afresh hears of the drop held again; each drop opens at most once.
TEST(command_races, a_dropped_file_waits_until_the_page_opens_it) {
    TempDir dir;
    const std::string other = dir.write("next week.csv", "Name,Date,Job\nAna,2026-10-12,Oak St\n");
    FakeShell shell;
    const auto state = fresh_state();
    const uint64_t example = start_example(*state, shell);
    const auto drop_events = [&] {
        std::vector<std::string> drops;
        for (const auto& [name, payload] : shell.events_copy())
            if (name == "drop") drops.push_back(payload);
        return drops;
    };
    const auto open = [&](uint64_t drop) { return call(*state, shell, "open_dropped", fmt::format(R"({{"drop":{}}})", drop)); };

    EXPECT_EQ(commands::hold_drop(*state, shell, sample("week.csv")), 1u);
    EXPECT_EQ(commands::hold_drop(*state, shell, other), 2u);
    EXPECT_EQ(drop_events(), (std::vector<std::string>{R"({"drop":1,"name":"week.csv"})",
                                                       R"({"drop":2,"name":"next week.csv"})"}));
    EXPECT_EQ(state->generation.load(), example) << "nothing is opened before the page asks";
    // The page waited for its dialog and asks for the first drop: the second took its place.
    const auto first = open(1);
    EXPECT_TRUE(first.ok && first.text == "null") << first.text;
    EXPECT_EQ(source_name(*state), "Example week");
    // The page was shown afresh meanwhile: it hears of the drop held again, and opens it once.
    start_example(*state, shell);
    EXPECT_EQ(drop_events().back(), R"({"drop":2,"name":"next week.csv"})");
    EXPECT_EQ(ok_json(open(2))["name"], "next week.csv");
    EXPECT_EQ(open(2).text, "null");
    const auto events = drop_events().size();
    start_example(*state, shell);
    EXPECT_EQ(drop_events().size(), events) << "no drop is held any more";

    // With unsaved work the drop asks first, as every replacement does: Cancel keeps the check.
    answer_johnson(*state, shell, generation_of(call(*state, shell, "example", R"({"todayIso":"2026-10-10"})")));
    shell.replace_answers.push_back(BeforeReplacing::Cancel);
    const uint64_t kept = commands::hold_drop(*state, shell, sample("week.csv"));
    EXPECT_EQ(open(kept).text, "null");
    EXPECT_EQ(shell.questions_asked(), 1u);
    EXPECT_EQ(source_name(*state), "Example week");
    // A file gone since it was dropped, and a check that fails, are said as sentences.
    const auto gone = open(commands::hold_drop(*state, shell, "/no/such/folder/week.csv"));
    EXPECT_FALSE(gone.ok);
    EXPECT_TRUE(gone.text.starts_with("I couldn't open that file (No such file")) << gone.text;
    state->on_check_for_tests = [] { throw std::bad_alloc(); };
    const auto failed = open(commands::hold_drop(*state, shell, sample("week.csv")));
    state->on_check_for_tests = nullptr;
    EXPECT_EQ(failed.text, "That file needs more memory than this computer has free, so I couldn't open it.");
    EXPECT_EQ(open(99).text, "null") << "a drop never held opens nothing";
}

// A column choice that leaves nothing read is still the user's check: it saves, and the saved
// file says that nothing was checked rather than that nothing is wrong.
TEST(command_races, a_check_whose_choices_leave_nothing_read_can_be_saved) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    shell.open_answers.push_back(sample("week.csv"));
    ASSERT_TRUE(call(*state, shell, "open_file").ok);
    const auto unread = ok_json(call(*state, shell, "set_role", R"({"header":"Name","role":"Ignore"})"));
    ASSERT_FALSE(unread["error"].is_null());
    EXPECT_TRUE(unread["savable"].get<bool>());
    shell.save_answers.push_back(dir.file("check.xlsx"));
    const auto saved = call(*state, shell, "save");
    ASSERT_TRUE(saved.ok) << saved.text;
    EXPECT_FALSE(commands::has_unsaved(*state));
    const auto restored = export_::restore(read_bytes(dir.file("check.xlsx")));
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->answers.items.size(), 1u);
    const auto read = read::read(model::FileInput{"check.xlsx", read_bytes(dir.file("check.xlsx"))});
    ASSERT_TRUE(std::holds_alternative<read::Workbook>(read));
    const auto& findings = std::get<read::Workbook>(read).sheets.at(0);
    ASSERT_EQ(findings.name, "Findings");
    ASSERT_GE(findings.rows.size(), 2u);
    EXPECT_EQ(findings.rows[1].at(0).text, "Nothing was checked: no schedule was read from the file");
}

// Eight quick clicks while a check runs: one more check answers all of them, never eight at once.
TEST(command_races, quick_clicks_share_one_check_at_a_time) {
    FakeShell shell;
    const auto state = fresh_state();
    const uint64_t example = start_example(*state, shell);
    Door first_check;
    std::atomic<int> checks{0};
    state->on_check_for_tests = [&] {
        if (checks.fetch_add(1) == 0) first_check.pass();
    };
    first_check.close();
    // Each click on a thread of its own, as the command pool would run them had it threads enough.
    const auto click = [&](int day) {
        const auto answered = commands::toggle_day_off(*state, shell, example, fmt::format("2026-10-{}", day));
        return std::get<ui::UiReport>(answered).generation;
    };
    auto first = in_background([&] { return click(12); });
    first_check.wait_until_held(1);
    std::vector<std::future<uint64_t>> clicks;
    for (int day = 13; day <= 20; ++day) clicks.push_back(in_background([&, day] { return click(day); }));
    while (state->generation.load() < example + 9) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    first_check.open();
    // The first click is answered by its own check, or by the next one when that one is done before
    // the click's thread wakes.
    const uint64_t first_answer = first.get();
    EXPECT_TRUE(first_answer == example + 1 || first_answer == example + 9) << first_answer;
    std::set<uint64_t> answered;
    for (auto& each : clicks) answered.insert(each.get());
    // All eight are answered by the one check that followed, of the session with all eight days off.
    EXPECT_EQ(answered, std::set<uint64_t>{example + 9});
    EXPECT_EQ(checks.load(), 2);
    EXPECT_EQ(state->session.lock()->value().settings.days_off.size(), 9u);
    state->on_check_for_tests = nullptr;
}

}  // namespace
}  // namespace crewlark
