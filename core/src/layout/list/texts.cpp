// What each distinct cell text of a sheet reads as, judged once per text.

#include "layout/list/texts.hpp"

#include <algorithm>
#include <cctype>

#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
#include "interpret/surname_first.hpp"

namespace crewlark::layout_list {

bool clock_like(std::string_view text) {
    std::string t(unicode::trim(text));
    for (char& ch : t)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (t.find(':') != std::string::npos) return true;
    return !t.empty() && (t.back() == 'a' || t.back() == 'm' || t.back() == 'p');
}

namespace {
// The words a booking program frames in a field that has nothing to hold: the row is the firm's
// own business, or there is no such thing.
constexpr std::string_view kPlaceholderWords[] = {
    "internal", "interno", "interna", "interne", "in house", "in-house", "none", "ninguno", "ninguna", "aucun",
    "aucune", "n/a", "na", "no client", "no customer", "sin cliente", "sans client", "not applicable", "no aplica"};

// The frames such a word sits in: dashes of any length on both sides, or a pair of brackets.
bool strip_frame(std::string_view& t) {
    static constexpr std::string_view kDashes[] = {"\u2014", "\u2013", "--", "-"};
    static constexpr std::pair<std::string_view, std::string_view> kPairs[] = {{"<", ">"}, {"[", "]"}, {"(", ")"}};
    bool framed = false;
    for (std::string_view d : kDashes)
        while (t.size() > 2 * d.size() && t.starts_with(d) && t.ends_with(d)) {
            t = unicode::trim(t.substr(d.size(), t.size() - 2 * d.size()));
            framed = true;
        }
    if (framed) return true;
    for (const auto& [open, close] : kPairs)
        if (t.size() > 2 && t.starts_with(open) && t.ends_with(close)) {
            t = unicode::trim(t.substr(1, t.size() - 2));
            return true;
        }
    return false;
}

}  // namespace

bool framed_placeholder(std::string_view text) {
    std::string_view t = unicode::trim(text);
    // Every frame opens with a dash, a bracket or a long dash's lead byte; a list's job cells mostly
    // open with a letter or a digit, and are passed over at once.
    if (t.empty()) return false;
    switch (t.front()) {
        case '-': case '<': case '[': case '(': case '\xE2': break;
        default: return false;
    }
    if (t.size() > 40 || !strip_frame(t)) return false;
    const std::string key = text::key(t);
    return std::find(std::begin(kPlaceholderWords), std::end(kPlaceholderWords), key) != std::end(kPlaceholderWords);
}

namespace {

constexpr uint32_t kNoSlot = UINT32_MAX;

bool has_digit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// One weekday as a range or a list writes it: a weekday word («mon», «thurs») or the letters
// timesheets use («m», «t», «w», «th», «r», «f», «sa», «su», and the Spanish «l», «x», «j», «v»);
// a lone «t» is Tuesday and a lone «s» Saturday, as in «M-S».
std::optional<dates::Day> range_day(std::string_view key) {
    using dates::Day;
    if (const auto d = dates::weekday_word(key)) return d;
    static constexpr std::pair<std::string_view, Day> kLetters[] = {
        {"m", Day::Monday},   {"t", Day::Tuesday},  {"tu", Day::Tuesday},  {"w", Day::Wednesday},
        {"th", Day::Thursday}, {"r", Day::Thursday}, {"f", Day::Friday},   {"s", Day::Saturday},
        {"sa", Day::Saturday}, {"su", Day::Sunday},  {"u", Day::Sunday},    {"l", Day::Monday},
        {"x", Day::Wednesday}, {"j", Day::Thursday}, {"v", Day::Friday}};
    for (const auto& [letters, day] : kLetters)
        if (key == letters) return day;
    return std::nullopt;
}
}  // namespace

std::optional<std::vector<dates::Day>> weekday_range(std::string_view text) {
    return text.size() > 40 ? std::nullopt : weekday_range_of_key(text::key(text));
}

std::optional<std::vector<dates::Day>> weekday_range_of_key(std::string k) {
    // «All week» is the working week; the reader adds the weekend days the sheet itself works.
    if (k.size() <= 20 && lexicon::is_whole_week(k))
        return std::vector<dates::Day>{dates::Day::Monday, dates::Day::Tuesday, dates::Day::Wednesday,
                                       dates::Day::Thursday, dates::Day::Friday};
    // Most texts (names, jobs, dates) are passed over here: a range or list joins short words.
    if (k.size() > 40 || k.find_first_of("-,/&\xe2 ") == std::string::npos || has_digit(k)) return std::nullopt;
    // Dashes of every width and «to», «thru», «through», «a» join a range; commas, slashes, «&»,
    // «and» and «y» a list.
    for (const std::string_view dash : {"–", "—"})
        for (std::size_t at = k.find(dash); at != std::string::npos; at = k.find(dash)) k.replace(at, dash.size(), "-");
    for (const std::string_view word : {" through ", " thru ", " to ", " a "})
        for (std::size_t at = k.find(word); at != std::string::npos; at = k.find(word)) k.replace(at, word.size(), "-");
    for (const std::string_view word : {" and ", " y "})
        for (std::size_t at = k.find(word); at != std::string::npos; at = k.find(word)) k.replace(at, word.size(), ",");
    std::vector<dates::Day> out;
    bool ranged = false, listed = false;
    std::size_t begin = 0;
    while (begin <= k.size()) {
        const std::size_t end = std::min(k.find_first_of(",/&", begin), k.size());
        const std::string_view part = unicode::trim(std::string_view(k).substr(begin, end - begin));
        listed = listed || end < k.size();
        const std::size_t dash = part.find('-');
        if (dash == std::string_view::npos) {
            const auto d = range_day(part);
            if (!d) return std::nullopt;
            out.push_back(*d);
        } else {
            const auto from = range_day(unicode::trim(part.substr(0, dash)));
            const auto to = range_day(unicode::trim(part.substr(dash + 1)));
            if (!from || !to || dates::number(*to) <= dates::number(*from)) return std::nullopt;
            for (int d = dates::number(*from); d <= dates::number(*to); ++d) out.push_back(dates::day_of_number(d));
            ranged = true;
        }
        begin = end + 1;
    }
    // One weekday alone is the day column's usual cell, read as a date token.
    if (!ranged && !listed) return std::nullopt;
    return out;
}

CellTexts::CellTexts(const layout::SheetCtx& ctx)
    : ctx_(ctx), grid_(ctx.grid), facts_(*ctx.facts), words_(size()), times_(size()), likeness_(size()),
      cleaned_(size()), blank_(size()), people_(size()), sites_(size()), labels_(size()),
      everyone_(size()) {}

WordFacts CellTexts::word_facts(std::size_t id) const {
    const layout::TextFacts& known = facts_[id];
    WordFacts f;
    f.key = known.key;
    f.header_word = known.role.has_value();
    f.status_word = lexicon::status_word(f.key).has_value();
    f.unstaffed = lexicon::is_unstaffed_marker(f.key);
    f.total_or_roster = lexicon::is_total_label(f.key) || known.roster_title;
    f.outside_worker = lexicon::is_outside_worker_word(f.key);
    return f;
}

// A shift's name with its hours is short; a longer text that holds clock times is a note.
constexpr std::size_t kLongestWordedRange = 40;

TimeFacts CellTexts::time_facts(const std::string& t) {
    TimeFacts f;
    f.range = times::parse_range(t);
    f.single = times::parse_single(t);
    f.time = f.single.has_value();
    f.clock = f.time && clock_like(t);
    if (!f.range && !f.time && t.find(':') != std::string::npos && t.size() <= kLongestWordedRange)
        if (const auto found = times::find_range(t);
            found && std::string_view(t).substr(found->from, found->to - found->from).find(':') != std::string_view::npos)
            f.worded_range = found->span();
    if (!f.range && !f.time && !f.worded_range && t.size() <= kLongestWordedRange) {
        std::size_t clocks = 0;
        std::string_view rest = t;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
            if (word.empty() || !std::isdigit(static_cast<unsigned char>(word.front()))) continue;
            if (const auto at = times::parse_single(word); at && clock_like(word)) {
                ++clocks;
                f.worded_single = *at;
            }
        }
        if (clocks != 1) f.worded_single.reset();
    }
    // A time stamp: the date is the cell's date token; its time reads as a clock time of its own.
    // Only a text with a digit and a colon can be one, which leaves names and sites unparsed.
    if (!f.time && !f.range && t.find(':') != std::string::npos)
        if (const auto from = times::time_after_date(t)) {
            f.single = times::parse_single(std::string_view(t).substr(*from));
            f.time = f.clock = f.dated = f.single.has_value();
            f.time_from = *from;
        }
    return f;
}

