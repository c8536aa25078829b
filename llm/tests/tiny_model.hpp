#pragma once
// A tiny GGUF model whose next-token logits are exactly a table the test writes: one-hot token
// embeddings as wide as the vocabulary, blocks that pass their input through (zero attention-output
// and feed-forward-down weights), and an output matrix that holds the table. So a test can script
// ties, probabilities, end tokens and anything the grammar forbids.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::llm::testing {

// One scripted entry: after the token `from`, the token `to` gets `logit`.
struct Bigram {
    std::string from;
    std::string to;
    float logit;
};

// Every logit the script does not set; far enough below the scripted ones that it adds nothing to
// a probability.
inline constexpr float FLOOR = -100.0F;

// chatml-style markers: llama.cpp's templating recognises this text.
inline constexpr std::string_view CHATML_TEMPLATE =
    "{% for message in messages %}<|im_start|>{{ message['role'] }}\n{{ message['content'] }}<|im_end|>\n"
    "{% endfor %}{% if add_generation_prompt %}<|im_start|>assistant\n{% endif %}";

struct TinyModel {
    std::vector<Bigram> script;
    std::string chat_template = std::string(CHATML_TEMPLATE);  // empty: the model has none
};

// The fixed vocabulary of every tiny model, by token id: <unk>, <s>, </s>, the 256 byte tokens,
// chat markers, line feed and printable ASCII ("▁" for the space), a few longer pieces, fillers.
const std::vector<std::string>& vocabulary();
// The id of a piece as the test writes it (a space as " "); throws for a piece not in the vocabulary.
int32_t token(std::string_view piece);
// Writes the model to `path`.
void write(const std::filesystem::path& path, const TinyModel& model);

}  // namespace crewlark::llm::testing
