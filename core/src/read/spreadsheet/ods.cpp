// The ods backend: OpenDocument spreadsheets, read from the package's content.xml with the shared XML
// reader; the common cell shapes are taken by the scanner in ods_scan.cpp.

#include <algorithm>
#include <cstring>
#include <charconv>
#include <cmath>
#include <set>
#include <unordered_map>

#include "read/spreadsheet/cell_path.hpp"
#include "read/spreadsheet/ods_scan.hpp"
#include "read/spreadsheet/ods_styles.hpp"

#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/xml.hpp"
#include "read/container/zip.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read {

namespace {

using ods::CellAttributes;
using ods::repeat_count;

// The largest sheet an ods file can describe; repeats that run past it are trailing filler.
constexpr uint64_t kMaxRows = 1'048'576;
constexpr uint64_t kMaxCols = 16'384;
// The most merged rectangles one table keeps: far more than any schedule draws, few enough that
// spanning cells in rows repeated many times cost little.
constexpr std::size_t kMaxMerges = 65'536;
// A run of spaces (<text:s text:c="n"/>) longer than any cell shows is damage: it is cut here.
constexpr uint64_t kMaxSpaceRun = 1024;
// Space runs are the one markup that writes more text than it takes: a cell gets no more spaces
// from them than a spreadsheet cell can hold, and a table no more than the workbook's text budget.
constexpr std::size_t kMaxCellSpaces = 32'767;

uint64_t saturating_add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

void read_cell_attributes(const xml::Reader& reader, CellAttributes& out) {
    out.clear();
    std::size_t cursor = 0;
    xml::Attribute a;
    while (reader.next_attribute(cursor, a)) out.take(a.name, a.raw_value);
}

// The cell's shown text: its paragraphs joined by line feeds, with spaces, tabs and line breaks
// written out; notes (annotations) and drawings are left out. Space runs write at most `spaces_left`
// spaces, which is lowered by what they write. The spans whose text style `styles` strikes through are
// added to `struck` as ranges of `out`. The reader is just past the cell's start and is left just past
// its end.
bool cell_paragraphs(xml::Reader& reader, std::string& out, std::size_t& spaces_left, const ods::Styles& styles,
                     std::vector<std::pair<std::size_t, std::size_t>>& struck) {
    const std::size_t cell_depth = reader.depth();
    std::size_t cell_spaces_left = std::min(spaces_left, kMaxCellSpaces);
    std::size_t paragraphs = 0;
    bool in_paragraph = false;
    std::size_t skip_depth = 0;
    std::string scratch;
    // The struck span being read: its depth and where its text began.
    std::size_t struck_depth = 0, struck_from = 0;
    return xml::read_element_text(reader, out, false, [&](xml::Event event) {
        if (event == xml::Event::End) {
            if (skip_depth != 0 && reader.depth() < skip_depth) skip_depth = 0;
            else if (skip_depth == 0 && reader.depth() == cell_depth) in_paragraph = false;
            if (struck_depth != 0 && reader.depth() < struck_depth) {
                if (out.size() > struck_from) struck.emplace_back(struck_from, out.size());
                struck_depth = 0;
            }
            return in_paragraph && skip_depth == 0;
        }
        if (skip_depth != 0) return false;
        const auto name = reader.local_name();
        const bool start = event == xml::Event::Start;
        const std::size_t level = reader.depth() - (start ? 1 : 0);
        if (name == "annotation" || reader.name().starts_with("draw:")) {
            if (start) skip_depth = reader.depth();
        } else if (level == cell_depth && (name == "p" || name == "h")) {
            if (paragraphs > 0) out.push_back('\n');
            ++paragraphs;
            in_paragraph = start;
        } else if (in_paragraph && name == "s") {
            const uint64_t n = repeat_count(reader.attribute("c", scratch));
            const auto written = static_cast<std::size_t>(std::min({n, kMaxSpaceRun, uint64_t{cell_spaces_left}}));
            out.append(written, ' ');
            cell_spaces_left -= written;
            spaces_left -= written;
        } else if (in_paragraph && name == "tab") {
            out.push_back('\t');
        } else if (in_paragraph && name == "line-break") {
            out.push_back('\n');
        } else if (in_paragraph && name == "span" && start && struck_depth == 0 && styles.any()) {
            if (const auto style = reader.attribute("style-name", scratch); style && styles.struck_text(*style)) {
                struck_depth = reader.depth();
                struck_from = out.size();
            }
        }
        return in_paragraph && skip_depth == 0;
    });
}

std::string decoded(std::string_view raw) {
    std::string out;
    if (!xml::append_attribute(out, raw)) return std::string(raw);
    return out;
}

// The stored value of one cell from its attributes and shown text; the shown text is not read when
// ods::value_in_attributes says so.
RawValue cell_value(const CellAttributes& a, std::string& shown) {
    RawValue v;
    const auto as_text = [&](std::string text) {
        if (!text.empty()) {
            v.kind = RawValue::Kind::Text;
            v.text = std::move(text);
        }
    };
    const std::string_view type = a.office_type;
    if (a.calc_type == "error") {
        v.kind = RawValue::Kind::Error;
        v.text = shown.empty() ? std::string("#VALUE!") : shown;
    } else if (type == "float" || type == "percentage" || type == "currency") {
        double x = 0;
        const auto [end, ec] = std::from_chars(a.value.data(), a.value.data() + a.value.size(), x);
        if (!a.value.empty() && ec == std::errc() && end == a.value.data() + a.value.size() && std::isfinite(x)) {
            v.kind = RawValue::Kind::Float;
            v.number = x;
        } else {
            as_text(std::move(shown));
        }
    } else if (type == "date") {
        if (!a.date_value.empty()) {
            v.kind = RawValue::Kind::IsoDateTime;
            v.text = decoded(a.date_value);
        } else {
            as_text(std::move(shown));
        }
    } else if (type == "time") {
        if (!a.time_value.empty()) {
            v.kind = RawValue::Kind::IsoDuration;
            v.text = decoded(a.time_value);
        } else {
            as_text(std::move(shown));
        }
    } else if (type == "boolean") {
        v.kind = RawValue::Kind::Bool;
        v.boolean = a.boolean_value == "true" || a.boolean_value == "1";
    } else if (type == "string" && a.string_value) {
        as_text(decoded(*a.string_value));
    } else {
        as_text(std::move(shown));
    }
    return v;
}

// One cell element of a table row: its first column, the columns it repeats over, and its value.
struct RowCell {
    uint64_t col = 0;
    uint64_t repeat = 1;
    std::size_t stored_text = 0;  // bytes of stored text each copy keeps, counted against the text budget
    Cell cell;
    ods::Look look;          // how it is drawn; struck only with a text struck through as a whole
    bool drawn_only = false;  // a blank cell kept only for how it is drawn
};

// A blank cell drawn in a colour is kept only this far right of the table's rightmost cell with a
// value: a fill given to whole rows out to the sheet's last column is no cell of the schedule.
constexpr uint64_t kDrawnColumnsPast = 16;

// What the workbook may still keep, shared by its tables in document order: each table is cut where
// these run out, while it is read, so nothing past them is ever recorded.
struct WorkbookBudget {
    std::size_t cells = kWorkbookCellLimit;
    std::size_t formats = kWorkbookCellLimit;
    std::size_t text = kWorkbookTextLimit;
    std::size_t spaces = kWorkbookTextLimit;  // spaces written by space runs
};

// A table read in the one pass over the document that also finds the tables.
struct ReadTable {
    RawSheet sheet;
    bool damaged = false;
};

// Takes the events inside one top-level table, from just past its start tag, into its sheet's cells:
// each row is laid out as many times as it repeats and its cells over the columns they repeat over,
// until a budget is spent or the sheet's last row is passed.
class TableReader {
public:
    TableReader(ReadTable& table, WorkbookBudget& budget, ods::Styles& styles)
        : table_(table), budget_(budget), styles_(styles), layout_limit_(budget.cells * kLayoutPerCell) {}

