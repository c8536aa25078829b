// The name sets and word sets, each built once on first use from its built-in text or table.
// Function-local statics give the once-only initialisation: concurrent first callers wait for the
// builder, and later callers only read.

#include "interpret/lexicon/internal.hpp"

#include <algorithm>

#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::lexicon {

WordSet data_set(std::string_view text) {
    WordSet out;
    // Room for every line at once: the set's hash is not stored beside its words, so each growth
    // would hash every word again (the name lists hold thousands).
    out.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Trimming white space also drops the carriage return of a CR LF line break.
        const std::string_view line = unicode::trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        // Nearly every line of the name lists is plain lower-case letters: already its own key.
        if (std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            out.emplace(line);
        else
            out.insert(text::key(line));
    }
    return out;
}

WordSet word_set(std::span<const std::string_view> words) {
    WordSet out;
    out.reserve(words.size());
    for (auto w : words) out.emplace(w);
    return out;
}

const std::vector<std::string>* SharedNicknames::find(std::string_view nickname) const {
    const auto& map = build();
    auto it = map.find(nickname);
    return it == map.end() ? nullptr : &it->second;
}

namespace detail {

const WordSet& first_names() {
    static const WordSet set = data_set(first_name_list());
    return set;
}

const WordSet& surnames() {
    static const WordSet set = data_set(surname_list());
    return set;
}

// The first kCommonSurnames keys of the surname list, which stands most common first.
const WordSet& common_surnames() {
    static const WordSet set = [] {
        const std::string_view list = surname_list();
        std::size_t end = 0;  // the end of the list's part that holds the most common names
        std::size_t names = 0;
        while (end < list.size() && names < kCommonSurnames) {
            const std::size_t line_end = std::min(list.find('\n', end), list.size());
            const std::string_view line = unicode::trim(list.substr(end, line_end - end));
            if (!line.empty() && line.front() != '#') ++names;
            end = line_end + 1;
        }
        return data_set(list.substr(0, std::min(end, list.size())));
    }();
    return set;
}

const WordSet& street_suffixes() {
    static const WordSet set = word_set(street_suffix_words());
    return set;
}

const WordSet& job_words() {
    static const WordSet set = word_set(job_word_table());
    return set;
}

const WordSet& unstaffed_words() {
    static const WordSet set = word_set(unstaffed_word_table());
    return set;
}

const NicknameMap& nicknames() {
    static const NicknameMap map = [] {
        NicknameMap m;
        // Inserted in table order; a later row with the same nickname would replace an earlier one.
        for (const auto& pair : nickname_table())
            m.insert_or_assign(std::string(pair.nickname),
                               std::vector<std::string>(pair.full_names.begin(), pair.full_names.end()));
        return m;
    }();
    return map;
}

}  // namespace detail

bool is_first_name(std::string_view key) { return FIRST_NAMES.contains(key); }
bool is_surname(std::string_view key) { return SURNAMES.contains(key); }
bool is_common_surname(std::string_view key) { return detail::common_surnames().contains(key); }

}  // namespace crewlark::lexicon
