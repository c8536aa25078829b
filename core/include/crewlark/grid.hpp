#pragma once
// The grid of one sheet: the form in which layout recognition sees a sheet. Empty rows and
// columns are gone, vertical merges are filled down, and every cell carries its date token and the
// id of its text.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crewlark/dates.hpp"
#include "crewlark/model.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::grid {

// The one filled-cell test of every grid reader: not Blank, and not only white space.
using read::is_filled;

// A rows × columns table of values stored once, row-major, and shared by a grid and its transpose:
// transposing swaps the strides instead of copying every value. Read as `table[r][c]`; rows also
// give their size and iterate their values.
template <typename T>
class Table {
public:
    // One row of a table: a view of its values, one stride apart.
    class Row {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using pointer = const T*;
            using reference = const T&;
            iterator() = default;
            iterator(const T* at, std::size_t stride) : at_(at), stride_(stride) {}
            const T& operator*() const { return *at_; }
            const T* operator->() const { return at_; }
            iterator& operator++() {
                at_ += stride_;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++*this;
                return old;
            }
            bool operator==(const iterator& other) const { return at_ == other.at_; }

        private:
            const T* at_ = nullptr;
            std::size_t stride_ = 1;
        };
        using const_iterator = iterator;
        using value_type = T;

        Row(const T* first, std::size_t size, std::size_t stride) : first_(first), size_(size), stride_(stride) {}
        const T& operator[](std::size_t c) const { return first_[c * stride_]; }
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        iterator begin() const { return {first_, stride_}; }
        // One past the last value; a row's end is never read through, only compared with.
        iterator end() const { return {first_ + size_ * stride_, stride_}; }

    private:
        const T* first_;
        std::size_t size_;
        std::size_t stride_;
    };

    // Iterates the rows of a table, each a Row.
    class row_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Row;
        row_iterator() = default;
        row_iterator(const Table* table, std::size_t r) : table_(table), r_(r) {}
        Row operator*() const { return (*table_)[r_]; }
        row_iterator& operator++() {
            ++r_;
            return *this;
        }
        row_iterator operator++(int) {
            row_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const row_iterator& other) const { return r_ == other.r_; }

    private:
        const Table* table_ = nullptr;
        std::size_t r_ = 0;
    };
    using const_iterator = row_iterator;
    using value_type = Row;

    Table() = default;
    // A table of `rows` × `columns` values given row-major.
    Table(std::vector<T> values, std::size_t rows, std::size_t columns)
        : values_(std::make_shared<const std::vector<T>>(std::move(values))),
          rows_(rows),
          columns_(columns),
          row_stride_(columns),
          column_stride_(1) {}

    // The same values with rows and columns swapped, sharing the storage.
    Table transposed() const {
        Table t = *this;
        std::swap(t.rows_, t.columns_);
        std::swap(t.row_stride_, t.column_stride_);
        return t;
    }

    std::size_t size() const { return rows_; }
    bool empty() const { return rows_ == 0; }
    Row operator[](std::size_t r) const { return Row(values_->data() + r * row_stride_, columns_, column_stride_); }
    row_iterator begin() const { return {this, 0}; }
    row_iterator end() const { return {this, rows_}; }

    bool operator==(const Table& other) const {
        if (rows_ != other.rows_ || columns_ != other.columns_) return false;
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < columns_; ++c)
                if (!((*this)[r][c] == other[r][c])) return false;
        return true;
    }

private:
    std::shared_ptr<const std::vector<T>> values_;
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::size_t row_stride_ = 0;
    std::size_t column_stride_ = 1;
};

// The distinct cells of a grid, each cell once however often the sheet repeats it (equal text and
// equal typed value), and what depends on a cell alone. A long list holds a few hundred distinct
// cells in a hundred thousand positions, so a grid stores one id per position and works out a
// cell's text id, date token and filled flag once per distinct cell. A grid and its transpose
// share one table.
struct DistinctCells {
    std::vector<read::Cell> cells{read::Cell{}};       // id 0: the empty cell
    std::vector<uint32_t> text_ids{0};                 // per cell: the index of its text in `texts`
    std::vector<std::optional<dates::DayTok>> day_tokens{std::nullopt};  // per cell: its date token
    std::vector<char> filled{0};                       // per cell: whether it is filled (is_filled)
    // The distinct texts of the cells, the empty text first (id 0). Cells of equal text and other
    // types (the text «45292» and the number 45292) share a text id.
    std::vector<std::string> texts{std::string()};
};

