// Asking one task of a scripted model: answers, confidence, candidates, budgets, caches and limits.

#include <algorithm>
#include <cmath>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <llama.h>

#include "grammar_check.hpp"
#include "scripted.hpp"

namespace crewlark::llm {
namespace {

using nlohmann::json;
using prompts::Task;
using testing::Bigram;
using testing::debug_lines;
using testing::scripted_engine;
using testing::TinyModel;

const json QUESTION{{"a", "Dana"}, {"b", "Dana L"}, {"others_on_roster", json::array()}};

std::size_t prompt_tokens(const Engine& engine, Task task, const json& question) {
    return Engine::tokenize(engine.model(), *engine.render(task, compact(question))).size();
}

// The softmax of the chosen logit among the allowed ones, as the engine measures it.
double softmax(double chosen, std::initializer_list<double> others) {
    double sum = 1.0;
    for (double o : others) sum += std::exp(o - chosen);
    return 1.0 / sum;
}

float round3(double p) { return std::round(static_cast<float>(p) * 1000.0F) / 1000.0F; }

TEST(Ask, ForcedChoicesGiveConfidenceOneAndOneTimingLine) {
    const auto engine = scripted_engine(TinyModel{testing::answering("same")});
    std::optional<json> answer;
    const auto lines = debug_lines([&] { answer = engine->ask(Task::SamePerson, QUESTION); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, (json{{"answer", "same"}, {"confidence", 1.0}}));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_TRUE(lines[0].starts_with(fmt::format("[llm] SamePerson prompt {} tok ", prompt_tokens(*engine, Task::SamePerson, QUESTION))))
        << lines[0];
    EXPECT_NE(lines[0].find("s, output 3 tok "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("s (sampling "), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(R"(s): {"a":"Dana","b":"Dana L","others_on_roster":[]} -> {"answer":"same","confidence":1.0})"))
        << lines[0];
}

TEST(Ask, ObjectCompleteAtTheFifthTokenHasTheSmallestProbabilityAndIsNotDecoded) {
    // {"answer":"  sa  me  "  }  with a rival allowed by the grammar at each of the first four steps.
    TinyModel model{{{"\n", "{\"answer\":\"", 2.0F}, {"\n", "{", 1.0F},
                     {"{\"answer\":\"", "sa", 3.0F}, {"{\"answer\":\"", "different", 1.0F},
                     {"sa", "me", 1.0F}, {"sa", "m", 0.5F},
                     {"me", "\"", 4.0F}, {"me", "\"}", 3.9F},
                     {"\"", "}", 1.0F}}};
    const auto engine = scripted_engine(model);
    std::optional<json> answer;
    const auto lines = debug_lines([&] { answer = engine->ask(Task::SamePerson, QUESTION); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)["answer"], "same");
    const double least = std::min({softmax(2, {1}), softmax(3, {1}), softmax(1, {0.5}), softmax(4, {3.9})});
    EXPECT_FLOAT_EQ((*answer)["confidence"].get<float>(), round3(least));
    EXPECT_FLOAT_EQ((*answer)["confidence"].get<float>(), 0.525F);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("output 5 tok"), std::string::npos) << lines[0];
    // The prompt and four generated tokens are in the context; the fifth completed the object.
    const std::size_t prompt = prompt_tokens(*engine, Task::SamePerson, QUESTION);
    EXPECT_EQ(engine->counters().evaluated, prompt + 4);
}

TEST(Ask, ConfidenceIsMeasuredNotWrittenByTheModel) {
    // A grammar that lets the model write its own confidence: the engine's measure replaces it.
    auto setup = testing::test_setup();
    setup.grammars[Task::SamePerson] = R"(root ::= "{\"answer\":\"same\",\"confidence\":9}")";
    TinyModel model{{{"\n", "{\"answer\":\"", 5.0F}}};
    const auto answer = scripted_engine(model, setup)->ask(Task::SamePerson, QUESTION);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)["answer"], "same");
    EXPECT_LE((*answer)["confidence"].get<double>(), 1.0);
}

TEST(Ask, EndOfGenerationAsTheFirstTokenGivesNone) {
    auto setup = testing::test_setup();
    setup.grammars[Task::SamePerson] = R"(root ::= ("{}")?)";
    const auto engine = scripted_engine(TinyModel{{{"\n", "</s>", 5.0F}}}, setup);
    std::optional<json> answer;
    const auto lines = debug_lines([&] { answer = engine->ask(Task::SamePerson, QUESTION); });
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(lines, std::vector<std::string>{"[llm] SamePerson unparsed output: "});
}

TEST(Ask, BudgetUsedUpWithoutAnObjectGivesNone) {
    auto setup = testing::test_setup();
    setup.grammars[Task::SamePerson] = R"(root ::= "{\"answer\":\"" [a-z]* "\"}")";
    const auto engine = scripted_engine(TinyModel{{{"\n", "{\"answer\":\"", 5.0F}, {"{\"answer\":\"", "a", 5.0F},
                                                   {"a", "a", 5.0F}}},
                                        setup);
    std::optional<json> answer;
    const auto lines = debug_lines([&] { answer = engine->ask(Task::SamePerson, QUESTION); });
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(lines, std::vector<std::string>{"[llm] SamePerson unparsed output: {\"answer\":\"" + std::string(23, 'a')});
    EXPECT_EQ(engine->counters().evaluated, prompt_tokens(*engine, Task::SamePerson, QUESTION) + 24);
}

// 40 tokens the grammar forbids at the top send the choice to the whole vocabulary, where a tie goes
// to the higher token id; the same tie among the first 40 goes the same way.
TEST(Ask, ForbiddenTopCandidatesAndTiesGoToTheHigherTokenId) {
    ASSERT_GT(testing::token("different"), testing::token("same"));
    for (const bool forbidden_top : {true, false}) {
        TinyModel model{{{"\n", "{\"answer\":\"", 5.0F}, {"{\"answer\":\"", "same", 2.0F},
                         {"{\"answer\":\"", "different", 2.0F}, {"different", "\"}", 5.0F}}};
        if (forbidden_top) {
            for (int b = 0; b < 40; ++b) model.script.push_back({"{\"answer\":\"", fmt::format("<0x{:02X}>", b), 10.0F});
        }
        const auto answer = scripted_engine(model)->ask(Task::SamePerson, QUESTION);
        ASSERT_TRUE(answer.has_value()) << forbidden_top;
        EXPECT_EQ((*answer)["answer"], "different") << forbidden_top;
        EXPECT_EQ((*answer)["confidence"], 0.5) << forbidden_top;
    }
}

TEST(Ask, NoAllowedTokenAtAllGivesNone) {
    auto setup = testing::test_setup();
    // A character class that matches no character at all.
    setup.grammars[Task::SamePerson] = R"(root ::= [^\x00-\U0010FFFF])";
    const auto engine = scripted_engine(TinyModel{{{"\n", "{", 5.0F}}}, setup);
    ASSERT_TRUE(grammar_check::parses(llama_model_get_vocab(&engine->model()), setup.grammars[Task::SamePerson]));
    EXPECT_FALSE(engine->ask(Task::SamePerson, QUESTION).has_value());
}

TEST(Ask, AnswersAreRememberedPerTaskAndQuestion) {
    const auto engine = scripted_engine(TinyModel{testing::answering("same")});
    const auto first = engine->ask(Task::SamePerson, QUESTION);
    const std::size_t decoded = engine->counters().decoded_tokens;
    std::optional<json> again;
    const auto lines = debug_lines([&] { again = engine->ask(Task::SamePerson, QUESTION); });
    EXPECT_EQ(again, first);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(engine->counters().decoded_tokens, decoded);
    // The same question under another task is asked anew.
    engine->ask(Task::ColumnRole, QUESTION);
    EXPECT_GT(engine->counters().decoded_tokens, decoded);
}

TEST(Ask, TimeLimitOfZeroGivesNoneAndIsRemembered) {
    auto setup = testing::test_setup();
    setup.time_limit = std::chrono::nanoseconds(0);
    const auto engine = scripted_engine(TinyModel{testing::answering("same")}, setup);
    std::optional<json> answer;
    auto lines = debug_lines([&] { answer = engine->ask(Task::SamePerson, QUESTION); });
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(lines, std::vector<std::string>{"[llm] SamePerson over the time limit: " + compact(QUESTION)});
    lines = debug_lines([&] { answer = engine->ask(Task::SamePerson, QUESTION); });
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(lines.empty());
}

// The prefix of a task is evaluated once; a second question of the task evaluates only what differs,
// and after another task used the context the saved prefix is restored instead of evaluated.
TEST(Ask, PrefixIsEvaluatedOnceAndRestoredAfterAnotherTask) {
    TinyModel model{testing::answering("same")};
    const auto engine = scripted_engine(model);
    const json q1{{"a", "Dana"}, {"b", "Dana L"}};
    const json q2{{"a", "Ben"}, {"b", "Benny"}};
    const json q3{{"a", "Tom"}, {"b", "Tommy"}};
    const json other{{"header", "Who"}, {"samples", {"Dana"}}};
    auto tokens = [&](Task task, std::string_view question) {
        return Engine::tokenize(engine->model(), *engine->render(task, question));
    };
    auto common = [](const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
        return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    };
    const auto prefix = common(tokens(Task::SamePerson, "{}"), tokens(Task::SamePerson, "[]"));
    ASSERT_GT(prefix, 0U);

    ASSERT_TRUE(engine->ask(Task::SamePerson, q1).has_value());
    EXPECT_EQ(engine->counters().prefix_evaluations, 1U);

    auto decoded = engine->counters().decoded_tokens;
    ASSERT_TRUE(engine->ask(Task::SamePerson, q2).has_value());
    const auto t1 = tokens(Task::SamePerson, compact(q1));
    const auto t2 = tokens(Task::SamePerson, compact(q2));
    EXPECT_EQ(engine->counters().prefix_restores, 0U);
    EXPECT_EQ(engine->counters().prefix_evaluations, 1U);
    EXPECT_EQ(engine->counters().decoded_tokens - decoded, t2.size() - common(t1, t2) + 2);

    engine->ask(Task::ColumnRole, other);
    EXPECT_EQ(engine->counters().prefix_evaluations, 2U);

    decoded = engine->counters().decoded_tokens;
    ASSERT_TRUE(engine->ask(Task::SamePerson, q3).has_value());
    EXPECT_EQ(engine->counters().prefix_restores, 1U);
    EXPECT_EQ(engine->counters().prefix_evaluations, 2U);
    // Only the question part is evaluated, and the two answer tokens before the last.
    EXPECT_EQ(engine->counters().decoded_tokens - decoded, tokens(Task::SamePerson, compact(q3)).size() - prefix + 2);
}

TEST(Ask, PromptThatDoesNotStartWithItsPrefixIsStillAnswered) {
    // The tiny vocabulary merges the line feed before a question starting {"q into one token.
    const auto engine = scripted_engine(TinyModel{testing::answering("same")});
    std::optional<json> answer;
    const auto lines = debug_lines([&] { answer = engine->ask(Task::SamePerson, json{{"q", 1}}); });
    ASSERT_TRUE(answer.has_value());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "[llm] SamePerson: prompt doesn't start with its prefix");
    // An ordinary question fits its prefix: no such line.
    const auto ordinary = debug_lines([&] { engine->ask(Task::SamePerson, QUESTION); });
    EXPECT_EQ(ordinary.size(), 1U);
}

