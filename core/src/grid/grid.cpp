#include "crewlark/grid.hpp"
#include "grid/grid.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

#include "crewlark/flat_index.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::grid {

namespace {

bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Trims White_Space at both ends. Most texts are ASCII at both ends, which needs no Unicode tables.
std::string_view trim_white(std::string_view s) {
    while (!s.empty() && is_ascii_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_ascii_space(s.back())) s.remove_suffix(1);
    if (!s.empty() && (!is_ascii(s.front()) || !is_ascii(s.back()))) return unicode::trim(s);
    return s;
}

// A checkbox (a typed true or false, or the word a CSV export writes for one) names no person, no
// job and no day: a layout reader sees it as a blank cell, so a row or column of them is no crew.
// Every cell of a sheet is asked, so the length comes first: a typed one reads "true" or "false" too.
inline bool is_boolean(const read::Cell& cell) {
    const std::string& t = cell.text;
    if (t.size() != 4 && t.size() != 5) return false;
    if (std::holds_alternative<read::value::Bool>(cell.value)) return true;
    const std::string_view word = t.size() == 4 ? "true" : "false";
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((t[i] | 0x20) != word[i]) return false;
    return true;
}

// read::is_filled, settled without Unicode tables as soon as an ASCII character that is not white
// space shows; every cell of a sheet goes through it.
bool cell_filled(const read::Cell& cell) {
    if (std::holds_alternative<read::value::Blank>(cell.value) || is_boolean(cell)) return false;
    for (char c : cell.text) {
        if (!is_ascii(c)) return read::is_filled(cell);
        if (!is_ascii_space(c)) return true;
    }
    return false;
}

// One sheet position filled down from the top of a vertical merge: the cell copied there.
struct FilledDown {
    uint32_t row;
    uint32_t column;
    const read::Cell* top;
};

uint64_t position_key(uint64_t row, uint64_t column) { return (row << 32) | column; }

// Vertical merges filled down, kept as a sparse overlay over the sheet instead of lengthening
// rows and flag rows: a merge far to the right must not cost the width of the sheet for every row.
class MergeFill {
public:
    explicit MergeFill(const read::Sheet& sheet) : sheet_(sheet) {}

    void apply(const read::Merge& m) {
        if (m.first_col != m.last_col || m.last_row <= m.first_row) return;  // only one-column ranges of 2+ rows
        const std::size_t rows = sheet_.rows.size();
        if (rows == 0) return;
        const read::Cell& top = at(m.first_row, m.first_col);
        if (!cell_filled(top)) return;
        const uint64_t lo = static_cast<uint64_t>(m.first_row) + 1;
        const uint64_t hi = std::min<uint64_t>(m.last_row, rows - 1);
        if (lo > hi) return;
        // Rows an earlier range of this column already covered are filled by now, so each row is
        // visited once however the ranges overlap.
        for_each_uncovered(covered_[m.first_col], lo, hi, [&](uint64_t r) {
            if (!cell_filled(at(r, m.first_col)))
                overlay_.emplace(position_key(r, m.first_col), &top);
        });
    }

    // The filled-down positions, by row then column.
    std::vector<FilledDown> sorted() const {
        std::vector<FilledDown> out;
        out.reserve(overlay_.size());
        for (const auto& [k, cell] : overlay_)
            out.push_back({static_cast<uint32_t>(k >> 32), static_cast<uint32_t>(k & 0xFFFFFFFFu), cell});
        std::sort(out.begin(), out.end(),
                  [](const FilledDown& a, const FilledDown& b) { return std::tie(a.row, a.column) < std::tie(b.row, b.column); });
        return out;
    }

private:
    // The cell at a position as earlier ranges left it; a filled-down position gives the sheet cell it copies.
    const read::Cell& at(uint64_t row, uint64_t column) const {
        auto it = overlay_.find(position_key(row, column));
        if (it != overlay_.end()) return *it->second;
        return read::cell_at(sheet_, row, column);
    }

