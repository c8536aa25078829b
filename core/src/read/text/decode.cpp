// Turning a text file's bytes into text: byte-order marks, the UTF-16 guess, the binary test, UTF-8
// (strict, then lossy) and windows-1252 as the last resort, which maps every byte.

#include <algorithm>
#include <array>
#include <cstdint>

#include "read/text/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kUtf16GuessBytes = 4096;
constexpr std::size_t kBinaryTestBytes = 65536;

uint8_t byte_at(std::string_view bytes, std::size_t i) { return static_cast<uint8_t>(bytes[i]); }

bool starts_with_bytes(std::string_view bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

// UTF-16 without a byte-order mark: one byte order's zeros on most code units, the other's on few.
enum class Utf16Guess { None, LittleEndian, BigEndian };

Utf16Guess guess_utf16(std::string_view bytes) {
    if (bytes.size() < 4) return Utf16Guess::None;
    const std::size_t n = std::min(bytes.size(), kUtf16GuessBytes);
    std::size_t odd_zeros = 0;
    std::size_t even_zeros = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (byte_at(bytes, i) != 0) continue;
        if (i % 2 == 1) ++odd_zeros;
        else ++even_zeros;
    }
    const std::size_t half = n / 2;
    if (10 * odd_zeros > 4 * half && 10 * even_zeros < half) return Utf16Guess::LittleEndian;
    if (10 * odd_zeros < half && 10 * even_zeros > 4 * half) return Utf16Guess::BigEndian;
    return Utf16Guess::None;
}

// A zero byte, or more than one control byte in a hundred, near the start means the file is no text.
bool looks_binary(std::string_view bytes) {
    const std::size_t m = std::min(bytes.size(), kBinaryTestBytes);
    std::size_t controls = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const uint8_t b = byte_at(bytes, i);
        if (b == 0) return true;
        if (b < 32 && b != '\t' && b != '\n' && b != '\f' && b != '\r') ++controls;
    }
    return controls * 100 > m;
}

// Whether a UTF-8 lead byte is directly followed by a continuation byte anywhere: a file that is mostly
// UTF-8 with a few broken bytes, rather than a single-byte encoding.
bool has_utf8_pair(std::string_view bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        const uint8_t b = byte_at(bytes, i);
        const uint8_t next = byte_at(bytes, i + 1);
        if (b >= 0xC2 && b <= 0xF4 && next >= 0x80 && next <= 0xBF) return true;
    }
    return false;
}

// The code points of bytes 0x80..0x9F; the rest of windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::string utf8_lossy(std::string_view bytes, std::vector<std::string>& notes) {
    std::string out = unicode::to_valid_utf8(bytes);
    if (out.find("\xEF\xBF\xBD") != std::string::npos) notes.emplace_back(kCharactersReplacedNote);
    return out;
}

std::string utf16_decode(std::string_view bytes, bool big_endian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit_at = [&](std::size_t i) -> char16_t {
        const auto first = byte_at(bytes, i);
        const auto second = byte_at(bytes, i + 1);
        return static_cast<char16_t>(big_endian ? (first << 8 | second) : (second << 8 | first));
    };
    const std::size_t whole = bytes.size() - bytes.size() % 2;
    for (std::size_t i = 0; i < whole; i += 2) {
        const char16_t unit = unit_at(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 2 < whole) {
            const char16_t low = unit_at(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unicode::append_utf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                i += 2;
                continue;
            }
        }
        // append_utf8 turns an unpaired surrogate into U+FFFD.
        unicode::append_utf8(out, unit);
    }
    if (whole != bytes.size()) unicode::append_utf8(out, kReplacement);
    return out;
}

std::string windows1252_decode(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t b = byte_at(bytes, i);
        const char32_t cp = (b >= 0x80 && b <= 0x9F) ? kWindows1252High[b - 0x80] : b;
        unicode::append_utf8(out, cp);
    }
    return out;
}

std::string sheet_name_for_file(std::string_view file_name) {
    const auto slash = file_name.find_last_of("/\\");
    std::string_view base = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
    const auto dot = base.rfind('.');
    if (dot != std::string_view::npos) base = base.substr(0, dot);
    return std::string(base);
}

Result read_text_file(std::string_view file_name, std::string_view bytes) {
    std::vector<std::string> notes;
    std::string text;
    if (bytes.size() >= 3 && starts_with_bytes(bytes, "\xEF\xBB\xBF")) {
        text = utf8_lossy(bytes.substr(3), notes);
    } else if (starts_with_bytes(bytes, "\xFF\xFE")) {
        text = utf16_decode(bytes.substr(2), false);
    } else if (starts_with_bytes(bytes, "\xFE\xFF")) {
        text = utf16_decode(bytes.substr(2), true);
    } else if (const auto guess = guess_utf16(bytes); guess != Utf16Guess::None) {
        text = utf16_decode(bytes, guess == Utf16Guess::BigEndian);
    } else if (looks_binary(bytes)) {
        return model::ReadError::NotASchedule;
    } else if (unicode::is_valid_utf8(bytes)) {
        text = std::string(bytes);
    } else if (has_utf8_pair(bytes)) {
        text = utf8_lossy(bytes, notes);
    } else {
        text = windows1252_decode(bytes);
    }

    if (unicode::is_blank(text)) return model::ReadError::EmptyFile;
    Workbook workbook;
    workbook.sheets.push_back(parse_delimited(text, sheet_name_for_file(file_name), notes));
    workbook.notes = std::move(notes);
    workbook.kind = SourceKind::Text;
    return workbook;
}

}  // namespace crewlark::read
