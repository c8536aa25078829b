#include "read/spreadsheet/spreadsheet.hpp"
#include "read/hidden.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "read/text/text.hpp"
#include "read/container/zip.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read {

namespace {

// The unreadable sheets a workbook names in notes before it only counts the rest.
constexpr std::size_t kSkippedSheetsNamed = 1000;

// Serial days of 9999-12-31 plus one, counted from 1899-12-30: later serials are no calendar date.
constexpr double kSerialPastLastDate = 2958466;
// 1904-01-01 is 1,462 days after 1899-12-30.
constexpr long k1904Offset = 1462;
// Room a new row of ordered cells starts with: about as many as the row before, within reason, so
// that a row is allocated once.
constexpr std::size_t kRowRoomGuess = 64;

// "hh:mm"; every time cell of a workbook is written this way.
std::string two_digits_time(uint16_t minutes) {
    const unsigned h = minutes / 60 % 100, m = minutes % 60;
    return {static_cast<char>('0' + h / 10), static_cast<char>('0' + h % 10), ':', static_cast<char>('0' + m / 10),
            static_cast<char>('0' + m % 10)};
}

std::string integer_text(int64_t i) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, i).ptr);
}

Cell text_value_cell(std::string text) {
    Cell cell;
    cell.value = unicode::is_blank(text) ? CellValue{value::Blank{}} : CellValue{value::Text{}};
    cell.text = std::move(text);
    return cell;
}

Cell number_cell(double x) { return Cell{number_text(x), value::Number{x}}; }

// A serial day count: a time of day, a date, a date and time, or a plain number past the calendar.
Cell serial_cell(double x, bool duration, bool date1904) {
    if (std::isnan(x)) return number_cell(x);
    const double fraction = x - std::trunc(x);
    long minutes = std::lround(fraction * 1440.0);
    minutes = ((minutes % 1440) + 1440) % 1440;
    const auto m = static_cast<uint16_t>(minutes);
    if (x < 1 || duration) return Cell{two_digits_time(m), value::Time{m}};
    // The workbook's own date system is honoured, not assumed to be the 1900 one: a workbook saved
    // on the 1904 system (older Mac spreadsheets, and any file copied from one) stores the same
    // serial for a date four years and a day later, and read from 1900 every day of the schedule
    // would land in the wrong week.
    const long offset = date1904 ? k1904Offset : 0;
    if (!(x < kSerialPastLastDate - static_cast<double>(offset))) return number_cell(x);
    static const Date base = *calendar::make(1899, 12, 30);
    const Date date = calendar::add_days(base, static_cast<long>(std::floor(x)) + offset);
    if (m == 0) return Cell{calendar::iso(date), value::Date{date}};
    return Cell{calendar::iso(date) + " " + two_digits_time(m), value::DateTime{date, m}};
}

// Reads one unsigned decimal component of an ISO duration; the fraction only where `fraction_ok`.
bool duration_number(std::string_view& s, double& out, bool fraction_ok) {
    std::size_t i = 0;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (fraction_ok && (s[i] == '.' || s[i] == ',')))) ++i;
    if (i == 0) return false;
    std::string number(s.substr(0, i));
    std::replace(number.begin(), number.end(), ',', '.');
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), out);
    if (ec != std::errc() || end != number.data() + number.size()) return false;
    s.remove_prefix(i);
    return true;
}

// An ISO 8601 duration of days, hours, minutes and seconds ("PT07H30M00S", "P1DT2H") in days; none for
// anything else, years and months included (their length in days is not fixed).
std::optional<double> iso_duration_days(std::string_view s) {
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    if (s.empty() || s[0] != 'P') return std::nullopt;
    s.remove_prefix(1);
    double seconds = 0;
    bool any = false;
    bool in_time = false;
    char last_unit = 0;
    while (!s.empty()) {
        if (s[0] == 'T') {
            if (in_time) return std::nullopt;
            in_time = true;
            last_unit = 0;
            s.remove_prefix(1);
            continue;
        }
        double n = 0;
        if (!duration_number(s, n, in_time) || s.empty()) return std::nullopt;
        const char unit = s[0];
        s.remove_prefix(1);
        // Units come in their fixed order, each at most once.
        static constexpr std::string_view kDayUnits = "D", kTimeUnits = "HMS";
        const std::string_view units = in_time ? kTimeUnits : kDayUnits;
        const auto at = units.find(unit);
        if (at == std::string_view::npos) return std::nullopt;
        if (last_unit && units.find(last_unit) >= at) return std::nullopt;
        if (unit != 'S' && n != std::floor(n)) return std::nullopt;
        last_unit = unit;
        any = true;
        if (!in_time) seconds += n * 86400;
        else if (unit == 'H') seconds += n * 3600;
        else if (unit == 'M') seconds += n * 60;
        else seconds += n;
    }
    if (!any) return std::nullopt;
    const double days = seconds / 86400;
    return negative ? -days : days;
}