// A prompt plus the task's output budget may fill 2047 positions, not more; one over is refused
// without model work or a debug line.
TEST(Ask, PromptLimitIsTheBudgetBelow2047Tokens) {
    const auto engine = scripted_engine(TinyModel{testing::answering("same")});
    auto padded = [](std::size_t n) { return json{{"p", std::string(n, 'x')}}; };
    for (const auto& [task, largest] : {std::pair{Task::SamePerson, 2023U}, std::pair{Task::FreeText, 1847U}}) {
        const std::size_t base = prompt_tokens(*engine, task, padded(0));
        const auto fits = padded(largest - base);
        const auto over = padded(largest - base + 1);
        ASSERT_EQ(prompt_tokens(*engine, task, fits), largest);
        ASSERT_EQ(prompt_tokens(*engine, task, over), largest + 1);

        auto decoded = engine->counters().decoded_tokens;
        std::optional<json> answer;
        auto lines = debug_lines([&] { answer = engine->ask(task, over); });
        EXPECT_FALSE(answer.has_value());
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(engine->counters().decoded_tokens, decoded);

        engine->ask(task, fits);
        EXPECT_GT(engine->counters().decoded_tokens, decoded) << prompts::name(task);
    }
    EXPECT_EQ((*engine->ask(Task::SamePerson, padded(2023 - prompt_tokens(*engine, Task::SamePerson, padded(0)))))["answer"],
              "same");
}

