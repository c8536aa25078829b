#include <algorithm>
#include <array>

#include "crewlark/session.hpp"

namespace crewlark::session {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of each alphabet character; -1 for every other byte.
constexpr std::array<int8_t, 256> kValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}();

}  // namespace

std::string b64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
    return out;
}

std::optional<std::string> b64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t data = text.size() - padding;
    // Whole groups of four are decoded a block at a time into the output, made its size once and never
    // filled beforehand: a saved check's schedule is hundreds of megabytes of them.
    const std::size_t groups = data / 4;
    std::string out;
    out.reserve(groups * 3 + 2);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    constexpr std::size_t kBlock = 4096;
    char block[kBlock * 3];
    for (std::size_t first = 0; first < groups; first += kBlock) {
        const std::size_t count = std::min(kBlock, groups - first);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t g = first + k;
            const int8_t a = kValues[in[4 * g]], b = kValues[in[4 * g + 1]], c = kValues[in[4 * g + 2]],
                         d = kValues[in[4 * g + 3]];
            // An "=" before the last one or two places, or any byte outside the alphabet, is refused here.
            if ((a | b | c | d) < 0) return std::nullopt;
            const uint32_t n = static_cast<uint32_t>(a) << 18 | static_cast<uint32_t>(b) << 12 |
                               static_cast<uint32_t>(c) << 6 | static_cast<uint32_t>(d);
            block[3 * k] = static_cast<char>(n >> 16);
            block[3 * k + 1] = static_cast<char>((n >> 8) & 0xFF);
            block[3 * k + 2] = static_cast<char>(n & 0xFF);
        }
        out.append(block, 3 * count);
    }
    uint32_t n = 0;
    for (std::size_t i = groups * 4; i < data; ++i) {
        const int8_t v = kValues[in[i]];
        if (v < 0) return std::nullopt;
        n = n << 6 | static_cast<uint32_t>(v);
    }
    // The last group: two characters carry one byte, three carry two; the bits past them must be zero,
    // so every byte sequence has exactly one accepted text.
    if (padding == 2) {
        if ((n & 0xF) != 0) return std::nullopt;
        out += static_cast<char>(n >> 4);
    } else if (padding == 1) {
        if ((n & 0x3) != 0) return std::nullopt;
        out += static_cast<char>(n >> 10);
        out += static_cast<char>((n >> 2) & 0xFF);
    }
    return out;
}

}  // namespace crewlark::session
