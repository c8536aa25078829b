// Many commands at once from several threads, with a drop worker opening files meanwhile: every
// call is answered once and whole (or refused, when a file was dropped after the report it acted
// on), generations only grow, and no edit of the session is lost.

#include <set>

#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

constexpr const char* kReportKeys[] = {"generation", "smart",    "status_line", "name",     "error",     "notes",
                                       "flags",      "info",     "chips",       "questions", "answered",  "week",
                                       "reading",    "workdays", "days_off",    "save_name", "editable",  "unsaved",
                                       "savable"};

// The keys of the answer's text, in the order written.
void expect_whole_report(const std::string& text) {
    const auto report = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(report.is_object());
    ASSERT_EQ(report.size(), std::size(kReportKeys));
    std::size_t i = 0;
    for (auto it = report.begin(); it != report.end(); ++it) EXPECT_EQ(it.key(), kReportKeys[i++]);
    EXPECT_EQ(report["workdays"].size(), 7u);
}

// The calls one thread makes, in turn; `n` makes each thread's edits its own.
std::vector<std::pair<std::string, std::string>> calls_of(int thread, int round) {
    const std::string header = fmt::format("col {} {}", thread, round);
    return {
        {"set_role", nlohmann::json{{"header", header}, {"role", "Job"}}.dump()},
        {"table", "{}"},
        {"start", R"({"todayIso":"2026-10-10"})"},
        {"diagnostics", "{}"},
        {"forget_answer", R"({"subject":"nothing"})"},
        {"answer", R"({"subject":"nothing","option":"Yes"})"},
        {"set_sheet", nlohmann::json{{"sheet", header}}.dump()},
    };
}

TEST(command_concurrency, many_callers_and_a_drop_worker) {
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    constexpr int kThreads = 6, kRounds = 5;
    std::atomic<int> answers{0};
    std::atomic<bool> dropping{true};

    std::thread drop([&] {
        const std::string files[] = {sample("week.csv"), fixture("qa_check_chris.csv"), fixture("week_grid.csv")};
        for (int i = 0; dropping.load(); ++i) {
            const auto opened = commands::open_path(*state, shell, files[i % 3]);
            ASSERT_TRUE(std::holds_alternative<std::optional<ui::UiReport>>(opened));
            EXPECT_TRUE(std::get<std::optional<ui::UiReport>>(opened).has_value());
        }
    });
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t)
        callers.emplace_back([&, t] {
            uint64_t last = 0;
            for (int r = 0; r < kRounds; ++r)
                for (const auto& [name, args] : calls_of(t, r)) {
                    const auto answer = call(*state, shell, name, args);
                    answers.fetch_add(1);
                    // A file dropped between the report this caller saw and its command: nothing is done.
                    if (!answer.ok && answer.text == commands::kChangedMeanwhile) continue;
                    if (name == "answer") {
                        EXPECT_EQ(answer.text, "That question was already settled.");
                        continue;
                    }
                    const auto json = ok_json(answer);
                    if (name == "table") {
                        EXPECT_TRUE(json.contains("rows") && json.contains("why"));
                    } else if (name == "diagnostics") {
                        EXPECT_TRUE(json.get<std::string>().starts_with("Crewlark diagnostics\n"));
                    } else {
                        expect_whole_report(answer.text);
                        const uint64_t generation = json["generation"];
                        EXPECT_GT(generation, last);
                        last = generation;
                    }
                }
        });
    for (auto& t : callers) t.join();
    dropping.store(false);
    drop.join();
    EXPECT_EQ(answers.load(), kThreads * kRounds * 7);

    // With the drop worker gone, every edit made at once is kept.
    const std::size_t before = state->session.lock()->value().answers.items.size();
    std::vector<std::thread> editors;
    for (int t = 0; t < kThreads; ++t)
        editors.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r)
                call(*state, shell, "set_role", nlohmann::json{{"header", fmt::format("h{}-{}", t, r)}, {"role", "Job"}}.dump());
        });
    for (auto& t : editors) t.join();
    const auto answers_now = state->session.lock()->value().answers;
    ASSERT_EQ(answers_now.items.size(), before + kThreads * kRounds);
    std::set<std::string> subjects;
    for (std::size_t i = before; i < answers_now.items.size(); ++i) subjects.insert(answers_now.items[i].first.subject());
    EXPECT_EQ(subjects.size(), static_cast<std::size_t>(kThreads * kRounds));
}

}  // namespace
}  // namespace crewlark
