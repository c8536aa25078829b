#pragma once
// Small writers of binary workbook structures for tests: BIFF8 and BIFF12 records and compound
// files (ZIP packages come from zip_builder.hpp), so each fault can be built exactly where it should be.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/zip_builder.hpp"

namespace crewlark::testing {

inline void put64(std::string& s, uint64_t v) {
    put32(s, static_cast<uint32_t>(v));
    put32(s, static_cast<uint32_t>(v >> 32));
}
inline void putf64(std::string& s, double d) { put64(s, std::bit_cast<uint64_t>(d)); }
inline void set32(std::string& s, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// ------------------------------------------------------------------------------------------ BIFF8

inline std::string rec8(uint16_t type, std::string_view body) {
    std::string s;
    put16(s, type);
    put16(s, static_cast<uint32_t>(body.size()));
    s.append(body);
    return s;
}

// BOF of BIFF8 (version 0x0600) for workbook globals (5), a worksheet (0x10) or a chart (0x20).
inline std::string bof8(uint16_t substream, uint16_t version = 0x0600) {
    std::string b;
    put16(b, version);
    put16(b, substream);
    put16(b, 0x0DBB);
    put16(b, 0x07CC);
    put32(b, 0);
    put32(b, 0x0206);
    return rec8(0x0809, b);
}
inline std::string eof8() { return rec8(0x000A, ""); }

// A string with a 2-byte count and a flag byte: one byte per character (Latin-1) or UTF-16.
inline std::string xl_string(std::u16string_view text, bool wide) {
    std::string s;
    put16(s, static_cast<uint32_t>(text.size()));
    s.push_back(wide ? 1 : 0);
    for (char16_t c : text) {
        if (wide) put16(s, c);
        else s.push_back(static_cast<char>(c));
    }
    return s;
}

inline std::string cell_head(uint16_t row, uint16_t col, uint16_t xf) {
    std::string s;
    put16(s, row);
    put16(s, col);
    put16(s, xf);
    return s;
}

inline std::string number8(uint16_t row, uint16_t col, uint16_t xf, double x) {
    std::string b = cell_head(row, col, xf);
    putf64(b, x);
    return rec8(0x0203, b);
}

inline std::string label8(uint16_t row, uint16_t col, std::u16string_view text, bool wide = false) {
    return rec8(0x0204, cell_head(row, col, 15) + xl_string(text, wide));
}

// BOUNDSHEET: the sheet's substream offset is patched in by `xls_stream`.
struct SheetSpec {
    std::u16string name;
    uint8_t state = 0;  // 0 visible, 1 hidden, 2 very hidden
    uint8_t type = 0;   // 0 worksheet, 1 macro sheet, 2 chart
    std::string records;  // the substream, BOF to EOF
};

// A workbook stream: the globals (BOF, `globals`, one BOUNDSHEET per sheet, EOF) then each sheet.
inline std::string xls_stream(const std::string& globals, const std::vector<SheetSpec>& sheets) {
    std::string head = bof8(5) + globals;
    std::vector<std::size_t> patch;
    for (const auto& s : sheets) {
        std::string b;
        put32(b, 0);
        b.push_back(static_cast<char>(s.state));
        b.push_back(static_cast<char>(s.type));
        b.push_back(static_cast<char>(s.name.size()));
        b.push_back(0);
        for (char16_t c : s.name) b.push_back(static_cast<char>(c));
        patch.push_back(head.size() + 4);
        head += rec8(0x0085, b);
    }
    head += eof8();
    std::string out = head;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        set32(out, patch[i], static_cast<uint32_t>(out.size()));
        out += sheets[i].records;
    }
    return out;
}

// ---------------------------------------------------------------------------------- compound file

struct CfbImage {
    std::string bytes;
    uint32_t first_fat_sector = 0;  // where the allocation table starts (sector number)
    std::vector<uint32_t> starts;   // each stream's first sector (mini sector for small streams)
    uint32_t directory_sector = 0;
};

inline constexpr uint32_t kEnd = 0xFFFFFFFE;
inline constexpr uint32_t kFree = 0xFFFFFFFF;

// A version-3 compound file (512-byte sectors) with these streams below the root; streams under
// 4096 bytes go to the mini stream as the format asks.
inline CfbImage build_cfb(const std::vector<std::pair<std::string, std::string>>& streams) {
    constexpr uint32_t ss = 512;
    CfbImage img;
    img.starts.assign(streams.size(), kEnd);

    std::string mini;
    std::vector<uint32_t> mini_fat;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const std::string& data = streams[i].second;
        if (data.empty() || data.size() >= 4096) continue;
        const uint32_t start = static_cast<uint32_t>(mini.size() / 64);
        const uint32_t n = static_cast<uint32_t>((data.size() + 63) / 64);
        for (uint32_t k = 0; k < n; ++k) mini_fat.push_back(k + 1 < n ? start + k + 1 : kEnd);
        mini += data;
        mini.resize(mini.size() + (64 - mini.size() % 64) % 64, '\0');
        img.starts[i] = start;
    }

