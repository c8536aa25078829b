// End to end: the assistant over a scripted model in the application's assistant slot. A refresh
// answers "pending" at once and the smart-matching worker pushes a "done" report whose merges are
// the model's answers.

#include <gtest/gtest.h>

#include "crewlark/app/model.hpp"
#include "crewlark/llm/load.hpp"
#include "scripted.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Static: a detached worker may still hold the assistant after a test's end.
const llm::Engine& assistant_answering(const std::string& word) {
    static std::map<std::string, std::shared_ptr<llm::Engine>> engines;
    auto& engine = engines[word];
    if (!engine) {
        const auto path = llm::testing::temp_path(word + ".gguf");
        llm::testing::write(path, llm::testing::TinyModel{llm::testing::answering(word)});
        auto loaded = llm::load(path, {{}, 1});
        EXPECT_EQ(loaded.error, "");
        engine = loaded.engine;
    }
    return *engine;
}

struct AssistantInSlot {
    explicit AssistantInSlot(const llm::Engine& engine) {
        model::ENGINE.clear_for_tests();
        model::ENGINE.fill(engine);
    }
    ~AssistantInSlot() { model::ENGINE.clear_for_tests(); }
};

// The fixture's "Chris" and "Chris Lee" are a pair the rules leave to the user or the assistant.
nlohmann::json open_and_wait(commands::AppState& state, FakeShell& shell) {
    shell.open_answers.push_back(fixture("qa_check_chris.csv"));
    const auto first = ok_json(call(state, shell, "open_file"));
    EXPECT_EQ(first["smart"], "pending");
    wait_for_workers(state);
    const auto events = shell.events_copy();
    EXPECT_EQ(events.size(), 1U);
    if (events.empty()) return {};
    EXPECT_EQ(events[0].first, "report");
    return nlohmann::json::parse(events[0].second);
}

TEST(SmartMatching, ModelSaysSameAndTheWorkerMerges) {
    AssistantInSlot slot(assistant_answering("same"));
    FakeShell shell;
    const auto state = fresh_state();
    const auto done = open_and_wait(*state, shell);
    EXPECT_EQ(done["smart"], "done");
    EXPECT_EQ(done["questions"], nlohmann::json::array());
    ASSERT_FALSE(done["chips"].empty());
    EXPECT_EQ(done["chips"][0]["reason"], "smart matching");
    const auto merges = state->report.lock()->report->merges;
    ASSERT_FALSE(merges.empty());
    for (const auto& merge : merges) EXPECT_EQ(merge.reason, matching::MergeReason::Model);
}

TEST(SmartMatching, ModelSaysDifferentAndTheNamesStayApartUnasked) {
    AssistantInSlot slot(assistant_answering("different"));
    FakeShell shell;
    const auto state = fresh_state();
    const auto done = open_and_wait(*state, shell);
    EXPECT_EQ(done["smart"], "done");
    EXPECT_EQ(done["chips"], nlohmann::json::array());
    EXPECT_EQ(done["questions"], nlohmann::json::array());
    EXPECT_TRUE(state->report.lock()->report->merges.empty());
}

}  // namespace
}  // namespace crewlark
