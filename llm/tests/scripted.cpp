// Engines over tiny scripted models for the tests.

#include "scripted.hpp"

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace crewlark::llm::testing {

// The process id in the folder name keeps parallel test runs apart, and the counter keeps files
// within a run apart, as in "0-tiny.gguf" and "1-tiny.gguf".
std::filesystem::path temp_path(const std::string& name) {
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("crewlark-llm-tests-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        // The handler builds the path again because atexit takes a plain function, which can't
        // capture. It can't use the static folder either: that object is destroyed before this
        // handler runs.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(
                std::filesystem::temp_directory_path() / ("crewlark-llm-tests-" + std::to_string(getpid())), ignored);
        });
        return dir;
    }();
    static std::atomic<int> counter{0};
    return folder / (std::to_string(counter++) + "-" + name);
}

EngineSetup test_setup() {
    EngineSetup setup;
    setup.chat_template = std::string(CHATML_TEMPLATE);
    setup.template_text = setup.chat_template;
    for (auto task : prompts::ALL_TASKS) {
        // For SamePerson the system text becomes "Answer SamePerson.", which the render tests
        // expect word for word.
        setup.prompts.push_back({task, "Answer " + std::string(prompts::name(task)) + ".", {}});
    }
    setup.grammars = prompts::grammars();
    setup.time_limit = std::chrono::minutes(5);
    setup.threshold = THRESHOLD;
    return setup;
}

// Failures throw instead of returning null, so callers can use the engine unchecked.
std::shared_ptr<Engine> scripted_engine(const TinyModel& model, EngineSetup setup) {
    const auto path = temp_path("tiny.gguf");
    write(path, model);
    std::string error;
    // One thread: the scripted model is tiny, and threads would only wait for one another.
    const LoadOptions options{{}, 1};
    ModelHandle handle = load_model(path, options, error);
    if (!handle) throw std::runtime_error(error);
    llama_context* context = new_context(*handle, options);
    if (context == nullptr) throw std::runtime_error("no context");
    auto engine = std::make_unique<Engine>(*handle, context, std::move(setup));
    // The engine is built on a reference to the model, so the deleter holds a copy of the handle.
    // The model then outlives the engine's destructor.
    return std::shared_ptr<Engine>(engine.release(), [handle](Engine* e) { delete e; });
}

// Each bigram hands over to the next: for "same" the chain is line feed, {"answer":", same, "}.
// The word must be a single vocabulary piece, or write() throws when it looks it up.
std::vector<Bigram> answering(const std::string& word, const std::string& after) {
    return {{after, "{\"answer\":\"", 5.0F}, {"{\"answer\":\"", word, 5.0F}, {word, "\"}", 5.0F}};
}

// The model sees only the last token, so each piece here has one successor. "Mon" has no piece of
// its own and is spelled M, o, n; a weekday that repeats a letter couldn't be chained this way.
std::vector<Bigram> dana_and_ben_at_oak_on_mon() {
    return {{"\n", "{\"groups\":[", 5.0F},
            {"{\"groups\":[", "{\"site\":\"", 5.0F},
            {"{\"site\":\"", "Oak", 5.0F},
            {"Oak", "\",\"days\":[\"", 5.0F},
            {"\",\"days\":[\"", "M", 5.0F},
            {"M", "o", 5.0F},
            {"o", "n", 5.0F},
            {"n", "\"],\"people\":[\"", 5.0F},
            {"\"],\"people\":[\"", "Dana", 5.0F},
            {"Dana", "\",\"", 5.0F},
            {"\",\"", "Ben", 5.0F},
            {"Ben", "\"]}", 5.0F},
            {"\"]}", "]}", 5.0F}};
}

// A final line feed adds no empty line, and empty input gives no lines.
std::vector<std::string> split_debug(const std::string& captured) {
    std::vector<std::string> lines;
    std::istringstream in(captured);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void set_debug(bool on) {
    if (on) {
        // The variable is set to empty text, because being set is what counts. It changes the
        // whole process, so debug_lines() unsets it again after the run.
        setenv("CREWLARK_LLM_DEBUG", "", 1);
    } else {
        unsetenv("CREWLARK_LLM_DEBUG");
    }
}

}  // namespace crewlark::llm::testing