    std::string body;
    std::vector<uint32_t> fat;
    auto place = [&](const std::string& blob) -> uint32_t {
        if (blob.empty()) return kEnd;
        const uint32_t start = static_cast<uint32_t>(body.size() / ss);
        const uint32_t n = static_cast<uint32_t>((blob.size() + ss - 1) / ss);
        for (uint32_t k = 0; k < n; ++k) fat.push_back(k + 1 < n ? start + k + 1 : kEnd);
        body += blob;
        body.resize(body.size() + (ss - body.size() % ss) % ss, '\0');
        return start;
    };
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (streams[i].second.size() >= 4096) img.starts[i] = place(streams[i].second);
    const uint32_t mini_start = place(mini);
    std::string mini_fat_bytes;
    for (uint32_t v : mini_fat) put32(mini_fat_bytes, v);
    const uint32_t mini_fat_start = place(mini_fat_bytes);
    const uint32_t mini_fat_count = static_cast<uint32_t>((mini_fat_bytes.size() + ss - 1) / ss);

    auto entry = [](std::u16string_view name, uint8_t type, uint32_t right, uint32_t child, uint32_t start,
                    uint64_t size) {
        std::string e;
        for (char16_t c : name) put16(e, c);
        e.resize(64, '\0');
        put16(e, name.empty() ? 0 : static_cast<uint32_t>(2 * (name.size() + 1)));
        e.push_back(static_cast<char>(type));
        e.push_back(1);  // black
        put32(e, kFree);
        put32(e, right);
        put32(e, child);
        e.resize(116, '\0');
        put32(e, start);
        put64(e, size);
        return e;
    };
    std::string dir = entry(u"Root Entry", 5, kFree, streams.empty() ? kFree : 1, mini_start, mini.size());
    for (std::size_t i = 0; i < streams.size(); ++i) {
        std::u16string name(streams[i].first.begin(), streams[i].first.end());
        const uint32_t right = i + 1 < streams.size() ? static_cast<uint32_t>(i + 2) : kFree;
        dir += entry(name, 2, right, kFree, img.starts[i], streams[i].second.size());
    }
    while (dir.size() % ss) dir += entry(u"", 0, kFree, kFree, 0, 0);
    img.directory_sector = place(dir);

    // The allocation table goes last and covers itself.
    uint32_t fat_count = 1;
    while (fat.size() + fat_count > fat_count * (ss / 4)) ++fat_count;
    img.first_fat_sector = static_cast<uint32_t>(fat.size());
    for (uint32_t k = 0; k < fat_count; ++k) fat.push_back(0xFFFFFFFD);
    fat.resize(fat_count * (ss / 4), kFree);
    for (uint32_t v : fat) put32(body, v);

    std::string h("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h.resize(24, '\0');
    put16(h, 0x3E);
    put16(h, 3);
    put16(h, 0xFFFE);
    put16(h, 9);
    put16(h, 6);
    h.resize(40, '\0');
    put32(h, 0);
    put32(h, fat_count);
    put32(h, img.directory_sector);
    put32(h, 0);
    put32(h, 4096);
    put32(h, mini_fat_start);
    put32(h, mini_fat_count);
    put32(h, kEnd);
    put32(h, 0);
    for (uint32_t k = 0; k < 109; ++k) put32(h, k < fat_count ? img.first_fat_sector + k : kFree);
    img.bytes = h + body;
    return img;
}

// The byte offset of allocation-table entry `sector` in an image from build_cfb.
inline std::size_t fat_entry_offset(const CfbImage& img, uint32_t sector) {
    return 512 + static_cast<std::size_t>(img.first_fat_sector) * 512 + 4 * sector;
}

// ----------------------------------------------------------------------------------------- BIFF12

inline std::string rec12(uint32_t type, std::string_view body) {
    std::string s;
    auto varint = [&](uint32_t v, int max) {
        for (int i = 0; i < max; ++i) {
            const uint8_t low = v & 0x7F;
            v >>= 7;
            s.push_back(static_cast<char>(v ? (low | 0x80) : low));
            if (!v) break;
        }
    };
    varint(type, 2);
    varint(static_cast<uint32_t>(body.size()), 4);
    s.append(body);
    return s;
}

inline std::string wide(std::u16string_view text) {
    std::string s;
    put32(s, static_cast<uint32_t>(text.size()));
    for (char16_t c : text) put16(s, c);
    return s;
}

// A cell's column and style (24 bits) with the phonetic flag byte.
inline std::string cell12(uint32_t col, uint32_t style) {
    std::string s;
    put32(s, col);
    put32(s, style & 0xFFFFFF);
    return s;
}

}  // namespace crewlark::testing
