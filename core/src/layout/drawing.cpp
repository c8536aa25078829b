#include "layout/drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "crewlark/cells.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/hls.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout {

namespace {

using namespace std::string_view_literals;

// What a line struck through as a whole is read as: the cell reader takes work «(cancelled)» for work
// called off that day, wherever the line stands.
constexpr std::string_view kCalledOffMark = " (cancelled)";

struct ColourName {
    std::string_view word;
    Hue hue;
};
constexpr std::array kColourNames = {
    ColourName{"red", Hue::Red},        ColourName{"rojo", Hue::Red},         ColourName{"roja", Hue::Red},
    ColourName{"rouge", Hue::Red},      ColourName{"orange", Hue::Orange},    ColourName{"naranja", Hue::Orange},
    ColourName{"anaranjado", Hue::Orange}, ColourName{"anaranjada", Hue::Orange}, ColourName{"peach", Hue::Orange},
    ColourName{"amber", Hue::Orange},   ColourName{"yellow", Hue::Yellow},    ColourName{"amarillo", Hue::Yellow},
    ColourName{"amarilla", Hue::Yellow}, ColourName{"jaune", Hue::Yellow},    ColourName{"gold", Hue::Yellow},
    ColourName{"green", Hue::Green},    ColourName{"verde", Hue::Green},      ColourName{"vert", Hue::Green},
    ColourName{"verte", Hue::Green},    ColourName{"lime", Hue::Green},       ColourName{"blue", Hue::Blue},
    ColourName{"azul", Hue::Blue},      ColourName{"bleu", Hue::Blue},        ColourName{"bleue", Hue::Blue},
    ColourName{"cyan", Hue::Blue},      ColourName{"teal", Hue::Blue},        ColourName{"turquoise", Hue::Blue},
    ColourName{"turquesa", Hue::Blue},  ColourName{"celeste", Hue::Blue},     ColourName{"navy", Hue::Blue},
    ColourName{"purple", Hue::Purple},  ColourName{"morado", Hue::Purple},    ColourName{"morada", Hue::Purple},
    ColourName{"violet", Hue::Purple},  ColourName{"violeta", Hue::Purple},   ColourName{"lila", Hue::Purple},
    ColourName{"lilac", Hue::Purple},   ColourName{"mauve", Hue::Purple},     ColourName{"lavender", Hue::Purple},
    ColourName{"pink", Hue::Pink},      ColourName{"rosa", Hue::Pink},        ColourName{"rose", Hue::Pink},
    ColourName{"rosado", Hue::Pink},    ColourName{"rosada", Hue::Pink},      ColourName{"magenta", Hue::Pink},
    ColourName{"fuchsia", Hue::Pink},   ColourName{"fucsia", Hue::Pink},      ColourName{"grey", Hue::Grey},
    ColourName{"gray", Hue::Grey},      ColourName{"gris", Hue::Grey},        ColourName{"grise", Hue::Grey},
    ColourName{"silver", Hue::Grey},    ColourName{"brown", Hue::Brown},      ColourName{"marron", Hue::Brown},
    ColourName{"brun", Hue::Brown}};

// Colours an eye tells apart less surely than others: a named colour may mean a fill of the next
// hue when the sheet has none of its own («pink» for a light red, «rojo» for a peach).
bool neighbours(Hue a, Hue b) {
    const auto pair = [&](Hue x, Hue y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(Hue::Red, Hue::Pink) || pair(Hue::Red, Hue::Orange) || pair(Hue::Orange, Hue::Yellow) ||
           pair(Hue::Pink, Hue::Purple) || pair(Hue::Blue, Hue::Purple) || pair(Hue::Orange, Hue::Brown) ||
           pair(Hue::Red, Hue::Brown);
}

std::string_view hue_name(Hue h) {
    switch (h) {
        case Hue::Red: return "red";
        case Hue::Orange: return "orange";
        case Hue::Yellow: return "yellow";
        case Hue::Green: return "green";
        case Hue::Blue: return "blue";
        case Hue::Purple: return "purple";
        case Hue::Pink: return "pink";
        case Hue::Grey: return "grey";
        case Hue::Brown: return "brown";
    }
    return "";
}

// The words of a text with where each stands: runs of letters and digits (with «'» and «/» inside,
// so that «A/L» and «O'Neil» stay one word).
struct Word {
    std::size_t from = 0, to = 0;
};
std::vector<Word> words_in(std::string_view s) {
    std::vector<Word> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto d = unicode::decode_at(s, i);
        if (!(unicode::is_alphabetic(d.cp) || unicode::is_numeric(d.cp))) {
            i += d.len;
            continue;
        }
        std::size_t j = i;
        while (j < s.size()) {
            const auto e = unicode::decode_at(s, j);
            const bool inside = (e.cp == '\'' || e.cp == '/') && j + 1 < s.size();
            if (!(unicode::is_alphabetic(e.cp) || unicode::is_numeric(e.cp) || inside)) break;
            j += e.len;
        }
        out.push_back({i, j});
        i = j;
    }
    return out;
}

// A text without the marks that set a meaning off at its ends: «= vacances», «A/L:», «- holiday».
// A bracket goes only where it closes nothing: «baja (IT)» keeps both of its own.
std::string_view trim_marks(std::string_view s) {
    static constexpr std::string_view kMarks = " =:-/[].,;*\t\n\r";
    for (;;) {
        const std::size_t before = s.size();
        for (std::string_view dash : {"\u2013"sv, "\u2014"sv}) {
            while (s.starts_with(dash)) s.remove_prefix(dash.size());
            while (s.ends_with(dash)) s.remove_suffix(dash.size());
        }
        while (!s.empty() && kMarks.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
        while (!s.empty() && kMarks.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
        if (s.starts_with('(') && s.find(')') == std::string_view::npos) s.remove_prefix(1);
        if (s.ends_with(')') && s.find('(') == std::string_view::npos) s.remove_suffix(1);
        s = unicode::trim(s);
        if (s.size() == before) return s;
    }
}

// A leading «Key:», «Legend -», «Leyenda:», «Légende :».
std::string_view without_key_title(std::string_view s) {
    const auto words = words_in(s);
    if (words.empty()) return s;
    std::size_t end = words.front().to;
    std::string first = text::key(s.substr(words.front().from, end - words.front().from));
    if ((first == "colour" || first == "color" || first == "code") && words.size() > 1) {
        end = words[1].to;
        first = text::key(s.substr(words.front().from, end - words.front().from));
    }
    static constexpr std::array kTitles = {"key"sv, "legend"sv, "leyenda"sv, "legende"sv, "clave"sv,
                                           "colour key"sv, "color key"sv, "code couleur"sv, "colours"sv, "colors"sv};
    if (std::find(kTitles.begin(), kTitles.end(), first) == kTitles.end()) return s;
    const std::string_view rest = s.substr(end);
    const std::string_view after = unicode::trim(rest);
    if (after.starts_with(":") || after.starts_with("-")) return after.substr(1);
    return s;
}

// Whether the key of a text is a key's title alone («Key», «LEGEND:», «Leyenda»).
bool is_key_title(std::string_view text) {
    const std::string k = text::key(text);
    const std::string_view t = text::strip(k, " :-");
    static constexpr std::array kTitles = {"key"sv, "legend"sv, "leyenda"sv, "legende"sv, "clave"sv,
                                           "colour key"sv, "color key"sv, "code couleur"sv, "codigo de colores"sv};
    return std::find(kTitles.begin(), kTitles.end(), t) != kTitles.end();
}

// Splits a key's text into its entries: at «;», «|», line ends, sentence ends and runs of two spaces
// or more; a «,» parts entries only where what follows defines a meaning of its own.
std::vector<std::string> key_entries(std::string_view text) {
    std::vector<std::string> hard;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool two_spaces = c == ' ' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t');
        const bool sentence = c == '.' && i + 1 < text.size() && text[i + 1] == ' ';
        if (c == ';' || c == '|' || c == '\n' || c == '\t' || two_spaces || sentence) {
            if (!unicode::is_blank(current)) hard.push_back(std::move(current));
            current.clear();
            continue;
        }
        current.push_back(c);
    }
    if (!unicode::is_blank(current)) hard.push_back(std::move(current));
    std::vector<std::string> out;
    for (const std::string& piece : hard) {
        std::size_t start = 0;
        std::string pending;
        while (start <= piece.size()) {
            const std::size_t comma = piece.find(',', start);
            const std::string part = piece.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (pending.empty()) pending = part;
            else if (part.find('=') != std::string::npos || part.find(':') != std::string::npos) {
                out.push_back(std::move(pending));
                pending = part;
            } else {
                pending += "," + part;
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (!unicode::is_blank(pending)) out.push_back(std::move(pending));
    }
    return out;
}

// An entry's colours, if it names any: their hues with the colour words as written, and the entry
// without them.
struct Named {
    std::vector<std::pair<Hue, std::string>> colours;
    std::string rest;
    bool set_against = false;  // some colour word stands against a meaning: «yellow = x», «x (yellow)»
};

// Whether the colour word at [from, to) of an entry is set against a meaning: a mark after it («yellow =
// vacation», «vert / green: …», «Blue - snow»), brackets around it («vacation (yellow)»), or «=» before
// it («PTO = yellow»). Other colour words and «/» between count for nothing.
bool set_against(std::string_view entry, std::size_t from, std::size_t to) {
    std::size_t after = to;
    for (;;) {
        while (after < entry.size() && (entry[after] == ' ' || entry[after] == '/')) ++after;
        const auto next = words_in(entry.substr(after));
        if (!next.empty() && next.front().from == 0 &&
            colour_word(text::key(entry.substr(after, next.front().to))).has_value()) {
            after += next.front().to;
            continue;
        }
        break;
    }
    const std::string_view rest = entry.substr(std::min(after, entry.size()));
    std::string_view before = unicode::trim(entry.substr(0, from));
    // A colour a mark sets against a meaning begins its entry: in «ROB GREEN - labourer» it is a name.
    const auto words_before = words_in(before);
    const bool begins = std::all_of(words_before.begin(), words_before.end(), [&](const Word& w) {
        return colour_word(text::key(before.substr(w.from, w.to - w.from))).has_value();
    });
    if (begins && (rest.starts_with('=') || rest.starts_with(':') || rest.starts_with('-') ||
                   rest.starts_with("\u2013") || rest.starts_with("\u2014")))
        return true;
    if (before.ends_with('=')) return true;
    return before.ends_with('(') && rest.starts_with(')');
}

Named named_colours(std::string_view entry) {
    Named out;
    std::size_t from = 0;
    for (const Word& w : words_in(entry)) {
        const std::string_view word = entry.substr(w.from, w.to - w.from);
        const auto hue = colour_word(text::key(word));
        if (!hue) continue;
        if (set_against(entry, w.from, w.to)) out.set_against = true;
        out.colours.emplace_back(*hue, std::string(word));
        out.rest.append(entry.substr(from, w.from - from));
        out.rest.push_back(' ');
        from = w.to;
    }
    out.rest.append(entry.substr(from));
    if (!out.colours.empty()) {
        // «vert / green = x»: the marks that stood between the colour words go with them.
        std::string_view r = trim_marks(out.rest);
        // «(  )» left where a bracketed colour was.
        std::string s(r);
        for (std::size_t at; (at = s.find("( )")) != std::string::npos;) s.erase(at, 3);
        for (std::size_t at; (at = s.find("()")) != std::string::npos;) s.erase(at, 2);
        out.rest = std::string(trim_marks(text::clean(s)));
    }
    return out;
}

// Whether a status word of the cell reader reads the text as a status when it stands after a dash
// («Ortiz - PTO»): the word tables, not only the cell reader.
bool dash_status(std::string_view text) { return lexicon::status_word(text::key(text)).has_value(); }

// Whether the cell reader reads the text alone as a status and nothing else.
bool alone_status(std::string_view text) {
    const cells::Parsed p = cells::parse_cell(text, cells::Mode::Sites);
    return p.status.has_value() && p.items.empty();
}

// ---- The sheet ----

// One cell a key explains: its position, its fill, and what it means.
struct Swatch {
    uint32_t row = 0, col = 0;
    uint32_t fill = 0;
    std::optional<Hue> named;  // the colour the entry names in words, if any
    std::string colour;        // that colour word as written
    std::string meaning;
    bool sure = false;         // written as a definition, or under a key's title
    bool keyed = false;        // naming a colour, or under a key's title: a key's entry beyond doubt
};

// The meanings a sheet's key gives: fills it shows beside a meaning, and colours it names in words.
struct Key {
    std::vector<Swatch> swatches;
    std::vector<ColourMeaning> named;
    std::set<std::pair<uint32_t, uint32_t>> cells;  // the key's own cells, never read as the schedule
};

const std::string& text_at(const read::Sheet& sheet, std::size_t r, std::size_t c) {
    return read::cell_at(sheet, r, c).text;
}

// Whether a key's title stands above (r, c) in its column, within a few rows.
bool under_key_title(const read::Sheet& sheet, uint32_t r, uint32_t c) {
    for (uint32_t k = 1; k <= 8 && k <= r; ++k)
        for (const uint32_t col : {c, c > 0 ? c - 1 : c})
            if (is_key_title(text_at(sheet, r - k, col))) return true;
    return false;
}

// The key's entries drawn as coloured cells: a filled cell holding a meaning («holiday», «A/L =
// annual leave», «orange = PTO»), or a filled cell, blank or holding only a colour's name, beside one
// («jaune | = vacances»). An entry that says neither a colour's name nor «=» counts only under a key's
// title or beside another such entry of another colour: a coloured status cell of the schedule is
// not its key.
std::vector<Swatch> swatches(const read::Sheet& sheet) {
    std::vector<Swatch> found;
    for (const read::CellFormat& f : sheet.formats) {
        if (!f.fill) continue;
        const std::string& own = text_at(sheet, f.row, f.col);
        Swatch s{f.row, f.col, *f.fill, std::nullopt, {}, {}, false, false};
        const Named own_named = named_colours(own);
        // A cell holding only a colour's name («jaune») labels the colour it is filled with.
        const bool colour_label = !own_named.colours.empty() && own_named.rest.empty();
        const auto name = [&s](const std::pair<Hue, std::string>& colour) {
            s.named = colour.first;
            s.colour = colour.second;
        };
        if (unicode::is_blank(own) || colour_label) {
            const std::string& beside = text_at(sheet, f.row, f.col + 1);
            if (unicode::is_blank(beside)) {
                // A colour's name alone under a key's title: the key gives it a meaning that is not there
                // to read (a meaning typed as «= vacances» is a formula to a spreadsheet).
                if (colour_label && under_key_title(sheet, f.row, f.col)) {
                    name(own_named.colours.front());
                    s.sure = s.keyed = true;
                    found.push_back(std::move(s));
                }
                continue;
            }
            const Named beside_named = named_colours(beside);
            s.meaning = beside_named.set_against ? beside_named.rest : std::string(trim_marks(text::clean(beside)));
            if (colour_label) name(own_named.colours.front());
            else if (beside_named.set_against) name(beside_named.colours.front());
            s.keyed = s.named.has_value();
            s.sure = s.keyed || beside.find('=') != std::string::npos;
        } else {
            s.meaning = own_named.set_against ? own_named.rest : std::string(trim_marks(text::clean(own)));
            if (own_named.set_against) name(own_named.colours.front());
            s.keyed = s.named.has_value();
            s.sure = s.keyed || own.find('=') != std::string::npos;
            // A text of the schedule itself is no key entry: the label of its row (the first text of
            // the row), an entry with another beside it on its left.
            bool first_in_row = true;
            for (uint32_t c = 0; c < f.col && first_in_row; ++c)
                if (read::is_filled(read::cell_at(sheet, f.row, c))) first_in_row = false;
            const bool after_entry = f.col > 0 && read::is_filled(read::cell_at(sheet, f.row, f.col - 1));
            // Under a key's title an entry is the key's, however it is written («Course / training»).
            if (!s.sure && (first_in_row || after_entry) && !under_key_title(sheet, f.row, f.col)) continue;
        }
        if (s.meaning.empty()) continue;
        if (under_key_title(sheet, f.row, f.col)) s.sure = s.keyed = true;
        found.push_back(std::move(s));
    }
    // Unsure entries stand only in a column of entries that say statuses in different colours
    // («holiday» over «sick»).
    std::vector<Swatch> out;
    for (const Swatch& s : found) {
        if (s.sure) {
            out.push_back(s);
            continue;
        }
        if (!status_in(s.meaning)) continue;
        const bool in_block = std::any_of(found.begin(), found.end(), [&](const Swatch& o) {
            return o.col == s.col && o.fill != s.fill && (o.row + 1 == s.row || s.row + 1 == o.row) &&
                   status_in(o.meaning).has_value();
        });
        if (in_block) out.push_back(s);
    }
    return out;
}

// Whether a text is a schedule's heading rather than an entry: a day or a column's name.
bool heading_like(const read::Cell& cell) {
    if (std::holds_alternative<read::value::Date>(cell.value) || std::holds_alternative<read::value::DateTime>(cell.value))
        return true;
    if (cell.text.empty()) return false;
    // A day written out; a letter alone («V», «S») is a code here, not a weekday's initial.
    if (const auto tok = dates::parse(cell.text);
        tok && !std::holds_alternative<dates::WeekdayLetter>(*tok) && !std::holds_alternative<dates::SerialDay>(*tok))
        return true;
    if (const auto pair = dates::weekday_and_day(cell.text)) return true;
    return lexicon::header_role(text::key(cell.text)).has_value();
}

// A colour, and the status the key gives it as written.
struct Reading {
    std::string colour;  // how the note names it
    std::string status;
    std::string meaning;
};

// The codes a meaning defines beside its status, by their keys: «V = vacation» defines «v».
std::set<std::string> codes_in(std::string_view meaning, std::string_view status) {
    std::set<std::string> out;
    const std::string status_key = text::key(status);
    const std::size_t eq = meaning.find('=');
    if (eq == std::string_view::npos) return out;
    for (std::string_view side : {meaning.substr(0, eq), meaning.substr(eq + 1)}) {
        const std::string k = text::key(trim_marks(side));
        if (!k.empty() && k != status_key && k.size() <= 4) out.insert(k);
    }
    return out;
}

// Whether a text and a key's meaning share a word of four letters or more: «CSCS course» and «Course /
// training», «Curso PRL» and «curso / formación».
bool shares_word(std::string_view text, std::string_view meaning) {
    std::set<std::string> said;
    for (const Word& w : words_in(meaning))
        if (w.to - w.from >= 4) said.insert(text::key(meaning.substr(w.from, w.to - w.from)));
    for (const Word& w : words_in(text))
        if (w.to - w.from >= 4 && said.contains(text::key(text.substr(w.from, w.to - w.from)))) return true;
    return false;
}

std::string quoted_list(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    return out;
}

// Whether (r, c) lies in a merge of more than one cell.
bool in_merge(const read::Sheet& sheet, uint32_t r, uint32_t c) {
    return std::any_of(sheet.merges.begin(), sheet.merges.end(), [&](const read::Merge& m) {
        return m.first_row <= r && r <= m.last_row && m.first_col <= c && c <= m.last_col &&
               (m.first_row != m.last_row || m.first_col != m.last_col);
    });
}

// The colour texts of the sheet's key that name colours, read from the grid's distinct texts.
std::vector<ColourMeaning> named_meanings(const grid::Grid& grid) {
    std::vector<ColourMeaning> out;
    for (const std::string& t : grid.texts()) {
        // A key's line is short; a colour's name in a long note is no key.
        if (t.size() > 300 || t.empty()) continue;
        for (ColourMeaning& m : colour_meanings(t)) {
            const bool again = std::any_of(out.begin(), out.end(), [&](const ColourMeaning& o) {
                return o.hue == m.hue && o.meaning == m.meaning;
            });
            if (!again) out.push_back(std::move(m));
        }
    }
    return out;
}

// Marks each line of the cells whose text is struck through as a whole as work called off; gives how
// many cells it marked.
std::size_t mark_struck(read::Sheet& sheet) {
    std::size_t marked = 0;
    for (const read::CellFormat& f : sheet.formats) {
        if (!f.struck || f.row >= sheet.rows.size() || f.col >= sheet.rows[f.row].size()) continue;
        read::Cell& cell = sheet.rows[f.row][f.col];
        if (!std::holds_alternative<read::value::Text>(cell.value) || unicode::is_blank(cell.text)) continue;
        std::string out;
        std::size_t start = 0;
        while (start <= cell.text.size()) {
            const std::size_t nl = cell.text.find('\n', start);
            const std::string_view line =
                    std::string_view(cell.text).substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            out.append(line);
            if (!unicode::is_blank(line)) out.append(kCalledOffMark);
            if (nl == std::string::npos) break;
            out.push_back('\n');
            start = nl + 1;
        }
        cell.text = std::move(out);
        ++marked;
    }
    return marked;
}

}  // namespace

std::optional<Hue> colour_word(std::string_view key) {
    for (const ColourName& c : kColourNames)
        if (c.word == key) return c.hue;
    return std::nullopt;
}

std::optional<Hue> hue_of(uint32_t rgb) {
    const hls::Hls c = hls::from_rgb(rgb);
    if (c.l > 0.96 || c.l < 0.08) return std::nullopt;
    if (c.s < 0.18) return Hue::Grey;
    // In degrees, rounded to a billionth: a colour whose hue lies on a band's edge («00AE91» at 170)
    // falls on the side the edge belongs to, not on the side the division's last bit happens to give.
    const double h = std::round(c.h * 360 * 1e9) / 1e9;
    if (h < 12 || h >= 340) return Hue::Red;
    // Excel's «Orange» (FFC000) and a pale gold that reads as yellow share a hue: lightness tells them.
    if (h < 50) {
        if (h >= 40 && c.l >= 0.7) return Hue::Yellow;
        return c.l < 0.35 ? Hue::Brown : Hue::Orange;
    }
    if (h < 70) return Hue::Yellow;
    if (h < 170) return Hue::Green;
    if (h < 255) return Hue::Blue;
    if (h < 290) return Hue::Purple;
    return Hue::Pink;
}

std::vector<ColourMeaning> colour_meanings(std::string_view text) {
    std::vector<ColourMeaning> out;
    for (const std::string& entry : key_entries(without_key_title(text))) {
        const Named named = named_colours(entry);
        if (named.colours.empty() || named.rest.empty()) continue;
        // «El 7 en rojo», «Rose St - rough-in»: a colour mentioned, no meaning set against it.
        if (!named.set_against) continue;
        std::set<Hue> seen;
        for (const auto& [hue, word] : named.colours)
            if (seen.insert(hue).second) out.push_back(ColourMeaning{hue, word, named.rest});
    }
    return out;
}

std::optional<std::string> status_in(std::string_view meaning) {
    const std::string whole(trim_marks(text::clean(meaning)));
    if (whole.empty()) return std::nullopt;
    // The parts a meaning lists: «PTO / vacation», «A/L = annual leave», «malade, congé / sick».
    std::vector<std::string> parts{whole};
    {
        std::string current;
        const auto flush = [&] {
            const std::string_view t = trim_marks(current);
            if (!t.empty() && t != whole) parts.emplace_back(t);
            current.clear();
        };
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const char c = whole[i];
            const bool slash_between = c == '/' && i > 0 && i + 1 < whole.size() && (whole[i - 1] == ' ' || whole[i + 1] == ' ');
            if (c == '=' || c == ',' || c == ';' || c == '(' || c == ')' || c == ':' || slash_between) flush();
            else current.push_back(c);
        }
        flush();
    }
    for (const std::string& p : parts)
        if (dash_status(p)) return p;
    // Word pairs and words: «paid holiday» gives «holiday».
    for (const std::string& p : parts) {
        const auto ws = words_in(p);
        for (std::size_t i = 0; i + 1 < ws.size(); ++i) {
            const std::string pair(std::string_view(p).substr(ws[i].from, ws[i + 1].to - ws[i].from));
            if (dash_status(pair)) return pair;
        }
        for (const Word& w : ws) {
            const std::string word(std::string_view(p).substr(w.from, w.to - w.from));
            // A letter alone is a code («V», «S»), never the status it stands for.
            if (word.size() > 1 && dash_status(word)) return word;
        }
    }
    for (const std::string& p : parts)
        if (alone_status(p)) return p;
    return std::nullopt;
}

DrawnGrid drawn_grid(const read::Sheet& sheet, uint16_t index, bool formats_read) {
    const bool any_struck = std::any_of(sheet.formats.begin(), sheet.formats.end(), [](const read::CellFormat& f) { return f.struck; });
    const bool any_fill = std::any_of(sheet.formats.begin(), sheet.formats.end(), [](const read::CellFormat& f) { return f.fill.has_value(); });
    DrawnGrid out{grid::Grid(sheet, index), {}};
    if (!any_struck && !any_fill && formats_read) return out;

    // A key that names colours in words, on the sheet however it was read.
    const std::vector<ColourMeaning> named = named_meanings(out.grid);
    if (!formats_read && !named.empty()) {
        std::vector<std::string> said;
        for (const ColourMeaning& m : named) said.push_back(fmt::format("«{} = {}»", m.colour, m.meaning));
        out.notes.push_back(fmt::format(
                "Colours not read: the key on “{}” gives colours a meaning ({}), but cell colours are not read from "
                "this kind of file. Someone marked off only by colour may be reported as not booked, and work on their day "
                "off goes unflagged.",
                sheet.name, quoted_list(said)));
    }
    // A file whose reader keeps no fills may still say what is struck through (a document).
    if (!formats_read && !any_struck) return out;

    std::optional<read::Sheet> drawn;
    const auto copy = [&]() -> read::Sheet& {
        if (!drawn) drawn = sheet;
        return *drawn;
    };
    if (any_struck) {
        const std::size_t marked = mark_struck(copy());
        if (marked > 0)
            out.notes.push_back(fmt::format("On “{}”, {} struck-through {} read as called off.", sheet.name, marked,
                                            marked == 1 ? "cell was" : "cells were"));
    }

    if (any_fill) {
        const std::vector<Swatch> shown = swatches(sheet);
        // Each fill's status, from the entries that show it; two entries that disagree leave it unread.
        std::map<uint32_t, Reading> by_fill;
        std::set<uint32_t> disputed;
        std::set<std::pair<uint32_t, uint32_t>> key_cells;
        std::vector<std::string> unread;
        for (const Swatch& s : shown) {
            key_cells.insert({s.row, s.col});
            key_cells.insert({s.row, s.col + 1});
        }
        const auto give = [&](uint32_t fill, Reading r) {
            if (disputed.contains(fill)) return;
            const auto it = by_fill.find(fill);
            if (it == by_fill.end()) {
                by_fill.emplace(fill, std::move(r));
            } else if (text::key(it->second.status) != text::key(r.status)) {
                by_fill.erase(it);
                disputed.insert(fill);
            }
        };
        std::set<Hue> shown_hues;
        for (const bool sure : {true, false})
            for (const Swatch& s : shown) {
                if (s.sure != sure || (!sure && by_fill.contains(s.fill))) continue;
                const auto status = status_in(s.meaning);
                const std::string colour = !s.colour.empty() ? s.colour : std::string(hue_name(hue_of(s.fill).value_or(Hue::Grey)));
                if (s.named) shown_hues.insert(*s.named);
                if (!status) {
                    if (s.keyed)
                        unread.push_back(s.meaning.empty() ? fmt::format("«{}»", colour)
                                                           : fmt::format("«{} = {}»", colour, s.meaning));
                    continue;
                }
                give(s.fill, Reading{colour, *status, s.meaning});
            }
        // Colours named only in words take the sheet's one fill of that colour, if it has one: fills on
        // headings alone (a header row's colour) are not counted.
        // fill -> its cells that are headings, and all its cells with a text
        std::map<uint32_t, std::pair<std::size_t, std::size_t>> fill_texts;
        for (const read::CellFormat& f : sheet.formats) {
            if (!f.fill || key_cells.contains({f.row, f.col})) continue;
            auto& [headings, texts] = fill_texts[*f.fill];
            const read::Cell& cell = read::cell_at(sheet, f.row, f.col);
            if (!read::is_filled(cell)) continue;
            ++texts;
            if (heading_like(cell)) ++headings;
        }
        // A fill most of whose texts are headings is a header row's colour.
        std::map<uint32_t, bool> entry_fill;
        for (const auto& [fill, counts] : fill_texts) entry_fill[fill] = counts.first * 2 < counts.second || counts.second == 0;
        for (const ColourMeaning& m : named) {
            if (shown_hues.contains(m.hue)) continue;
            const auto status = status_in(m.meaning);
            if (!status) {
                unread.push_back(fmt::format("«{} = {}»", m.colour, m.meaning));
                continue;
            }
            std::vector<uint32_t> same, near;
            for (const auto& [fill, entry] : entry_fill) {
                if (!entry) continue;
                const auto hue = hue_of(fill);
                if (!hue) continue;
                if (*hue == m.hue) same.push_back(fill);
                else if (neighbours(*hue, m.hue)) near.push_back(fill);
            }
            const std::vector<uint32_t>& pick = !same.empty() ? same : near;
            if (pick.size() != 1) {
                unread.push_back(fmt::format("«{} = {}»", m.colour, m.meaning));
                continue;
            }
            give(pick.front(), Reading{m.colour, *status, m.meaning});
        }

        // The cells the key explains take its status: a blank one inside the table (a label to its
        // left, a heading above) as the status alone, one with a text beside what it says.
        std::size_t changed = 0;
        std::map<uint32_t, std::size_t> used;  // fill -> cells changed
        if (!by_fill.empty()) {
            std::vector<uint32_t> first_in_col;
            std::vector<uint32_t> first_in_row(sheet.rows.size(), UINT32_MAX);
            for (std::size_t r = 0; r < sheet.rows.size(); ++r)
                for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                    if (!read::is_filled(sheet.rows[r][c])) continue;
                    if (first_in_row[r] == UINT32_MAX) first_in_row[r] = static_cast<uint32_t>(c);
                    if (first_in_col.size() <= c) first_in_col.resize(c + 1, UINT32_MAX);
                    if (first_in_col[c] == UINT32_MAX) first_in_col[c] = static_cast<uint32_t>(r);
                }
            read::Sheet& target = copy();
            for (const read::CellFormat& f : sheet.formats) {
                if (!f.fill || key_cells.contains({f.row, f.col})) continue;
                const auto it = by_fill.find(*f.fill);
                if (it == by_fill.end()) continue;
                // A banner merged over several cells («GOOD FRIDAY» down a day) says what it means itself.
                if (in_merge(sheet, f.row, f.col)) continue;
                const std::string& status = it->second.status;
                const read::Cell& cell = read::cell_at(sheet, f.row, f.col);
                if (f.row >= target.rows.size()) continue;
                auto& row = target.rows[f.row];
                if (!read::is_filled(cell)) {
                    const bool inside = f.row < first_in_row.size() && first_in_row[f.row] < f.col &&
                                        f.col < first_in_col.size() && first_in_col[f.col] < f.row;
                    if (!inside) continue;
                    if (row.size() <= f.col) row.resize(f.col + 1);
                    row[f.col] = read::text_cell(status);
                } else {
                    if (!std::holds_alternative<read::value::Text>(cell.value) || heading_like(cell)) continue;
                    if (cells::parse_cell(cell.text, cells::Mode::Sites).status) continue;
                    read::Cell& kept = row[f.col];
                    // A code the key defines («V» for «V = vacation») is the status itself, and so is a
                    // text that names what the key says («CSCS course» for «Course / training»).
                    if (codes_in(it->second.meaning, status).contains(text::key(cell.text)) ||
                        shares_word(cell.text, it->second.meaning)) {
                        kept = read::text_cell(status);
                        ++changed;
                        ++used[*f.fill];
                        continue;
                    }
                    const bool one_line = kept.text.find('\n') == std::string::npos;
                    if (one_line && kept.text.find(" - ") == std::string::npos && dash_status(status))
                        kept.text += " - " + status;
                    else
                        kept.text += "\n" + status;
                }
                ++changed;
                ++used[*f.fill];
            }
        }
        if (changed > 0) {
            std::vector<std::string> said;
            for (const auto& [fill, reading] : by_fill)
                if (used.contains(fill)) said.push_back(fmt::format("{} as «{}»", reading.colour, reading.status));
            out.notes.push_back(fmt::format("Cell colours on “{}” were read as its key says: {}.", sheet.name, quoted_list(said)));
        }
        if (!unread.empty())
            out.notes.push_back(fmt::format(
                    "Colours not read: the key on “{}” gives colours a meaning Crewlark could not apply ({}). Cells "
                    "marked only by those colours were read by their text alone: someone marked off only by colour may "
                    "be reported as not booked, and work on their day off goes unflagged.",
                    sheet.name, quoted_list(unread)));
    }
    if (drawn) out.grid = grid::Grid(*drawn, index);
    return out;
}

}  // namespace crewlark::layout
