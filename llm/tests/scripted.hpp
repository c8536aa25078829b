#pragma once
// Engines over tiny scripted models, and capturing the debug lines they write.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crewlark/llm/engine.hpp"
#include "crewlark/llm/load.hpp"
#include "tiny_model.hpp"

namespace crewlark::llm::testing {

// A fresh file path in the test's own temporary folder.
std::filesystem::path temp_path(const std::string& name);

// Short prompts, one per task, no examples; the assistant's grammars; no time limit to speak of.
EngineSetup test_setup();

// Writes the model, loads it and builds an engine with the setup; the engine holds the model.
std::shared_ptr<Engine> scripted_engine(const TinyModel& model, EngineSetup setup = test_setup());

// Runs with CREWLARK_LLM_DEBUG set to the empty text and returns the debug lines written.
template <typename F>
std::vector<std::string> debug_lines(F&& run);

// The script of an answer {"answer":"<word>"} written after the chat template's last token.
std::vector<Bigram> answering(const std::string& word, const std::string& after = "\n");

// The script of a free-text answer that puts Dana and Ben on Oak on Monday, the weekday written as
// the message writes it: {"groups":[{"site":"Oak","days":["Mon"],"people":["Dana","Ben"]}]}.
std::vector<Bigram> dana_and_ben_at_oak_on_mon();

std::vector<std::string> split_debug(const std::string& captured);
void set_debug(bool on);

}  // namespace crewlark::llm::testing

#include <gtest/gtest.h>

template <typename F>
std::vector<std::string> crewlark::llm::testing::debug_lines(F&& run) {
    set_debug(true);
    ::testing::internal::CaptureStderr();
    run();
    const std::string captured = ::testing::internal::GetCapturedStderr();
    set_debug(false);
    return split_debug(captured);
}