    // Whether the table can keep no more cells: the rest of it can be passed over.
    bool spent() const { return table_.sheet.cut || row_ >= kMaxRows; }

    void take(xml::Reader& reader, xml::Event event) {
        if (event == xml::Event::End) {
            if (in_row_ && reader.local_name() == "table-row") {
                lay_out_row();
                in_row_ = false;
            }
            return;
        }
        if (event != xml::Event::Start && event != xml::Event::Empty) return;
        const auto name = reader.local_name();
        const bool start = event == xml::Event::Start;
        if (name == "table-column") {
            take_column(reader.raw_attribute("number-columns-repeated"), reader.raw_attribute("visibility"),
                        reader.raw_attribute("default-cell-style-name"));
        } else if (name == "table-row" && !in_row_) {
            start_row(reader.raw_attribute("number-rows-repeated"), reader.raw_attribute("visibility"));
            if (start) in_row_ = true;
            else lay_out_row();
        } else if (in_row_ && (name == "table-cell" || name == "covered-table-cell")) {
            read_cell_attributes(reader, attributes_);
            shown_.clear();
            struck_.clear();
            // A cell cut off by the end of the document is still read; damaged markup leaves the
            // reader failed, and the table is then marked damaged by the pass that reads it.
            if (start) cell_paragraphs(reader, shown_, budget_.spaces, styles_, struck_);
            take_cell();
        }
    }

