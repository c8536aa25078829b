// Building the assistant from a model file, and what its prompts and grammars promise.

#include <cstdlib>

#include <gtest/gtest.h>
#include <llama.h>

#include "crewlark/llm/debug.hpp"
#include "crewlark/llm/load.hpp"
#include "scripted.hpp"

namespace crewlark::llm {
namespace {

using nlohmann::json;
using prompts::Task;
using testing::TinyModel;

// A load failure is recorded with EXPECT because gtest's ASSERT macros need a void function. The
// engine can therefore come back null, and callers check it before dereferencing.
std::shared_ptr<Engine> loaded(const TinyModel& model) {
    const auto path = testing::temp_path("assistant.gguf");
    testing::write(path, model);
    auto result = load(path, {{}, 1});
    EXPECT_EQ(result.error, "");
    return result.engine;
}

TEST(Load, BuildsTheAssistantQuietlyWithTheModelsOwnTemplate) {
    ::testing::internal::CaptureStderr();
    // The capture starts before the load because llama.cpp logs to stderr by default, so one stray
    // line from loading fails the test.
    const auto engine = loaded(TinyModel{testing::answering("same")});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->setup().chat_template, testing::CHATML_TEMPLATE);
    EXPECT_EQ(engine->setup().template_text, testing::CHATML_TEMPLATE);
    EXPECT_EQ(engine->setup().threshold, THRESHOLD);
    EXPECT_EQ(engine->setup().time_limit, TIME_LIMIT);
    // The script fires on the line feed that ends a ChatML prompt, so the verdict also shows that
    // the model's own template was applied.
    EXPECT_EQ(engine->same_person("Mike Ross", "Michael Ross", {"Dana Lee"}), matching::Verdict::Same);
}

TEST(Load, RefusesWhatCannotBeAnEngine) {
    // temp_path only makes up a name. Nothing is written there, so the load meets a path with no
    // file.
    auto missing = load(testing::temp_path("missing.gguf"), {{}, 1});
    EXPECT_EQ(missing.engine, nullptr);
    EXPECT_NE(missing.error, "");

    const auto path = testing::temp_path("untemplated.gguf");
    TinyModel untemplated;
    // write() leaves the template key out when this text is empty, so the model differs from a
    // loadable one in that key alone.
    untemplated.chat_template.clear();
    testing::write(path, untemplated);
    auto none = load(path, {{}, 1});
    EXPECT_EQ(none.engine, nullptr);
    EXPECT_EQ(none.error, "the model has no chat template");
}

// Every task's prompt, with a question as large as the operations send in practice, leaves room for
// the answer. The tiny vocabulary spends about one token per character, more than real ones do.
TEST(Load, StandardPromptsLeaveRoomForTheAnswer) {
    // No script is needed, as the test only renders and tokenizes and never asks for an answer.
    const auto engine = loaded(TinyModel{});
    ASSERT_NE(engine, nullptr);
    const std::string name(30, 'n');
    const std::vector<std::string> ten(10, name);
    const std::vector<std::pair<Task, json>> questions = {
        {Task::SamePerson, {{"a", name}, {"b", name}, {"others_on_roster", ten}}},
        {Task::SameSite, {{"a", name}, {"b", name}, {"other_sites", ten}}},
        {Task::CellMeaning, {{"cell", name}, {"column", "day"}, {"neighbors", std::vector<std::string>(3, name)}}},
        {Task::ColumnRole, {{"header", name}, {"samples", std::vector<std::string>(8, name)}}},
        {Task::FreeText, {{"known_people", ten}, {"known_sites", ten}, {"line", std::string(200, 'l')}}},
    };
    for (const auto& [task, question] : questions) {
        const auto prompt = engine->render(task, compact(question));
        ASSERT_TRUE(prompt.has_value());
        // The prompt and the longest allowed answer are counted together: a total of 2047 tokens
        // passes and 2048 fails.
        EXPECT_LE(Engine::tokenize(engine->model(), *prompt).size() + prompts::output_budget(task), 2047U)
            << prompts::name(task);
    }
}

// The worked examples answer in exactly the shape the grammar allows, token by token, complete.
TEST(Load, ExampleAnswersFitTheirGrammars) {
    const auto engine = loaded(TinyModel{});
    ASSERT_NE(engine, nullptr);
    const llama_vocab* vocab = llama_model_get_vocab(&engine->model());
    const auto grammars = prompts::grammars();
    for (const auto& prompt : prompts::table()) {
        ASSERT_FALSE(prompt.examples.empty());
        for (const auto& [user, assistant] : prompt.examples) {
            ASSERT_TRUE(json::parse(user).is_object()) << user;
            ASSERT_TRUE(json::parse(assistant).is_object()) << assistant;
            // A grammar sampler remembers how far it has read, so each example gets a new one that
            // starts at the root rule.
            llama_sampler* grammar = llama_sampler_init_grammar(vocab, grammars.at(prompt.task).c_str(), "root");
            ASSERT_NE(grammar, nullptr);
            auto tokens = Engine::tokenize(engine->model(), assistant);
            // The end token is allowed only where the grammar may stop, so testing it last catches
            // an answer that is a valid beginning but incomplete.
            tokens.push_back(llama_vocab_eos(vocab));
            // Index 0 is neither tested nor accepted: the tiny model's file asks for a start token
            // there, which is no part of the answer.
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                // With a single candidate at logit 0, the grammar either leaves it finite, meaning
                // allowed, or sets it to minus infinity, meaning refused.
                llama_token_data one{tokens[i], 0.0F, 0.0F};
                llama_token_data_array array{&one, 1, -1, false};
                llama_sampler_apply(grammar, &array);
                EXPECT_TRUE(std::isfinite(one.logit)) << assistant << " at token " << i;
                // The grammar can't advance over a token it refused, so the rest of this example
                // is dropped.
                if (!std::isfinite(one.logit)) break;
                // Accepting moves the grammar on to judge the next token. The end token is tested
                // but not accepted, since nothing follows it.
                if (i + 1 < tokens.size()) llama_sampler_accept(grammar, tokens[i]);
            }
            llama_sampler_free(grammar);
        }
    }
}

TEST(Debug, WrittenWhenTheVariableIsSetEvenEmptyAndNotWhenUnset) {
    testing::set_debug(true);
    ::testing::internal::CaptureStderr();
    debug("hello");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[llm] hello\n");
    // Both halves run in one process, so debug() can't pass by remembering the first state of the
    // variable it saw.
    testing::set_debug(false);
    ::testing::internal::CaptureStderr();
    debug("hello");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace crewlark::llm
