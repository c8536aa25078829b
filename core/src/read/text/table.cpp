// Reading decoded text as a table: the delimiter choice, rows of cells, and the clean-up of spreadsheet
// error texts and formula-looking cells that every table reader applies.

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <map>

#include "crewlark/chat.hpp"
#include "crewlark/pattern.hpp"
#include "read/text/text.hpp"
#include "crewlark/unicode.hpp"
#include "read/text/csv.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::read {

namespace {

// The delimiters tried, in the order that settles a tie.
constexpr std::array<char, 4> kDelimiters = {'\t', ',', ';', '|'};
// How many records the delimiter choice looks at.
constexpr std::size_t kSniffRecords = 400;
// A later delimiter must beat the best by more than this to replace it.
constexpr double kScoreMargin = 1e-9;

// Errors a spreadsheet writes into a cell it could not calculate; exported files keep them as text.
constexpr std::array<std::string_view, 10> kErrorTexts = {
    "#N/A", "#REF!", "#NUM!", "#NAME?", "#NULL!", "#DATA!", "#CALC!", "#VALUE!", "#DIV/0!", "#SPILL!",
};

bool is_error_text(std::string_view trimmed) {
    // Every cell of a workbook is asked; only a text that starts with "#" can match.
    if (trimmed.empty() || trimmed.front() != '#') return false;
    return std::find(kErrorTexts.begin(), kErrorTexts.end(), trimmed) != kErrorTexts.end();
}

// Text has no declared sizes, but a few bytes of delimiters make an empty cell each: a table keeps at
// most as many cells, empty ones included, as a workbook lays out, and whole rows only.
constexpr std::size_t kTextCellLimit = kWorkbookCellLimit * kLayoutPerCell;

std::vector<std::vector<Cell>> delimited_rows(std::string_view text, char delimiter, bool& cut, bool& narrowed) {
    std::vector<std::vector<Cell>> rows;
    CsvRecords records(text, delimiter);
    std::vector<std::string> fields;
    std::size_t cells_left = kTextCellLimit;
    while (records.next(fields)) {
        if (fields.size() > cells_left) {
            cut = true;
            break;
        }
        cells_left -= fields.size();
        auto& row = rows.emplace_back();
        row.reserve(fields.size());
        for (const auto& field : fields) row.push_back(text_cell(field));
    }
    if (records.fields_cut()) narrowed = true;
    return rows;
}

// Lines end at LF (a CR before it belongs to the ending and text_cell drops it); a CR alone ends no line.
std::vector<std::vector<Cell>> line_rows(std::string_view text, bool& cut) {
    std::vector<std::vector<Cell>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        if (rows.size() >= kTextCellLimit) {
            cut = true;
            break;
        }
        const auto end = text.find('\n', start);
        const auto line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        rows.push_back({text_cell(line)});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return rows;
}

}  // namespace

std::optional<double> delimiter_score(std::string_view text, char delimiter) {
    CsvRecords records(text, delimiter);
    std::vector<std::string> fields;
    std::size_t n = 0;
    std::vector<std::size_t> counts;
    for (std::size_t seen = 0; seen < kSniffRecords && records.next(fields); ++seen) {
        const bool all_blank =
            std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return unicode::is_blank(f); });
        if (all_blank) continue;
        ++n;
        if (fields.size() > 1) counts.push_back(fields.size());
    }
    if (n == 0 || counts.empty()) return std::nullopt;

    std::map<std::size_t, std::size_t> frequency;
    for (auto c : counts) ++frequency[c];
    // Ascending keys with >= make the larger count the mode on equal frequency.
    std::size_t mode = 0;
    std::size_t mode_count = 0;
    for (const auto& [count, times] : frequency) {
        if (times >= mode_count) {
            mode = count;
            mode_count = times;
        }
    }
    const auto near = static_cast<std::size_t>(std::count_if(counts.begin(), counts.end(), [&](std::size_t c) {
        return (c > mode ? c - mode : mode - c) <= 1;
    }));

    const double list_length = static_cast<double>(counts.size());
    const double width = 1.0 + std::log(static_cast<double>(std::min<std::size_t>(mode, 8)));
    const double coverage = list_length / static_cast<double>(n);
    const double agreement =
        (static_cast<double>(mode_count) + 0.5 * static_cast<double>(near - mode_count)) / list_length;
    return width * coverage * agreement;
}