    // Takes the cells in the common shapes that follow the reader's position inside a row, and the
    // changes from one row to the next between them, moving the reader past them. The table is left to
    // the general reader once it keeps nothing more, as it passes over the rest.
    void scan(xml::Reader& reader) {
        if (!in_row_ || reader.innermost() != "table:table-row") return;
        // The cells held in the reader's window; the general reader takes the one the window cuts.
        const std::string_view doc = reader.window();
        const bool may_open = reader.depth() + 2 <= reader.max_depth();
        std::size_t pos = reader.end_offset();
        while (!spent()) {
            // Text between cells and rows is passed over by the table, so white space may go unread.
            pos = ods::after_white_space(doc, pos);
            shown_.clear();
            struck_.clear();
            if (const auto end = ods::scan_cell(doc, pos, may_open, attributes_, shown_)) {
                take_cell();
                pos = *end;
                continue;
            }
            const auto change = ods::scan_row_change(doc, pos);
            if (!change) break;
            lay_out_row();
            start_row(change->rows_repeated, change->visibility);
            pos = change->end;
        }
        reader.skip_to(pos);
    }

private:
    // A date, time or number as converted before, by its type and value as written: a long list repeats
    // a few hundred of them in many thousands of cells, which are converted once.
    struct Converted {
        std::size_t stored_text = 0;
        Cell cell;
    };
    static constexpr std::size_t kRemembered = 4096;
    // A list's date and time columns write a few values again and again (the day down its rows, the
    // usual start and end times): each of the first columns keeps the last few it converted and
    // compares them, the one found last first, which spares building and hashing a key.
    static constexpr std::size_t kColumnsRemembered = 64;
    static constexpr std::size_t kPerColumn = 8;
    struct ColumnValue {
        bool date = false;  // else a time
        std::string written;
        Converted converted;
    };
    // Values as office programs write them («2025-03-10», «PT07H30M00S») are at most 16 bytes: their
    // first and last eight bytes and their length tell them apart without a call to compare.
    static bool same_written(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        if (a.size() < 8 || a.size() > 16) return a == b;
        uint64_t x[2], y[2];
        std::memcpy(&x[0], a.data(), 8);
        std::memcpy(&y[0], b.data(), 8);
        std::memcpy(&x[1], a.data() + a.size() - 8, 8);
        std::memcpy(&y[1], b.data() + b.size() - 8, 8);
        return x[0] == y[0] && x[1] == y[1];
    }
    struct ColumnValues {
        std::vector<ColumnValue> values;
        std::size_t last = 0;  // the value found or added last
        std::size_t next = 0;  // the slot a new value takes once all are filled
    };

