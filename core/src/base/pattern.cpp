/*
 * Compiles regular expressions with PCRE2 and turns match results into byte spans of the subject.
 * The constructor compiles once, and find, search, full_match and find_all all go through run,
 * which copies the group offsets into a Match before freeing PCRE2's own match data. A Match also
 * keeps the address of its Regex to resolve group names, so the Regex must still exist at its old
 * address when a group is asked for by name.
 */
#include "crewlark/pattern.hpp"

// Must come before the include: it decides which code unit width the generic names such as
// pcre2_compile stand for.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace crewlark::pattern {

struct Regex::Compiled {
    pcre2_code* code = nullptr;
};

namespace {

// Never returns null: a pattern that doesn't compile prints its error and offset, then ends the
// program.
pcre2_code* compile(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // UCP makes classes such as \w and \d follow Unicode properties, DOLLAR_ENDONLY stops $ from
    // matching before a final newline, and MATCH_INVALID_UTF lets a subject with malformed bytes
    // be searched instead of failing with an error.
    const uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_INVALID_UTF;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error,
                                     &offset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        std::fprintf(stderr, "crewlark: pattern does not compile at %zu: %s\n%.*s\n", static_cast<std::size_t>(offset),
                     reinterpret_cast<const char*>(message), static_cast<int>(pattern.size()), pattern.data());
        std::abort();
    }
    // The result can be ignored: without JIT code, pcre2_match falls back to its interpreter.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    return code;
}

}  // namespace

Regex::Regex(std::string_view pattern) : compiled_(std::make_unique<Compiled>()) {
    compiled_->code = compile(pattern);
}

Regex::~Regex() {
    pcre2_code_free(compiled_->code);
}

// Gives nothing for a start past the end, for no match and for a matching error alike. The subject
// is passed whole with an offset, so lookbehind and ^ still take the text before start into
// account.
std::optional<Match> Regex::run(std::string_view subject, std::size_t start, bool anchored_full) const {
    if (start > subject.size()) return std::nullopt;
    pcre2_code* code = compiled_->code;
    // Sized from the pattern, so there is room for every group and rc can't be 0, PCRE2's sign of
    // too few slots.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    // Anchoring at both ends is a match-time option, so the one compiled pattern serves both uses.
    const uint32_t options = anchored_full ? (PCRE2_ANCHORED | PCRE2_ENDANCHORED) : 0;
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, options, data,
                         nullptr);
    if (rc < 0) {
        pcre2_match_data_free(data);
        return std::nullopt;
    }
    uint32_t groups = 0;
    pcre2_pattern_info(compiled_->code, PCRE2_INFO_CAPTURECOUNT, &groups);
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    Match m;
    m.subject = subject;
    m.regex = this;
    m.spans.resize(groups + 1, {Match::npos, Match::npos});
    // rc is one more than the highest group that took part. For (a)|(b)|(c) on "b", rc is 3: group
    // 1 is unset, group 2 is {0, 1}, and group 3 is never visited and keeps npos.
    for (uint32_t i = 0; i <= groups && static_cast<int>(i) < rc; ++i) {
        if (ovector[2 * i] == PCRE2_UNSET) continue;
        m.spans[i] = {ovector[2 * i], ovector[2 * i + 1]};
    }
    pcre2_match_data_free(data);
    return m;
}

std::optional<Match> Regex::find(std::string_view subject, std::size_t start) const {
    return run(subject, start, false);
}

bool Regex::search(std::string_view subject) const { return run(subject, 0, false).has_value(); }

// Anchoring inside the match lets it backtrack to fill the subject: a|ab matches all of "ab" here,
// while find stops at "a".
std::optional<Match> Regex::full_match(std::string_view subject) const { return run(subject, 0, true); }

// Collects matches that don't overlap, left to right. For a* on "ba" it finds an empty match at 0,
// "a" at 1 and an empty match at 2; then start becomes 3 and the loop ends.
std::vector<Match> Regex::find_all(std::string_view subject) const {
    std::vector<Match> out;
    std::size_t start = 0;
    while (start <= subject.size()) {
        auto m = run(subject, start, false);
        if (!m) break;
        std::size_t next = m->end();
        if (m->end() == m->begin()) {
            // An empty match: step over one whole character so iteration always moves on.
            next = m->end() + 1;
            while (next < subject.size() && (static_cast<unsigned char>(subject[next]) & 0xC0) == 0x80) ++next;
        }
        out.push_back(std::move(*m));
        start = next;
    }
    return out;
}

// PCRE2 wants a null-terminated name, which a string_view doesn't promise, hence the copy.
int Regex::group_number(std::string_view name) const {
    std::string n(name);
    int rc = pcre2_substring_number_from_name(compiled_->code, reinterpret_cast<PCRE2_SPTR>(n.c_str()));
    return rc < 0 ? -1 : rc;
}

bool Match::has(std::size_t i) const { return i < spans.size() && spans[i].first != npos; }

bool Match::has(std::string_view name) const {
    int n = regex ? regex->group_number(name) : -1;
    return n >= 0 && has(static_cast<std::size_t>(n));
}

// Empty both for a group that took no part and for one that matched nothing; has tells the two
// apart.
std::string_view Match::group(std::size_t i) const {
    if (!has(i)) return {};
    return subject.substr(spans[i].first, spans[i].second - spans[i].first);
}

std::string_view Match::group(std::string_view name) const {
    int n = regex ? regex->group_number(name) : -1;
    return n < 0 ? std::string_view{} : group(static_cast<std::size_t>(n));
}

}  // namespace crewlark::pattern
