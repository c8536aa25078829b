#include "read/docx/docx.hpp"

#include <charconv>
#include <map>
#include <set>
#include <utility>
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

// Whether some of a cell's or a paragraph's text is struck through, and whether some is not.
struct Struck {
    bool some = false;
    bool not_all = false;
};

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

// The merged ranges in the order they arose, with a lookup of the ranges that can still grow. Cells
// come row by row, so only a range ending on the row before the current one can be extended, and only
// the ranges ending on those two rows are looked up: the lookup stays as small as two rows, however
// many ranges the document makes.
class Merges {
public:
    void append(const Merge& m) {
        reach(m.last_row);
        ending_now_[Start{m.first_row, m.first_col}].insert(list_.size());
        list_.push_back(m);
    }
    // Extends the first range (first_row, first_col, row - 1) down to `row`; false when there is none.
    bool extend(uint32_t first_row, uint32_t first_col, uint32_t row) {
        reach(row);
        if (row == 0) return false;
        const auto found = ending_before_.find(Start{first_row, first_col});
        if (found == ending_before_.end()) return false;
        const std::size_t i = *found->second.begin();
        found->second.erase(found->second.begin());
        if (found->second.empty()) ending_before_.erase(found);
        list_[i].last_row = row;
        ending_now_[Start{first_row, first_col}].insert(i);
        return true;
    }
    std::vector<Merge> take() { return std::move(list_); }

private:
    using Start = std::pair<uint32_t, uint32_t>;  // first row, first column
    using Ending = std::map<Start, std::set<std::size_t>>;

    // Moves the current row on to `row` (rows only grow).
    void reach(uint32_t row) {
        if (row == row_) return;
        if (row == row_ + 1) ending_before_ = std::move(ending_now_);
        else ending_before_.clear();
        ending_now_.clear();
        row_ = row;
    }

    std::vector<Merge> list_;
    uint32_t row_ = 0;
    Ending ending_before_;  // ranges whose last row is row_ - 1
    Ending ending_now_;     // ranges whose last row is row_
};

}  // namespace

std::optional<std::string> attr(const xml::Reader& tag) {
    std::string scratch;
    const auto value = tag.attribute("val", scratch);
    if (!value) return std::nullopt;
    return std::string(*value);
}

namespace {

// One walk through the document body. Tables at the top level become rows (one blank row after
// each table); paragraphs outside tables become one-cell rows; nested tables only lend their text
// to the enclosing cell. Each tag moves the walk by one of the steps below.
class DocumentWalk {
public:
    explicit DocumentWalk(std::string_view document) : reader_(document) {}

    // False when the XML is malformed or its tables hold too many cells.
    bool run() {
        for (;;) {
            if (cells_left_ == 0) return false;
            const Event event = reader_.next();
            if (event == Event::Error) return false;
            if (event == Event::Eof) return true;
            if (event == Event::Text) {
                if (in_text_) add_text(reader_.text());
                continue;
            }
            if (event == Event::CData) continue;
            if (event == Event::Start || event == Event::Empty)
                open(reader_.local_name(), event == Event::Start);
            else
                close(reader_.local_name());
        }
    }

    read::Sheet sheet(std::string_view file_name) && {
        read::Sheet sheet;
        sheet.name = read::sheet_name_for_file(file_name);
        sheet.rows = std::move(rows_);
        sheet.merges = merges_.take();
        sheet.formats = std::move(formats_);
        return sheet;
    }

private:
    bool in_top_cell() const { return table_depth_ > 0 && in_cell_; }
    std::string& target() { return in_top_cell() ? cell_text_ : loose_text_; }
    // The text of the current cell or loose paragraph without its struck runs.
    std::string& unstruck_target() { return in_top_cell() ? cell_unstruck_ : loose_unstruck_; }
    Struck& struck_target() { return in_top_cell() ? cell_struck_ : loose_struck_; }

    // A run's text, in the text as written and, unless the run is struck through, in the text without
    // struck runs.
    void add_text(std::string_view text) {
        xml::append_text(target(), text);
        if (!run_struck_) xml::append_text(unstruck_target(), text);
        if (unicode::is_blank(text)) return;
        (run_struck_ ? struck_target().some : struck_target().not_all) = true;
    }
    void add_mark(char c) {
        target().push_back(c);
        unstruck_target().push_back(c);
    }

    // The text a cell or paragraph keeps: struck through as a whole, its text with a drawing that says
    // so; struck in part, the text without its struck runs (work called off beside work that stands).
    Cell settled(const std::string& text, const std::string& unstruck, Struck struck, uint32_t row, uint32_t col) {
        if (!struck.some) return trimmed_cell(text);
        if (struck.not_all) return trimmed_cell(unstruck);
        Cell cell = trimmed_cell(text);
        if (read::is_filled(cell)) formats_.push_back(read::CellFormat{row, col, std::nullopt, true});
        return cell;
    }

