// Writing the tiny scripted model with ggml's GGUF calls.

#include "tiny_model.hpp"

#include <cstring>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <ggml.h>
#include <gguf.h>

namespace crewlark::llm::testing {

namespace {

// The embedding width equals the vocabulary size, a power of four: the one-hot embedding of value
// 32 has a root mean square of exactly 1, so RMS normalisation with epsilon 0 leaves it exact and
// the final norm weight 1/32 turns it into an exact one-hot 1.
constexpr int64_t VOCAB = 1024;
// This is the square root of VOCAB and must change with it: 32 * 32 / 1024 = 1 is the mean square
// that keeps the normalisation exact.
constexpr float ONE_HOT = 32.0F;
constexpr int64_t HEAD = 16;  // attention and feed-forward widths: their weights are zero anyway

// The values are llama.cpp's own token type numbers and go into the file as they are, so they
// can't be renumbered.
enum TokenType : int32_t { NORMAL = 1, UNKNOWN = 2, CONTROL = 3, UNUSED = 5, BYTE = 6 };

// Pieces the tests script as output, and the few that make "\n" merge with a question's first
// characters `{"q` into one token (the prefix mismatch).
const char* const EXTRA_PIECES[] = {
    "{\"",   "{\"q",    "\n{\"q",   "{\"answer\":\"", "same",     "different", "unsure", "\"}", "sa", "me",
    "status", "note",   "empty",    "assignment",     "person",   "site",      "other",  "{\"groups\":[",
    "{\"site\":\"", "\",\"days\":[\"", "\"],\"people\":[\"", "\"]}", "]}", "\",\"", "Dana", "Ben", "Oak",
};

// The three vectors run in parallel, and a token's id is its index in them.
struct Vocabulary {
    std::vector<std::string> pieces;  // as the model file stores them: "▁" for a space
    std::vector<int32_t> types;
    std::vector<float> scores;
    std::map<std::string, int32_t, std::less<>> ids;  // as tests write them