Cell iso_date_cell(const std::string& s) {
    if (const auto date = calendar::parse_iso(std::string_view(s).substr(0, 10)))
        return Cell{calendar::iso(*date), value::Date{*date}};
    return text_value_cell(s);
}

void trim_row(std::vector<Cell>& row) {
    while (!row.empty() && !is_filled(row.back())) row.pop_back();
}

// The kept cells of ordered rows as placed cells, in the same order; the rows are emptied.
std::vector<PlacedCell> take_apart(OrderedRows& ordered) {
    std::vector<PlacedCell> placed;
    placed.reserve(ordered.cells);
    for (std::size_t r = 0; r < ordered.rows.size(); ++r) {
        auto& row = ordered.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c)
            if (!row[c].text.empty())
                placed.push_back(PlacedCell{static_cast<uint32_t>(r), static_cast<uint32_t>(c), std::move(row[c])});
    }
    ordered = OrderedRows{};
    return placed;
}

// Lays the placed cells out as rows that keep the sheet's own row and column numbers; the cells give up
// their contents. `layout_left` is what the workbook may still spend on rows and cells; false when the
// sheet had to be cut.
bool lay_out(std::vector<PlacedCell>& cells, std::vector<std::vector<Cell>>& rows, std::size_t& layout_left) {
    if (!std::is_sorted(cells.begin(), cells.end(), before_on_sheet))
        std::stable_sort(cells.begin(), cells.end(), before_on_sheet);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A position stored twice keeps its last value.
        if (i + 1 < cells.size() && cells[i + 1].row == cells[i].row && cells[i + 1].col == cells[i].col) continue;
        PlacedCell& stored = cells[i];
        const std::size_t row = stored.row;
        if (row >= rows.size()) {
            if (!rows.empty()) trim_row(rows.back());
            const std::size_t more = row + 1 - rows.size();
            if (more > layout_left) return false;
            layout_left -= more;
            rows.resize(row + 1);
            // The row's cells are sorted, so its last one gives its width: one allocation per row.
            std::size_t last = i;
            while (last + 1 < cells.size() && cells[last + 1].row == row) ++last;
            const std::size_t width = std::size_t{cells[last].col} + 1;
            if (width <= layout_left) rows[row].reserve(width);
        }
        auto& cells_of_row = rows[row];
        const std::size_t more = stored.col + 1 - std::min<std::size_t>(cells_of_row.size(), stored.col + 1);
        if (more > layout_left) {
            rows.pop_back();
            return false;
        }
        layout_left -= more;
        if (cells_of_row.size() < stored.col) cells_of_row.resize(stored.col);
        cells_of_row.push_back(std::move(stored.cell));
    }
    if (!rows.empty()) trim_row(rows.back());
    return true;
}

// The drawings of a sheet in sheet order, one per position (the file's last), none below the rows the
// sheet keeps: a fill there belongs to no cell that was read.
std::vector<CellFormat> settled_formats(std::vector<CellFormat> formats, std::size_t rows) {
    const auto before = [](const CellFormat& a, const CellFormat& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    };
    if (!std::is_sorted(formats.begin(), formats.end(), before)) std::stable_sort(formats.begin(), formats.end(), before);
    std::vector<CellFormat> out;
    out.reserve(formats.size());
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].row >= rows) break;
        if (i + 1 < formats.size() && formats[i + 1].row == formats[i].row && formats[i + 1].col == formats[i].col) continue;
        out.push_back(formats[i]);
    }
    return out;
}

}  // namespace

