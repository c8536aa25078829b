#pragma once
// Little-endian reads over a bounded run of bytes, for the binary file formats.
// A read past the end gives zero and leaves the cursor failed, so a parser reads a whole
// structure and checks `ok()` once instead of testing every field.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace crewlark::read {

class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

    uint8_t u8() { return static_cast<uint8_t>(fixed(1)); }
    uint16_t u16() { return static_cast<uint16_t>(fixed(2)); }
    uint32_t u24() { return static_cast<uint32_t>(fixed(3)); }
    uint32_t u32() { return static_cast<uint32_t>(fixed(4)); }
    uint64_t u64() { return fixed(8); }
    double f64() { return std::bit_cast<double>(fixed(8)); }

    // The next `n` bytes, or an empty view (and a failed cursor) when fewer are left.
    std::string_view take(std::size_t n) {
        if (!ok_ || n > remaining()) {
            ok_ = false;
            pos_ = bytes_.size();
            return {};
        }
        std::string_view out = bytes_.substr(pos_, n);
        pos_ += n;
        return out;
    }
    void skip(std::size_t n) { take(n); }

    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool ok() const { return ok_; }

private:
    uint64_t fixed(std::size_t n) {
        std::string_view b = take(n);
        uint64_t v = 0;
        for (std::size_t i = b.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[i]);
        return v;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Fixed-width little-endian values at a known-good position.
inline uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
inline uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<uint32_t>(le16(b, at)) | static_cast<uint32_t>(le16(b, at + 2)) << 16;
}

}  // namespace crewlark::read
