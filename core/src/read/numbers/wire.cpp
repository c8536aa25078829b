/*
 * Reads protocol-buffer messages without a schema, handing out views into the caller's bytes.
 * FieldScan decodes one key and its contents per call, and the lookups each run a fresh scan from
 * the message's start, so they keep no state between calls but cost a pass each. A malformed field
 * ends a scan just as the end does, so lookups cannot tell damage from absence.
 */
#include "read/numbers/wire.hpp"

#include "read/numbers/numbers.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read_numbers {

std::optional<uint64_t> read_varint(std::string_view data, std::size_t& pos) {
    uint64_t value = 0;
    // Each byte adds seven bits, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. Ten bytes are
    // enough for 64 bits, the last being shifted by 63.
    for (std::size_t i = 0; i < 10; ++i) {
        if (pos + i >= data.size()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(data[pos + i]);
        // The tenth byte carries only the 64th bit; whatever it holds beyond that is dropped.
        value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            pos += i + 1;
            return value;
        }
    }
    return std::nullopt;
}

std::optional<Field> FieldScan::next() {
    if (stopped_ || pos_ >= message_.size()) return std::nullopt;
    // A working copy, so `pos_` moves only once a whole field has been read.
    std::size_t pos = pos_;
    const auto key = read_varint(message_, pos);
    if (!key) {
        stopped_ = true;
        return std::nullopt;
    }
    Field field;
    // The key holds the number above three bits of wire type: 0x1A is field 3 with type 2.
    field.number = static_cast<uint32_t>(*key >> 3);
    const auto remaining = [&] { return message_.size() - pos; };
    switch (*key & 7) {
        case 0: {
            const auto value = read_varint(message_, pos);
            if (!value) break;
            field.wire = Wire::Varint;
            field.value = *value;
            pos_ = pos;
            return field;
        }
        case 1:
        case 5: {
            const std::size_t size = (*key & 7) == 1 ? 8 : 4;
            if (remaining() < size) break;
            field.wire = size == 8 ? Wire::Fixed64 : Wire::Fixed32;
            field.bytes = message_.substr(pos, size);
            pos_ = pos + size;
            return field;
        }
        case 2: {
            const auto length = read_varint(message_, pos);
            // Compared at 64 bits before the casts below, so a huge length cannot be narrowed into
            // one that fits.
            if (!length || *length > remaining()) break;
            field.wire = Wire::Bytes;
            field.bytes = message_.substr(pos, static_cast<std::size_t>(*length));
            pos_ = pos + static_cast<std::size_t>(*length);
            return field;
        }
        default: break;  // groups (3, 4) and the unused types 6 and 7
    }
    // Every `break` above lands here; without a known length there is no telling where the next
    // field starts.
    stopped_ = true;
    return std::nullopt;
}

std::optional<uint64_t> varint_field(std::string_view message, uint32_t number) {
    FieldScan scan(message);
    while (const auto field = scan.next()) {
        // A field with the right number but another wire type is passed over, and the search goes
        // on.
        if (field->number == number && field->wire == Wire::Varint) return field->value;
    }
    return std::nullopt;
}

std::optional<std::string_view> bytes_field(std::string_view message, uint32_t number) {
    FieldScan scan(message);
    while (const auto field = scan.next()) {
        if (field->number == number && field->wire == Wire::Bytes) return field->bytes;
    }
    return std::nullopt;
}

std::vector<uint64_t> refs(std::string_view message, uint32_t number) {
    std::vector<uint64_t> out;
    FieldScan scan(message);
    while (const auto field = scan.next()) {
        if (field->number != number || field->wire != Wire::Bytes) continue;
        // An entry without an identifier is left out, so positions in the result need not match
        // those of the fields.
        if (const auto id = varint_field(field->bytes, 1)) out.push_back(*id);
    }
    return out;
}

std::optional<uint64_t> first_ref(std::string_view message, uint32_t number) {
    FieldScan scan(message);
    while (const auto field = scan.next()) {
        if (field->number != number || field->wire != Wire::Bytes) continue;
        // An entry without an identifier does not end the search; a later one may still supply it.
        if (const auto id = varint_field(field->bytes, 1)) return id;
    }
    return std::nullopt;
}

std::string utf8_text(std::string_view bytes) {
    if (unicode::is_valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    // Only a starting size: U+FFFD takes three bytes, so replacing a single bad byte can make the
    // text longer than its input.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto d = unicode::decode_at(bytes, i);
        unicode::append_utf8(out, d.cp);
        i += d.len;
    }
    return out;
}

}  // namespace crewlark::read_numbers
