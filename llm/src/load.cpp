// Loading the model and building the assistant's engine over it.

#include "crewlark/llm/load.hpp"

#include <algorithm>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <llama.h>

#include "grammar_check.hpp"

namespace crewlark::llm {

namespace {

// llama.cpp and ggml log to standard error by default; none of it is for the user.
void quiet_log(ggml_log_level, const char*, void*) {}
// Returning true tells llama.cpp to go on loading; false would abort the load and leave load_model
// with a null model.
bool quiet_progress(float, void*) { return true; }

// The CPU backends are libraries that llama.cpp opens at run time; without them no model loads.
void start_llama(const std::filesystem::path& backends) {
    // The first call fixes the folder for the whole process, so a later call with other backends
    // changes nothing. Concurrent first callers wait here until loading is done, so none of them
    // counts devices too early.
    static std::once_flag once;
    std::call_once(once, [&backends] {
        // Set before the backends are opened, so that their loading messages are swallowed too.
        llama_log_set(quiet_log, nullptr);
        const auto folder = backends.empty() ? std::filesystem::path(CREWLARK_LLAMA_LIB_DIR) : backends;
        ggml_backend_load_all_from_path(folder.c_str());
        llama_backend_init();
    });
}

// A positive request is taken as it stands. Otherwise half the hardware threads are used, held
// between 1 and 4: 6 give 3, 16 give 8 and so 4, and 1 gives 0 and so 1. The lower bound also
// covers hardware_concurrency() returning 0 for an unknown count.
int thread_count(const LoadOptions& options) {
    if (options.threads > 0) return options.threads;
    const auto half = static_cast<int>(std::thread::hardware_concurrency() / 2);
    return std::clamp(half, 1, 4);
}

}  // namespace

// Returns null and fills error on failure; on success error is left untouched. The handle carries
// llama_model_free, so callers never free the model by hand.
ModelHandle load_model(const std::filesystem::path& gguf, const LoadOptions& options, std::string& error) {
    start_llama(options.backends);
    if (ggml_backend_dev_count() == 0) {
        error = "llama.cpp found no compute backend";
        return nullptr;
    }
    llama_model_params params = llama_model_default_params();
    params.n_gpu_layers = 0;
    params.progress_callback = quiet_progress;
    llama_model* model = llama_model_load_from_file(gguf.c_str(), params);
    if (model == nullptr) {
        error = fmt::format("the model {} could not be loaded", gguf.string());
        return nullptr;
    }
    return {model, llama_model_free};
}

llama_context* new_context(const llama_model& model, const LoadOptions& options) {
    llama_context_params params = llama_context_default_params();
    params.n_ctx = CONTEXT_SIZE;
    params.n_batch = BATCH_SIZE;
    params.n_ubatch = BATCH_SIZE;
    params.n_seq_max = 1;
    params.n_threads = thread_count(options);
    params.n_threads_batch = params.n_threads;
    params.no_perf = true;
    // The model is only read; llama.cpp takes it as non-const for historical reasons.
    llama_context* context = llama_init_from_model(const_cast<llama_model*>(&model), params);
    // A context more than one position short of the request is refused; nothing owns it yet, so it
    // is freed here.
    if (context != nullptr && llama_n_ctx(context) < CONTEXT_SIZE - 1) {
        llama_free(context);
        return nullptr;
    }
    return context;
}

std::optional<std::string> chat_template(const llama_model& model) {
    const char* text = llama_model_chat_template(&model, nullptr);
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

EngineSetup standard_setup(std::string chat_template) {
    EngineSetup setup;
    // Copied before the next line moves the parameter away. Engine::render hands chat_template to
    // llama.cpp and searches template_text for the turn marker if that fails.
    setup.template_text = chat_template;
    setup.chat_template = std::move(chat_template);
    setup.prompts = prompts::table();
    setup.grammars = prompts::grammars();
    setup.time_limit = TIME_LIMIT;
    setup.threshold = THRESHOLD;
    return setup;
}

Loaded load(const std::filesystem::path& gguf, const LoadOptions& options) {
    Loaded loaded;
    ModelHandle model = load_model(gguf, options, loaded.error);
    if (!model) return loaded;
    auto template_text = chat_template(*model);
    if (!template_text) {
        loaded.error = "the model has no chat template";
        return loaded;
    }
    EngineSetup setup = standard_setup(std::move(*template_text));
    // At asking time a grammar that does not parse shows only as a missing answer, so each is
    // tried here against this model's vocabulary.
    for (const auto& [task, grammar] : setup.grammars) {
        if (!grammar_check::parses(llama_model_get_vocab(model.get()), grammar)) {
            loaded.error = fmt::format("the grammar of {} does not parse", prompts::name(task));
            return loaded;
        }
    }
    llama_context* context = new_context(*model, options);
    if (context == nullptr) {
        loaded.error = "llama.cpp could not make a context for the model";
        return loaded;
    }
    auto engine = std::make_unique<Engine>(*model, context, std::move(setup));
    // The model goes with the deleter, which is destroyed after the engine it deletes.
    loaded.engine = std::shared_ptr<Engine>(engine.release(), [model](Engine* e) { delete e; });
    return loaded;
}

}  // namespace crewlark::llm
