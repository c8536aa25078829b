// Asking one task of a scripted model: answers, confidence, caches, limits and failures.

#include <gtest/gtest.h>

#include "scripted.hpp"

namespace crewlark::llm {
namespace {

using nlohmann::json;
using prompts::Task;
using testing::Bigram;
using testing::scripted_engine;
using testing::TinyModel;

TEST(Ask, AnswersWithTheScriptedObject) {
    const auto engine = scripted_engine(TinyModel{testing::answering("same")});
    const auto answer = engine->ask(Task::SamePerson, json{{"a", "Dana"}, {"b", "Dana L"}});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)["answer"], "same");
    EXPECT_EQ((*answer)["confidence"], 1.0);
}

}  // namespace
}  // namespace crewlark::llm
