/*
 * Turns the argument list, with the program name at index 0, into either a folder to remove or an
 * Options value. The run function asks remove_scratch_folder first and calls parse only when that
 * gave nothing. Bad input is not reported; it leaves or yields a default.
 */
#include "options.hpp"

#include <limits>

namespace crewlark::options {

std::optional<std::string> remove_scratch_folder(const std::vector<std::string>& args) {
    if (args.size() == 4 && args[1] == "--remove-scratch") return args[2];
    return std::nullopt;
}

std::uint64_t parse_seconds(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    std::uint64_t value = 0;
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, because value * 10 + digit would wrap. For digit 6 the limit
        // is 1844674407370955160, so 1844674407370955161 is refused; with digit 5 it is accepted
        // and gives exactly the 64-bit maximum.
        if (value > (kMax - digit) / 10) return 0;
        value = value * 10 + digit;
    }
    return value;
}

Options parse(const std::vector<std::string>& args) {
    Options options;
    // An option that wants a value and ends the line leaves its setting empty: "--json-out a
    // --json-out" has no path.
    auto value_after = [&](std::size_t& i) -> std::optional<std::string> {
        if (i + 1 >= args.size()) return std::nullopt;
        // Advances the caller's loop index as well, so the value is not read again as an option.
        return args[++i];
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--self-test") {
            options.self_test = true;
        } else if (arg == "--json-out") {
            options.json_out = value_after(i);
        } else if (arg == "--install-model") {
            options.install_model = value_after(i);
        } else if (arg == "--linger") {
            const auto value = value_after(i);
            options.linger_seconds = value ? parse_seconds(*value) : 0;
        }
    }
    return options;
}

}  // namespace crewlark::options
