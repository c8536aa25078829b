#pragma once
// Small ZIP archives built in memory for tests: members stored or deflated, written by hand, so a test
// can also damage exactly the field it is about.

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::testing {

struct ZipMember {
    std::string name;
    std::string data;
    bool wrong_crc = false;  // store a CRC-32 that does not match the data
    bool deflated = false;   // compress the data with raw deflate
    std::optional<uint32_t> declared_size = std::nullopt;  // the uncompressed size the headers state, when not the data's
};

// Raw deflate, as ZIP members hold it.
inline std::string deflate_raw(std::string_view data) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline uint32_t crc32_of(std::string_view data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

inline constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
inline constexpr uint32_t kCentralHeaderSignature = 0x02014b50;

// What a member's local header and its directory entry both hold, in the same order: from "version
// needed" to the extra field's length (none), dated 1980-01-01.
struct EntryFields {
    uint32_t method = 0;  // 0 stored, 8 deflated
    uint32_t crc = 0;
    uint32_t packed = 0;  // the bytes stored
    uint32_t size = 0;    // the size the headers state
    uint32_t name_size = 0;
};
inline void put_entry_fields(std::string& to, const EntryFields& f) {
    put16(to, 20);  // version needed
    put16(to, 0);   // flags
    put16(to, f.method);
    put16(to, 0);     // time
    put16(to, 0x21);  // date 1980-01-01
    put32(to, f.crc);
    put32(to, f.packed);
    put32(to, f.size);
    put16(to, f.name_size);
    put16(to, 0);  // extra
}

// A directory entry for a member whose local header is at `offset`.
inline void put_directory_entry(std::string& directory, const EntryFields& f, uint32_t offset, std::string_view name) {
    put32(directory, kCentralHeaderSignature);
    put16(directory, 20);  // version made by
    put_entry_fields(directory, f);
    put16(directory, 0);  // comment
    put16(directory, 0);  // disk
    put16(directory, 0);  // internal attributes
    put32(directory, 0);  // external attributes
    put32(directory, offset);
    directory += name;
}

// Appends the directory and the end record that points at it.
inline void put_directory_and_end(std::string& out, const std::string& directory, std::size_t entries) {
    const auto directory_at = static_cast<uint32_t>(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);  // this disk
    put16(out, 0);  // the directory's disk
    put16(out, static_cast<uint32_t>(entries));
    put16(out, static_cast<uint32_t>(entries));
    put32(out, static_cast<uint32_t>(directory.size()));
    put32(out, directory_at);
    put16(out, 0);  // comment
}

// An archive of the members in order; names are stored as given (no UTF-8 flag).
inline std::string make_zip(const std::vector<ZipMember>& members) {
    std::string out, directory;
    for (const auto& m : members) {
        const auto offset = static_cast<uint32_t>(out.size());
        const std::string body = m.deflated ? deflate_raw(m.data) : m.data;
        const EntryFields fields{m.deflated ? 8u : 0u, crc32_of(m.data) ^ (m.wrong_crc ? 0x5A5A5A5Au : 0u),
                                 static_cast<uint32_t>(body.size()),
                                 m.declared_size.value_or(static_cast<uint32_t>(m.data.size())),
                                 static_cast<uint32_t>(m.name.size())};
        put32(out, kLocalHeaderSignature);
        put_entry_fields(out, fields);
        out += m.name;
        out += body;
        put_directory_entry(directory, fields, offset, m.name);
    }
    put_directory_and_end(out, directory, members.size());
    return out;
}

}  // namespace crewlark::testing
