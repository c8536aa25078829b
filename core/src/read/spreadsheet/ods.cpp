// The ods backend: OpenDocument spreadsheets, read from the package's content.xml.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/xml.hpp"
#include "read/container/zip.hpp"

namespace crewlark::read {

namespace {

// The largest sheet an ods file can describe; repeats that run past it are trailing filler.
constexpr uint64_t kMaxRows = 1'048'576;
constexpr uint64_t kMaxCols = 16'384;
// A run of spaces (<text:s text:c="n"/>) longer than any cell shows is damage: it is cut here.
constexpr uint64_t kMaxSpaceRun = 1024;
// Space runs are the one markup that writes more text than it takes: a cell gets no more spaces
// from them than a spreadsheet cell can hold, and a table no more than the workbook's text budget.
constexpr std::size_t kMaxCellSpaces = 32'767;

// The repeat count an element declares: at least 1, never trusted for allocation.
uint64_t repeat_count(std::optional<std::string_view> raw) {
    if (!raw) return 1;
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(raw->data(), raw->data() + raw->size(), n);
    if (ec == std::errc::result_out_of_range) return UINT64_MAX;
    if (ec != std::errc() || end != raw->data() + raw->size() || n == 0) return 1;
    return n;
}

uint64_t saturating_add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

struct CellAttributes {
    std::string_view office_type, calc_type, value, date_value, time_value, boolean_value;
    std::optional<std::string_view> string_value;
    std::optional<std::string_view> columns_repeated;
};

CellAttributes cell_attributes(const xml::Reader& reader) {
    CellAttributes out;
    std::size_t cursor = 0;
    xml::Attribute a;
    while (reader.next_attribute(cursor, a)) {
        const auto local = xml::local_name(a.name);
        if (local == "value-type") {
            // LibreOffice marks error results as calcext:value-type="error" beside office:value-type.
            if (a.name.starts_with("calcext:")) out.calc_type = a.raw_value;
            else if (out.office_type.empty()) out.office_type = a.raw_value;
        } else if (local == "value") {
            out.value = a.raw_value;
        } else if (local == "date-value") {
            out.date_value = a.raw_value;
        } else if (local == "time-value") {
            out.time_value = a.raw_value;
        } else if (local == "boolean-value") {
            out.boolean_value = a.raw_value;
        } else if (local == "string-value") {
            out.string_value = a.raw_value;
        } else if (local == "number-columns-repeated") {
            out.columns_repeated = a.raw_value;
        }
    }
    return out;
}

// The cell's shown text: its paragraphs joined by line feeds, with spaces, tabs and line breaks
// written out; notes (annotations) and drawings are left out. Space runs write at most `spaces_left`
// spaces, which is lowered by what they write. The reader is just past the cell's start and is left
// just past its end.
bool cell_paragraphs(xml::Reader& reader, std::string& out, std::size_t& spaces_left) {
    const std::size_t cell_depth = reader.depth();
    std::size_t cell_spaces_left = std::min(spaces_left, kMaxCellSpaces);
    std::size_t paragraphs = 0;
    bool in_paragraph = false;
    std::size_t skip_depth = 0;
    std::string scratch;
    for (;;) {
        const auto event = reader.next();
        switch (event) {
            case xml::Event::Eof:
            case xml::Event::Error: return false;
            case xml::Event::End:
                if (reader.depth() < cell_depth) return true;
                if (skip_depth != 0 && reader.depth() < skip_depth) skip_depth = 0;
                else if (skip_depth == 0 && reader.depth() == cell_depth) in_paragraph = false;
                break;
            case xml::Event::Text:
                if (in_paragraph && skip_depth == 0) xml::append_text(out, reader.text());
                break;
            case xml::Event::CData:
                if (in_paragraph && skip_depth == 0) out.append(reader.text());
                break;
            case xml::Event::Start:
            case xml::Event::Empty: {
                if (skip_depth != 0) break;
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
                }
                break;
            }
        }
    }
}

std::string decoded(std::string_view raw) {
    std::string out;
    if (!xml::append_attribute(out, raw)) return std::string(raw);
    return out;
}

// The stored value of one cell from its attributes and shown text.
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

// One cell element of a table row as the document gives it: its first column, the columns it repeats
// over, and its value. Repeats are kept as counts, so a table takes no more room than its document.
struct RecordedCell {
    uint64_t col = 0;
    uint64_t repeat = 1;
    RawValue value;
};

// One table row as the document gives it: how many rows it stands for and its cells with a value.
struct RecordedRow {
    uint64_t repeat = 1;
    std::vector<RecordedCell> cells;
};

// A table's rows, read in the one pass over the document that also finds the tables; a sheet is laid
// out from them later, under the cell budget the workbook has left by then.
struct RecordedTable {
    std::vector<RecordedRow> rows;
    bool damaged = false;
};

// Takes the events inside one top-level table, from just past its start tag, into its rows.
class TableRecorder {
public:
    explicit TableRecorder(RecordedTable& table) : table_(table) {}

