#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "read/numbers/numbers.hpp"
#include "crewlark/unicode.hpp"
#include "read/numbers/cells.hpp"
#include "read/numbers/wire.hpp"

namespace crewlark::read_numbers {

namespace {

constexpr uint64_t kDefaultRowsPerTile = 256;

const Object* find(const ObjectMap& objects, std::optional<uint64_t> id) {
    if (!id) return nullptr;
    const auto it = objects.find(*id);
    return it == objects.end() ? nullptr : &it->second;
}

// The table's strings as views of their bytes in the table's object, which outlives the reading.
std::unordered_map<uint32_t, std::string_view> string_table(const Object* table) {
    std::unordered_map<uint32_t, std::string_view> out;
    if (!table) return out;
    FieldScan scan(table->message);
    while (const auto entry = scan.next()) {
        if (entry->number != 3 || entry->wire != Wire::Bytes) continue;
        const auto key = varint_field(entry->bytes, 1);
        const auto text = bytes_field(entry->bytes, 3);
        if (key && text) out[static_cast<uint32_t>(*key)] = *text;
    }
    return out;
}

// Paragraph ends inside a rich text become line breaks; the ones it ends with are dropped. The text
// is rewritten in place, since a rich text may be as large as its storage.
std::string rich_text(std::string bytes) {
    static constexpr std::string_view kParagraph = "\xE2\x80\xA9";  // U+2029
    for (;;) {
        if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
        else if (bytes.ends_with(kParagraph)) bytes.resize(bytes.size() - kParagraph.size());
        else break;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (std::string_view(bytes).substr(i, kParagraph.size()) == kParagraph) {
            bytes[kept++] = '\n';
            i += kParagraph.size();
        } else {
            bytes[kept++] = bytes[i++];
        }
    }
    bytes.resize(kept);
    return bytes;
}

// The table's rich texts, each copied out of its storage once. They take from `text_left` as the
// cells' texts do; none is read once a storage would need more than is left, and then `text_left`
// becomes 0.
std::unordered_map<uint32_t, std::string> rich_text_table(const Object* table, const ObjectMap& objects,
                                                         std::size_t& text_left) {
    std::unordered_map<uint32_t, std::string> out;
    if (!table) return out;
    // Each text storage gives its text to one entry only: a few bytes per entry could otherwise make
    // thousands of entries copy the same large storage.
    std::unordered_set<const Object*> storages_read;
    FieldScan scan(table->message);
    while (const auto entry = scan.next()) {
        if (entry->number != 3 || entry->wire != Wire::Bytes) continue;
        const auto key = varint_field(entry->bytes, 1);
        if (!key) continue;
        const Object* payload = find(objects, first_ref(entry->bytes, 9));
        if (!payload) continue;
        const Object* storage = find(objects, first_ref(payload->message, 1));
        if (!storage || !storages_read.insert(storage).second) continue;
        // The pieces are no longer than the storage that holds them.
        if (storage->message.size() > text_left) {
            text_left = 0;
            return out;
        }
        // The pieces are joined before decoding so that a character split between two stays whole.
        std::string joined;
        FieldScan pieces(storage->message);
        while (const auto piece = pieces.next()) {
            if (piece->number == 3 && piece->wire == Wire::Bytes) joined += piece->bytes;
        }
        std::string& text = out[static_cast<uint32_t>(*key)];
        text = rich_text(utf8_text(joined));
        text_left -= std::min(text.size(), text_left);
    }
    return out;
}

// The byte position of column j's cell record in a row entry's offsets, none where it has no cell.
std::optional<std::size_t> cell_offset(std::string_view packed, std::size_t j, bool wide) {
    const auto raw = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(packed[2 * j]) |
                                                                static_cast<uint8_t>(packed[2 * j + 1]) << 8));
    if (raw < 0) return std::nullopt;
    return wide ? std::size_t(raw) * 4 : std::size_t(raw);
}

std::vector<read::Cell> decode_row(std::string_view entry, uint64_t column_count, const TextTables& texts) {
    const std::string_view storage = bytes_field(entry, 6).value_or(std::string_view{});
    const bool wide = varint_field(entry, 8).value_or(0) != 0;
    const std::string_view packed = bytes_field(entry, 7).value_or(std::string_view{});
    const std::size_t offsets = packed.size() / 2;
    // Only the columns read are given room: the offsets are as many as the entry's bytes make them.
    const auto columns = static_cast<std::size_t>(std::min({uint64_t{offsets}, column_count, kMaxTableColumns}));

    // A record runs up to the next cell's record, whichever column holds it, or to the storage's end.
    std::size_t next = storage.size();
    for (std::size_t j = columns; j < offsets; ++j) {
        if (const auto at = cell_offset(packed, j, wide)) {
            next = std::min(*at, storage.size());
            break;
        }
    }
    std::vector<std::size_t> extent_end(columns);
    for (std::size_t j = columns; j-- > 0;) {
        extent_end[j] = next;
        if (const auto at = cell_offset(packed, j, wide)) next = std::min(*at, storage.size());
    }

    std::vector<read::Cell> cells;
    cells.reserve(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        const auto offset = cell_offset(packed, c, wide);
        if (!offset) {
            cells.push_back(read::Cell{"", read::value::Blank{}});
            continue;
        }
        const std::size_t start = *offset;
        const std::size_t end = extent_end[c];
        const std::string_view record = end > start ? storage.substr(start, end - start) : std::string_view{};
        cells.push_back(decode_cell(record, texts));
    }
    while (!cells.empty() && !read::is_filled(cells.back())) cells.pop_back();
    return cells;
}