    void open(std::string_view name, bool start) {
        if (name == "tbl") {
            if (start) table_start();
        } else if (name == "tr") {
            if (start && table_depth_ == 1) current_row_.clear();
        } else if (name == "tc") {
            if (start && table_depth_ == 1) cell_start();
        } else if (name == "vMerge") {
            if (table_depth_ == 1) mark_ = attr(reader_) == "restart" ? MergeMark::Restart : MergeMark::Continue;
        } else if (name == "gridSpan") {
            if (table_depth_ == 1) span_ = std::min(span_of(attr(reader_)), kMaxGridSpan);
        } else if (name == "p") {
            if (start) paragraph_start();
        } else if (name == "t") {
            if (start) in_text_ = true;
        } else if (name == "r") {
            if (start) in_run_ = true;
            run_struck_ = false;
        } else if ((name == "strike" || name == "dstrike") && in_run_) {
            const auto val = attr(reader_);
            if (!val || (*val != "0" && *val != "false" && *val != "off")) run_struck_ = true;
        } else if (name == "tab") {
            add_mark('\t');
        } else if (name == "br" || name == "cr") {
            add_mark('\n');
        }
    }

    void close(std::string_view name) {
        if (name == "tc" && table_depth_ == 1) {
            cell_end();
        } else if (name == "tr" && table_depth_ == 1) {
            rows_.push_back(std::move(current_row_));
            current_row_ = {};
        } else if (name == "tbl") {
            table_end();
        } else if (name == "t") {
            in_text_ = false;
        } else if (name == "r") {
            in_run_ = false;
            run_struck_ = false;
        } else if (name == "p" && table_depth_ == 0) {
            const auto row = static_cast<uint32_t>(rows_.size());
            Cell cell = settled(loose_text_, loose_unstruck_, loose_struck_, row, 0);
            if (read::is_filled(cell)) rows_.push_back({std::move(cell)});
        }
    }

    // A top-level table starts afresh; a nested one only deepens.
    void table_start() {
        if (table_depth_ > 0) {
            ++table_depth_;
            return;
        }
        current_row_.clear();
        cell_text_.clear();
        cell_unstruck_.clear();
        cell_struck_ = {};
        open_vertical_.clear();
        paragraphs_ = 0;
        span_ = 0;
        in_cell_ = false;
        mark_ = MergeMark::None;
        table_depth_ = 1;
    }

    void table_end() {
        if (table_depth_ > 1) {
            --table_depth_;
            return;
        }
        rows_.emplace_back();
        table_depth_ = 0;
    }

    void cell_start() {
        in_cell_ = true;
        mark_ = MergeMark::None;
        cell_text_.clear();
        cell_unstruck_.clear();
        cell_struck_ = {};
        paragraphs_ = 0;
        span_ = 1;
    }

    // A cell's paragraphs are its lines; a paragraph outside a table is a text of its own.
    void paragraph_start() {
        if (in_top_cell()) {
            if (paragraphs_ > 0) add_mark('\n');
            ++paragraphs_;
        } else {
            loose_text_.clear();
            loose_unstruck_.clear();
            loose_struck_ = {};
        }
    }

    // The cell joins its row: a continued vertical merge as a blank cell that extends the merge
    // begun above, any other with its text; a horizontal span pads the row with blank cells.
    void cell_end() {
        const auto col = static_cast<uint32_t>(current_row_.size());
        const auto row = static_cast<uint32_t>(rows_.size());
        // Spans pad the row with blank cells; past the document's allowance they pad no more.
        const auto padding = static_cast<uint32_t>(span_ > 1 ? std::min<std::size_t>(span_ - 1, padding_left_) : 0);
        padding_left_ -= padding;
        if (mark_ == MergeMark::Continue) {
            current_row_.push_back(Cell{});
            const auto open = open_vertical_.find(col);
            const uint32_t first = open != open_vertical_.end() ? open->second : row;
            if (!merges_.extend(first, col, row)) merges_.append(Merge{first, col, row, col + padding});
        } else {
            if (mark_ == MergeMark::None)
                open_vertical_.erase(col);
            else
                open_vertical_[col] = row;
            current_row_.push_back(settled(cell_text_, cell_unstruck_, cell_struck_, row, col));
        }
        if (padding > 0) {
            merges_.append(Merge{row, col, row, col + padding});
            current_row_.resize(current_row_.size() + padding);
        }
        in_cell_ = false;
        --cells_left_;
    }

    xml::Reader reader_;
    std::size_t table_depth_ = 0;
    bool in_cell_ = false;
    MergeMark mark_ = MergeMark::None;
    std::size_t paragraphs_ = 0;
    uint32_t span_ = 0;
    bool in_text_ = false;
    bool in_run_ = false;
    bool run_struck_ = false;  // the current run's text is struck through
    std::string cell_text_, loose_text_;
    std::string cell_unstruck_, loose_unstruck_;
    Struck cell_struck_, loose_struck_;
    std::vector<read::CellFormat> formats_;
    std::vector<Cell> current_row_;
    std::vector<std::vector<Cell>> rows_;
    Merges merges_;
    std::unordered_map<uint32_t, uint32_t> open_vertical_;  // column -> row where its merge began
    std::size_t padding_left_ = kSpanPaddingLimit;
    std::size_t cells_left_ = kDocumentCellLimit;
};

}  // namespace

std::optional<read::Sheet> parse_document(std::string_view document, std::string_view file_name) {
    DocumentWalk walk(document);
    if (!walk.run()) return std::nullopt;
    return std::move(walk).sheet(file_name);
}

}  // namespace crewlark::read_docx
