// Shift codes: the legend lines that define them and what their words make of each.

#include "layout/shift_codes.hpp"

#include <algorithm>
#include <iterator>

#include "crewlark/cells.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout {

namespace {

using namespace std::string_view_literals;

bool is_capital(char ch) { return ch >= 'A' && ch <= 'Z'; }

// The names of the times of a working day, in the languages the program reads, with the words that
// only say «shift»: a legend whose words are all of these names a shift, not a place or a leave.
constexpr std::string_view kShiftWords[] = {
    "day",      "days",      "early",     "earlies",  "late",      "lates",     "evening",  "evenings",
    "eve",      "night",     "nights",    "morning",  "mornings",  "afternoon", "afternoons", "mid",
    "middle",   "swing",     "graveyard", "overnight", "shift",    "shifts",    "turno",    "turnos",
    "manana",   "mananas",   "tarde",     "tardes",   "noche",     "noches",    "dia",      "partido",
    "matin",    "soir",      "soiree",    "nuit",     "jour",      "journee",   "poste",    "equipe",
    "fruh",     "fruhschicht", "spat",    "spatschicht", "nacht",  "nachtschicht", "tag",   "tagschicht",
    "schicht",  "mattina",   "pomeriggio", "sera",    "notte",     "giorno",    "turno",    "manha",
    "noite",    "ochtend",   "middag",    "avond",    "nacht",     "dienst",    "only",     "normal",
    "standard", "ordinary",  "full",      "half",     "long",      "short",     "start",    "finish"};

// Words of a legend for a day nobody is rostered on, or a leave the status words do not name.
constexpr std::string_view kLeavePhrases[] = {
    "not working",  "not rostered", "non working",  "non-working", "rest day",   "rostered off",
    "rostered day off", "day off",  "days off",     "time in lieu", "toil",      "lieu",
    "long service leave", "leave",  "annual leave", "sick leave",  "college",    "trade school",
    "tafe",         "training course", "course",    "school",      "libre",      "descanso",
    "descansos",    "descansa",     "descansan",    "descansar",   "dia de descanso",
    "vacaciones",   "festivo",      "baja",         "permiso",     "conge",      "repos",
    "ferie",        "urlaub",       "frei",         "krank",       "off",        "time off",
    "falta",        "ausencia",     "inasistencia", "absence"};

// The little words a legend puts around a time of the day («todo el día», «all day», «the whole
// day», «solo mañana», «toute la journée»): they say how much of it, never where.
constexpr std::string_view kShiftFillers[] = {
    "all",  "whole", "the",  "a",     "todo",      "toda",   "el",    "la",    "solo", "medio", "media",
    "tout", "toute", "le",   "une",   "un",        "seulement", "ganzer", "ganze", "der", "die", "nur",
    "halber", "tutto", "tutta", "il", "o",         "as",     "hele",  "de",    "het"};

bool all_shift_words(std::string_view key) {
    const auto words = text::tokens(key);
    if (words.empty()) return false;
    const auto shift_word = [](const std::string& w) {
        return std::find(std::begin(kShiftWords), std::end(kShiftWords), w) != std::end(kShiftWords);
    };
    const bool named = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
        return shift_word(w) && w != "shift" && w != "shifts" && w != "turno" && w != "turnos" && w != "only";
    });
    return named && std::all_of(words.begin(), words.end(), [&](const std::string& w) {
        return shift_word(w) ||
               std::find(std::begin(kShiftFillers), std::end(kShiftFillers), w) != std::end(kShiftFillers);
    });
}

// Whether the words begin with a leave phrase, or hold one of several words anywhere («Apprentice
// trade school»), whole words only. A single word counts only first: «Hillside School» is a site.
bool says_leave(std::string_view key) {
    const auto ends_word = [&](std::size_t at) {
        return at == key.size() || key[at] == ' ' || key[at] == ',' || key[at] == '/';
    };
    return std::any_of(std::begin(kLeavePhrases), std::end(kLeavePhrases), [&](std::string_view p) {
        if (key.starts_with(p) && ends_word(p.size())) return true;
        if (p.find(' ') == std::string_view::npos) return false;
        for (std::size_t at = key.find(p); at != std::string_view::npos; at = key.find(p, at + 1))
            if (key[at - 1] == ' ' && ends_word(at + p.size())) return true;
        return false;
    });
}