std::optional<times::Span> CellTexts::leading_span_of(std::string_view t) {
    t = unicode::trim(t);
    const auto found = times::find_range(t);
    // Only clock times at the very start: «2-3 loads» and «dig from 7» say no hours.
    if (!found || found->from != 0 || t.substr(0, found->to).find(':') == std::string_view::npos) return std::nullopt;
    return found->span();
}

std::optional<Likeness> CellTexts::likeness_of(std::size_t id) {
    const WordFacts& w = words(id);
    if (w.status_word || w.unstaffed) return std::nullopt;
    // The mean over the people the text names, and how much the whole text looks like a site.
    const cells::Parsed& p = parsed(id, cells::Mode::People);
    float sum = 0;
    for (const auto& item : p.items) sum += classify::person_score(item.text);
    const float person = p.items.empty() ? 0.0f : sum / static_cast<float>(p.items.size());
    return Likeness{person, classify::site_score(text(id))};
}

std::vector<CellCount> CellTexts::counted_cells(const std::vector<std::size_t>& rows, std::size_t column) {
    const grid::DistinctCells& distinct = *grid_.distinct;
    // The scratch is sized once per sheet and left as found, so a sheet of many columns costs no
    // more than its cells.
    if (slot_of_cell_.empty()) slot_of_cell_.assign(distinct.cells.size(), kNoSlot);
    const bool any_used = !ctx_.used.empty();
    const grid::Table<uint32_t> by_column = grid_.cell_ids.transposed();
    const auto cells_down = by_column[column];  // the column's cell ids, row by row
    std::vector<CellCount> out;
    for (std::size_t r : rows) {
        const uint32_t cell = cells_down[r];
        if (distinct.text_ids[cell] == kEmpty || (any_used && ctx_.is_used(r, column))) continue;
        uint32_t& slot = slot_of_cell_[cell];
        if (slot == kNoSlot) {
            slot = static_cast<uint32_t>(out.size());
            out.push_back({cell, 0});
        }
        ++out[slot].rows;
    }
    for (const CellCount& c : out) slot_of_cell_[c.cell] = kNoSlot;
    return out;
}

