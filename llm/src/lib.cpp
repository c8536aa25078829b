// Asking the model one task: the answer cache, the prefix cache, evaluating the prompt, and
// generating greedily under the task's grammar until the output is one complete JSON object.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <compare>
#include <limits>
#include <mutex>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <llama.h>

#include "crewlark/llm/debug.hpp"
#include "crewlark/llm/engine.hpp"
#include "crewlark/unicode.hpp"
#include "grammar_check.hpp"

namespace crewlark::llm {

namespace {

using Clock = std::chrono::steady_clock;
using prompts::Task;

constexpr std::size_t PROMPT_LIMIT = 2047;  // prompt tokens plus output budget
constexpr int32_t PROMPT_BATCH = 512;       // tokens per decode when evaluating a list
constexpr std::size_t FIRST_CANDIDATES = 40;
constexpr llama_seq_id SEQUENCE = 0;

struct Prefix {
    std::vector<llama_token> tokens;
    std::vector<uint8_t> state;  // sequence 0 right after the tokens were evaluated
    llama_state_seq_flags flags = 0;
};

std::size_t common_run(const std::vector<llama_token>& a, const std::vector<llama_token>& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

bool starts_with(const std::vector<llama_token>& list, const std::vector<llama_token>& head) {
    return list.size() >= head.size() && std::equal(head.begin(), head.end(), list.begin());
}

std::string describe_decode(int32_t status) {
    if (status == 1) return "Decode Error 1: NoKvCacheSlot";
    if (status == -1) return "Decode Error -1: n_tokens == 0";
    return fmt::format("Decode Error {}: unknown", status);
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Owns a batch from llama_batch_init.
struct Batch {
    llama_batch batch;
    explicit Batch(int32_t capacity) : batch(llama_batch_init(capacity, 0, 1)) {}
    ~Batch() { llama_batch_free(batch); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void clear() { batch.n_tokens = 0; }
    void add(llama_token token, llama_pos pos, bool logits) {
        const int32_t i = batch.n_tokens++;
        batch.token[i] = token;
        batch.pos[i] = pos;
        batch.n_seq_id[i] = 1;
        batch.seq_id[i][0] = SEQUENCE;
        batch.logits[i] = logits ? 1 : 0;
    }
};

struct SamplerFree {
    void operator()(llama_sampler* s) const { llama_sampler_free(s); }
};
using Sampler = std::unique_ptr<llama_sampler, SamplerFree>;

struct Choice {
    llama_token token;
    float probability;
};

// The grammar's favourite among the candidates: the allowed one with the highest logit (the later
// one on a tie) and its softmax over the allowed candidates of this set.
std::optional<Choice> pick(std::vector<llama_token_data>& candidates, llama_sampler* grammar) {
    llama_token_data_array array{candidates.data(), candidates.size(), -1, false};
    llama_sampler_apply(grammar, &array);
    const llama_token_data* best = nullptr;
    for (std::size_t i = 0; i < array.size; ++i) {
        const llama_token_data& c = array.data[i];
        if (std::isfinite(c.logit) && (best == nullptr || c.logit >= best->logit)) best = &c;
    }
    if (best == nullptr) return std::nullopt;
    double sum = 0.0;
    for (std::size_t i = 0; i < array.size; ++i) {
        const llama_token_data& c = array.data[i];
        if (std::isfinite(c.logit)) sum += std::exp(static_cast<double>(c.logit) - best->logit);
    }
    return Choice{best->id, static_cast<float>(1.0 / sum)};
}

std::string piece_of(const llama_vocab* vocab, llama_token token) {
    std::string piece(16, '\0');
    int32_t n = llama_token_to_piece(vocab, token, piece.data(), static_cast<int32_t>(piece.size()), 0, false);
    if (n < 0) {
        piece.resize(static_cast<std::size_t>(-n));
        n = llama_token_to_piece(vocab, token, piece.data(), static_cast<int32_t>(piece.size()), 0, false);
    }
    piece.resize(static_cast<std::size_t>(std::max(n, 0)));
    return piece;
}

// Invalid UTF-8 shown as U+FFFD, for debug lines.
std::string lossy(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto d = unicode::decode_at(bytes, i);
        unicode::append_utf8(out, d.cp);
        i += std::max<std::size_t>(d.len, 1);
    }
    return out;
}

// The output as it was written, when it is one JSON object with only JSON white space around it.
std::optional<nlohmann::json> final_parse(Task task, const std::string& output) {
    debug(fmt::format("{} unparsed output: {}", prompts::name(task), lossy(output)));
    auto value = nlohmann::json::parse(output, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

nlohmann::json rounded(float confidence) {
    const float r = std::round(confidence * 1000.0F) / 1000.0F;
    if (!std::isfinite(r)) return nullptr;
    return static_cast<double>(r);
}

}  // namespace

struct Engine::Working {
    std::mutex lock;
    bool poisoned = false;  // a task failed while holding the lock: its state is unknown
    llama_context* context = nullptr;
    std::vector<llama_token> evaluated;  // what positions 0.. of sequence 0 hold
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> answers;
    std::map<Task, Prefix> prefixes;
    std::map<Task, bool> grammar_parses;
    EngineCounters counters;

    llama_memory_t memory() const { return llama_get_memory(context); }

    // Evaluates tokens into sequence 0, reusing the leading part it already holds; the row of the
    // last token's logits, or none when a decode failed.
    std::optional<int32_t> eval(const std::vector<llama_token>& tokens) {
        if (tokens.empty()) return std::nullopt;
        const std::size_t keep = std::min(common_run(evaluated, tokens), tokens.size() - 1);
        llama_memory_seq_rm(memory(), SEQUENCE, static_cast<llama_pos>(keep), -1);
        evaluated.resize(keep);
        Batch batch(PROMPT_BATCH);
        for (std::size_t start = keep; start < tokens.size(); start += PROMPT_BATCH) {
            batch.clear();
            const std::size_t end = std::min(tokens.size(), start + PROMPT_BATCH);
            for (std::size_t i = start; i < end; ++i) {
                batch.add(tokens[i], static_cast<llama_pos>(i), i + 1 == tokens.size());
            }
            const int32_t status = llama_decode(context, batch.batch);
            if (status != 0) {
                debug(fmt::format("decode failed: {}", describe_decode(status)));
                evaluated.clear();
                return std::nullopt;
            }
            counters.decoded_tokens += end - start;
        }
        evaluated.insert(evaluated.end(), tokens.begin() + static_cast<std::ptrdiff_t>(keep), tokens.end());
        return batch.batch.n_tokens - 1;
    }

    // Decodes one generated token at its position; false (list emptied) when decoding failed.
    bool decode_one(Batch& batch, llama_token token, llama_pos pos) {
        batch.clear();
        batch.add(token, pos, true);
        const int32_t status = llama_decode(context, batch.batch);
        if (status != 0) {
            debug(fmt::format("decode failed: {}", describe_decode(status)));
            evaluated.clear();
            return false;
        }
        ++counters.decoded_tokens;
        evaluated.push_back(token);
        return true;
    }

    // Puts sequence 0 back to the saved prefix; false when the state did not restore in full.
    bool restore(const Prefix& prefix) {
        llama_memory_seq_rm(memory(), SEQUENCE, -1, -1);
        evaluated.clear();
        const std::size_t read =
            llama_state_seq_set_data_ext(context, prefix.state.data(), prefix.state.size(), SEQUENCE, prefix.flags);
        if (read != prefix.state.size()) return false;
        evaluated = prefix.tokens;
        ++counters.prefix_restores;
        return true;
    }

    // Evaluates a new prefix and saves sequence 0 after it; none when either fails.
    std::optional<Prefix> save(const std::vector<llama_token>& tokens) {
        if (!eval(tokens)) return std::nullopt;
        Prefix prefix{tokens, {}, 0};
        prefix.state.resize(llama_state_seq_get_size_ext(context, SEQUENCE, prefix.flags));
        const std::size_t written =
            llama_state_seq_get_data_ext(context, prefix.state.data(), prefix.state.size(), SEQUENCE, prefix.flags);
        if (written != prefix.state.size()) return std::nullopt;
        ++counters.prefix_evaluations;
        return prefix;
    }
};

Engine::Engine(const llama_model& model, llama_context* context, EngineSetup setup)
    : model_(model), setup_(std::move(setup)), working_(std::make_unique<Working>()) {
    if (context == nullptr) throw std::invalid_argument("an engine needs a context");
    working_->context = context;
    const llama_vocab* vocab = llama_model_get_vocab(&model_);
    for (Task task : prompts::ALL_TASKS) {
        const bool prompted = std::any_of(setup_.prompts.begin(), setup_.prompts.end(),
                                          [task](const prompts::Prompt& p) { return p.task == task; });
        const auto grammar = setup_.grammars.find(task);
        if (!prompted || grammar == setup_.grammars.end()) {
            llama_free(context);
            throw std::invalid_argument(!prompted ? "every task has a prompt" : "every task has a grammar");
        }
        working_->grammar_parses[task] = grammar_check::parses(vocab, grammar->second);
    }
}

Engine::~Engine() { llama_free(working_->context); }

EngineCounters Engine::counters() const {
    std::lock_guard guard(working_->lock);
    EngineCounters c = working_->counters;
    c.evaluated = working_->evaluated.size();
    return c;
}

std::vector<int32_t> Engine::tokenize(const llama_model& model, std::string_view text) {
    const llama_vocab* vocab = llama_model_get_vocab(&model);
    std::vector<llama_token> tokens;
    if (text.size() <= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        const auto length = static_cast<int32_t>(text.size());
        int32_t n = llama_tokenize(vocab, text.data(), length, nullptr, 0, false, true);
        if (n < 0 && n != std::numeric_limits<int32_t>::min()) {
            tokens.resize(static_cast<std::size_t>(-n));
            n = llama_tokenize(vocab, text.data(), length, tokens.data(), -n, false, true);
        }
        tokens.resize(static_cast<std::size_t>(std::max(n, 0)));
    }
    if (llama_vocab_get_add_bos(vocab)) {
        const llama_token bos = llama_vocab_bos(vocab);
        if (tokens.empty() || tokens.front() != bos) tokens.insert(tokens.begin(), bos);
    }
    return tokens;
}

namespace {

// The prefix of the task in sequence 0: restored when another task used the context since, made
// once from the two probe renderings otherwise. False when the task goes on without one.
template <typename Probes>
bool place_prefix(Engine::Working& w, Task task, const std::vector<llama_token>& tokens, Probes&& probes) {
    auto found = w.prefixes.find(task);
    if (found == w.prefixes.end()) {
        const auto probe = probes();
        if (!probe) return false;
        const auto& [a, b] = *probe;
        const std::vector<llama_token> head(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common_run(a, b)));
        std::optional<Prefix> made = head.empty() ? std::optional<Prefix>(Prefix{}) : w.save(head);
        if (!made) return false;
        found = w.prefixes.emplace(task, std::move(*made)).first;
    } else if (!found->second.tokens.empty() && !starts_with(w.evaluated, found->second.tokens) &&
               !w.restore(found->second)) {
        return false;
    }
    const auto& head = found->second.tokens;
    if (!head.empty() && !starts_with(tokens, head)) {
        debug(fmt::format("{}: prompt doesn't start with its prefix", prompts::name(task)));
    }
    return true;
}

// The next token: the grammar's favourite among the highest logits (ties by token id), or among the
// whole vocabulary, listed by id, when it allows none of those.
std::optional<Choice> choose(const float* logits, int32_t n_vocab, llama_sampler* grammar,
                             std::vector<llama_token_data>& candidates) {
    std::vector<llama_token> order(static_cast<std::size_t>(n_vocab));
    std::iota(order.begin(), order.end(), 0);
    const std::size_t first = std::min<std::size_t>(FIRST_CANDIDATES, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(first), order.end(),
                      [logits](llama_token x, llama_token y) {
                          const auto c = std::strong_order(logits[x], logits[y]);
                          return c != 0 ? c > 0 : x < y;
                      });
    candidates.clear();
    for (std::size_t i = 0; i < first; ++i) candidates.push_back({order[i], logits[order[i]], 0.0F});
    if (auto choice = pick(candidates, grammar)) return choice;
    candidates.clear();
    for (llama_token t = 0; t < n_vocab; ++t) candidates.push_back({t, logits[t], 0.0F});
    return pick(candidates, grammar);
}

// One task's generation after its prompt was evaluated.
struct Generation {
    Task task;
    std::string_view question_text;
    Clock::time_point start;
    Clock::duration prompt_time;
    Clock::duration time_limit;
    std::size_t prompt_tokens;
    int32_t row;  // logits row of the prompt's last token
};

// Greedy tokens under the grammar until the output is one JSON object, with the confidence the
// model showed written into it; none on the time limit, a dead end or a failed decode.
std::optional<nlohmann::json> generate(Engine::Working& w, const llama_vocab* vocab, llama_sampler* grammar,
                                       const Generation& g) {
    Batch one(1);
    std::string output;
    float confidence = 1.0F;
    Clock::duration sampling{};
    auto pos = static_cast<llama_pos>(g.prompt_tokens);
    int32_t row = g.row;
    std::size_t generated = 0;
    const int32_t n_vocab = llama_vocab_n_tokens(vocab);
    std::vector<llama_token_data> candidates;
    for (std::size_t remaining = prompts::output_budget(g.task);;) {
        if (Clock::now() - g.start > g.time_limit) {
            debug(fmt::format("{} over the time limit: {}", prompts::name(g.task), g.question_text));
            return std::nullopt;
        }
        const auto step_start = Clock::now();
        const float* logits = llama_get_logits_ith(w.context, row);
        if (logits == nullptr) return std::nullopt;
        const auto choice = choose(logits, n_vocab, grammar, candidates);
        if (!choice) return std::nullopt;
        llama_sampler_accept(grammar, choice->token);
        sampling += Clock::now() - step_start;
        ++generated;
        if (llama_vocab_is_eog(vocab, choice->token)) return final_parse(g.task, output);

        output += piece_of(vocab, choice->token);
        if (!std::isnan(choice->probability)) confidence = std::min(confidence, choice->probability);
        if (unicode::is_valid_utf8(output)) {
            const std::string_view trimmed = unicode::trim(output);
            auto value = nlohmann::json::parse(trimmed.begin(), trimmed.end(), nullptr, false);
            if (!value.is_discarded() && value.is_object()) {
                value["confidence"] = rounded(confidence);
                const auto elapsed = Clock::now() - g.start;
                debug(fmt::format("{} prompt {} tok {:.2f}s, output {} tok {:.2f}s (sampling {:.2f}s): {} -> {}",
                                  prompts::name(g.task), g.prompt_tokens, seconds(g.prompt_time), generated,
                                  seconds(elapsed - g.prompt_time), seconds(sampling), g.question_text,
                                  compact(value)));
                return value;
            }
        }
        // The token that completes the object is never decoded; every other one is.
        if (!w.decode_one(one, choice->token, pos)) return std::nullopt;
        ++pos;
        row = 0;
        if (--remaining == 0) return final_parse(g.task, output);
    }
}

}  // namespace

std::optional<nlohmann::json> Engine::ask(Task task, const nlohmann::json& question) const {
    const std::string question_text = compact(question);
    std::string key = fmt::format("{}:{}", prompts::name(task), question_text);
    Working& w = *working_;
    std::lock_guard guard(w.lock);
    if (w.poisoned) return std::nullopt;
    if (const auto found = w.answers.find(key); found != w.answers.end()) return found->second;

    auto run = [&]() -> std::optional<nlohmann::json> {
        const auto start = Clock::now();
        const auto prompt = render(task, question_text);
        if (!prompt) return std::nullopt;
        const auto tokens = tokenize(model_, *prompt);
        if (tokens.empty() || tokens.size() + prompts::output_budget(task) > PROMPT_LIMIT) return std::nullopt;
        place_prefix(w, task, tokens, [&]() -> std::optional<std::pair<std::vector<llama_token>, std::vector<llama_token>>> {
            const auto open = render(task, "{}");
            const auto list = render(task, "[]");
            if (!open || !list) return std::nullopt;
            return std::pair{tokenize(model_, *open), tokenize(model_, *list)};
        });
        const auto row = w.eval(tokens);
        if (!row) return std::nullopt;
        const auto prompt_time = Clock::now() - start;

        if (!w.grammar_parses[task]) return std::nullopt;
        const llama_vocab* vocab = llama_model_get_vocab(&model_);
        const Sampler grammar(llama_sampler_init_grammar(vocab, setup_.grammars.at(task).c_str(), "root"));
        if (!grammar) return std::nullopt;
        return generate(w, vocab, grammar.get(),
                        {task, question_text, start, prompt_time, setup_.time_limit, tokens.size(), *row});
    };

    try {
        auto outcome = run();
        w.answers.emplace(std::move(key), outcome);
        return outcome;
    } catch (...) {
        // The context and the lists may disagree now; no later task may trust them.
        w.poisoned = true;
        return std::nullopt;
    }
}

}  // namespace crewlark::llm
