/*
 * Takes hidden rows and columns out of a sheet and renumbers what stays. The span lists are first
 * sorted and joined, which both binary searches depend on. Cells are then filtered by row and by
 * column, while merges and formats keep their old numbers until each is shifted by the count of
 * hidden positions before it. The wording of the note is separate and needs only the counts that
 * the removal returns.
 */
#include "read/hidden.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace crewlark::read {

namespace {

// Sorted, disjoint inclusive spans.
std::vector<Span> joined_spans(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end());
    std::vector<Span> out;
    for (const auto& s : spans) {
        // A reversed span hides nothing, and keeping it would break the counts taken from span
        // lengths.
        if (s.second < s.first) continue;
        // Touching spans join as well as overlapping ones: 2-3 and 4-6 become 2-6. The sum is
        // 64-bit so that a span ending at the largest number cannot wrap to 0.
        if (!out.empty() && uint64_t{s.first} <= uint64_t{out.back().second} + 1)
            out.back().second = std::max(out.back().second, s.second);
        else out.push_back(s);
    }
    return out;
}

// Sorted, disjoint spans with how many positions the spans before each hide, so that the positions
// hidden below any number are counted without walking every span (a sheet may hide every other row
// and merge many cells).
struct CountedSpans {
    // Held by reference, so the vector must outlive this object.
    const std::vector<Span>& spans;
    std::vector<uint64_t> before;  // per span, the positions all earlier spans hide

    explicit CountedSpans(const std::vector<Span>& s) : spans(s), before(s.size()) {
        uint64_t n = 0;
        for (std::size_t k = 0; k < s.size(); ++k) {
            before[k] = n;
            n += uint64_t{s[k].second} - s[k].first + 1;
        }
    }
    // How many positions below `i` the spans hide.
    uint64_t hidden_before(uint64_t i) const {
        const auto it =
            std::lower_bound(spans.begin(), spans.end(), i, [](const Span& s, uint64_t x) { return s.first < x; });
        if (it == spans.begin()) return 0;
        const std::size_t k = static_cast<std::size_t>(it - spans.begin()) - 1;
        // Span k is the last one starting below `i`, so `i` is at least 1 here; the minimum cuts
        // the span off when `i` lies inside it. With spans 2-3 and 6-8 and `i` = 7, this gives 2 +
        // (6 - 6 + 1) = 3.
        return before[k] + std::min<uint64_t>(spans[k].second, i - 1) - spans[k].first + 1;
    }
};

bool is_hidden(const std::vector<Span>& spans, uint64_t i) {
    const auto it =
        std::upper_bound(spans.begin(), spans.end(), i, [](uint64_t x, const Span& s) { return x < s.first; });
    // Spans are disjoint, so only the last one starting at or before `i` can contain it.
    return it != spans.begin() && i <= std::prev(it)->second;
}

void trim_blank_end(std::vector<Cell>& row) {
    while (!row.empty() && !is_filled(row.back())) row.pop_back();
}

}  // namespace

Skipped leave_out_hidden(Sheet& sheet, std::vector<Span> hidden_rows, std::vector<Span> hidden_columns) {
    const auto rows_hidden = joined_spans(std::move(hidden_rows)),
               cols_hidden = joined_spans(std::move(hidden_columns));
    Skipped skipped;
    if (rows_hidden.empty() && cols_hidden.empty()) return skipped;
    std::vector<std::vector<Cell>> kept;
    kept.reserve(sheet.rows.size());
    std::size_t width = 0;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        auto& row = sheet.rows[r];
        if (is_hidden(rows_hidden, r)) {
            if (std::any_of(row.begin(), row.end(), [](const Cell& cell) { return is_filled(cell); })) ++skipped.rows;
            continue;
        }
        // Width comes from the kept rows alone, so a filled cell in both a hidden row and a hidden
        // column counts once, with its row.
        width = std::max(width, row.size());
        kept.push_back(std::move(row));
    }
    if (!cols_hidden.empty()) {
        for (std::size_t c = 0; c < width; ++c) {
            if (!is_hidden(cols_hidden, c)) continue;
            // Counted before the cells shift, while `c` is still the original column number.
            if (std::any_of(kept.begin(), kept.end(),
                            [c](const std::vector<Cell>& row) { return c < row.size() && is_filled(row[c]); }))
                ++skipped.columns;
        }
        for (auto& row : kept) {
            std::size_t to = 0;
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (is_hidden(cols_hidden, c)) continue;
                // `to` never passes `c`, so no unread cell is overwritten; the test avoids moving
                // a cell onto itself.
                if (to != c) row[to] = std::move(row[c]);
                ++to;
            }
            row.resize(to);
            trim_blank_end(row);
        }
    }
    sheet.rows = std::move(kept);
    while (!sheet.rows.empty() && sheet.rows.back().empty()) sheet.rows.pop_back();

    // A merge keeps the part of it that is still shown.
    const CountedSpans counted_rows(rows_hidden), counted_cols(cols_hidden);
    // Works on a half-open range: rows 2-5 with 3-4 hidden give 2 up to 6 - 2 = 4, so 2-3. A range
    // hidden entirely comes out empty and is dropped.
    auto moved = [](const CountedSpans& spans, uint32_t first, uint32_t last) -> std::optional<Span> {
        const uint64_t from = first - spans.hidden_before(first);
        const uint64_t past = uint64_t{last} + 1 - spans.hidden_before(uint64_t{last} + 1);
        if (past <= from) return std::nullopt;
        return Span{static_cast<uint32_t>(from), static_cast<uint32_t>(past - 1)};
    };
    std::vector<Merge> merges;
    for (const Merge& m : sheet.merges) {
        const auto rows = moved(counted_rows, m.first_row, m.last_row);
        const auto cols = moved(counted_cols, m.first_col, m.last_col);
        if (rows && cols) merges.push_back(Merge{rows->first, cols->first, rows->second, cols->second});
    }
    sheet.merges = std::move(merges);

    // A drawing on a hidden row or column goes with it; the others move with their cells.
    std::vector<CellFormat> formats;
    for (const CellFormat& f : sheet.formats) {
        if (is_hidden(rows_hidden, f.row) || is_hidden(cols_hidden, f.col)) continue;
        CellFormat moved_format = f;
        moved_format.row -= static_cast<uint32_t>(counted_rows.hidden_before(f.row));
        moved_format.col -= static_cast<uint32_t>(counted_cols.hidden_before(f.col));
        // Empty rows at the end were removed above, so a format there would point past the last
        // row.
        if (moved_format.row < sheet.rows.size()) formats.push_back(moved_format);
    }
    sheet.formats = std::move(formats);
    sheet.hidden_rows = rows_hidden;
    sheet.hidden_columns = cols_hidden;
    return skipped;
}

// With both counts at zero this would still speak of "0 hidden columns", so callers check the
// counts first.
std::string hidden_note(std::string_view sheet, const Skipped& skipped) {
    auto count = [](std::size_t n, std::string_view what) {
        return fmt::format("{} hidden {}{}", n, what, n == 1 ? "" : "s");
    };
    const std::size_t rows = skipped.rows, cols = skipped.columns;
    const std::string what = rows > 0 && cols > 0 ? count(rows, "row") + " and " + count(cols, "column")
                             : rows > 0           ? count(rows, "row")
                                                  : count(cols, "column");
    return fmt::format("“{}”: {} {} skipped.", sheet, what, rows + cols == 1 ? "was" : "were");
}

}  // namespace crewlark::read