const std::string& CellTexts::cleaned(uint32_t id) {
    return cleaned_.get(id, [this](std::size_t i) { return text::clean(text(i)); });
}

bool CellTexts::blank(uint32_t id) {
    return blank_.get(id, [this](std::size_t i) { return unicode::is_blank(text(i)); });
}

const cells::Parsed& CellTexts::parsed(uint32_t id, cells::Mode mode) {
    return (mode == cells::Mode::People ? people_ : sites_).get(id, [&](std::size_t i) {
        return mode == cells::Mode::People ? layout::people_in(ctx_, text(i)) : cells::parse_cell(text(i), mode);
    });
}

const cells::Parsed& CellTexts::parsed_surname_first(uint32_t id) {
    return surname_first_.get(id, [this](std::size_t i) {
        const auto text_id = static_cast<uint32_t>(i);
        // A name the cell reader already reads whole («Williams, Joe») stays as it reads it.
        const cells::Parsed& plain = parsed(text_id, cells::Mode::People);
        if (surname_first_shape(words(text_id).key, true) == SurnameShape::None || plain.items.size() == 1)
            return plain;
        std::string name = cleaned(text_id);
        cells::Parsed p;
        cells::Item item;
        if (const auto open = name.rfind('('); open != std::string::npos && name.ends_with(')')) {
            item.note = text::clean(name.substr(open + 1, name.size() - open - 2));
            name = text::clean(name.substr(0, open));
        }
        // The name as said aloud, first name first: «Castillo, Reinier» is Reinier Castillo, a name
        // the words alone would not tell from two.
        const auto comma = name.find(',');
        item.text = text::clean(name.substr(comma + 1)) + " " + text::clean(name.substr(0, comma));
        p.items.push_back(std::move(item));
        return p;
    });
}

SurnameShape surname_first_shape(std::string_view key) { return surname_first_shape(key, false); }

SurnameShape surname_first_shape(std::string_view key, bool in_surname_first_column) {
    constexpr std::size_t kMostWords = 3;
    if (const auto open = key.rfind('('); open != std::string_view::npos && key.ends_with(')')) key = key.substr(0, open);
    const auto comma = key.find(',');
    if (comma == std::string_view::npos || key.find(',', comma + 1) != std::string_view::npos) return SurnameShape::None;
    const auto words_of = [](std::string_view side) {
        std::vector<std::string> out;
        for (auto& w : text::tokens(side)) {
            for (const char ch : w) {
                const auto b = static_cast<unsigned char>(ch);
                if (!(std::isalpha(b) || b >= 0x80 || ch == '-' || ch == '\'')) return std::vector<std::string>{};
            }
            out.push_back(std::move(w));
        }
        return out;
    };
    const auto left = words_of(key.substr(0, comma));
    const auto right = words_of(key.substr(comma + 1));
    // «Tom, Luis» and «Tom Baker, Luis» begin with a first name: people written first name first.
    if (left.empty() || left.size() > kMostWords || right.empty() || right.size() > kMostWords)
        return SurnameShape::None;
    // A surname that is also a first name («Ibrahim, Sami») is one person in a column whose names
    // are all written surname first, unless what follows the comma is a first name of its own
    // («Ana, Ben»: two people).
    if (cells::left_word(left.front()) == cells::LeftWord::FirstName &&
        (!in_surname_first_column || lexicon::is_first_name(right.front())))
        return SurnameShape::None;
    return lexicon::is_first_name(right.front()) || cells::left_word(left.back()) == cells::LeftWord::Surname
                   ? SurnameShape::Name
                   : SurnameShape::Shape;
}

const cells::Parsed& CellTexts::parsed_label(uint32_t id) {
    return labels_.get(id, [this](std::size_t i) { return cells::parse_cell(cleaned(i), cells::Mode::Sites); });
}

}  // namespace crewlark::layout_list