// Whether a span found in a legend's words is written as hours: with a colon, «am» or «pm», four
// digits a side («0700-1530»), or alone in brackets («(6-14)»). Bare figures elsewhere are floors,
// levels or units as often as hours («floors 6-8»).
bool written_as_hours(std::string_view t, const times::Found& found) {
    const std::string_view span = t.substr(found.from, found.to - found.from);
    if (span.find(':') != std::string_view::npos || span.find('.') != std::string_view::npos) return true;
    const std::string k = text::key(span);
    if (k.find("am") != std::string::npos || k.find("pm") != std::string::npos || k.find('a') != std::string::npos ||
        k.find('p') != std::string::npos || k.find('h') != std::string::npos)
        return true;
    std::size_t digits = 0;
    for (char ch : span) digits += (ch >= '0' && ch <= '9') ? 1 : 0;
    if (digits >= 7) return true;
    const std::size_t before = t.find_last_not_of(' ', found.from == 0 ? std::string_view::npos : found.from - 1);
    const std::size_t after = t.find_first_not_of(' ', found.to);
    return found.from > 0 && before != std::string_view::npos && t[before] == '(' && after != std::string_view::npos &&
           t[after] == ')';
}

// The job a legend's words name: without the time of day they end on («Papelera del Arga mañana»,
// «Halcyon House - evenings»), which is the shift there and no part of the place's name.
std::string job_name(std::string_view words) {
    std::string job = text::clean(words);
    // «Norwest, then the shift»: words in lower case after a comma say how the code is used, not
    // where; «Halcyon House, Wellington St» goes on naming the place.
    if (const std::size_t comma = job.find(", "); comma != std::string::npos && comma > 0 &&
                                                   std::none_of(job.begin() + static_cast<std::ptrdiff_t>(comma), job.end(),
                                                                [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
        job.erase(comma);
    for (;;) {
        const std::string_view trimmed = text::strip(unicode::trim(job), " -,.:;/");
        job = std::string(trimmed);
        const std::size_t space = job.rfind(' ');
        if (space == std::string::npos) break;
        const std::string last = text::key(std::string_view(job).substr(space + 1));
        if (std::find(std::begin(kShiftWords), std::end(kShiftWords), last) == std::end(kShiftWords)) break;
        job.erase(space);
    }
    return job;
}

// One piece: a code, a sign («=», «:», a dash) or a space, and its words.
std::optional<std::pair<std::string, std::string>> one_code(std::string_view piece) {
    piece = unicode::trim(piece);
    if (piece.empty()) return std::nullopt;
    for (std::string_view sep : {"="sv, ":"sv, " - "sv, " \u2013 "sv, " \u2014 "sv}) {
        const std::size_t at = piece.find(sep);
        if (at == std::string_view::npos) continue;
        const std::string_view code = unicode::trim(piece.substr(0, at));
        const std::string_view meaning = unicode::trim(piece.substr(at + sep.size()));
        if (!is_code_form(code) || meaning.empty()) continue;
        return std::pair{std::string(code), std::string(meaning)};
    }
    const std::size_t space = piece.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view code = piece.substr(0, space);
    const std::string_view meaning = unicode::trim(piece.substr(space + 1));
    // Without a sign, the words after a code must not start as another code would («HH CP»).
    if (!is_code_form(code) || code == "-" || meaning.empty()) return std::nullopt;
    if (is_code_form(meaning.substr(0, meaning.find(' ')))) return std::nullopt;
    return std::pair{std::string(code), std::string(meaning)};
}

// Splits a text where a new definition starts: at «;», «·», «|», a tab and a wide gap, and at «, »
// or « / » followed by a code and a sign.
std::vector<std::string_view> pieces(std::string_view t) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    auto cut = [&](std::size_t at, std::size_t skip) {
        out.push_back(t.substr(from, at - from));
        from = at + skip;
    };
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] == ';' || t[i] == '|' || t[i] == '\t') {
            cut(i, 1);
            i = from;
        } else if (t.substr(i).starts_with("\u00b7")) {
            cut(i, 2);
            i = from;
        } else if (t[i] == ' ' && i + 1 < t.size() && t[i + 1] == ' ') {
            std::size_t j = i;
            while (j < t.size() && t[j] == ' ') ++j;
            cut(i, j - i);
            i = from;
        } else if ((t[i] == ',' && i + 1 < t.size() && t[i + 1] == ' ') || t.substr(i).starts_with(" / ")) {
            // «, WP = …», « / T = …»: a new code and its sign.
            const std::size_t skip = t[i] == ',' ? 2 : 3;
            const std::string_view rest = t.substr(i + skip);
            const std::size_t eq = rest.find('=');
            if (eq != std::string_view::npos && eq <= 8 && is_code_form(unicode::trim(rest.substr(0, eq)))) {
                cut(i, skip);
                i = from;
            } else {
                ++i;
            }
        } else {
            ++i;
        }
    }
    out.push_back(t.substr(from));
    return out;
}

}  // namespace

