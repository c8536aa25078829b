#pragma once
// The xlsx reader's one-pass cell scanner: the common cell shapes taken straight from the worksheet's
// bytes, and the cell tag it fills as the general XML reader's path fills it, so that both give the
// same cells.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace crewlark::read::xlsx {

// A worksheet holds at most this many rows and columns; positions past them are damage.
constexpr uint32_t kMaxRows = 1'048'576;
constexpr uint32_t kMaxCols = 16'384;

struct Position {
    uint32_t row = 0;
    uint32_t col = 0;
};

// "B3" as (2, 1); none for anything that is not a reference inside the sheet's bounds. Every cell of a
// sheet may carry one, so the digits are read by hand.
std::optional<Position> parse_ref(std::string_view ref);

template <typename T>
std::optional<T> parse_unsigned(std::string_view s) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A cell's type as one of the written types, which outlive the part's window; any other reads as "?"
// (a number, as an unknown type does).
std::string_view known_type(std::string_view raw);

// A cell's attributes as its tag gives them; an attribute written twice counts with its last value.
struct CellTag {
    Position at;         // the cell's place: its own reference, else the one after the previous cell
    bool placed = true;  // false when its reference is no position inside the sheet: the cell is dropped
    std::string_view type = "n";
    std::size_t xf = 0;

    void take(std::string_view local, std::string_view raw_value) {
        if (local.size() != 1) return;
        if (local[0] == 'r') {
            const auto ref = parse_ref(raw_value);
            placed = ref.has_value();
            if (ref) at = *ref;
        } else if (local[0] == 't') {
            type = known_type(raw_value);
        } else if (local[0] == 's') {
            xf = parse_unsigned<std::size_t>(raw_value).value_or(0);
        }
    }
};

// A cell that the general reader would read the same, taken in one pass by scan_cell.
struct ScannedCell {
    CellTag tag;
    std::string_view v;  // the text of its <v>, which needs no decoding
    bool has_v = false;
    std::size_t end = 0;  // the offset just past the cell
};

// Reads the cell at `pos` when it has one of the shapes nearly every writer uses for nearly every cell:
//   <c a="v" ...></c>   <c a="v" .../>   <c a="v" ...><v>text</v></c>
// with attributes separated by single spaces, double-quoted values without references or markup
// characters, and a text without markup, references or carriage returns: `cell`, its tag holding the
// position the cell follows on from, is filled and true given. Anything else gives false and is left to
// the general reader, so every shape it meets reads as before; `may_open` is false when opening two more
// elements would pass the reader's depth limit.
bool scan_cell(std::string_view doc, std::size_t pos, bool may_open, ScannedCell& cell);

// The change from one row to the next, taken in one pass by scan_row_change.
struct ScannedRowChange {
    std::optional<std::string_view> r;  // the next row's first attribute named r, as the general reader finds it
    bool hidden = false;                // its first attribute named hidden says true
    std::size_t end = 0;                // the offset just past the next row's start tag
};

// Reads `</row><row a="v" ...>` at `pos`, with the attributes written as scan_cell takes them: the end
// of one row and the start of the next leave the open elements as they were. Anything else gives none.
std::optional<ScannedRowChange> scan_row_change(std::string_view doc, std::size_t pos);

}  // namespace crewlark::read::xlsx
