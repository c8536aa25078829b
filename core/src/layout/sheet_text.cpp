// The two text tests the readers share: a sheet's title and the remarks at its foot.

#include <algorithm>

#include "crewlark/dates.hpp"
#include "layout/internal.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

namespace crewlark::layout {

namespace {

// Whether a key counts weeks, of the calendar or of anything else: «Pay week 6», «Job wk #3».
bool counts_weeks(std::string_view k) {
    for (const std::string_view word : {"week ", "wk ", "semana "}) {
        for (std::size_t at = k.find(word); at != std::string_view::npos; at = k.find(word, at + 1)) {
            if (at > 0 && k[at - 1] != ' ') continue;
            std::size_t i = at + word.size();
            if (i < k.size() && k[i] == '#') ++i;
            if (i < k.size() && k[i] >= '0' && k[i] <= '9') return true;
        }
    }
    return false;
}

}  // namespace

bool is_title_text(std::string_view text, Date today) {
    if (dates::week_anchor(text, today)) return true;
    const std::string k = text::key(text);
    if (k.find("schedule") != std::string::npos || k.find("horario") != std::string::npos) return true;
    if (k.starts_with("week ") || k.starts_with("semana ")) return true;
    if (counts_weeks(k)) return true;

    // «March 2025», «Mar 3 schedule»: a month, a number, and few words. «March 3 to 9» is a range.
    if (std::none_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    std::size_t words = 0;
    bool month = false;
    std::size_t from = 0;
    while (from <= k.size()) {
        const std::size_t space = std::min(k.find(' ', from), k.size());
        ++words;
        month = month || lexicon::is_month_word(std::string_view(k).substr(from, space - from)).has_value();
        from = space + 1;
    }
    return month && words < 4;
}

bool is_footer_text(std::string_view text) {
    // Long sentences are remarks, not schedule cells.
    if (text.size() >= 71) return true;
    const std::string k = text::key(text);
    if (k.find("___") != std::string::npos) return true;
    static constexpr std::string_view kOpenings[] = {"approved", "signed", "signature", "prepared by", "notes:",
                                                     "note:",    "page ",  "printed",   "updated",     "last updated"};
    for (auto opening : kOpenings)
        if (k.starts_with(opening)) return true;
    if (k.starts_with('*')) return true;
    return std::count(k.begin(), k.end(), ' ') >= 8;
}

}  // namespace crewlark::layout