    // The id is the size before the push, so ids must be filled first. If a written form comes
    // twice, the map keeps the first id.
    void add(std::string piece, TokenType type, float score, std::string written) {
        ids.emplace(std::move(written), static_cast<int32_t>(pieces.size()));
        pieces.push_back(std::move(piece));
        types.push_back(type);
        scores.push_back(score);
    }
};

// A space becomes the three-byte mark that SentencePiece vocabularies use, so "a b" is stored as
// "a▁b".
std::string stored(std::string_view written) {
    std::string out;
    for (char c : written) out += c == ' ' ? std::string("\xE2\x96\x81") : std::string(1, c);
    return out;
}

// The order fixes the ids: 0 to 2 are the special tokens that write() names by number, 3 to 258
// the bytes, 259 to 262 the turn markers, 263 the line feed, 264 to 358 printable ASCII, then the
// extra pieces and the filler.
const Vocabulary& vocab() {
    static const Vocabulary v = [] {
        Vocabulary v;
        v.add("<unk>", UNKNOWN, 0, "<unk>");
        v.add("<s>", CONTROL, 0, "<s>");
        v.add("</s>", CONTROL, 0, "</s>");
        // The tokenizer falls back on these for bytes that no piece covers, such as those of
        // accented letters.
        for (int b = 0; b < 256; ++b) {
            const auto piece = fmt::format("<0x{:02X}>", b);
            v.add(piece, BYTE, 0, piece);
        }
        for (const char* marker : {"<|im_start|>", "<|im_end|>", "<|turn>", "<turn|>"}) v.add(marker, CONTROL, 0, marker);
        v.add("\n", NORMAL, -1, "\n");
        for (char c = 0x20; c < 0x7F; ++c) v.add(stored(std::string(1, c)), NORMAL, -1, std::string(1, c));
        for (const char* extra : EXTRA_PIECES) {
            // The tokenizer joins two neighbours at a time, highest score first, so longer pieces
            // win. "same" is reached from "sa" and "me"; without those two, text could never merge
            // into it.
            v.add(stored(extra), NORMAL, static_cast<float>(std::strlen(extra)), extra);
        }
        // The filler brings the count to exactly VOCAB, which the tensor shapes rely on. The
        // number in each name keeps the names distinct.
        while (static_cast<int64_t>(v.pieces.size()) < VOCAB) {
            const auto filler = fmt::format("[unused {}]", v.pieces.size());
            v.add(filler, UNUSED, 0, filler);
        }
        return v;
    }();
    return v;
}

struct GgufFree {
    void operator()(gguf_context* c) const { gguf_free(c); }
};
struct GgmlFree {
    void operator()(ggml_context* c) const { ggml_free(c); }
};

}  // namespace

const std::vector<std::string>& vocabulary() { return vocab().pieces; }

// Takes the piece as tests write it, with a plain space. An unknown piece throws, so a misspelt
// script fails while the model is written.
int32_t token(std::string_view piece) {
    const auto found = vocab().ids.find(piece);
    if (found == vocab().ids.end()) throw std::invalid_argument(fmt::format("no token for \"{}\"", piece));
    return found->second;
}

void write(const std::filesystem::path& path, const TinyModel& model) {
    const Vocabulary& v = vocab();
    std::unique_ptr<gguf_context, GgufFree> gguf(gguf_init_empty());
    gguf_context* g = gguf.get();
    gguf_set_val_str(g, "general.architecture", "llama");
    gguf_set_val_str(g, "general.name", "crewlark tiny scripted model");
    gguf_set_val_u32(g, "llama.context_length", 4096);
    gguf_set_val_u32(g, "llama.embedding_length", VOCAB);
    gguf_set_val_u32(g, "llama.block_count", 1);
    gguf_set_val_u32(g, "llama.feed_forward_length", HEAD);
    gguf_set_val_u32(g, "llama.attention.head_count", 1);
    gguf_set_val_u32(g, "llama.attention.head_count_kv", 1);
    gguf_set_val_u32(g, "llama.attention.key_length", HEAD);
    gguf_set_val_u32(g, "llama.attention.value_length", HEAD);
    gguf_set_val_u32(g, "llama.rope.dimension_count", HEAD);
    gguf_set_val_f32(g, "llama.attention.layer_norm_rms_epsilon", 0.0F);
    gguf_set_val_u32(g, "general.file_type", 0);

    // This selects the SentencePiece-style tokenizer, the kind that merges by the scores below.
    gguf_set_val_str(g, "tokenizer.ggml.model", "llama");
    std::vector<const char*> pieces;
    for (const auto& p : v.pieces) pieces.push_back(p.c_str());
    gguf_set_arr_str(g, "tokenizer.ggml.tokens", pieces.data(), pieces.size());
    gguf_set_arr_data(g, "tokenizer.ggml.scores", GGUF_TYPE_FLOAT32, v.scores.data(), v.scores.size());
    gguf_set_arr_data(g, "tokenizer.ggml.token_type", GGUF_TYPE_INT32, v.types.data(), v.types.size());
    // These three ids must match the order in which vocab() adds its first entries.
    gguf_set_val_u32(g, "tokenizer.ggml.unknown_token_id", 0);
    gguf_set_val_u32(g, "tokenizer.ggml.bos_token_id", 1);
    gguf_set_val_u32(g, "tokenizer.ggml.eos_token_id", 2);
    gguf_set_val_bool(g, "tokenizer.ggml.add_bos_token", true);
    gguf_set_val_bool(g, "tokenizer.ggml.add_eos_token", false);
    // Otherwise the tokenizer would put a space before the text, and the first piece would no
    // longer match as written.
    gguf_set_val_bool(g, "tokenizer.ggml.add_space_prefix", false);
    if (!model.chat_template.empty()) gguf_set_val_str(g, "tokenizer.chat_template", model.chat_template.c_str());

    // An upper bound for the tensors below: they need seven VOCAB by HEAD matrices and three VOCAB
    // vectors, and eight and four are reserved. A new tensor has to be counted here, as ggml can't
    // grow the context.
    const std::size_t floats = 2 * VOCAB * VOCAB + 8 * VOCAB * HEAD + 4 * VOCAB;
    ggml_init_params params{floats * sizeof(float) + 64 * ggml_tensor_overhead(), nullptr, false};
    std::unique_ptr<ggml_context, GgmlFree> ctx(ggml_init(params));
    // An ne1 of 0 asks for a vector. The returned pointer belongs to the ggml context, and ne0 is
    // the length of a contiguous row.
    auto tensor = [&](const char* name, int64_t ne0, int64_t ne1, float fill) {
        ggml_tensor* t = ne1 == 0 ? ggml_new_tensor_1d(ctx.get(), GGML_TYPE_F32, ne0)
                                  : ggml_new_tensor_2d(ctx.get(), GGML_TYPE_F32, ne0, ne1);
        ggml_set_name(t, name);
        auto* data = static_cast<float*>(t->data);
        std::fill(data, data + ggml_nelements(t), fill);
        return data;
    };
    float* embeddings = tensor("token_embd.weight", VOCAB, VOCAB, 0.0F);
    // Row t is the embedding of token t, with its one non-zero value in column t.
    for (int64_t t = 0; t < VOCAB; ++t) embeddings[t * VOCAB + t] = ONE_HOT;
    tensor("output_norm.weight", VOCAB, 0, 1.0F / ONE_HOT);
    float* output = tensor("output.weight", VOCAB, VOCAB, FLOOR);
    // Row "to", column "from": after token "from" the final state is 1 in that column alone, so
    // the logit of "to" is exactly b.logit. Pairs outside the script stay at FLOOR. If a pair is
    // scripted twice, the last one counts.
    for (const auto& b : model.script) output[token(b.to) * VOCAB + token(b.from)] = b.logit;
    tensor("blk.0.attn_norm.weight", VOCAB, 0, 1.0F);
    // With zero weights, attention and feed-forward add nothing to the embedding, so the next
    // token depends on the last one alone, not on position or earlier text.
    tensor("blk.0.attn_q.weight", VOCAB, HEAD, 0.0F);
    tensor("blk.0.attn_k.weight", VOCAB, HEAD, 0.0F);
    tensor("blk.0.attn_v.weight", VOCAB, HEAD, 0.0F);
    tensor("blk.0.attn_output.weight", HEAD, VOCAB, 0.0F);
    tensor("blk.0.ffn_norm.weight", VOCAB, 0, 1.0F);
    tensor("blk.0.ffn_gate.weight", VOCAB, HEAD, 0.0F);
    tensor("blk.0.ffn_up.weight", VOCAB, HEAD, 0.0F);
    tensor("blk.0.ffn_down.weight", HEAD, VOCAB, 0.0F);
    for (ggml_tensor* t = ggml_get_first_tensor(ctx.get()); t != nullptr; t = ggml_get_next_tensor(ctx.get(), t)) {
        gguf_add_tensor(g, t);
    }
    // The false asks for the tensor data as well as the metadata. The data still lives in the ggml
    // context, which must exist until this call is done.
    if (!gguf_write_to_file(g, path.c_str(), false)) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

}  // namespace crewlark::llm::testing
