#include "paths.hpp"

#include <filesystem>

#include "crewlark/unicode.hpp"

namespace crewlark::commands {

std::string valid_text(std::string_view s) {
    if (unicode::is_valid_utf8(s)) return std::string(s);
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto d = unicode::decode_at(s, i);
        unicode::append_utf8(out, d.cp);
        i += d.len;
    }
    return out;
}

std::string file_name_text(const std::string& path) {
    const std::string last = std::filesystem::path(path).filename().string();
    if (last.empty() || last == "." || last == "..") return {};
    return valid_text(last);
}

std::string extension_of(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
    return unicode::to_lower(valid_text(name.substr(dot + 1)));
}

}  // namespace crewlark::commands
