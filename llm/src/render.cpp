// A task's prompt: system text, worked examples and the question as a conversation laid out by the
// model's chat template, or by hand in the turn-marker form when llama.cpp cannot apply it.

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <llama.h>

#include "crewlark/llm/debug.hpp"
#include "crewlark/llm/engine.hpp"

namespace crewlark::llm {

namespace {

constexpr std::string_view TURN_MARKER = "<|turn>";

struct Message {
    const char* role;
    std::string_view content;
};

// The conversation in the turn-marker form: the model's turns are marked "model" and the prompt
// ends with an opened model turn.
std::string hand_built(const prompts::Prompt& prompt, std::string_view question) {
    std::string out = fmt::format("<|turn>system\n{}<turn|>\n", prompt.system);
    for (const auto& [user, assistant] : prompt.examples) {
        out += fmt::format("<|turn>user\n{}<turn|>\n<|turn>model\n{}<turn|>\n", user, assistant);
    }
    out += fmt::format("<|turn>user\n{}<turn|>\n<|turn>model\n", question);
    return out;
}

}  // namespace

std::optional<std::string> Engine::render(prompts::Task task, std::string_view question) const {
    const auto entry = std::find_if(setup_.prompts.begin(), setup_.prompts.end(),
                                    [task](const prompts::Prompt& p) { return p.task == task; });
    if (entry == setup_.prompts.end()) throw std::logic_error("every task has a prompt");

    std::vector<Message> messages{{"system", entry->system}};
    for (const auto& [user, assistant] : entry->examples) {
        messages.push_back({"user", user});
        messages.push_back({"assistant", assistant});
    }
    messages.push_back({"user", question});

    // The C call takes NUL-terminated texts: a text holding a NUL cannot be passed whole.
    std::vector<std::string> contents;
    std::vector<llama_chat_message> chat;
    std::size_t total = 0;
    for (const auto& m : messages) {
        if (m.content.find('\0') != std::string_view::npos) return std::nullopt;
        contents.emplace_back(m.content);
        total += m.content.size();
    }
    for (std::size_t i = 0; i < messages.size(); ++i) chat.push_back({messages[i].role, contents[i].c_str()});

    constexpr auto most = static_cast<std::size_t>(std::numeric_limits<int32_t>::max());
    std::string out(std::min(most, 2 * total + 1024), '\0');
    int32_t n = llama_chat_apply_template(setup_.chat_template.c_str(), chat.data(), chat.size(), true, out.data(),
                                          static_cast<int32_t>(out.size()));
    if (n > static_cast<int32_t>(out.size())) {
        out.resize(static_cast<std::size_t>(n));
        n = llama_chat_apply_template(setup_.chat_template.c_str(), chat.data(), chat.size(), true, out.data(), n);
    }
    if (n >= 0 && static_cast<std::size_t>(n) <= out.size()) {
        out.resize(static_cast<std::size_t>(n));
        return out;
    }
    if (setup_.template_text.find(TURN_MARKER) != std::string::npos) return hand_built(*entry, question);
    debug(fmt::format("chat template failed: llama.cpp cannot apply this chat template (status {})", n));
    return std::nullopt;
}

}  // namespace crewlark::llm