    // The date or time value written by the cell whose attributes were just read, when one of the
    // first columns takes it from its attributes alone.
    // Asked of every cell: the four letters are compared as they stand.
    static bool is_word4(const std::string& s, const char (&word)[5]) {
        return s.size() == 4 && s[0] == word[0] && s[1] == word[1] && s[2] == word[2] && s[3] == word[3];
    }
    const std::string* column_value() {
        const CellAttributes& a = attributes_;
        if (col_ >= kColumnsRemembered) return nullptr;
        column_date_ = is_word4(a.office_type, "date");
        const std::string* written = column_date_ ? &a.date_value : is_word4(a.office_type, "time") ? &a.time_value : nullptr;
        return written && !written->empty() && a.calc_type != "error" ? written : nullptr;
    }
    const Converted* remembered_in_column(const std::string& written) {
        if (col_ >= columns_.size()) return nullptr;
        ColumnValues& kept = columns_[col_];
        const bool date = column_date_;
        auto is = [&](const ColumnValue& v) { return v.date == date && same_written(v.written, written); };
        if (kept.last < kept.values.size() && is(kept.values[kept.last])) return &kept.values[kept.last].converted;
        for (std::size_t i = 0; i < kept.values.size(); ++i)
            if (is(kept.values[i])) {
                kept.last = i;
                return &kept.values[i].converted;
            }
        return nullptr;
    }
    void remember_in_column(const std::string& written, const RowCell& cell) {
        if (columns_.size() <= col_) columns_.resize(col_ + 1);
        ColumnValues& kept = columns_[col_];
        ColumnValue value{column_date_, written, Converted{cell.stored_text, cell.cell}};
        if (kept.values.size() < kPerColumn) {
            kept.last = kept.values.size();
            kept.values.push_back(std::move(value));
            return;
        }
        kept.last = kept.next;
        kept.values[kept.next] = std::move(value);
        kept.next = (kept.next + 1) % kPerColumn;
    }

    // The key of the cell whose attributes were just read, when its value comes from them alone.
    bool value_key() {
        const CellAttributes& a = attributes_;
        const std::string_view type = a.office_type;
        const std::string* written = nullptr;
        if (type == "float" || type == "percentage" || type == "currency") written = &a.value;
        else if (type == "date") written = &a.date_value;
        else if (type == "time") written = &a.time_value;
        if (!written || written->empty() || a.calc_type == "error") return false;
        key_.assign(type);
        key_.push_back('\x1f');
        key_ += *written;
        return true;
    }
    const Converted* remembered() {
        if (!value_key()) return nullptr;
        const auto found = converted_.find(key_);
        return found == converted_.end() ? nullptr : &found->second;
    }
    void remember(const RowCell& cell) {
        if (converted_.size() < kRemembered && value_key()) converted_.try_emplace(key_, Converted{cell.stored_text, cell.cell});
    }

    // A row or column folded away («collapse») or filtered out («filter»): hidden from view.
    static bool hidden(std::optional<std::string_view> visibility) {
        return visibility && (*visibility == "collapse" || *visibility == "filter");
    }
    static void hide(std::vector<std::pair<uint32_t, uint32_t>>& spans, uint64_t first, uint64_t count, uint64_t limit) {
        if (first >= limit || count == 0) return;
        const uint64_t last = std::min(saturating_add(first, count - 1), limit - 1);
        spans.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(last));
    }

