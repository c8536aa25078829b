/*
 * Both helpers work on the text alone, never the disk, and return valid UTF-8 even for names that
 * are not.
 */
#include "paths.hpp"

#include <filesystem>

#include "crewlark/unicode.hpp"

namespace crewlark::commands {

std::string file_name_text(const std::string& path) {
    const std::string last = std::filesystem::path(path).filename().string();
    if (last.empty() || last == "." || last == "..") return {};
    return unicode::to_valid_utf8(last);
}

std::string extension_of(std::string_view name) {
    const auto dot = name.rfind('.');
    // The last dot of ".." is at index 1, so the dot == 0 test misses it.
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
    return unicode::to_lower(unicode::to_valid_utf8(name.substr(dot + 1)));
}

}  // namespace crewlark::commands
