#pragma once
// The protocol-buffer wire format read without a schema: fields one by one, in place.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crewlark::read_numbers {

// Wire types this reader understands; every other one is malformed.
enum class Wire : uint8_t { Varint = 0, Fixed64 = 1, Bytes = 2, Fixed32 = 5 };

// One field: its number, wire type, and its value (varint) or contents (the other wire types).
struct Field {
    uint32_t number = 0;
    Wire wire = Wire::Varint;
    uint64_t value = 0;
    std::string_view bytes;
};

// The fields of one message in order; stops quietly at the end or at the first malformed field.
class FieldScan {
public:
    explicit FieldScan(std::string_view message) : message_(message) {}
    // The next field, or nothing at the end of the message or once a malformed field is met.
    std::optional<Field> next();

private:
    std::string_view message_;
    std::size_t pos_ = 0;
    bool stopped_ = false;
};

// A little-endian base-128 varint of at most 10 bytes at `pos`, moving `pos` past it; bits past the
// 64th are dropped. Nothing (and `pos` unchanged) when it runs past the end or past 10 bytes.
std::optional<uint64_t> read_varint(std::string_view data, std::size_t& pos);

// The first reference in this field, if any.
std::optional<uint64_t> first_ref(std::string_view message, uint32_t field);

// Bytes as UTF-8 text, every invalid sequence replaced by U+FFFD.
std::string utf8_text(std::string_view bytes);

}  // namespace crewlark::read_numbers