    void start_row(std::optional<std::string_view> rows_repeated, std::optional<std::string_view> visibility) {
        rows_repeated_ = repeat_count(rows_repeated);
        if (hidden(visibility)) hide(table_.sheet.hidden_rows, row_, rows_repeated_, kMaxRows);
        cells_.clear();
        col_ = 0;
    }

    // A column definition: the table's columns are defined left to right before its rows.
    void take_column(std::optional<std::string_view> columns_repeated, std::optional<std::string_view> visibility,
                     std::optional<std::string_view> default_style) {
        const uint64_t repeat = repeat_count(columns_repeated);
        if (hidden(visibility)) hide(table_.sheet.hidden_cols, defined_cols_, repeat, kMaxCols);
        // The style of the column's cells that name none.
        if (default_style && styles_.any() && defined_cols_ < kMaxCols && column_looks_.size() < kMaxCols) {
            const ods::Look look = styles_.cell(*default_style);
            if (look.draws()) column_looks_.push_back({defined_cols_, saturating_add(defined_cols_, repeat), look});
        }
        defined_cols_ = saturating_add(defined_cols_, repeat);
    }

    // How the cell whose attributes were just read is drawn: by its own style, else its column's.
    ods::Look cell_look() {
        if (!styles_.any()) return {};
        if (!attributes_.style_name.empty()) {
            if (attributes_.style_name != last_style_) {
                last_style_ = attributes_.style_name;
                last_look_ = styles_.cell(last_style_);
            }
            return last_look_;
        }
        for (const ColumnLook& c : column_looks_)
            if (c.first <= col_ && col_ < c.past) return c.look;
        return {};
    }

    // Takes the cell whose attributes and shown text were just read.
    void take_cell() {
        const uint64_t repeat = attributes_.columns_repeated;
        if (attributes_.columns_spanned > 1 || attributes_.rows_spanned > 1) note_merge();
        // Cells past the sheet's last column are never laid out: they are not kept, so that a
        // row repeated many times does not pass over them again on every repeat.
        if (col_ < kMaxCols && !spent()) {
            ods::Look look = cell_look();
            const std::size_t cells_before = cells_.size();
            // Runs struck through in a cell not struck as a whole leave the rest of its text; a text
            // struck through in every run is struck as a whole.
            if (!struck_.empty()) {
                std::string rest;
                std::size_t from = 0;
                for (const auto& [a, b] : struck_) {
                    if (a < from) continue;
                    rest.append(shown_, from, a - from);
                    from = b;
                }
                rest.append(shown_, std::min(from, shown_.size()), std::string::npos);
                if (unicode::is_blank(rest)) look.struck = true;
                else if (!look.struck) shown_ = std::move(rest);
            }
            const std::string* in_column = column_value();
            const Converted* in_its_column = in_column ? remembered_in_column(*in_column) : nullptr;
            if (const Converted* known = in_its_column ? in_its_column : remembered()) {
                cells_.push_back(RowCell{col_, std::min(repeat, kMaxCols - col_), known->stored_text, known->cell, {}, false});
                if (in_column && !in_its_column) remember_in_column(*in_column, cells_.back());
            } else {
                RawValue value = cell_value(attributes_, shown_);
                if (value.kind != RawValue::Kind::Empty) {
                    const std::size_t stored_text = value.text.size();
                    const bool from_attributes = value.kind != RawValue::Kind::Text;
                    cells_.push_back(RowCell{col_, std::min(repeat, kMaxCols - col_), stored_text,
                                             convert_value(std::move(value), false), {}, false});
                    if (from_attributes) remember(cells_.back());
                    if (in_column) remember_in_column(*in_column, cells_.back());
                }
            }
            if (cells_.size() > cells_before) {
                cells_.back().look = look;
                rightmost_ = std::max(rightmost_, cells_.back().col);
            } else if (look.fill) {
                look.struck = false;
                cells_.push_back(RowCell{col_, std::min(repeat, kMaxCols - col_), 0, Cell{}, look, true});
            }
        }
        col_ = saturating_add(col_, repeat);
    }

