/*
 * Cuts a call in two by working inward from both ends. The name is read from the front, the
 * closing bracket is sought from the back, and the text between the comma and that bracket is
 * copied out. Brackets inside the arguments therefore need no matching, and whether the arguments
 * are valid JSON is not checked here.
 */
#include "call.hpp"

#include <nlohmann/json.hpp>

namespace crewlark::window {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skip_spaces(std::string_view text, std::size_t at) {
    while (at < text.size() && is_space(text[at])) ++at;
    return at;
}

// The end of the JSON string that opens at `at` (one past its closing quote), or npos.
std::size_t string_end(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Skips the escaped character, so the inner quote of `"a\"b"` does not end the string.
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<Call> split_call(std::string_view text) {
    std::size_t at = skip_spaces(text, 0);
    if (at == text.size() || text[at] != '[') return std::nullopt;
    at = skip_spaces(text, at + 1);
    if (at == text.size() || text[at] != '"') return std::nullopt;
    const std::size_t name_end = string_end(text, at);
    if (name_end == std::string_view::npos) return std::nullopt;
    // With exceptions off, a bad escape gives a discarded value, which the is_string test refuses.
    const auto name = nlohmann::json::parse(text.substr(at, name_end - at), nullptr, false);
    if (!name.is_string()) return std::nullopt;
    at = skip_spaces(text, name_end);
    if (at == text.size() || text[at] != ',') return std::nullopt;

    std::size_t end = text.size();
    while (end > at && is_space(text[end - 1])) --end;
    if (end == at || text[end - 1] != ']') return std::nullopt;
    const std::size_t args_begin = skip_spaces(text, at + 1);
    std::size_t args_end = end - 1;
    while (args_end > args_begin && is_space(text[args_end - 1])) --args_end;
    // `["x", ]` has a comma but no arguments.
    if (args_end == args_begin) return std::nullopt;
    return Call{name.get<std::string>(), std::string(text.substr(args_begin, args_end - args_begin))};
}

}  // namespace crewlark::window