std::optional<char> sniff_delimiter(std::string_view text) {
    std::optional<char> best;
    double best_score = 0;
    for (char delimiter : kDelimiters) {
        const auto score = delimiter_score(text, delimiter);
        if (!score) continue;
        if (!best || *score - best_score > kScoreMargin) {
            best = delimiter;
            best_score = *score;
        }
    }
    return best;
}

Sheet parse_delimited(std::string_view text, std::string_view sheet_name, std::vector<std::string>& notes) {
    Sheet sheet;
    sheet.name = std::string(sheet_name);
    // A chat log's stamps hold commas («12/03/2025, 07:14 - Name: text»): its lines are its rows.
    const auto delimiter = chat::is_log(text) ? std::nullopt : sniff_delimiter(text);
    bool cut = false, narrowed = false;
    sheet.rows = delimiter ? delimited_rows(text, *delimiter, cut, narrowed) : line_rows(text, cut);
    if (narrowed)
        notes.push_back(fmt::format("“{}” is wider than Crewlark reads; only its first {} columns were read.", sheet.name,
                                    CsvRecords::kMaxFields));
    if (cut) {
        const std::size_t n = sheet.rows.size();
        notes.push_back(fmt::format("“{}” is larger than Crewlark reads; only its first {} {} read.", sheet.name, n,
                                    n == 1 ? "row was" : "rows were"));
    }
    neutralize_errors(sheet.rows, notes);
    return sheet;
}

bool plainly_no_error_or_formula(const Cell& cell) {
    // A text that starts with a visible character other than "#" and "=" is neither an error text nor
    // a formula, whatever it ends with: no trimming is needed to tell.
    const unsigned char first = cell.text.empty() ? 0 : static_cast<unsigned char>(cell.text.front());
    return first > ' ' && first < 0x80 && first != '#' && first != '=' &&
           !std::holds_alternative<value::Error>(cell.value);
}

void neutralize_errors(std::vector<std::vector<Cell>>& rows, std::vector<std::string>& notes) {
    std::size_t errors = 0;
    std::size_t formulas = 0;
    for (auto& row : rows) {
        for (auto& cell : row) {
            // Most cells are settled without trimming them.
            if (plainly_no_error_or_formula(cell)) continue;
            const auto trimmed = unicode::trim(cell.text);
            if (is_error_text(trimmed) || std::holds_alternative<value::Error>(cell.value)) {
                cell = Cell{};
                ++errors;
            } else if (is_formula_text(trimmed)) {
                ++formulas;
            }
        }
    }
    if (errors > 0) {
        const bool one = errors == 1;
        notes.push_back(fmt::format("{} cell{} with spreadsheet errors (like #REF! or #N/A) {} treated as empty.",
                                    errors, one ? "" : "s", one ? "was" : "were"));
    }
    if (formulas > 0) {
        const bool one = formulas == 1;
        notes.push_back(fmt::format("{} cell{} held formula text; {} read as plain text, never calculated.", formulas,
                                    one ? "" : "s", one ? "it was" : "they were"));
    }
}

bool is_formula_text(std::string_view text) {
    // Every cell of a workbook is asked; only a text that starts with "=" can match.
    if (text.empty() || text.front() != '=') return false;
    static const pattern::Regex FORMULA(R"(^=\s*([A-Za-z][A-Za-z0-9.]*\s*\(|\$?[A-Za-z]{1,3}\$?\d+|'[^']+'!))");
    return FORMULA.search(text);
}

}  // namespace crewlark::read