    // Keeps the rectangle the cell just read spans, cut to the sheet's last row and column: the span
    // is only recorded, never laid out, so a declared span costs nothing however far it reaches. A
    // spanning cell of a repeated row spans on each repeat when it spans that row alone.
    void note_merge() {
        if (col_ >= kMaxCols || spent()) return;
        auto& merges = table_.sheet.merges;
        if (!merges) merges.emplace();
        const uint64_t last_col = std::min(saturating_add(col_, attributes_.columns_spanned - 1), kMaxCols - 1);
        const uint64_t repeats = attributes_.rows_spanned > 1 ? 1 : rows_repeated_;
        for (uint64_t k = 0; k < repeats && row_ + k < kMaxRows && merges->size() < kMaxMerges; ++k) {
            const uint64_t first_row = row_ + k;
            const uint64_t last_row = std::min(saturating_add(first_row, attributes_.rows_spanned - 1), kMaxRows - 1);
            merges->push_back(Merge{static_cast<uint32_t>(first_row), static_cast<uint32_t>(col_),
                                    static_cast<uint32_t>(last_row), static_cast<uint32_t>(last_col)});
        }
    }

    void lay_out_row() {
        RawSheet& sheet = table_.sheet;
        // A row of drawn blank cells alone holds nothing of the schedule.
        const bool any_value = std::any_of(cells_.begin(), cells_.end(), [](const RowCell& c) { return !c.drawn_only; });
        if (!any_value || spent()) {
            row_ = saturating_add(row_, rows_repeated_);
            return;
        }
        for (uint64_t k = 0; k < rows_repeated_ && row_ < kMaxRows; ++k, ++row_)
            for (RowCell& cell : cells_) {
                if (cell.look.draws()) draw(cell);
                if (cell.drawn_only) continue;
                for (uint64_t c = 0; c < cell.repeat && cell.col + c < kMaxCols; ++c) {
                    if (budget_.cells == 0 || cell.stored_text > budget_.text) {
                        sheet.cut = true;
                        return;
                    }
                    --budget_.cells;
                    budget_.text -= cell.stored_text;
                    Cell& kept = keep_cell(sheet, static_cast<uint32_t>(row_), static_cast<uint32_t>(cell.col + c), layout_limit_);
                    // The last copy takes the cell itself: a row that does not repeat copies nothing.
                    if (k + 1 == rows_repeated_ && c + 1 == cell.repeat) kept = std::move(cell.cell);
                    else kept = cell.cell;
                }
            }
    }

    // Keeps how a cell is drawn at each column it repeats over in the current row, blank ones no
    // further right than kDrawnColumnsPast past the rightmost cell with a value.
    void draw(const RowCell& cell) {
        const uint64_t past = cell.drawn_only ? std::min(cell.col + cell.repeat, saturating_add(rightmost_, kDrawnColumnsPast + 1))
                                              : cell.col + cell.repeat;
        for (uint64_t c = cell.col; c < past && c < kMaxCols; ++c) {
            if (budget_.formats == 0) return;
            --budget_.formats;
            table_.sheet.formats.push_back(CellFormat{static_cast<uint32_t>(row_), static_cast<uint32_t>(c), cell.look.fill,
                                                      cell.look.struck && !cell.drawn_only});
        }
    }

    ReadTable& table_;
    WorkbookBudget& budget_;
    ods::Styles& styles_;
    std::size_t layout_limit_;
    bool in_row_ = false;
    uint64_t rows_repeated_ = 1;
    uint64_t col_ = 0;
    uint64_t row_ = 0;
    uint64_t defined_cols_ = 0;   // columns defined so far
    std::vector<RowCell> cells_;  // the open row's cells
    CellAttributes attributes_;
    std::string key_;
    std::unordered_map<std::string, Converted> converted_;
    std::vector<ColumnValues> columns_;  // by column: the last dates and times taken from attributes
    bool column_date_ = false;           // the value column_value gave last is a date
    std::string shown_;
    std::vector<std::pair<std::size_t, std::size_t>> struck_;  // the struck runs of shown_
    // The drawn default styles of columns, as [first, past) spans in definition order.
    struct ColumnLook {
        uint64_t first = 0, past = 0;
        ods::Look look;
    };
    std::vector<ColumnLook> column_looks_;
    std::string last_style_;  // the cell style looked up last, and its look
    ods::Look last_look_;
    uint64_t rightmost_ = 0;  // the rightmost column of a cell with a value so far
};

