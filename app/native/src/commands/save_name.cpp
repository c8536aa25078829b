#include "crewlark/app/save_name.hpp"

#include <algorithm>
#include <array>


namespace crewlark::app {

namespace {

// The extensions a user may give a file this program reads or writes: a name ending in one of them
// says what kind of file it is, so a save of another kind takes the place of that extension.
constexpr std::array<std::string_view, 11> kKnown = {"xlsx", "xlsm", "xlsb", "xls", "ods", "numbers",
                                                     "docx", "csv",  "tsv",  "txt", "json"};

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string name_for_type(std::string_view name, std::string_view extension) {
    const auto slash = name.rfind('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view last = name.substr(start);
    const auto dot = last.rfind('.');
    std::string out(name);
    if (dot == std::string_view::npos || dot == 0 || last == "..") return out + "." + std::string(extension);
    const std::string_view current = last.substr(dot + 1);
    if (same_ignoring_case(current, extension)) return out;
    const bool known = std::any_of(kKnown.begin(), kKnown.end(),
                                   [&](std::string_view k) { return same_ignoring_case(current, k); });
    if (current.empty() || known) out.resize(start + dot);
    return out + "." + std::string(extension);
}

}  // namespace crewlark::app