    template <typename F>
    static void for_each_uncovered(std::map<uint64_t, uint64_t>& covered, uint64_t lo, uint64_t hi, F visit) {
        auto it = covered.upper_bound(lo);
        if (it != covered.begin() && std::prev(it)->second >= lo) --it;
        uint64_t new_lo = lo, new_hi = hi, r = lo;
        while (it != covered.end() && it->first <= hi) {
            for (; r < it->first; ++r) visit(r);
            r = std::max(r, it->second + 1);
            new_lo = std::min(new_lo, it->first);
            new_hi = std::max(new_hi, it->second);
            it = covered.erase(it);
        }
        for (; r <= hi; ++r) visit(r);
        covered.emplace(new_lo, new_hi);
    }

    const read::Sheet& sheet_;
    std::unordered_map<uint64_t, const read::Cell*> overlay_;
    std::unordered_map<uint32_t, std::map<uint64_t, uint64_t>> covered_;  // per column: row intervals [lo, hi]
};

// Numbers the distinct cells of a sheet, and their texts, as they are met, and works out once per
// distinct cell what depends on the cell alone.
class CellNumbering {
public:
    explicit CellNumbering(DistinctCells& table) : table_(table) {
        // The empty cell and the empty text are number 0 of the fresh table.
        const std::size_t hash = std::hash<std::string_view>{}(std::string_view());
        by_text_.insert(slot_of(std::string_view(), hash), hash, 0);
        next_with_text_.push_back(0);
    }

    uint32_t id_of(const read::Cell& cell) {
        if (cell.text.empty() && std::holds_alternative<read::value::Blank>(cell.value)) return 0;
        if (is_boolean(cell)) return 0;
        const auto fresh_id = static_cast<uint32_t>(table_.cells.size());
        const std::size_t hash = std::hash<std::string_view>{}(cell.text);
        const std::size_t slot = slot_of(cell.text, hash);
        const uint32_t first = by_text_.id_at(slot);
        if (first == FlatIndex::kAbsent) {
            add(cell, static_cast<uint32_t>(table_.texts.size()));
            table_.texts.push_back(cell.text);
            by_text_.insert(slot, hash, fresh_id);
            return fresh_id;
        }
        // The cells of one text, chained in the order met; nearly every text has one typed value.
        uint32_t id = first;
        while (!(table_.cells[id].value == cell.value)) {
            if (next_with_text_[id] == 0) {
                next_with_text_[id] = fresh_id;
                add(cell, table_.text_ids[first]);
                return fresh_id;
            }
            id = next_with_text_[id];
        }
        return id;
    }

private:
    // The slot of `text` among the first cells met with each text: a long sheet's every cell is looked
    // up here, and a node-based map spends more on its buckets and nodes than on the text itself.
    std::size_t slot_of(std::string_view text, std::size_t hash) const {
        return by_text_.find(hash, [&](uint32_t id) { return table_.cells[id].text == text; });
    }
    void add(const read::Cell& cell, uint32_t text_id) {
        table_.cells.push_back(cell);
        table_.text_ids.push_back(text_id);
        table_.day_tokens.push_back(day_token(cell));
        table_.filled.push_back(read::is_filled(cell) ? 1 : 0);
        next_with_text_.push_back(0);
    }

