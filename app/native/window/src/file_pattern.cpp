/*
 * Builds a file name pattern that ignores case by writing each letter as a set of both forms:
 * `csv` becomes `*.[cC][sS][vV]`, while `*` stays as it is.
 */
#include <cctype>

#include "window.hpp"

namespace crewlark::window {

std::string case_blind_pattern(std::string_view extension) {
    if (extension == "*") return "*";
    std::string pattern = "*.";
    for (char c : extension) {
        // isalpha and toupper are undefined for a negative char, hence the cast.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            pattern += '[';
            pattern += static_cast<char>(std::tolower(u));
            pattern += static_cast<char>(std::toupper(u));
            pattern += ']';
        } else if (c == '[' || c == ']' || c == '*' || c == '?' || c == '\\') {
            // GTK patterns have no escape, so a bracket set matches the character itself.
            pattern += '[';
            pattern += c;
            pattern += ']';
        } else {
            pattern += c;
        }
    }
    return pattern;
}

}  // namespace crewlark::window
