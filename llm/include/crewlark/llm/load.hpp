#pragma once
// Building an engine: loading a GGUF model with llama.cpp's CPU backends, one context for it, and
// the assistant's prompts, grammars, threshold and time limit.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "crewlark/llm/engine.hpp"

namespace crewlark::llm {

// A "same" verdict merges two names without asking the user, who is asked whenever the model has
// no opinion; a wrong merge hides a finding, so only a clear answer counts.
inline constexpr float THRESHOLD = 0.85F;
// Long enough for a free-text reading of 200 tokens from a small model on a laptop's processor;
// short enough that a stuck task does not hold up the worker and the tasks queued behind it.
inline constexpr std::chrono::seconds TIME_LIMIT{30};

// Positions in the one context: a prompt and its answer together stay below this.
inline constexpr uint32_t CONTEXT_SIZE = 2048;
inline constexpr uint32_t BATCH_SIZE = 512;

struct LoadOptions {
    std::filesystem::path backends;  // folder of llama.cpp's CPU backend libraries; empty: the built-in one
    int threads = 0;                 // 0: half the processor's threads, at least 1 and at most 4
};

// The model, released when the last engine over it and every holder are gone.
using ModelHandle = std::shared_ptr<llama_model>;

// Loads llama.cpp's backends once (quietly), then the model; none with a reason in `error`.
ModelHandle load_model(const std::filesystem::path& gguf, const LoadOptions& options, std::string& error);
// One context for an engine: sequence 0, CONTEXT_SIZE positions, batches of BATCH_SIZE.
llama_context* new_context(const llama_model& model, const LoadOptions& options);
// The model's own chat template; none when it has none.
std::optional<std::string> chat_template(const llama_model& model);
// The prompt table, grammars, threshold and time limit of the assistant, over a chat template.
EngineSetup standard_setup(std::string chat_template);

// An engine over a model, or the reason there is none.
struct Loaded {
    std::shared_ptr<Engine> engine;  // holds the model until the engine is gone
    std::string error;
};

// Loads the model at `gguf` and builds the assistant's engine over it.
Loaded load(const std::filesystem::path& gguf, const LoadOptions& options = {});

}  // namespace crewlark::llm