const CodeMeaning* ShiftCodes::find(std::string_view key) const {
    const auto it = by_key.find(key);
    return it == by_key.end() ? nullptr : &it->second;
}

bool is_code_form(std::string_view text) {
    text = unicode::trim(text);
    if (text == "-") return true;
    if (text.empty() || text.size() > 5) return false;
    bool capital = false;
    for (char ch : text) {
        if (is_capital(ch)) capital = true;
        else if (!((ch >= '0' && ch <= '9') || ch == '/' || ch == '-' || ch == '.' || ch == '&')) return false;
    }
    return capital && is_capital(text.front());
}

std::vector<std::pair<std::string, std::string>> legend_codes(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string_view t = unicode::trim(text);
    // «Legend: D = …», «Float codes: WP = …»: a few words of title before the first colon.
    if (const std::size_t colon = t.find(':'); colon != std::string_view::npos && colon < 24) {
        const std::string_view head = t.substr(0, colon);
        if (!is_code_form(head) && t.find('=') != std::string_view::npos && head.find('=') == std::string_view::npos)
            t = t.substr(colon + 1);
    }
    const auto parts = pieces(t);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string piece(unicode::trim(parts[i]));
        // «D  Day 0700-1530»: a lone code whose words stand after a wide gap.
        if (is_code_form(piece) && i + 1 < parts.size() && !one_code(parts[i + 1])) {
            piece += " = ";
            piece += unicode::trim(parts[++i]);
        }
        if (auto code = one_code(piece)) out.push_back(std::move(*code));
    }
    return out;
}

CodeMeaning code_meaning(std::string_view meaning) {
    CodeMeaning out;
    out.meaning = text::clean(meaning);
    if (auto found = times::find_range(out.meaning); found && written_as_hours(out.meaning, *found))
        out.span = found->span();
    std::string rest = text::without_brackets(out.meaning);
    if (auto found = times::find_range(rest); found && written_as_hours(rest, *found))
        rest.erase(found->from, found->to - found->from);
    const std::string key(text::strip(text::key(rest), " -,.:;/"));
    if (key.empty()) {
        out.kind = out.span ? CodeMeaning::Kind::Shift : CodeMeaning::Kind::Work;
        return out;
    }
    if (lexicon::is_on_call(key)) {
        out.kind = CodeMeaning::Kind::Nothing;
        return out;
    }
    if (key.starts_with("not rostered") || key.starts_with("no rostered") || key.starts_with("unrostered")) {
        out.kind = CodeMeaning::Kind::Unrostered;
        return out;
    }
    const cells::Parsed parsed = cells::parse_cell(rest, cells::Mode::Sites);
    if (parsed.status && parsed.items.empty()) {
        out.kind = CodeMeaning::Kind::Status;
        out.status = parsed.status->status;
        return out;
    }
    if (auto status = lexicon::status_word(key)) {
        out.kind = CodeMeaning::Kind::Status;
        out.status = *status;
        return out;
    }
    // A leave word the legend qualifies by one word after it («incapacidad IMSS», «sick (certified)»);
    // «training at office» says where the work is.
    if (const auto first = text::tokens(key); first.size() == 2)
        if (auto status = lexicon::status_word(first.front())) {
            out.kind = CodeMeaning::Kind::Status;
            out.status = *status;
            return out;
        }
    if (lexicon::says_closure(key)) {
        out.kind = CodeMeaning::Kind::Status;
        out.status = model::Status::Holiday;
        return out;
    }
    if (says_leave(key)) {
        out.kind = CodeMeaning::Kind::Status;
        out.status = model::Status::Off;
        return out;
    }
    if (all_shift_words(key)) {
        out.kind = CodeMeaning::Kind::Shift;
        return out;
    }
    out.job = job_name(rest);
    return out;
}

