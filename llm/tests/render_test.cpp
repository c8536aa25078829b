// Rendering a task's prompt through the chat template, or in the turn-marker form by hand.

#include <gtest/gtest.h>

#include "scripted.hpp"

namespace crewlark::llm {
namespace {

using prompts::Task;
using testing::debug_lines;
using testing::scripted_engine;
using testing::TinyModel;

// llama.cpp knows no template by this text; it carries the turn markers.
constexpr std::string_view TURN_TEMPLATE = "{% for m in messages %}<|turn>{{ m.role }}\n{{ m.content }}<turn|>\n{% endfor %}";

EngineSetup with_template(std::string_view template_text, std::vector<prompts::Prompt> prompts = {}) {
    auto setup = testing::test_setup();
    setup.chat_template = std::string(template_text);
    setup.template_text = std::string(template_text);
    for (auto& p : prompts) {
        std::erase_if(setup.prompts, [&p](const prompts::Prompt& q) { return q.task == p.task; });
        setup.prompts.push_back(std::move(p));
    }
    return setup;
}

TEST(Render, ChatTemplateLaysOutSystemExamplesAndQuestion) {
    const auto engine = scripted_engine(
        TinyModel{}, with_template(testing::CHATML_TEMPLATE, {{Task::SameSite, "Sys", {{"U1", "A1"}, {"U2", "A2"}}}}));
    EXPECT_EQ(engine->render(Task::SameSite, "Q"),
              "<|im_start|>system\nSys<|im_end|>\n<|im_start|>user\nU1<|im_end|>\n<|im_start|>assistant\nA1<|im_end|>\n"
              "<|im_start|>user\nU2<|im_end|>\n<|im_start|>assistant\nA2<|im_end|>\n"
              "<|im_start|>user\nQ<|im_end|>\n<|im_start|>assistant\n");
    // No examples: the system turn and the question turn; an empty question is not refused.
    EXPECT_EQ(engine->render(Task::SamePerson, ""),
              "<|im_start|>system\nAnswer SamePerson.<|im_end|>\n<|im_start|>user\n<|im_end|>\n<|im_start|>assistant\n");
}

TEST(Render, TemplateLlamaCannotApplyWithTurnMarkersIsBuiltByHand) {
    const auto engine = scripted_engine(
        TinyModel{}, with_template(TURN_TEMPLATE, {{Task::SameSite, "Sys <turn|> kept", {{"U1", "A1"}}}}));
    std::optional<std::string> rendered;
    const auto lines = debug_lines([&] { rendered = engine->render(Task::SamePerson, "{\"a\":1}"); });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(rendered, "<|turn>system\nAnswer SamePerson.<turn|>\n<|turn>user\n{\"a\":1}<turn|>\n<|turn>model\n");
    EXPECT_EQ(engine->render(Task::SameSite, ""),
              "<|turn>system\nSys <turn|> kept<turn|>\n<|turn>user\nU1<turn|>\n<|turn>model\nA1<turn|>\n"
              "<|turn>user\n<turn|>\n<|turn>model\n");
    // The probes share everything before the question, and the engine answers through this form.
    const auto open = *engine->render(Task::SamePerson, "{}");
    const auto list = *engine->render(Task::SamePerson, "[]");
    EXPECT_EQ(open.substr(0, open.find("{}")), list.substr(0, list.find("[]")));
}

TEST(Render, TemplateLlamaCannotApplyWithoutMarkersGivesNone) {
    const auto engine = scripted_engine(TinyModel{}, with_template("{{ messages }}"));
    std::optional<std::string> rendered = "";
    const auto lines = debug_lines([&] { rendered = engine->render(Task::SamePerson, "{}"); });
    EXPECT_FALSE(rendered.has_value());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_TRUE(lines[0].starts_with("[llm] chat template failed: ")) << lines[0];
    // Asking renders none too: no answer, remembered like any other.
    EXPECT_FALSE(engine->ask(Task::SamePerson, nlohmann::json::object()).has_value());
}

TEST(Render, NulByteInAMessageRendersNothingForEveryQuestion) {
    for (const auto template_text : {testing::CHATML_TEMPLATE, TURN_TEMPLATE}) {
        const auto engine = scripted_engine(
            TinyModel{testing::answering("same")},
            with_template(template_text, {{Task::SamePerson, std::string("Sys\0tem", 7), {}}}));
        std::optional<std::string> rendered = "";
        const auto lines = debug_lines([&] { rendered = engine->render(Task::SamePerson, "{}"); });
        EXPECT_FALSE(rendered.has_value());
        EXPECT_TRUE(lines.empty());
        EXPECT_FALSE(engine->ask(Task::SamePerson, {{"a", "x"}}).has_value());
        EXPECT_FALSE(engine->ask(Task::SamePerson, {{"a", "y"}}).has_value());
    }
}

TEST(Render, HandBuiltPromptIsAnswered) {
    // The hand-built prompt ends with "model\n": the script answers after the line feed.
    const auto engine = scripted_engine(TinyModel{testing::answering("same")}, with_template(TURN_TEMPLATE));
    EXPECT_EQ(engine->same_person("Dana", "Dana L", {}), matching::Verdict::Same);
}

}  // namespace
}  // namespace crewlark::llm
