// The word tests of the grid reader: sub-header words, status labels, note sentences and header rows
// repeated inside a block.

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "crewlark/classify.hpp"
#include "layout/grid/grid.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/pattern.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
#include "layout/grid/internal.hpp"
#include "layout/absence.hpp"

namespace crewlark::layout_grid {

namespace {

constexpr std::array<std::pair<std::string_view, SubRole>, 35> kSubHeaderWords{{
    {"am", SubRole::Morning},      {"a.m.", SubRole::Morning},    {"manana", SubRole::Morning},
    {"morning", SubRole::Morning}, {"pm", SubRole::Afternoon},    {"p.m.", SubRole::Afternoon},
    {"tarde", SubRole::Afternoon}, {"afternoon", SubRole::Afternoon},
    {"job", SubRole::Entry},       {"who", SubRole::Entry},       {"site", SubRole::Entry},
    {"obra", SubRole::Entry},      {"crew", SubRole::Entry},      {"name", SubRole::Entry},
    {"where", SubRole::Entry},     {"names", SubRole::Entry},     {"project", SubRole::Entry},
    {"jobsite", SubRole::Entry},   {"location", SubRole::Entry},
    {"hrs", SubRole::Time},        {"time", SubRole::Time},       {"hora", SubRole::Time},
    {"hours", SubRole::Time},      {"shift", SubRole::Time},      {"horario", SubRole::Time},
    {"in", SubRole::Start},        {"start", SubRole::Start},     {"entrada", SubRole::Start},
    {"end", SubRole::End},         {"out", SubRole::End},         {"salida", SubRole::End},
    {"note", SubRole::Note},       {"task", SubRole::Note},       {"notes", SubRole::Note},
    {"notas", SubRole::Note},
}};

// A time of day in a sentence («before 7am», «at 6:30 pm»).
const pattern::Regex& time_of_day() {
    static const pattern::Regex re(R"((?i)\b\d{1,2}(:\d{2})?\s?(am|pm)\b)");
    return re;
}

// The number of runs of characters that are not white space.
std::size_t word_count(std::string_view s) {
    std::size_t words = 0;
    bool in_word = false;
    for (std::size_t i = 0; i < s.size();) {
        const auto d = unicode::decode_at(s, i);
        const bool space = unicode::is_white_space(d.cp);
        if (!space && !in_word) ++words;
        in_word = !space;
        i += d.len;
    }
    return words;
}

// Where a status label's next part ends: at «&», «,», «+» or a bracket, or at a slash that does not
// join two single letters («A/L / OFF» parts at the second slash only).
std::size_t status_label_cut(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '&' || c == ',' || c == '+' || c == '(' || c == ')') return i;
        if (c != '/') continue;
        const bool letter_before = i >= 1 && std::isalpha(static_cast<unsigned char>(s[i - 1])) &&
                                   (i == 1 || !std::isalpha(static_cast<unsigned char>(s[i - 2])));
        const bool letter_after = i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1])) &&
                                  (i + 2 == s.size() || !std::isalpha(static_cast<unsigned char>(s[i + 2])));
        if (!(letter_before && letter_after)) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<SubRole> sub_header_word(std::string_view key) {
    if (key.empty()) return std::nullopt;
    for (const auto& [word, role] : kSubHeaderWords)
        if (word == key) return role;
    return std::nullopt;
}

std::optional<model::Status> label_status(std::string_view text) {
    const std::string k = text::key(text);
    if (auto s = lexicon::status_word(k)) return s;
    // «Off / PTO», «vacation, sick»: the first of several statuses names the row.
    const auto cut = k.find_first_of("&,/");
    if (cut != std::string::npos)
        if (auto s = lexicon::status_word(unicode::trim(std::string_view(k).substr(0, cut)))) return s;
    if (cut == std::string::npos && k.find_first_of("()+") == std::string::npos) return std::nullopt;
    // «OUT (PTO / sick)», «CALL-OFFS / PTO»: a label made only of statuses, or of statuses and one
    // other word that gathers them, names its first status. A job's name is never cut this small.
    std::optional<model::Status> first;
    std::size_t parts = 0;
    std::size_t others = 0;
    std::string_view rest = k;
    while (!rest.empty()) {
        const std::size_t at = status_label_cut(rest);
        const std::string_view part = unicode::trim(rest.substr(0, at));
        rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
        if (part.empty()) continue;
        ++parts;
        // A one-word part may be a leave abbreviation («a/l»); longer parts are whole status words.
        const auto s = word_count(part) == 1 ? layout::status_in_words(part) : lexicon::status_word(part);
        if (s) {
            if (!first) first = s;
            continue;
        }
        if (word_count(part) > 1 || std::any_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        ++others;
    }
    if (parts < 2 || others > 1) return std::nullopt;
    return first;
}

bool is_note_sentence(std::string_view text) {
    const std::string_view s = unicode::trim(text);
    if (word_count(s) < 5) return false;
    const char last = s.back();
    if (last == '.' || last == '!' || last == '?') return true;
    return time_of_day().search(s);
}

bool is_repeated_header(const Section& section, std::size_t row, const layout::SheetCtx& ctx) {
    const grid::Grid& g = ctx.grid;
    for (const Day& day : section.days) {
        for (const SubColumn& sub : day.subs) {
            const std::string& t = g.text_or_empty(row, sub.column);
            if (t.empty() || g.token_or_null(row, sub.column)) continue;
            if (layout::is_title_text(t, ctx.today)) continue;
            if (lexicon::header_role(text::key(t))) continue;
            return false;
        }
    }
    return true;
}

}  // namespace crewlark::layout_grid
