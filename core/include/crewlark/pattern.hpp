#pragma once
// Regular expressions for the engine's patterns, on PCRE2 (UTF, UCP, DOLLAR_ENDONLY).
// A Regex is compiled once, typically as a function-local static, and then only read:
// every match call makes its own match data, so one Regex serves any number of threads.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::pattern {

class Regex;

// One match: byte offsets of every group into the subject (npos for a group that did not take part).
struct Match {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::string_view subject;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // [begin, end) per group; group 0 is the whole match
    const Regex* regex = nullptr;

    // Whether group `i` (or the named group) took part in the match.
    bool has(std::size_t i) const;
    bool has(std::string_view name) const;
    // The text of group `i` (or the named group); empty when it did not take part.
    std::string_view group(std::size_t i = 0) const;
    std::string_view group(std::string_view name) const;
    // Byte offsets of group `i` in the subject.
    std::size_t begin(std::size_t i = 0) const { return spans[i].first; }
    std::size_t end(std::size_t i = 0) const { return spans[i].second; }
};

class Regex {
public:
    // Compiles `pattern` with UTF, UCP and DOLLAR_ENDONLY. A pattern that does not compile is a
    // programming error and aborts with its message.
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // The leftmost match at or after byte `start`.
    std::optional<Match> find(std::string_view subject, std::size_t start = 0) const;
    // Whether the pattern matches anywhere in `subject`.
    bool search(std::string_view subject) const;
    // The match when the pattern matches the whole of `subject` (anchored at both ends).
    std::optional<Match> full_match(std::string_view subject) const;
    // Every successive non-overlapping match, left to right.
    std::vector<Match> find_all(std::string_view subject) const;
    // The number of a named group, or -1.
    int group_number(std::string_view name) const;

private:
    std::optional<Match> run(std::string_view subject, std::size_t start, bool anchored_full) const;

    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace crewlark::pattern