    DistinctCells& table_;
    FlatIndex by_text_;                     // text -> the first cell id with it
    std::vector<uint32_t> next_with_text_;  // per cell id: the next cell id of the same text, or 0
};

// The horizontal merges of a sheet whose first cell is filled, by grid row, as grid columns.
void note_merges_across(Grid& g, const read::Sheet& source) {
    for (const auto& m : source.merges) {
        if (m.last_col <= m.first_col || m.first_row >= source.rows.size()) continue;
        if (!cell_filled(read::cell_at(source, m.first_row, m.first_col))) continue;
        const auto row = std::lower_bound(g.row_numbers.begin(), g.row_numbers.end(), m.first_row);
        const auto first = std::lower_bound(g.column_numbers.begin(), g.column_numbers.end(), m.first_col);
        const auto past = std::upper_bound(g.column_numbers.begin(), g.column_numbers.end(), m.last_col);
        if (row == g.row_numbers.end() || *row != m.first_row || first == g.column_numbers.end() ||
            *first != m.first_col || past - first < 2)
            continue;
        if (g.across.empty()) g.across.resize(g.rows());
        g.across[static_cast<std::size_t>(row - g.row_numbers.begin())].emplace_back(
            static_cast<uint32_t>(first - g.column_numbers.begin()),
            static_cast<uint32_t>(past - g.column_numbers.begin() - 1));
    }
    for (auto& spans : g.across) std::sort(spans.begin(), spans.end());
}

// Builds the upright grid of a sheet into `g`.
// The sheet's own numbers of ascending shown row or column numbers, past the hidden spans (sorted,
// disjoint), which are walked once.
std::vector<uint32_t> own_numbers(const std::vector<uint32_t>& shown, const std::vector<read::Span>& hidden) {
    std::vector<uint32_t> out;
    out.reserve(shown.size());
    std::size_t next = 0;
    uint64_t pushed = 0;
    for (const uint32_t s : shown) {
        while (next < hidden.size() && hidden[next].first <= s + pushed) {
            pushed += uint64_t{hidden[next].second} - hidden[next].first + 1;
            ++next;
        }
        out.push_back(static_cast<uint32_t>(std::min<uint64_t>(s + pushed, UINT32_MAX)));
    }
    return out;
}

void build_upright(Grid& g, const read::Sheet& source) {
    MergeFill fill(source);
    for (const auto& m : source.merges) fill.apply(m);
    const std::vector<FilledDown> filled_down = fill.sorted();

    // Every sheet cell numbered, row by row. A long list repeats the cell above (the same date, the
    // same times) in most rows, and such a cell takes the id above without a lookup.
    auto table = std::make_shared<DistinctCells>();
    CellNumbering numbering(*table);
    std::vector<std::size_t> row_start(source.rows.size() + 1, 0);  // per sheet row, its first id's index
    for (std::size_t r = 0; r < source.rows.size(); ++r) row_start[r + 1] = row_start[r] + source.rows[r].size();
    std::vector<uint32_t> sheet_ids(row_start.back());

    // Filled columns: a flag per column within the rows' length, and the few filled-down
    // positions that may lie beyond every row's end.
    std::size_t width = 0;
    for (const auto& row : source.rows) width = std::max(width, row.size());
    std::vector<char> row_kept(source.rows.size(), 0);
    std::vector<char> column_filled(width, 0);
    std::vector<uint32_t> column_count(width, 0);  // per sheet column, its filled cells
    std::vector<uint32_t> row_filled(source.rows.size(), 0);  // per sheet row, its filled cells
    for (std::size_t r = 0; r < source.rows.size(); ++r) {
        const auto& row = source.rows[r];
        const std::vector<read::Cell>* above = r > 0 ? &source.rows[r - 1] : nullptr;
        uint32_t* ids = sheet_ids.data() + row_start[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            const read::Cell& cell = row[c];
            if (above && c < above->size() && (*above)[c] == cell)
                ids[c] = sheet_ids[row_start[r - 1] + c];
            else
                ids[c] = numbering.id_of(cell);
            if (table->filled[ids[c]]) {
                column_filled[c] = 1;
                ++column_count[c];
                row_kept[r] = 1;
                ++row_filled[r];
            }
        }
    }
    std::vector<uint32_t> far_columns;
    for (const auto& f : filled_down) {
        row_kept[f.row] = 1;
        if (f.column < width) column_filled[f.column] = 1;
        else far_columns.push_back(f.column);
    }
    std::sort(far_columns.begin(), far_columns.end());
    far_columns.erase(std::unique(far_columns.begin(), far_columns.end()), far_columns.end());

    auto& row_numbers = g.row_numbers;
    auto& column_numbers = g.column_numbers;
    for (std::size_t r = 0; r < row_kept.size(); ++r)
        if (row_kept[r]) row_numbers.push_back(static_cast<uint32_t>(r));
    if (row_numbers.empty()) return;

    std::vector<uint32_t> grid_column(width, 0);  // sheet column -> grid column, for columns within width
    for (std::size_t c = 0; c < width; ++c) {
        if (!column_filled[c]) continue;
        grid_column[c] = static_cast<uint32_t>(column_numbers.size());
        column_numbers.push_back(static_cast<uint32_t>(c));
    }
    column_numbers.insert(column_numbers.end(), far_columns.begin(), far_columns.end());
    auto grid_column_of = [&](uint32_t c) -> uint32_t {
        if (c < width) return grid_column[c];
        return static_cast<uint32_t>(std::lower_bound(column_numbers.begin(), column_numbers.end(), c) -
                                     column_numbers.begin());
    };

    const std::size_t n_rows = row_numbers.size();
    const std::size_t n_cols = column_numbers.size();
    g.merged.resize(n_rows);
    g.filled_counts.resize(n_rows);
    g.column_filled_counts.resize(n_cols);
    for (std::size_t gc = 0; gc < n_cols; ++gc)
        if (column_numbers[gc] < width) g.column_filled_counts[gc] = column_count[column_numbers[gc]];
    // A sheet with no empty row or column, whose rows are all as long as the widest, has numbered
    // its cells in the grid's own order already.
    const bool sheet_order = n_rows == source.rows.size() && far_columns.empty() && n_cols == width &&
                             sheet_ids.size() == n_rows * n_cols;
    std::vector<uint32_t> cell_ids;
    if (sheet_order) {
        cell_ids = std::move(sheet_ids);
    } else {
        cell_ids.assign(n_rows * n_cols, 0);
        for (std::size_t gr = 0; gr < n_rows; ++gr) {
            const uint32_t r = row_numbers[gr];
            const std::size_t length = source.rows[r].size();
            const uint32_t* ids = sheet_ids.data() + row_start[r];
            uint32_t* out = cell_ids.data() + gr * n_cols;
            for (std::size_t gc = 0; gc < n_cols; ++gc) {
                const uint32_t c = column_numbers[gc];
                if (c < length) out[gc] = ids[c];
            }
        }
    }
    // Content filled down from a merge only lands on a position that was not filled.
    auto next_fill = filled_down.begin();
    for (std::size_t gr = 0; gr < n_rows; ++gr) {
        const uint32_t r = row_numbers[gr];
        uint32_t* out = cell_ids.data() + gr * n_cols;
        g.filled_counts[gr] = row_filled[r];
        while (next_fill != filled_down.end() && next_fill->row < r) ++next_fill;
        for (; next_fill != filled_down.end() && next_fill->row == r; ++next_fill) {
            const uint32_t gc = grid_column_of(next_fill->column);
            out[gc] = numbering.id_of(*next_fill->top);
            g.merged[gr].push_back(gc);
            ++g.filled_counts[gr];
            ++g.column_filled_counts[gc];
        }
    }
    g.cell_ids = Table<uint32_t>(std::move(cell_ids), n_rows, n_cols);
    g.distinct = std::move(table);
    note_merges_across(g, source);
    if (!source.hidden_rows.empty()) g.own_row_numbers = own_numbers(row_numbers, source.hidden_rows);
    if (!source.hidden_columns.empty()) g.own_column_numbers = own_numbers(column_numbers, source.hidden_columns);
}

}  // namespace