void read_codes(const ShiftCodes& codes, std::string_view text, cells::Parsed& parsed) {
    if (codes.empty()) return;
    if (const CodeMeaning* whole = codes.find(text::key(text))) {
        cells::Parsed out;
        switch (whole->kind) {
            case CodeMeaning::Kind::Status: out.status = cells::StatusPart{whole->status, std::nullopt}; break;
            case CodeMeaning::Kind::Nothing:
            case CodeMeaning::Kind::Unrostered: break;
            case CodeMeaning::Kind::Shift:
            case CodeMeaning::Kind::Work:
                out.items.push_back(cells::Item{whole->job.empty() ? text::clean(text) : whole->job, std::nullopt,
                                                whole->span, std::nullopt});
                break;
        }
        parsed = std::move(out);
        return;
    }
    // «Castellana 140 (M) / Alcalá 212 (T)»: a shift's code in brackets after a job gives the work there
    // the shift's hours, so a morning at one job and an afternoon at another are one split day.
    for (cells::Item& item : parsed.items) {
        if (item.span || !item.note) continue;
        const std::string_view own = std::string_view(*item.note).substr(0, item.note->find("; "));
        if (const CodeMeaning* m = codes.find(text::key(own)); m && m->kind == CodeMeaning::Kind::Shift && m->span)
            item.span = m->span;
    }
    // «WP D»: a place's code and a shift's, the work there at the shift's hours.
    for (cells::Item& item : parsed.items) {
        const std::string key = text::key(item.text);
        const std::size_t space = key.find(' ');
        if (space == std::string::npos || key.find(' ', space + 1) != std::string::npos) continue;
        const CodeMeaning* place = codes.find(std::string_view(key).substr(0, space));
        const CodeMeaning* shift = codes.find(std::string_view(key).substr(space + 1));
        if (!place || !shift || place->kind != CodeMeaning::Kind::Work || shift->kind != CodeMeaning::Kind::Shift)
            continue;
        if (!place->job.empty()) item.text = place->job;
        else item.text = item.text.substr(0, item.text.find(' '));
        if (!item.span) item.span = shift->span ? shift->span : place->span;
    }
    if (std::none_of(parsed.items.begin(), parsed.items.end(),
                     [&](const cells::Item& item) { return codes.find(text::key(item.text)) != nullptr; }))
        return;
    std::vector<cells::Item> kept;
    for (cells::Item& item : parsed.items) {
        const CodeMeaning* m = codes.find(text::key(item.text));
        if (!m) {
            kept.push_back(std::move(item));
            continue;
        }
        if (m->kind == CodeMeaning::Kind::Status) {
            if (!parsed.status) parsed.status = cells::StatusPart{m->status, std::nullopt};
        } else if (m->kind != CodeMeaning::Kind::Nothing && m->kind != CodeMeaning::Kind::Unrostered) {
            if (!item.span) item.span = m->span;
            if (!m->job.empty()) item.text = m->job;
            kept.push_back(std::move(item));
        }
    }
    parsed.items = std::move(kept);
}

const CodeMeaning* shift_code(const ShiftCodes& codes, std::string_view item) {
    if (codes.empty()) return nullptr;
    const CodeMeaning* m = codes.find(text::key(item));
    return m && m->kind == CodeMeaning::Kind::Shift ? m : nullptr;
}

}  // namespace crewlark::layout
