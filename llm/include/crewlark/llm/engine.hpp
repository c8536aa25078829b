#pragma once
// The model assistant: the engine's tiebreaker answered by a local language model through
// llama.cpp. Every question becomes one task asked under the task's grammar, with an answer cache,
// a prefix cache per task, a time limit and a measured confidence.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "crewlark/llm/prompts.hpp"
#include "crewlark/session_json.hpp"
#include "crewlark/tiebreaker.hpp"

struct llama_model;
struct llama_context;

namespace crewlark::llm {

// Everything an engine is built from besides the model and its context; the loader fills it.
struct EngineSetup {
    std::string chat_template;  // as llama_chat_apply_template takes it
    std::string template_text;  // the same template, consulted when templating fails
    std::vector<prompts::Prompt> prompts;
    std::map<prompts::Task, std::string> grammars;
    std::chrono::nanoseconds time_limit{};
    float threshold = 1.0F;  // least confidence at which "same" counts
};

// What the working state has done so far, for tests and diagnostics.
struct EngineCounters {
    std::size_t decoded_tokens = 0;     // tokens sent to the decoder, prompts and answers
    std::size_t prefix_evaluations = 0; // prefixes evaluated and saved
    std::size_t prefix_restores = 0;    // saved prefixes put back into the context
    std::size_t evaluated = 0;          // tokens sequence 0 holds now
};

class Engine final : public matching::Tiebreaker {
public:
    // Takes the context (released with the engine); the model only outlives the engine. Every task
    // must have a prompt and a grammar.
    Engine(const llama_model& model, llama_context* context, EngineSetup setup);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    matching::Verdict same_person(std::string_view a, std::string_view b,
                                  const std::vector<std::string>& others) const override;
    matching::Verdict same_site(std::string_view a, std::string_view b,
                                const std::vector<std::string>& others) const override;
    std::optional<std::string> cell_meaning(std::string_view text, std::string_view column_word,
                                            const std::vector<std::string>& neighbours) const override;
    std::optional<std::string> column_role(std::string_view title,
                                           const std::vector<std::string>& samples) const override;
    std::optional<std::vector<matching::TextEntry>> free_text(
        std::string_view piece, const std::vector<std::string>& known_people,
        const std::vector<std::string>& known_sites) const override;
    bool available() const override { return true; }

    // The answer text and measured confidence of a name question; none without an answer text.
    std::optional<std::pair<std::string, float>> same_answer(prompts::Task task, std::string_view a,
                                                             std::string_view b,
                                                             const std::vector<std::string>& others) const;
    // Same only for "same" at or above the threshold, Different for "different", else NoOpinion.
    matching::Verdict verdict(prompts::Task task, std::string_view a, std::string_view b,
                              const std::vector<std::string>& others) const;

    // The JSON object the model wrote for the question, or none; outcomes are remembered.
    std::optional<nlohmann::json> ask(prompts::Task task, const nlohmann::json& question) const;
    // The prompt for a task and question text, laid out by the chat template; none when it cannot be.
    std::optional<std::string> render(prompts::Task task, std::string_view question) const;
    // The tokens of a text with special-token text parsed and the start token the vocabulary asks for.
    static std::vector<int32_t> tokenize(const llama_model& model, std::string_view text);

    EngineCounters counters() const;
    const EngineSetup& setup() const { return setup_; }
    const llama_model& model() const { return model_; }

    struct Working;

private:
    const llama_model& model_;
    const EngineSetup setup_;
    std::unique_ptr<Working> working_;
};

// The compact text of a JSON value: no white space, keys in byte order, non-ASCII kept; the session's
// writer, so the assistant's prompts escape text as every other JSON the program writes.
using session::compact;

}  // namespace crewlark::llm