    void take(xml::Reader& reader, xml::Event event) {
        if (event == xml::Event::End) {
            if (in_row_ && reader.local_name() == "table-row") {
                record_row();
                in_row_ = false;
            }
            return;
        }
        if (event != xml::Event::Start && event != xml::Event::Empty) return;
        const auto name = reader.local_name();
        const bool start = event == xml::Event::Start;
        if (name == "table-row" && !in_row_) {
            rows_repeated_ = repeat_count(reader.raw_attribute("number-rows-repeated"));
            cells_.clear();
            col_ = 0;
            if (start) in_row_ = true;
            else record_row();
        } else if (in_row_ && (name == "table-cell" || name == "covered-table-cell")) {
            const CellAttributes attributes = cell_attributes(reader);
            const uint64_t repeat = repeat_count(attributes.columns_repeated);
            shown_.clear();
            // A cell cut off by the end of the document is still read; damaged markup leaves the
            // reader failed, and the table is then marked damaged by the pass that records it.
            if (start) cell_paragraphs(reader, shown_, spaces_left_);
            RawValue value = cell_value(attributes, shown_);
            // Cells past the sheet's last column are never laid out: they are not kept, so that a
            // row repeated many times does not pass over them again on every repeat.
            if (value.kind != RawValue::Kind::Empty && col_ < kMaxCols)
                cells_.push_back(RecordedCell{col_, std::min(repeat, kMaxCols - col_), std::move(value)});
            col_ = saturating_add(col_, repeat);
        }
    }

private:
    // Rows past the sheet's last one are not kept, and a run of empty rows is kept as one row that
    // repeats, so that a document of empty rows takes no room.
    void record_row() {
        if (rows_seen_ >= kMaxRows) return;
        rows_seen_ = saturating_add(rows_seen_, rows_repeated_);
        auto& rows = table_.rows;
        if (cells_.empty() && !rows.empty() && rows.back().cells.empty())
            rows.back().repeat = saturating_add(rows.back().repeat, rows_repeated_);
        else
            rows.push_back(RecordedRow{rows_repeated_, std::move(cells_)});
        cells_.clear();
    }

    RecordedTable& table_;
    bool in_row_ = false;
    uint64_t rows_repeated_ = 1;
    uint64_t col_ = 0;
    uint64_t rows_seen_ = 0;
    std::size_t spaces_left_ = kWorkbookTextLimit;
    std::vector<RecordedCell> cells_;  // the open row's cells
    std::string shown_;
};

class OdsBackend final : public SpreadsheetBackend {
public:
    static std::unique_ptr<OdsBackend> open(std::string_view bytes);

    const std::vector<SheetEntry>& sheets() const override { return sheets_; }
    // Dates are stored as ISO text, so no serial day count needs a base.
    bool date1904() const override { return false; }
    bool characters_replaced() const override { return characters_replaced_; }
    std::optional<RawSheet> read_sheet(std::size_t index, std::size_t cell_budget) override;

private:
    std::size_t text_left_ = kWorkbookTextLimit;
    bool characters_replaced_ = false;
    std::vector<SheetEntry> sheets_;
    std::vector<RecordedTable> tables_;
};

std::unique_ptr<OdsBackend> OdsBackend::open(std::string_view bytes) {
    const auto zip = ZipArchive::open(bytes);
    if (!zip) return nullptr;
    auto content = zip_entry(*zip, "content.xml");
    if (!content) return nullptr;
    std::unique_ptr<OdsBackend> backend(new OdsBackend());
    backend->characters_replaced_ = xml::repair_utf8(*content);

    // One pass over the document finds the tables and records each one's rows; their cells are laid
    // out later, table by table, so that each sheet gets what is left of the workbook's cell budget.
    std::set<std::string, std::less<>> hidden_styles;
    std::string style_name;  // the table style being read
    std::size_t spreadsheet_depth = 0;
    bool any_spreadsheet = false;
    std::size_t table_depth = 0;  // depth of the open top-level table, 0 when none
    std::optional<TableRecorder> recorder;
    std::string scratch;
    xml::Reader reader(*content);
    for (;;) {
        const auto event = reader.next();
        if (event == xml::Event::Error) {
            if (table_depth != 0) backend->tables_.back().damaged = true;
            break;
        }
        if (event == xml::Event::Eof) break;
        if (event == xml::Event::End) {
            if (table_depth != 0 && reader.depth() < table_depth) {
                table_depth = 0;
                recorder.reset();
            } else if (table_depth != 0) {
                recorder->take(reader, event);
            }
            if (spreadsheet_depth != 0 && reader.depth() < spreadsheet_depth) spreadsheet_depth = 0;
            continue;
        }
        if (table_depth != 0) {
            recorder->take(reader, event);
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
                recorder.emplace(backend->tables_.back());
            }
        }
    }
    // A text document has a content.xml too, but no spreadsheet in it.
    if (!any_spreadsheet) return nullptr;
    return backend;
}

std::optional<RawSheet> OdsBackend::read_sheet(std::size_t index, std::size_t cell_budget) {
    if (index >= tables_.size() || tables_[index].damaged) return std::nullopt;
    RawSheet sheet;
    uint64_t row = 0;
    // Lays one recorded row out as many times as it repeats, its cells over the columns they repeat
    // over, until a budget is spent or the sheet's last row is passed.
    const auto lay_out_row = [&](const RecordedRow& recorded) {
        if (recorded.cells.empty()) {
            row = saturating_add(row, recorded.repeat);
            return;
        }
        for (uint64_t k = 0; k < recorded.repeat && row < kMaxRows && !sheet.cut; ++k, ++row)
            for (const RecordedCell& cell : recorded.cells) {
                for (uint64_t c = 0; c < cell.repeat && cell.col + c < kMaxCols; ++c) {
                    if (sheet.cells.size() >= cell_budget || cell.value.text.size() > text_left_) {
                        sheet.cut = true;
                        break;
                    }
                    text_left_ -= cell.value.text.size();
                    sheet.cells.push_back(RawCell{static_cast<uint32_t>(row), static_cast<uint32_t>(cell.col + c), cell.value});
                }
                if (sheet.cut) break;
            }
    };
    for (const RecordedRow& recorded : tables_[index].rows) {
        if (sheet.cut || row >= kMaxRows) break;
        lay_out_row(recorded);
    }
    return sheet;
}

}  // namespace

std::unique_ptr<SpreadsheetBackend> open_ods(std::string_view bytes) { return OdsBackend::open(bytes); }

}  // namespace crewlark::read