Cell& keep_cell(RawSheet& sheet, uint32_t row, uint32_t col, std::size_t layout_limit) {
    if (sheet.placed.empty()) {
        auto& ordered = sheet.ordered;
        auto& rows = ordered.rows;
        const bool new_row = row >= rows.size();
        if (new_row || (row + 1 == rows.size() && col >= rows.back().size())) {
            const std::size_t cost = new_row ? std::size_t{row} + 1 - rows.size() + col + 1
                                             : std::size_t{col} + 1 - rows.back().size();
            if (cost <= layout_limit - std::min(layout_limit, ordered.cost)) {
                if (new_row) {
                    const std::size_t guess = rows.empty() ? 0 : std::min(rows.back().size(), kRowRoomGuess);
                    rows.resize(std::size_t{row} + 1);
                    rows.back().reserve(std::max<std::size_t>(guess, col + 1));
                }
                auto& cells = rows.back();
                if (cells.size() < col) cells.resize(col);
                ordered.cost += cost;
                ++ordered.cells;
                return cells.emplace_back();
            }
        }
        // Out of order, or too far apart to lay out here: the driver sorts and lays out what it keeps.
        sheet.placed = take_apart(ordered);
    }
    return sheet.placed.emplace_back(PlacedCell{row, col, Cell{}}).cell;
}

std::size_t kept_cells(const RawSheet& sheet) { return sheet.ordered.cells + sheet.placed.size(); }

void keep_format(RawSheet& sheet, uint32_t row, uint32_t col, std::optional<uint32_t> fill, bool struck,
                 std::size_t budget) {
    if ((!fill && !struck) || sheet.formats.size() >= budget) return;
    sheet.formats.push_back(CellFormat{row, col, fill, struck});
}

std::string number_text(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    char buffer[64];
    if (x == std::trunc(x) && std::fabs(x) < 1e15) return integer_text(static_cast<int64_t>(x));
    // The shortest digits that read back as x, then placed around the decimal point by hand: fixed
    // notation would print every digit of the binary value (1e23 as 99999999999999991611392).
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific).ptr;
    const std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = sci.find('e');
    std::string_view mantissa = sci.substr(0, e);
    int exponent = 0;
    std::string_view exp_text = sci.substr(e + 1);
    if (!exp_text.empty() && exp_text[0] == '+') exp_text.remove_prefix(1);
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.remove_prefix(1);
    // At most 17 significant digits: they are gathered in place, and the text is sized once.
    char digit_buffer[32];
    std::size_t digit_count = 0;
    for (char c : mantissa)
        if (c != '.') digit_buffer[digit_count++] = c;
    const std::string_view digits(digit_buffer, digit_count);
    const long point = exponent + 1;  // digits before the decimal point
    const long count = static_cast<long>(digits.size());
    std::string out;
    out.reserve((negative ? 1 : 0) + static_cast<std::size_t>(point <= 0 ? 2 - point + count : std::max(point, count + 1)));
    if (negative) out.push_back('-');
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(point - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out.push_back('.');
        out += digits.substr(static_cast<std::size_t>(point));
    }
    return out;
}

Cell convert_value(RawValue v, bool date1904) {
    switch (v.kind) {
        case RawValue::Kind::Empty: return Cell{};
        case RawValue::Kind::Integer: return Cell{integer_text(v.integer), value::Number{static_cast<double>(v.integer)}};
        case RawValue::Kind::Float: return number_cell(v.number);
        case RawValue::Kind::Text: return text_value_cell(std::move(v.text));
        case RawValue::Kind::Bool: return Cell{v.boolean ? "true" : "false", value::Bool{}};
        case RawValue::Kind::Serial: return serial_cell(v.number, v.duration, date1904);
        case RawValue::Kind::IsoDateTime: return iso_date_cell(v.text);
        case RawValue::Kind::IsoDuration:
            // A time column stores its times of day as durations since midnight ("PT07H30M00S").
            if (const auto days = iso_duration_days(v.text)) return serial_cell(*days, true, date1904);
            return text_value_cell(std::move(v.text));
        case RawValue::Kind::Error: return Cell{std::move(v.text), value::Error{}};
    }
    return Cell{};
}