// The headers of one header bucket whose hiding state is not 0: each header gives its row or
// column (field 1) and its hiding state (field 3).
void hidden_in_bucket(const Object* bucket, uint64_t limit, std::vector<read::Span>& out) {
    if (!bucket) return;
    FieldScan scan(bucket->message);
    while (const auto header = scan.next()) {
        if (header->number != 2 || header->wire != Wire::Bytes) continue;
        const auto index = varint_field(header->bytes, 1);
        if (!index || *index >= limit || varint_field(header->bytes, 3).value_or(0) == 0) continue;
        out.emplace_back(static_cast<uint32_t>(*index), static_cast<uint32_t>(*index));
    }
}

}  // namespace

HiddenLines hidden_lines(std::string_view data_store, const ObjectMap& objects, uint64_t rows, uint64_t columns) {
    HiddenLines out;
    // Row headers sit in buckets the data store's row header storage (field 1) lists in its field 2;
    // column headers in the one bucket its field 2 refers to. Numbers within 32 bits only: a sheet
    // holds no more rows than that.
    const uint64_t row_limit = std::min<uint64_t>({rows, kMaxTableRows, UINT32_MAX});
    const uint64_t column_limit = std::min<uint64_t>({columns, kMaxTableColumns, UINT32_MAX});
    if (const auto row_headers = bytes_field(data_store, 1)) {
        std::unordered_set<const Object*> buckets_read;
        for (const uint64_t id : refs(*row_headers, 2))
            if (const Object* bucket = find(objects, id); bucket && buckets_read.insert(bucket).second)
                hidden_in_bucket(bucket, row_limit, out.rows);
    }
    hidden_in_bucket(find(objects, first_ref(data_store, 2)), column_limit, out.columns);
    return out;
}

std::optional<Rows> table_rows(std::string_view data_store, uint64_t row_count, uint64_t column_count,
                               const ObjectMap& objects, std::size_t* text_left) {
    const auto tiles = bytes_field(data_store, 3);
    if (!tiles) return std::nullopt;

    TextTables texts;
    texts.strings = string_table(find(objects, first_ref(data_store, 4)));
    std::size_t rich_left = text_left ? *text_left : kDocumentTextLimit;
    texts.rich = rich_text_table(find(objects, first_ref(data_store, 17)), objects, rich_left);
    if (text_left) *text_left = rich_left;

    uint64_t rows_per_tile = varint_field(*tiles, 2).value_or(0);
    if (rows_per_tile == 0) rows_per_tile = kDefaultRowsPerTile;

    Rows rows(static_cast<std::size_t>(std::min(row_count, kMaxTableRows)));
    // A tile is read once: a few bytes per tile entry could otherwise make thousands of entries decode
    // the same large tile again and again.
    std::unordered_set<const Object*> tiles_read;
    FieldScan tile_entries(*tiles);
    while (const auto tile_entry = tile_entries.next()) {
        if (tile_entry->number != 1 || tile_entry->wire != Wire::Bytes) continue;
        const Object* tile = find(objects, first_ref(tile_entry->bytes, 2));
        if (!tile || !tiles_read.insert(tile).second) continue;
        // A product or sum that overflows lies past every row, like any row number past the last.
        uint64_t base = 0;
        if (__builtin_mul_overflow(varint_field(tile_entry->bytes, 1).value_or(0), rows_per_tile, &base)) continue;

        FieldScan row_entries(tile->message);
        while (const auto row_entry = row_entries.next()) {
            if (row_entry->number != 5 || row_entry->wire != Wire::Bytes) continue;
            uint64_t row = 0;
            if (__builtin_add_overflow(base, varint_field(row_entry->bytes, 1).value_or(0), &row)) continue;
            if (row >= rows.size()) continue;
            auto cells = decode_row(row_entry->bytes, column_count, texts);
            if (text_left) {
                std::size_t text = 0;
                for (const auto& cell : cells) text += cell.text.size();
                if (text > *text_left) {
                    *text_left = 0;
                    return rows;
                }
                *text_left -= text;
            }
            rows[static_cast<std::size_t>(row)] = std::move(cells);
        }
    }
    return rows;
}

}  // namespace crewlark::read_numbers