Grid::Grid(const read::Sheet& source, uint16_t sheet_index) : name(source.name), sheet(sheet_index) {
    build_upright(*this, source);
}

Grid Grid::transposed() const {
    Grid t;
    t.name = name;
    t.row_numbers = column_numbers;
    t.column_numbers = row_numbers;
    t.own_row_numbers = own_column_numbers;
    t.own_column_numbers = own_row_numbers;
    t.sheet = sheet;
    t.is_transposed = !is_transposed;
    t.named_tab = named_tab;
    t.tab_day = tab_day;
    t.distinct = distinct;
    const std::size_t n_rows = columns();
    t.cell_ids = cell_ids.transposed();
    t.merged.assign(n_rows, {});
    t.filled_counts = column_filled_counts;
    t.column_filled_counts = filled_counts;
    // Source rows in ascending order give each new row its columns in ascending order.
    for (std::size_t r = 0; r < merged.size(); ++r)
        for (uint32_t c : merged[r]) t.merged[c].push_back(static_cast<uint32_t>(r));
    t.down = across;
    t.across = down;
    return t;
}

bool Grid::is_merged(std::size_t r, std::size_t c) const {
    if (r >= merged.size()) return false;
    return std::binary_search(merged[r].begin(), merged[r].end(), static_cast<uint32_t>(c));
}

