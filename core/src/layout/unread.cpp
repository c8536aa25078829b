// Why a workbook that gave no reading holds no schedule, where its cells tell: a row (or column) of
// days beside names with nothing in the cells between, or a list's headers with no rows under them.

#include <algorithm>

#include "crewlark/dates.hpp"
#include "crewlark/layout_choice.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

namespace crewlark::layout {

namespace {

// Only the top of a sheet is looked at: headers stand there, and a sheet with nothing read can be
// large.
constexpr std::size_t kRowsLooked = 200;
constexpr std::size_t kColumnsLooked = 100;

// The sheet's top as texts, trimmed; missing cells are empty.
using Texts = std::vector<std::vector<std::string>>;

Texts texts_of(const read::Sheet& sheet) {
    Texts out;
    const std::size_t rows = std::min(sheet.rows.size(), kRowsLooked);
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        const std::size_t columns = std::min(sheet.rows[r].size(), kColumnsLooked);
        for (std::size_t c = 0; c < columns; ++c) {
            const auto& cell = sheet.rows[r][c];
            std::string text = read::is_filled(cell) ? text::clean(cell.text) : std::string();
            // A date cell is a day whatever format shows it.
            if (std::holds_alternative<read::value::Date>(cell.value) && text.empty()) text = "date";
            row.push_back(std::move(text));
        }
        out.push_back(std::move(row));
    }
    return out;
}

const std::string& at(const Texts& t, std::size_t r, std::size_t c) {
    static const std::string kEmpty;
    return r < t.size() && c < t[r].size() ? t[r][c] : kEmpty;
}

std::size_t width(const Texts& t) {
    std::size_t w = 0;
    for (const auto& row : t) w = std::max(w, row.size());
    return w;
}

Texts transposed(const Texts& t) {
    Texts out(width(t), std::vector<std::string>(t.size()));
    for (std::size_t r = 0; r < t.size(); ++r)
        for (std::size_t c = 0; c < t[r].size(); ++c) out[c][r] = t[r][c];
    return out;
}

bool is_day(const std::string& text) { return !text.empty() && dates::parse(text).has_value(); }

// Days across a row with names down a column before them, and nothing in any cell where a name's
// row meets a day's column.
bool days_beside_names_left_empty(const Texts& t) {
    for (std::size_t r = 0; r < t.size(); ++r) {
        std::vector<std::size_t> day_columns;
        for (std::size_t c = 0; c < t[r].size(); ++c)
            if (is_day(t[r][c])) day_columns.push_back(c);
        if (day_columns.size() < 2) continue;
        std::size_t names = 0;
        bool filled = false;
        for (std::size_t below = r + 1; below < t.size(); ++below) {
            bool named = false;
            for (std::size_t c = 0; c < day_columns.front(); ++c) named = named || !at(t, below, c).empty();
            if (!named) continue;
            ++names;
            for (std::size_t c : day_columns) filled = filled || !at(t, below, c).empty();
        }
        if (names > 0) return !filled;
    }
    return false;
}

// A row of list headers, a date or day column among them beside a people or job column, with no
// filled row under it.
bool headers_without_rows(const Texts& t) {
    for (std::size_t r = 0; r < t.size(); ++r) {
        bool day = false, who = false;
        for (const auto& text : t[r]) {
            const auto role = text.empty() ? std::nullopt : lexicon::header_role(text::key(text));
            if (!role) continue;
            day = day || *role == lexicon::HeaderRole::Date || *role == lexicon::HeaderRole::Weekday;
            who = who || *role == lexicon::HeaderRole::Person || *role == lexicon::HeaderRole::Job;
        }
        if (!day || !who) continue;
        for (std::size_t below = r + 1; below < t.size(); ++below)
            for (const auto& text : t[below])
                if (!text.empty()) return false;
        return true;
    }
    return false;
}

}  // namespace

std::optional<model::Unread> why_unread(const read::Workbook& workbook) {
    for (const auto& sheet : workbook.sheets) {
        const Texts texts = texts_of(sheet);
        if (days_beside_names_left_empty(texts) || days_beside_names_left_empty(transposed(texts)))
            return model::Unread::NoEntries;
        if (headers_without_rows(texts)) return model::Unread::NoRows;
    }
    return std::nullopt;
}

}  // namespace crewlark::layout