std::unique_ptr<SpreadsheetBackend> open_spreadsheet(std::string_view bytes, const ReadBounds& bounds) {
    if (bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return open_xls(bytes);
    const auto archive = ZipArchive::open(bytes);
    if (!archive) return nullptr;
    const auto& names = archive->names();
    const auto has = [&](std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    if (has("xl/workbook.xml")) return open_xlsx(bytes, bounds);
    if (has("xl/workbook.bin")) return open_xlsb(bytes);
    if (has("content.xml")) return open_ods(bytes);
    return nullptr;
}

Result read_spreadsheet(std::string_view bytes) {
    const auto backend = open_spreadsheet(bytes);
    if (!backend) return model::ReadError::Unreadable;
    return read_workbook(*backend);
}

Result read_workbook(SpreadsheetBackend& backend, std::size_t cell_limit) {
    Workbook book;
    book.kind = SourceKind::Spreadsheet;
    book.formats_read = backend.reads_formats();
    std::size_t cells_left = cell_limit;
    std::size_t layout_left = cell_limit * kLayoutPerCell;
    const auto& entries = backend.sheets();
    // A note is given once, and a workbook of a great many unreadable sheets names only the first few.
    std::unordered_set<std::string> skipped_names;
    std::size_t skipped_unnamed = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string& name = entries[index].name;
        auto raw = backend.read_sheet(index, cells_left);
        if (!raw) {
            if (skipped_names.contains(name)) continue;
            if (skipped_names.size() < kSkippedSheetsNamed) {
                skipped_names.insert(name);
                book.notes.push_back(fmt::format("Sheet “{}” couldn't be read and was skipped.", name));
            } else {
                ++skipped_unnamed;
            }
            continue;
        }
        Sheet sheet;
        sheet.name = name;
        const bool ordered = raw->ordered.cells > 0;
        cells_left -= std::min(cells_left, ordered ? raw->ordered.cells : raw->placed.size());
        bool whole = true;
        if (ordered && raw->ordered.cost <= layout_left) {
            // Laid out already, as lay_out would have: only the rows' blank ends are left to drop.
            layout_left -= raw->ordered.cost;
            sheet.rows = std::move(raw->ordered.rows);
            for (auto& row : sheet.rows) trim_row(row);
        } else if (ordered) {
            auto cells = take_apart(raw->ordered);
            whole = lay_out(cells, sheet.rows, layout_left);
        } else {
            whole = lay_out(raw->placed, sheet.rows, layout_left);
        }
        if (raw->cut && whole && !sheet.rows.empty()) {
            // The backend stopped at its budget, perhaps inside a row: keep whole rows only.
            sheet.rows.pop_back();
            whole = false;
        }
        if (raw->cut) whole = false;
        if (!whole) {
            const std::size_t n = sheet.rows.size();
            book.notes.push_back(fmt::format("“{}” is larger than Crewlark reads; only its first {} {} read.", name,
                                             n, n == 1 ? "row was" : "rows were"));
        }
        if (raw->lost_texts > 0) {
            const std::size_t n = raw->lost_texts;
            book.notes.push_back(fmt::format("“{}”: the text of {} {} is missing from the damaged file; {} left empty.",
                                             name, n, n == 1 ? "cell" : "cells", n == 1 ? "it is" : "they are"));
        }
        if (raw->merges) sheet.merges = std::move(*raw->merges);
        if (!raw->formats.empty()) sheet.formats = settled_formats(std::move(raw->formats), sheet.rows.size());
        if (!raw->hidden_rows.empty() || !raw->hidden_cols.empty()) {
            const Skipped skipped = leave_out_hidden(sheet, std::move(raw->hidden_rows), std::move(raw->hidden_cols));
            if (skipped.rows + skipped.columns > 0) book.notes.push_back(hidden_note(name, skipped));
        }
        if (backend.active_sheet() == index) book.active_sheet = book.sheets.size();
        std::vector<std::string> notes;
        if (!raw->no_error_or_formula_text) neutralize_errors(sheet.rows, notes);
        for (const auto& note : notes) book.notes.push_back(fmt::format("{}: {}", name, note));
        book.sheets.push_back(std::move(sheet));
    }
    // The note the text reader gives for the same repair.
    if (backend.characters_replaced())
        book.notes.emplace_back(kCharactersReplacedNote);
    if (skipped_unnamed > 0)
        book.notes.push_back(fmt::format("{} more {} couldn't be read and {} skipped.", skipped_unnamed,
                                         skipped_unnamed == 1 ? "sheet" : "sheets", skipped_unnamed == 1 ? "was" : "were"));
    if (book.sheets.empty()) return model::ReadError::Unreadable;
    return book;
}

}  // namespace crewlark::read