std::optional<std::size_t> Grid::merged_across_from(std::size_t r, std::size_t c) const {
    if (r >= across.size()) return std::nullopt;
    for (const auto& [first, last] : across[r])
        if (first < c && c <= last) return first;
    return std::nullopt;
}

std::optional<std::size_t> Grid::merged_down_from(std::size_t r, std::size_t c) const {
    if (c >= down.size()) return std::nullopt;
    for (const auto& [first, last] : down[c])
        if (first < r && r <= last) return first;
    return std::nullopt;
}

model::CellRef Grid::cell_ref(std::size_t r, std::size_t c) const {
    if (is_transposed) return {sheet, own_column(c), own_row(r)};
    return {sheet, own_row(r), own_column(c)};
}

std::optional<double> decimal_number(std::string_view text) {
    std::string_view s = trim_white(text);
    // from_chars takes a minus sign but not a plus sign; one plus sign before the digits is allowed.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    double value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value, std::chars_format::general);
    if (ptr != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too large gives infinity and too small zero, as the usual readers do; which of the two
        // shows in the exponent's sign.
        const auto e = s.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        const bool negative = s.front() == '-';
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc{}) return std::nullopt;
    return value;
}

std::optional<dates::DayTok> serial_day(double number) {
    if (!std::isfinite(number) || number < 30000.0 || number >= 80000.0 || std::trunc(number) != number)
        return std::nullopt;
    return dates::SerialDay{static_cast<int64_t>(number)};
}

namespace {

// Whether a remark after a day header's date holds no other day: no digit outside brackets and no
// weekday word, so that a range («Mon 3/10 - Fri 3/14») is never read as its first day.
bool is_plain_remark(std::string_view rest) {
    if (rest.empty()) return false;
    // A bracketed remark is the whole rest («(salida 14:00)»); a bare one holds no number.
    const bool bracketed = (rest.front() == '(' && rest.back() == ')') || (rest.front() == '[' && rest.back() == ']');
    // Names after a colon or a list after a comma make the cell an entry that starts with its day.
    if (!bracketed && std::any_of(rest.begin(), rest.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '(' || c == '[' || c == ':' || c == ',';
        }))
        return false;
    const std::string key = text::key(rest);
    std::string_view words = key;
    while (!words.empty()) {
        const std::size_t begin = words.find_first_not_of(" ,-/()[].");
        if (begin == std::string_view::npos) break;
        words.remove_prefix(begin);
        const std::size_t end = std::min(words.find_first_of(" ,-/()[]."), words.size());
        if (dates::weekday_word(words.substr(0, end))) return false;
        words.remove_prefix(end);
    }
    return true;
}