// Drops the cells past the first `budget` in reading order; the sheet is then cut.
void keep_first_cells(RawSheet& sheet, std::size_t budget) {
    if (kept_cells(sheet) <= budget) return;
    sheet.cut = true;
    if (!sheet.placed.empty()) {
        sheet.placed.resize(budget);
        return;
    }
    auto& ordered = sheet.ordered;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < ordered.rows.size(); ++r) {
        auto& row = ordered.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (row[c].text.empty()) continue;
            if (kept == budget) {
                row.resize(c);
                ordered.rows.resize(r + 1);
                ordered.cells = kept;
                return;
            }
            ++kept;
        }
    }
}

class OdsBackend final : public SpreadsheetBackend {
public:
    static std::unique_ptr<OdsBackend> open(std::string_view bytes, CellPath path);

    const std::vector<SheetEntry>& sheets() const override { return sheets_; }
    // Dates are stored as ISO text, so no serial day count needs a base.
    bool date1904() const override { return false; }
    bool characters_replaced() const override { return characters_replaced_; }
    std::optional<std::size_t> active_sheet() const override { return active_; }
    bool reads_formats() const override { return true; }
    std::optional<RawSheet> read_sheet(std::size_t index, std::size_t cell_budget) override;

private:
    // The table the document was saved on: the first view's «ActiveTable» in settings.xml, by name.
    void read_active_table(const ZipArchive& zip);

    bool characters_replaced_ = false;
    std::optional<std::size_t> active_;
    std::vector<SheetEntry> sheets_;
    std::vector<ReadTable> tables_;
};

