// What each distinct cell text of a sheet reads as, judged once per text.

#include "layout/list/texts.hpp"

#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout_list {

bool clock_like(std::string_view text) {
    std::string t(unicode::trim(text));
    for (char& ch : t)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (t.find(':') != std::string::npos) return true;
    return !t.empty() && (t.back() == 'a' || t.back() == 'm' || t.back() == 'p');
}

namespace {
constexpr uint32_t kNoSlot = UINT32_MAX;
}  // namespace

CellTexts::CellTexts(const layout::SheetCtx& ctx) : ctx_(ctx), grid_(ctx.grid), facts_(*ctx.facts) {
    const std::size_t n = grid_.texts().size();
    words_.resize(n);
    times_.resize(n);
    likeness_.resize(n);
    cleaned_.resize(n);
    blank_.assign(n, -1);
    people_.resize(n);
    sites_.resize(n);
    labels_.resize(n);
}

void CellTexts::judge_words(uint32_t id) {
    const layout::TextFacts& known = facts_[id];
    WordFacts f;
    f.key = known.key;
    f.header_word = known.role.has_value();
    f.status_word = lexicon::status_word(f.key).has_value();
    f.unstaffed = lexicon::is_unstaffed_marker(f.key);
    f.total_or_roster = lexicon::is_total_label(f.key) || known.roster_title;
    words_[id] = std::move(f);
}

void CellTexts::judge_times(uint32_t id) {
    const std::string& t = text(id);
    TimeFacts f;
    f.range = times::parse_range(t);
    f.single = times::parse_single(t);
    f.time = f.single.has_value();
    f.clock = f.time && clock_like(t);
    times_[id] = f;
}

void CellTexts::judge_likeness(uint32_t id) {
    const WordFacts& w = words(id);
    std::optional<Likeness> l;
    if (!w.status_word && !w.unstaffed) {
        // The mean over the people the text names, and how much the whole text looks like a site.
        const cells::Parsed& p = parsed(id, cells::Mode::People);
        float sum = 0;
        for (const auto& item : p.items) sum += classify::person_score(item.text);
        const float person = p.items.empty() ? 0.0f : sum / static_cast<float>(p.items.size());
        l = Likeness{person, classify::site_score(text(id))};
    }
    likeness_[id].emplace(l);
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
    auto& slot = cleaned_[id];
    if (!slot) slot = text::clean(text(id));
    return *slot;
}

bool CellTexts::blank(uint32_t id) {
    if (blank_[id] < 0) blank_[id] = unicode::is_blank(text(id)) ? 1 : 0;
    return blank_[id] == 1;
}

const cells::Parsed& CellTexts::parsed(uint32_t id, cells::Mode mode) {
    auto& slot = (mode == cells::Mode::People ? people_ : sites_)[id];
    if (!slot) slot = cells::parse_cell(text(id), mode);
    return *slot;
}

const std::optional<cells::Parsed>& CellTexts::as_surname_first(uint32_t id) {
    if (surname_first_.empty()) surname_first_.resize(size());
    auto& slot = surname_first_[id];
    if (slot) return *slot;
    slot.emplace();
    const std::string& t = text(id);
    const std::size_t comma = t.find(',');
    if (comma == std::string::npos) return *slot;
    const auto left = text::tokens(t.substr(0, comma));
    const auto right = text::tokens(t.substr(comma + 1));
    if (left.size() != 1 || right.size() != 1 || !lexicon::is_surname(left.front()) ||
        !lexicon::is_first_name(right.front()))
        return *slot;
    // Only the two names and the comma: anything else (a time, a note, a third name) is read as written.
    const cells::Parsed& split = parsed(id, cells::Mode::People);
    auto plain = [](const cells::Item& item, const std::string& word) {
        return text::key(item.text) == word && !item.note && !item.span && !item.part;
    };
    if (split.items.size() != 2 || !plain(split.items[0], left.front()) || !plain(split.items[1], right.front()) ||
        split.status || split.span || split.part || split.note || split.open_slot || split.inactive)
        return *slot;
    cells::Parsed whole = split;
    whole.items.pop_back();
    whole.items[0].text = text::clean(t);
    slot->emplace(std::move(whole));
    return *slot;
}

const cells::Parsed& CellTexts::parsed_label(uint32_t id) {
    auto& slot = labels_[id];
    if (!slot) slot = cells::parse_cell(cleaned(id), cells::Mode::Sites);
    return *slot;
}

}  // namespace crewlark::layout_list