TEST(Ask, GrammarThatDoesNotParseGivesNoneSilently) {
    auto setup = testing::test_setup();
    setup.grammars[Task::SamePerson] = "root ::= (";
    ::testing::internal::CaptureStderr();
    const auto engine = scripted_engine(TinyModel{testing::answering("same")}, setup);
    const auto answer = engine->ask(Task::SamePerson, QUESTION);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(answer.has_value());
}

TEST(Ask, TasksFromSeveralThreadsRunOneAfterAnother) {
    const auto engine = scripted_engine(TinyModel{testing::answering("same")});
    std::vector<std::thread> threads;
    std::vector<std::optional<json>> answers(4);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        threads.emplace_back([&, i] { answers[i] = engine->ask(Task::SamePerson, json{{"a", "A"}, {"b", std::to_string(i)}}); });
    }
    for (auto& t : threads) t.join();
    for (const auto& a : answers) EXPECT_EQ(a, (json{{"answer", "same"}, {"confidence", 1.0}}));
}

}  // namespace
}  // namespace crewlark::llm

namespace crewlark::llm {
namespace {

// A context smaller than the assistant's own makes a generated token find no room: the decode fails,
// sequence 0 is no longer known, and the next task starts again from its saved prefix.
TEST(Ask, FailedDecodeEmptiesTheEvaluatedTokensAndTheNextTaskRestoresItsPrefix) {
    const auto path = testing::temp_path("small.gguf");
    auto setup = testing::test_setup();
    setup.grammars[Task::SamePerson] = R"(root ::= "{\"answer\":\"" [a-z]* "\"}")";
    testing::write(path, TinyModel{{{"\n", "{\"answer\":\"", 5.0F}, {"{\"answer\":\"", "a", 5.0F}, {"a", "a", 5.0F}}});
    std::string error;
    const auto model = load_model(path, {{}, 1}, error);
    ASSERT_TRUE(model) << error;
    llama_context_params params = llama_context_default_params();
    params.n_ctx = 256;
    params.n_batch = 256;
    params.n_ubatch = 256;
    params.n_seq_max = 1;
    params.n_threads = params.n_threads_batch = 1;
    Engine engine(*model, llama_init_from_model(model.get(), params), setup);

    // A question that leaves fewer than 24 positions for the answer.
    const std::size_t base = prompt_tokens(engine, Task::SamePerson, json{{"p", ""}});
    const json near_full{{"p", std::string(250 - base, 'x')}};
    std::optional<json> answer;
    const auto lines = debug_lines([&] { answer = engine.ask(Task::SamePerson, near_full); });
    EXPECT_FALSE(answer.has_value());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].starts_with("[llm] decode failed: Decode Error ")) << lines[0];
    EXPECT_EQ(engine.counters().evaluated, 0U);

    const auto restores = engine.counters().prefix_restores;
    engine.ask(Task::SamePerson, QUESTION);
    EXPECT_EQ(engine.counters().prefix_restores, restores + 1);
}

}  // namespace
}  // namespace crewlark::llm
