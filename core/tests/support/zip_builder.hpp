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

// An archive of the members in order; names are stored as given (no UTF-8 flag).
inline std::string make_zip(const std::vector<ZipMember>& members) {
    std::string out, directory;
    for (const auto& m : members) {
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = crc32_of(m.data) ^ (m.wrong_crc ? 0x5A5A5A5Au : 0u);
        const std::string body = m.deflated ? deflate_raw(m.data) : m.data;
        const uint32_t method = m.deflated ? 8 : 0;
        const auto size = m.declared_size.value_or(static_cast<uint32_t>(m.data.size()));
        const auto packed = static_cast<uint32_t>(body.size());
        const auto name_size = static_cast<uint32_t>(m.name.size());
        put32(out, 0x04034b50);
        put16(out, 20);  // version needed
        put16(out, 0);   // flags
        put16(out, method);
        put16(out, 0);   // time
        put16(out, 0x21);  // date 1980-01-01
        put32(out, crc);
        put32(out, packed);
        put32(out, size);
        put16(out, name_size);
        put16(out, 0);
        out += m.name;
        out += body;

        put32(directory, 0x02014b50);
        put16(directory, 20);      // version made by
        put16(directory, 20);      // version needed
        put16(directory, 0);       // flags
        put16(directory, method);
        put16(directory, 0);       // time
        put16(directory, 0x21);    // date
        put32(directory, crc);
        put32(directory, packed);
        put32(directory, size);
        put16(directory, name_size);
        put16(directory, 0);  // extra
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        directory += m.name;
    }
    const auto directory_offset = static_cast<uint32_t>(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<uint32_t>(members.size()));
    put16(out, static_cast<uint32_t>(members.size()));
    put32(out, static_cast<uint32_t>(directory.size()));
    put32(out, directory_offset);
    put16(out, 0);
    return out;
}

}  // namespace crewlark::testing
