#include "crewlark/freetext.hpp"
#include "freetext/freetext.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "crewlark/dates.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::freetext {

namespace {

// The lines of the text, split at line feeds with a carriage return before one dropped; blank lines
// are kept so that a line's number stays its row.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t lf = text.find('\n', begin);
        std::string_view line = text.substr(begin, lf == std::string_view::npos ? std::string_view::npos : lf - begin);
        if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        begin = lf + 1;
    }
    return lines;
}

bool is_letter(char32_t cp) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || unicode::is_alphabetic(cp);
}

// Whether the mark at byte `at` of the cleaned line ends a piece: a space follows it, and after the
// white space the run of letters, lower-cased, is a weekday word.
bool mark_ends_piece(std::string_view line, std::size_t at) {
    std::size_t i = at + 1;
    if (i >= line.size() || line[i] != ' ') return false;
    while (i < line.size()) {
        const auto d = unicode::decode_at(line, i);
        if (!unicode::is_white_space(d.cp)) break;
        i += d.len;
    }
    const std::size_t word_begin = i;
    while (i < line.size()) {
        const auto d = unicode::decode_at(line, i);
        if (!is_letter(d.cp)) break;
        i += d.len;
    }
    if (i == word_begin) return false;
    return dates::weekday_word(unicode::to_lower(line.substr(word_begin, i - word_begin))).has_value();
}

// The date of a weekday written by the assistant in the anchor week. The assistant writes the word
// as the message does («Mon», «TUESDAY», «miércoles»), so it is read by its text key; a word that is
// no weekday («someday») gives none.
std::optional<Date> entry_date(std::string_view day, Date anchor) {
    const auto weekday = dates::weekday_word(text::key(day));
    if (!weekday) return std::nullopt;
    const std::array<dates::Day, 1> days{*weekday};
    const auto dated = dates::weekdays_in_week(days, anchor);
    if (dated.empty()) return std::nullopt;
    return dated.front();
}

void remember(std::vector<std::string>& known, const std::string& text) {
    if (std::find(known.begin(), known.end(), text) == known.end()) known.push_back(text);
}

model::Reading ask_for_table() {
    model::Reading reading;
    reading.questions.push_back(model::question::PasteAsTable{});
    return reading;
}

}  // namespace

std::vector<std::string> pieces(std::string_view raw_line) {
    const std::string line = text::clean(raw_line);
    std::vector<std::string> out;
    auto keep = [&out](std::string_view piece) {
        const std::string_view trimmed = unicode::trim(piece);
        if (!trimmed.empty()) out.emplace_back(trimmed);
    };
    std::size_t piece_begin = 0;
    std::size_t scan = 0;
    while (true) {
        const std::size_t mark = line.find_first_of(".;", scan);
        if (mark == std::string::npos) break;
        if (mark_ends_piece(line, mark)) {
            keep(std::string_view(line).substr(piece_begin, mark - piece_begin));
            piece_begin = mark + 1;  // the next piece starts with the space after the mark
        }
        scan = mark + 1;
    }
    keep(std::string_view(line).substr(piece_begin));
    return out;
}

Date anchor_week(std::string_view text, Date today) {
    for (const auto line : lines_of(text))
        if (auto anchor = dates::week_anchor(line, today)) return *anchor;
    // A message sent on a weekend usually plans the coming week.
    const Date monday = calendar::monday_of(today);
    return calendar::weekday(today) >= 5 ? calendar::add_days(monday, 7) : monday;
}

bool entries_fit(std::string_view piece, const std::vector<matching::TextEntry>& entries) {
    const std::string piece_key = text::key(piece);
    auto occurs = [&piece_key](std::string_view written) {
        const std::string k = text::key(written);
        return !k.empty() && piece_key.find(k) != std::string::npos;
    };
    return std::all_of(entries.begin(), entries.end(),
                       [&](const matching::TextEntry& e) { return occurs(e.person) && occurs(e.site); });
}

model::Reading read(std::string_view text, Date today, const matching::Tiebreaker& tiebreaker) {
    if (!tiebreaker.available()) return ask_for_table();

    const Date anchor = anchor_week(text, today);
    model::Reading reading;
    std::vector<std::string> known_people;
    std::vector<std::string> known_sites;
    std::size_t failed = 0;

    const auto lines = lines_of(text);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (const auto& piece : pieces(lines[row])) {
            if (dates::week_anchor(piece, today)) continue;  // a week heading, not an entry
            const auto entries = tiebreaker.free_text(piece, known_people, known_sites);
            if (!entries || !entries_fit(piece, *entries)) {
                ++failed;
                continue;
            }
            for (const auto& entry : *entries) {
                const auto date = entry_date(entry.day, anchor);
                if (!date) continue;
                std::optional<times::Span> span;
                if (entry.time) span = times::parse_range(*entry.time);
                remember(known_people, entry.person);
                remember(known_sites, entry.site);
                model::Assignment a;
                a.person = text::clean(entry.person);
                a.job = text::clean(entry.site);
                if (span) {
                    a.start = span->start;
                    a.end = span->end;
                }
                a.date = *date;
                a.cell = model::CellRef{0, static_cast<uint32_t>(row), 0};
                reading.assignments.push_back(std::move(a));
            }
        }
    }

    if (reading.assignments.empty()) return ask_for_table();

    if (failed > 0)
        reading.notes.push_back(fmt::format("{} pasted line{} couldn't be read as a schedule and {} skipped.", failed,
                                            failed == 1 ? "" : "s", failed == 1 ? "was" : "were"));
    const auto [first, last] = std::minmax_element(
            reading.assignments.begin(), reading.assignments.end(),
            [](const model::Assignment& x, const model::Assignment& y) { return x.date < y.date; });
    for (Date d = first->date; d <= last->date; d = calendar::add_days(d, 1)) reading.dates.push_back(d);
    reading.sheet = "Pasted";
    return reading;
}

}  // namespace crewlark::freetext
