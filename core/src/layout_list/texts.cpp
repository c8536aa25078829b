// Numbering a sheet's distinct cell texts, and what each text reads as, judged once per text.

#include "layout_list/texts.hpp"

#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout_list {

namespace {

// Index 0 of texts_ points here, so the string needs static storage: a pointer to a temporary
// would dangle.
const std::string kNoText;

}  // namespace

// Tells a time written as a clock from a bare number: "7:30", "7 AM" and "7p" pass, "7" does not.
// Only a colon or the last letter counts, so an ordinary word such as "team" passes too;
// judge_times therefore asks only once the text has parsed as a time.
bool clock_like(std::string_view text) {
    std::string t(unicode::trim(text));
    for (char& ch : t)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (t.find(':') != std::string::npos) return true;
    return !t.empty() && (t.back() == 'a' || t.back() == 'm' || t.back() == 'p');
}

// Numbers are given in row order at first appearance. texts_ keeps pointers into the grid's own
// cells, not copies, so the grid must outlive this object and its texts must stay put.
CellTexts::CellTexts(const grid::Grid& grid) : width_(grid.columns()) {
    texts_.push_back(&kNoText);
    ids_.resize(grid.rows() * width_, kEmpty);
    std::unordered_map<std::string_view, uint32_t> numbers;
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        const auto& row = grid.cells[r];
        for (std::size_t c = 0; c < width_ && c < row.size(); ++c) {
            const std::string& t = row[c].text;
            if (t.empty()) continue;
            // A column often repeats the text of the row above (one date over a day's rows).
            if (r > 0 && c < grid.cells[r - 1].size() && grid.cells[r - 1][c].text == t) {
                // The row above is fully numbered by now, so its number can be copied without
                // hashing the text.
                ids_[r * width_ + c] = ids_[(r - 1) * width_ + c];
                continue;
            }
            // The next free number is the current size of texts_: the first distinct text gets 1,
            // as slot 0 is taken, and a repeat keeps the number it has.
            const auto [it, added] = numbers.try_emplace(t, static_cast<uint32_t>(texts_.size()));
            if (added) texts_.push_back(&t);
            ids_[r * width_ + c] = it->second;
        }
    }
    // One slot per number for each kind of judgement, sized only now that the count of distinct
    // texts is final. In blank_, -1 means not judged yet.
    words_.resize(texts_.size());
    times_.resize(texts_.size());
    likeness_.resize(texts_.size());
    cleaned_.resize(texts_.size());
    blank_.assign(texts_.size(), -1);
    people_.resize(texts_.size());
    sites_.resize(texts_.size());
    labels_.resize(texts_.size());
}

void CellTexts::judge_words(uint32_t id) {
    WordFacts f;
    f.key = text::key(text(id));
    f.header_word = lexicon::header_role(f.key).has_value();
    f.status_word = lexicon::status_word(f.key).has_value();
    f.unstaffed = lexicon::is_unstaffed_marker(f.key);
    f.total_or_roster = lexicon::is_total_label(f.key) || lexicon::is_roster_title(f.key);
    words_[id] = std::move(f);
}

void CellTexts::judge_times(uint32_t id) {
    const std::string& t = text(id);
    TimeFacts f;
    f.range = times::parse_range(t);
    f.time = times::parse_single(t).has_value();
    f.clock = f.time && clock_like(t);
    times_[id] = f;
}

// A status word or unstaffed marker gets no likeness at all, rather than a low score. Otherwise
// person scores are averaged: two names at 0.9 and 0.5 give 0.7, and a text without names gives 0
// instead of dividing by zero.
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
    // Emplacing fills the slot even when l is empty, which keeps "judged, no likeness" apart from
    // "not judged yet".
    likeness_[id].emplace(l);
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

// Each mode has its own cache, since the same text can parse differently as people and as sites.
const cells::Parsed& CellTexts::parsed(uint32_t id, cells::Mode mode) {
    auto& slot = (mode == cells::Mode::People ? people_ : sites_)[id];
    if (!slot) slot = cells::parse_cell(text(id), mode);
    return *slot;
}

// Parses the cleaned text where parsed() takes the raw one, hence a cache apart from sites_.
const cells::Parsed& CellTexts::parsed_label(uint32_t id) {
    auto& slot = labels_[id];
    if (!slot) slot = cells::parse_cell(cleaned(id), cells::Mode::Sites);
    return *slot;
}

}  // namespace crewlark::layout_list
