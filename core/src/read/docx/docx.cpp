#include "read/docx/docx.hpp"

#include <charconv>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "read/text/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read_docx {

namespace {

namespace xml = read::xml;
using read::Cell;
using read::Merge;
using xml::Event;

enum class MergeMark : uint8_t { None, Restart, Continue };

Cell trimmed_cell(std::string_view text) {
    const std::string_view t = unicode::trim(text);
    if (t.empty()) return Cell{};
    return Cell{std::string(t), read::value::Text{}};
}

// A gridSpan value: a decimal number with an optional "+", 2 or more; anything else spans 1.
uint32_t span_of(const std::optional<std::string>& val) {
    if (!val) return 1;
    std::string_view s = *val;
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    uint32_t n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || n < 2) return 1;
    return n;
}

// The merged ranges in the order they arose, with a lookup of the first range that has a given
// top row, left column and bottom row, so that extending a vertical merge never scans the list.
class Merges {
public:
    using Key = std::tuple<uint32_t, uint32_t, uint32_t>;

    void append(const Merge& m) {
        index_[key(m)].insert(list_.size());
        list_.push_back(m);
    }
    // Extends the first range (first_row, first_col, row - 1) down to `row`; false when there is none.
    bool extend(uint32_t first_row, uint32_t first_col, uint32_t row) {
        if (row == 0) return false;
        const auto found = index_.find(Key{first_row, first_col, row - 1});
        if (found == index_.end() || found->second.empty()) return false;
        const std::size_t i = *found->second.begin();
        found->second.erase(found->second.begin());
        if (found->second.empty()) index_.erase(found);
        list_[i].last_row = row;
        index_[key(list_[i])].insert(i);
        return true;
    }
    std::vector<Merge> take() { return std::move(list_); }

private:
    static Key key(const Merge& m) { return Key{m.first_row, m.first_col, m.last_row}; }
    std::vector<Merge> list_;
    std::map<Key, std::set<std::size_t>> index_;
};

}  // namespace

std::optional<std::string> attr(const xml::Reader& tag) {
    std::string scratch;
    const auto value = tag.attribute("val", scratch);
    if (!value) return std::nullopt;
    return std::string(*value);
}

std::optional<read::Sheet> parse_document(std::string_view document, std::string_view file_name) {
    std::size_t table_depth = 0;
    bool in_cell = false;
    MergeMark mark = MergeMark::None;
    std::size_t paragraphs = 0;
    uint32_t span = 0;
    bool in_text = false;
    std::string cell_text, loose_text;
    std::vector<Cell> current_row;
    std::vector<std::vector<Cell>> rows;
    Merges merges;
    std::unordered_map<uint32_t, uint32_t> open_vertical;  // column -> row where its merge began
    std::size_t padding_left = kSpanPaddingLimit;

    const auto target = [&]() -> std::string& { return table_depth > 0 && in_cell ? cell_text : loose_text; };

    xml::Reader reader(document);
    for (;;) {
        const Event event = reader.next();
        if (event == Event::Error) return std::nullopt;
        if (event == Event::Eof) break;
        if (event == Event::Text) {
            if (in_text) xml::append_text(target(), reader.text());
            continue;
        }
        if (event == Event::CData) continue;
        const std::string_view name = reader.local_name();
        if (event == Event::Start || event == Event::Empty) {
            const bool start = event == Event::Start;
            if (name == "tbl") {
                if (!start) continue;
                if (table_depth == 0) {
                    current_row.clear();
                    cell_text.clear();
                    open_vertical.clear();
                    paragraphs = 0;
                    span = 0;
                    in_cell = false;
                    mark = MergeMark::None;
                    table_depth = 1;
                } else {
                    ++table_depth;
                }
            } else if (name == "tr") {
                if (start && table_depth == 1) current_row.clear();
            } else if (name == "tc") {
                if (start && table_depth == 1) {
                    in_cell = true;
                    mark = MergeMark::None;
                    cell_text.clear();
                    paragraphs = 0;
                    span = 1;
                }
            } else if (name == "vMerge") {
                if (table_depth == 1) mark = attr(reader) == "restart" ? MergeMark::Restart : MergeMark::Continue;
            } else if (name == "gridSpan") {
                if (table_depth == 1) span = std::min(span_of(attr(reader)), kMaxGridSpan);
            } else if (name == "p") {
                if (!start) continue;
                if (table_depth > 0 && in_cell) {
                    if (paragraphs > 0) cell_text.push_back('\n');
                    ++paragraphs;
                } else {
                    loose_text.clear();
                }
            } else if (name == "t") {
                if (start) in_text = true;
            } else if (name == "tab") {
                target().push_back('\t');
            } else if (name == "br" || name == "cr") {
                target().push_back('\n');
            }
            continue;
        }
        // End tags.
        if (name == "tc" && table_depth == 1) {
            const auto col = static_cast<uint32_t>(current_row.size());
            const auto row = static_cast<uint32_t>(rows.size());
            // Spans pad the row with blank cells; past the document's allowance they pad no more.
            const auto padding = static_cast<uint32_t>(span > 1 ? std::min<std::size_t>(span - 1, padding_left) : 0);
            padding_left -= padding;
            if (mark == MergeMark::Continue) {
                current_row.push_back(Cell{});
                const auto open = open_vertical.find(col);
                const uint32_t first = open != open_vertical.end() ? open->second : row;
                if (!merges.extend(first, col, row)) merges.append(Merge{first, col, row, col + padding});
            } else {
                if (mark == MergeMark::None) open_vertical.erase(col);
                else open_vertical[col] = row;
                current_row.push_back(trimmed_cell(cell_text));
            }
            if (padding > 0) {
                merges.append(Merge{row, col, row, col + padding});
                current_row.resize(current_row.size() + padding);
            }
            in_cell = false;
        } else if (name == "tr" && table_depth == 1) {
            rows.push_back(std::move(current_row));
            current_row = {};
        } else if (name == "tbl") {
            if (table_depth > 1) {
                --table_depth;
            } else {
                rows.emplace_back();
                table_depth = 0;
            }
        } else if (name == "t") {
            in_text = false;
        } else if (name == "p" && table_depth == 0) {
            const std::string_view t = unicode::trim(loose_text);
            if (!t.empty()) rows.push_back({Cell{std::string(t), read::value::Text{}}});
        }
    }
    read::Sheet sheet;
    sheet.name = read::sheet_name_for_file(file_name);
    sheet.rows = std::move(rows);
    sheet.merges = merges.take();
    return sheet;
}

}  // namespace crewlark::read_docx
