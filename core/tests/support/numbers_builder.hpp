#pragma once
// Builds Numbers documents for tests: protocol-buffer fields, archive records, IWA chunks, cell
// records and whole packages (on the ZIP builder), so that each test states only what it is about.

#include <snappy.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "read/numbers/numbers.hpp"
#include "support/zip_builder.hpp"

namespace numbers_builder {

// ---- Wire format ----

inline std::string varint(uint64_t v) {
    std::string out;
    do {
        uint8_t b = v & 0x7F;
        v >>= 7;
        if (v) b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (v);
    return out;
}

inline std::string key(uint64_t number, int wire) { return varint(number << 3 | static_cast<uint64_t>(wire)); }
inline std::string vfield(uint64_t number, uint64_t value) { return key(number, 0) + varint(value); }
inline std::string bfield(uint64_t number, std::string_view bytes) {
    return key(number, 2) + varint(bytes.size()) + std::string(bytes);
}
inline std::string ref(uint64_t number, uint64_t id) { return bfield(number, vfield(1, id)); }

inline std::string bytes_of(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

// ---- Archive records and chunks ----

// One archive record: header (identifier, one message entry per payload) and the payloads.
inline std::string record(uint64_t id, uint32_t type, std::string_view payload) {
    const std::string header = vfield(1, id) + bfield(2, vfield(1, type) + vfield(3, payload.size()));
    return varint(header.size()) + header + std::string(payload);
}

// One chunk around a raw Snappy block.
inline std::string chunk(std::string_view block) {
    std::string out(4, '\0');
    out[1] = static_cast<char>(block.size() & 0xFF);
    out[2] = static_cast<char>(block.size() >> 8 & 0xFF);
    out[3] = static_cast<char>(block.size() >> 16 & 0xFF);
    return out + std::string(block);
}

inline std::string compress(std::string_view bytes) {
    std::string block;
    snappy::Compress(bytes.data(), bytes.size(), &block);
    return block;
}

// An IWA member holding the stream, compressed in chunks of at most `chunk_size` bytes.
inline std::string iwa(std::string_view stream, std::size_t chunk_size = 65536) {
    std::string out;
    for (std::size_t pos = 0; pos < stream.size(); pos += chunk_size) out += chunk(compress(stream.substr(pos, chunk_size)));
    return out;
}

// ---- Cell records ----

inline std::string u32le(uint32_t v) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
    return out;
}
inline std::string f64le(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    std::string out(8, '\0');
    for (int i = 0; i < 8; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(bits >> (8 * i) & 0xFF);
    return out;
}
// A decimal128 with a coefficient below 2^64 and a stored (biased) exponent.
inline std::string dec128(uint64_t coefficient, unsigned stored_exponent, bool negative = false) {
    std::string out(16, '\0');
    for (int i = 0; i < 8; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(coefficient >> (8 * i) & 0xFF);
    out[14] = static_cast<char>((stored_exponent & 0x7F) << 1);
    out[15] = static_cast<char>((stored_exponent >> 7 & 0x7F) | (negative ? 0x80 : 0));
    return out;
}
// A version-5 cell record: type, flags, and the values the flags announce, in order.
inline std::string cell(uint8_t type, uint32_t flags, std::string_view values = {}, uint8_t version = 5) {
    std::string out(8, '\0');
    out[0] = static_cast<char>(version);
    out[1] = static_cast<char>(type);
    return out + u32le(flags) + std::string(values);
}
inline std::string number_cell(double v) { return cell(2, 0x02, f64le(v)); }
inline std::string string_cell(uint32_t key) { return cell(3, 0x08, u32le(key)); }

// One row entry of a tile: its cells packed back to back with narrow offsets; an empty record
// string stands for a column without a cell.
inline std::string row_entry(uint64_t row_index, const std::vector<std::string>& cells) {
    std::string storage, offsets;
    for (const auto& c : cells) {
        const int16_t offset = c.empty() ? int16_t{-1} : static_cast<int16_t>(storage.size());
        offsets.push_back(static_cast<char>(offset & 0xFF));
        offsets.push_back(static_cast<char>(static_cast<uint16_t>(offset) >> 8));
        storage += c;
    }
    return vfield(1, row_index) + bfield(6, storage) + bfield(7, offsets);
}

// ---- Objects and documents ----

struct Obj {
    uint64_t id;
    uint32_t type;
    std::string payload;
};

inline std::string stream_of(const std::vector<Obj>& objects) {
    std::string out;
    for (const auto& o : objects) out += record(o.id, o.type, o.payload);
    return out;
}

// A table of strings, one row entry per row: its table info, model, tile and string table.
// Identifiers are taken from `next_id` upward.
struct TableSpec {
    std::string name;
    std::vector<std::vector<std::string>> rows;  // cell texts; "" for no cell
    bool with_row_count = true;
};

inline std::vector<Obj> table_objects(const TableSpec& t, uint64_t& next_id, uint64_t& info_id) {
    const uint64_t info = next_id++, model = next_id++, tile = next_id++, strings = next_id++;
    std::string string_entries, tile_payload;
    uint32_t key = 0;
    std::size_t columns = 0;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        std::vector<std::string> cells;
        for (const auto& text : t.rows[r]) {
            if (text.empty()) {
                cells.emplace_back();
                continue;
            }
            string_entries += bfield(3, vfield(1, ++key) + bfield(3, text));
            cells.push_back(string_cell(key));
        }
        columns = std::max(columns, cells.size());
        tile_payload += bfield(5, row_entry(r, cells));
    }
    const std::string store = bfield(3, bfield(1, vfield(1, 0) + ref(2, tile))) + ref(4, strings);
    std::string model_payload = bfield(4, store);
    if (t.with_row_count) model_payload += vfield(6, t.rows.size());
    model_payload += vfield(7, columns) + bfield(8, t.name);
    info_id = info;
    return {{info, 6000, ref(2, model)}, {model, 6001, model_payload}, {tile, 6002, tile_payload},
            {strings, 6005, string_entries}};
}

struct SheetSpec {
    std::string name;
    std::vector<TableSpec> tables;
};

// Every object of a document with these sheets: object 1 the document, then sheets and tables.
inline std::vector<Obj> document_objects(const std::vector<SheetSpec>& sheets) {
    std::vector<Obj> out;
    uint64_t next_id = 100;
    std::string document;
    for (const auto& s : sheets) {
        const uint64_t sheet_id = next_id++;
        std::string sheet = bfield(1, s.name);
        for (const auto& t : s.tables) {
            uint64_t info = 0;
            for (auto& o : table_objects(t, next_id, info)) out.push_back(std::move(o));
            sheet += ref(2, info);
        }
        out.push_back({sheet_id, 2, sheet});
        document += ref(1, sheet_id);
    }
    out.insert(out.begin(), Obj{1, 1, document});
    return out;
}

// ---- Packages ----

// A package with one member "Index/Document.iwa" holding these objects.
inline std::string package_of(const std::vector<Obj>& objects) {
    return crewlark::testing::make_zip({{"Index/Document.iwa", iwa(stream_of(objects))}});
}

}  // namespace numbers_builder