// A day header of one line may carry a remark after its weekday and date («Thu 11/27 THANKSGIVING»,
// «Sáb 08/02 (medio día)»): the day is the weekday and date it starts with. Only a start that names
// both counts, so a job or a note that merely mentions a date stays text.
std::optional<dates::DayTok> weekday_date_with_remark(std::string_view text) {
    constexpr std::size_t kLongest = 60;  // a header's remark is a few words
    constexpr std::size_t kDateWithin = 14;
    if (text.size() > kLongest || text.empty() || (text.front() >= '0' && text.front() <= '9')) return std::nullopt;
    const std::string_view head = text.substr(0, std::min(text.size(), kDateWithin));
    if (std::none_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // The ends of the first two to four words, longest first, so that a written year stays with its date.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size() && ends.size() < 4; ++i) {
        if (text[i] == '(' || text[i] == '[') { ends.push_back(i); break; }
        if (text[i] == ' ' && i > 0 && text[i - 1] != ' ') ends.push_back(i);
    }
    for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
        const std::string_view start = trim_white(text.substr(0, *it));
        const std::string_view rest = trim_white(text.substr(*it));
        if (start.find(' ') == std::string_view::npos || !is_plain_remark(rest)) continue;
        const auto tok = dates::parse(start);
        if (!tok) continue;
        const bool dated = (std::holds_alternative<dates::Calendar>(*tok) && std::get<dates::Calendar>(*tok).weekday) ||
                           (std::holds_alternative<dates::NumericPair>(*tok) && std::get<dates::NumericPair>(*tok).weekday);
        // «Sat 7-12 (OT)»: two numbers joined by a dash beside a weekday are as often hours as a date.
        const bool dashed_pair = std::holds_alternative<dates::NumericPair>(*tok) &&
                                 !std::get<dates::NumericPair>(*tok).year && start.find('-') != std::string_view::npos;
        if (dated && !dashed_pair) return tok;
    }
    return std::nullopt;
}

}  // namespace

std::optional<dates::DayTok> text_day_token(std::string_view text) {
    const std::string_view trimmed = trim_white(text);
    // A text that reads as a number is judged as a number and never offered to the date reader.
    if (auto n = decimal_number(trimmed)) return serial_day(*n);
    if (auto tok = dates::parse(trimmed)) return tok;
    // A time stamp («3/10/2025 6:58 AM») names the date before its time of day.
    if (trimmed.find(':') != std::string_view::npos)
        if (const auto from = times::time_after_date(trimmed))
            return dates::parse(trim_white(trimmed.substr(0, *from)));
    // A day header of two lines names its day on the first and a remark under it («Thu 1/1 ⏎ New
    // Year», «Lun 15 ⏎ (salida 14:00)»): the day is the first line's, unless a later line is a date
    // of its own.
    if (const auto nl = trimmed.find('\n'); nl != std::string_view::npos) {
        const std::string_view rest = trimmed.substr(nl + 1);
        if (rest.find('\n') != std::string_view::npos || dates::parse(trim_white(rest))) return std::nullopt;
        return dates::parse(trim_white(trimmed.substr(0, nl)));
    }
    return weekday_date_with_remark(trimmed);
}

std::optional<dates::DayTok> day_token(const read::Cell& cell) {
    auto calendar_token = [](const Date& d) -> dates::DayTok {
        return dates::Calendar{static_cast<int32_t>(static_cast<int>(d.year())), static_cast<unsigned>(d.month()),
                               static_cast<unsigned>(d.day()), std::nullopt};
    };
    return std::visit(
        [&](const auto& v) -> std::optional<dates::DayTok> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, read::value::Text>) {
                return text_day_token(cell.text);
            } else if constexpr (std::is_same_v<V, read::value::Number>) {
                return serial_day(v.value);
            } else if constexpr (std::is_same_v<V, read::value::Date> || std::is_same_v<V, read::value::DateTime>) {
                return calendar_token(v.date);
            } else {
                return std::nullopt;
            }
        },
        cell.value);
}

}  // namespace crewlark::grid