std::unique_ptr<OdsBackend> OdsBackend::open(std::string_view bytes, CellPath path) {
    const auto zip = ZipArchive::open(bytes);
    if (!zip) return nullptr;
    const auto content = open_member(*zip, "content.xml");
    if (!content) return nullptr;
    std::unique_ptr<OdsBackend> backend(new OdsBackend());

    // The named styles the document's own styles are based on.
    ods::Styles styles;
    if (const auto common = open_member(*zip, "styles.xml")) {
        xml::Reader reader(*common, xml::BadBytes::Replace);
        for (auto event = reader.next(); event != xml::Event::Eof && event != xml::Event::Error; event = reader.next())
            styles.take(reader, event);
    }

    // One pass over the document, read as it inflates, finds the tables and reads each one's cells
    // under what the workbook's budgets have left.
    std::set<std::string, std::less<>> hidden_styles;
    std::string style_name;  // the table style being read
    std::size_t spreadsheet_depth = 0;
    bool any_spreadsheet = false;
    std::size_t table_depth = 0;  // depth of the open top-level table, 0 when none
    std::string table_end;        // the open table's end tag, as written
    WorkbookBudget budget;
    std::optional<TableReader> table;
    std::string scratch;
    xml::Reader reader(*content, xml::BadBytes::Replace);
    for (;;) {
        const auto event = reader.next();
        if (event == xml::Event::Error) {
            // Damaged bytes cost the whole document, as a member that fails its check gives nothing.
            if (reader.source_damaged()) return nullptr;
            if (table_depth != 0) backend->tables_.back().damaged = true;
            break;
        }
        if (event == xml::Event::Eof) break;
        if (event == xml::Event::End && table_depth != 0 && reader.depth() < table_depth) {
            table_depth = 0;
            table.reset();
        }
        if (table_depth != 0) {
            table->take(reader, event);
            if (path == CellPath::Scanner) table->scan(reader);
            // A table that keeps nothing more is passed over unread up to its end, which is not nested.
            if (table->spent() && reader.depth() == table_depth && !reader.skip_to_literal(table_end)) break;
            continue;
        }
        if (spreadsheet_depth == 0) styles.take(reader, event);
        if (event == xml::Event::End) {
            if (spreadsheet_depth != 0 && reader.depth() < spreadsheet_depth) spreadsheet_depth = 0;
            continue;
        }
        if (event != xml::Event::Start && event != xml::Event::Empty) continue;
        const auto name = reader.local_name();
        const bool start = event == xml::Event::Start;
        if (name == "style") {
            const auto family = reader.raw_attribute("family");
            const auto n = reader.attribute("name", scratch);
            style_name = family && *family == "table" && n ? std::string(*n) : std::string();
        } else if (name == "table-properties" && !style_name.empty()) {
            if (const auto display = reader.raw_attribute("display"); display && *display == "false")
                hidden_styles.insert(style_name);
        } else if (name == "spreadsheet") {
            any_spreadsheet = true;
            if (start) spreadsheet_depth = reader.depth();
        } else if (name == "table" && spreadsheet_depth != 0 && reader.depth() - (start ? 1 : 0) == spreadsheet_depth) {
            SheetEntry entry;
            if (const auto n = reader.attribute("name", scratch)) entry.name = std::string(*n);
            else entry.name = std::string(reader.raw_attribute("name").value_or(""));
            if (const auto s = reader.attribute("style-name", scratch); s && hidden_styles.contains(*s))
                entry.state = SheetState::Hidden;
            backend->sheets_.push_back(std::move(entry));
            backend->tables_.emplace_back();
            if (start) {
                table_depth = reader.depth();
                table_end = "</" + std::string(reader.name()) + ">";
                table.emplace(backend->tables_.back(), budget, styles);
            }
        }
    }
    backend->characters_replaced_ = reader.replaced();
    // A package that ran out of bytes to read cuts the table it was reading.
    if (reader.cut() && table_depth != 0) backend->tables_.back().sheet.cut = true;
    // A text document has a content.xml too, but no spreadsheet in it.
    if (!any_spreadsheet) return nullptr;
    backend->read_active_table(*zip);
    return backend;
}

void OdsBackend::read_active_table(const ZipArchive& zip) {
    const auto settings = open_member(zip, "settings.xml");
    if (!settings) return;
    xml::Reader reader(*settings, xml::BadBytes::Replace);
    std::string scratch, name;
    for (auto event = reader.next(); event != xml::Event::Eof && event != xml::Event::Error; event = reader.next()) {
        if (event != xml::Event::Start || reader.local_name() != "config-item") continue;
        const auto item = reader.raw_attribute("name");
        if (!item || *item != "ActiveTable") continue;
        if (!xml::read_element_text(reader, name, true, [](xml::Event) { return true; })) return;
        for (std::size_t i = 0; i < sheets_.size(); ++i)
            if (sheets_[i].name == name) {
                active_ = i;
                return;
            }
        return;
    }
}

std::optional<RawSheet> OdsBackend::read_sheet(std::size_t index, std::size_t cell_budget) {
    if (index >= tables_.size() || tables_[index].damaged) return std::nullopt;
    // Read under the workbook's whole budget; a driver that allows less keeps the first cells.
    RawSheet sheet = std::move(tables_[index].sheet);
    keep_first_cells(sheet, cell_budget);
    return sheet;
}

}  // namespace

std::unique_ptr<SpreadsheetBackend> open_ods(std::string_view bytes) { return OdsBackend::open(bytes, CellPath::Scanner); }

std::unique_ptr<SpreadsheetBackend> open_ods(std::string_view bytes, CellPath path) { return OdsBackend::open(bytes, path); }

}  // namespace crewlark::read