struct Grid {
    std::string name;                     // the sheet's name
    // Per grid row, its sheet row (sheet column when transposed), and per grid column its sheet column,
    // counted as the sheet is shown: rows and columns it hides are left out, so that rows either side
    // of a hidden one stand side by side.
    std::vector<uint32_t> row_numbers;
    std::vector<uint32_t> column_numbers;
    // The same as the sheet itself numbers them, hidden rows and columns counted: the numbers a place
    // is shown by. Empty when the sheet hides nothing (they are row_numbers and column_numbers).
    std::vector<uint32_t> own_row_numbers;
    std::vector<uint32_t> own_column_numbers;
    // The grid's distinct cells (copies of the sheet's), never null, and per position the id of its
    // cell among them, rows × columns; a grid and its transpose share both.
    std::shared_ptr<const DistinctCells> distinct = std::make_shared<const DistinctCells>();
    Table<uint32_t> cell_ids;
    // Per grid row, the ascending grid columns whose content was filled down from the top of a
    // vertical merge. Kept sparse: most sheets have few or no such cells.
    std::vector<std::vector<uint32_t>> merged;
    // Per grid row of the upright grid, the horizontal merges whose first cell is filled, as
    // (first grid column, last grid column), ascending; empty rows (and every row of a transposed
    // grid) hold none. Their content is not copied across: only a reader that knows the columns
    // are days spreads it (a title merged over a table must stay one cell).
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> across;
    // The same merges in a transposed grid, per grid column, as (first grid row, last grid row): a
    // banner merged over several people of a sheet read turned lies down the rows.
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> down;
    std::vector<uint32_t> filled_counts;         // per grid row, its number of filled cells
    // Per grid row of a chat log, the day its message was sent (none above the first message); empty
    // for every other sheet.
    std::vector<std::optional<Date>> sent;
    std::vector<uint32_t> column_filled_counts;  // per grid column, its number of filled cells
    uint16_t sheet = 0;              // the sheet's index in the workbook
    bool is_transposed = false;
    // The name is a workbook tab's, chosen by whoever keeps the sheet (not a file's), so it may name
    // the sheet's week («Week 11», «Wk 3-10»).
    bool named_tab = false;
    // Another tab of the workbook opens with the same headings: the tabs are one table split by what
    // each tab's name says (a site, a crew, a person).
    bool twin_tab = false;
    // The day the tab holds, when the workbook keeps a tab per day named by its day («Tue 13 Jan»,
    // «Mon 7-14»): what the sheet writes without a date of its own is that day's.
    std::optional<Date> tab_day;

    Grid() = default;
    // The upright grid of a sheet (the sheet is only read). Never fails; a sheet with no filled
    // cell gives an empty grid.
    Grid(const read::Sheet& sheet, uint16_t sheet_index);

    // The same content with rows and columns swapped; transposing twice gives the upright grid back.
    Grid transposed() const;

    std::size_t rows() const { return row_numbers.size(); }
    std::size_t columns() const { return column_numbers.size(); }
    // The cell at grid (r, c): text and typed value.
    const read::Cell& cell(std::size_t r, std::size_t c) const { return distinct->cells[cell_ids[r][c]]; }
    // The distinct texts of the grid's cells, the empty text first (id 0).
    const std::vector<std::string>& texts() const { return distinct->texts; }
    // The id in texts() of the text of grid cell (r, c); equal texts have equal ids.
    uint32_t text_id(std::size_t r, std::size_t c) const { return distinct->text_ids[cell_ids[r][c]]; }
    // The date token of grid cell (r, c), by its typed value.
    const std::optional<dates::DayTok>& day_token(std::size_t r, std::size_t c) const {
        return distinct->day_tokens[cell_ids[r][c]];
    }
    // Whether grid cell (r, c) is filled, as is_filled judges its cell.
    bool is_filled_at(std::size_t r, std::size_t c) const { return distinct->filled[cell_ids[r][c]] != 0; }
    // The same lookups for a position that may lie outside the grid, as readers looking around a
    // cell ask: outside, the one blank cell (read::EMPTY_CELL), its empty text, no date token, not filled.
    bool contains(std::size_t r, std::size_t c) const { return r < rows() && c < columns(); }
    const read::Cell& cell_or_blank(std::size_t r, std::size_t c) const {
        return contains(r, c) ? cell(r, c) : read::EMPTY_CELL;
    }
    const std::string& text_or_empty(std::size_t r, std::size_t c) const { return cell_or_blank(r, c).text; }
    const dates::DayTok* token_or_null(std::size_t r, std::size_t c) const {
        if (!contains(r, c)) return nullptr;
        const auto& token = day_token(r, c);
        return token ? &*token : nullptr;
    }
    bool filled_inside(std::size_t r, std::size_t c) const { return contains(r, c) && is_filled_at(r, c); }
    // Whether the cell at grid (r, c) was filled down from a merge.
    bool is_merged(std::size_t r, std::size_t c) const;
    // Whether the cell at grid (r, c) is a copy of the merged cell left of it: in a grid read turned, a
    // cell merged down the sheet (a day over its AM and PM rows) lies across, and names one thing once.
    bool merged_copy_of_left(std::size_t r, std::size_t c) const {
        // Most rows hold no merge at all: that is asked first, the cells only then.
        if (c == 0 || r >= merged.size() || merged[r].empty()) return false;
        return contains(r, c) && cell_ids[r][c] == cell_ids[r][c - 1] && is_merged(r, c);
    }
    // The grid column of the first cell of a horizontal merge that covers grid (r, c) from its left.
    std::optional<std::size_t> merged_across_from(std::size_t r, std::size_t c) const;
    // The grid row of the first cell of a merge, not filled down, that covers grid (r, c) from above.
    std::optional<std::size_t> merged_down_from(std::size_t r, std::size_t c) const;
    // The sheet's own number of grid row r and of grid column c, as shown to the user.
    uint32_t own_row(std::size_t r) const { return own_row_numbers.empty() ? row_numbers[r] : own_row_numbers[r]; }
    uint32_t own_column(std::size_t c) const {
        return own_column_numbers.empty() ? column_numbers[c] : own_column_numbers[c];
    }
    // The sheet position of grid cell (r, c), whichever way the grid lies, by the sheet's own numbers.
    model::CellRef cell_ref(std::size_t r, std::size_t c) const;
};

// The date token of one cell by its typed value (text through the number test, then the date reader).
std::optional<dates::DayTok> day_token(const read::Cell& cell);

}  // namespace crewlark::grid
