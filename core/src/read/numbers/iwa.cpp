/*
 * Turns a package's compressed members into a map of objects in two stages: chunks are unframed
 * and decompressed into one stream, then that stream is cut into records. Each finished stream
 * moves into a shared string that its objects co-own, so their views stay valid while any of them
 * lives. The byte budget passes from load_objects through object_stream to append_block, which
 * tests it before the output grows.
 */
#include "read/numbers/iwa.hpp"

#include <snappy.h>

#include <algorithm>

#include "read/numbers/wire.hpp"

namespace crewlark::read_numbers {

namespace {

constexpr std::size_t kChunkHeader = 4;

// Appends one raw Snappy block's output to `out`. A block declares its output length up front; that
// length is checked against what the block's bytes can produce and against the room left before any
// memory is set aside, since a few bytes can declare gigabytes.
bool append_block(std::string_view block, std::string& out, std::size_t limit) {
    // Moved past the length preamble only to count the body bytes; Snappy reads the block again
    // from its start.
    std::size_t pos = 0;
    if (!read_varint(block, pos)) return false;
    std::size_t declared = 0;
    if (!snappy::GetUncompressedLength(block.data(), block.size(), &declared)) return false;
    // A 7-byte body can give at most 7 / 3 * 64 + 1 * 21 = 149 bytes, so a larger claim fails
    // here.
    if (declared > snappy_bound(block.size() - pos)) return false;
    // This test keeps `out` within `limit` after every block, so the subtraction cannot wrap.
    if (declared > limit - out.size()) return false;
    const std::size_t start = out.size();
    out.resize(start + declared);
    return snappy::RawUncompress(block.data(), block.size(), out.data() + start);
}

}  // namespace

std::optional<std::string> object_stream(std::string_view member, std::size_t limit) {
    std::string out;
    std::size_t pos = 0;
    while (pos < member.size()) {
        if (member.size() - pos < kChunkHeader || member[pos] != 0) return std::nullopt;
        const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<uint8_t>(member[pos + i])); };
        // The length is little-endian: header bytes 00 10 02 00 give 0x10 | 0x02 << 8 = 528. The
        // cast through uint8_t keeps a byte of 0x80 or more from being sign-extended.
        const std::size_t length = byte(1) | byte(2) << 8 | byte(3) << 16;
        pos += kChunkHeader;
        if (length > member.size() - pos) return std::nullopt;
        if (!append_block(member.substr(pos, length), out, limit)) return std::nullopt;
        pos += length;
    }
    return out;
}

std::optional<ObjectMap> load_objects(const read::ZipArchive& archive, std::size_t room) {
    ObjectMap objects;
    for (const auto& name : archive.names()) {
        if (name.empty() || !name.starts_with("Index/") || !name.ends_with(".iwa")) continue;
        const auto member = read::zip_entry(archive, name);
        if (!member) continue;
        auto stream = object_stream(*member, std::min(room, read::kZipMemberLimit));
        if (!stream) return std::nullopt;
        // The stream was held to `room`, so this cannot wrap; it must come before the stream is
        // moved from.
        room -= stream->size();
        if (!add_objects(std::make_shared<const std::string>(std::move(*stream)), objects)) return std::nullopt;
    }
    return objects;
}

bool add_objects(std::string_view stream, ObjectMap& objects) {
    return add_objects(std::make_shared<const std::string>(stream), objects);
}

bool add_objects(const std::shared_ptr<const std::string>& holder, ObjectMap& objects) {
    const std::string_view stream = *holder;
    std::size_t pos = 0;
    while (pos < stream.size()) {
        const auto header_length = read_varint(stream, pos);
        if (!header_length || *header_length > stream.size() - pos) return false;
        const std::string_view header = stream.substr(pos, static_cast<std::size_t>(*header_length));
        const auto id = varint_field(header, 1);
        // Objects added from earlier records stay in the map on failure.
        if (!id) return false;
        pos += header.size();
        bool first = true;
        // Payloads lie back to back after the header, in the order of its length entries. With the
        // header ending at 40 and lengths 10 and 5, they start at 40 and 50 and the next record at
        // 55, so skipped messages must still move `pos`.
        FieldScan scan(header);
        while (const auto field = scan.next()) {
            if (field->number != 2 || field->wire != Wire::Bytes) continue;
            const auto type = static_cast<uint32_t>(varint_field(field->bytes, 1).value_or(0));
            const uint64_t length = varint_field(field->bytes, 3).value_or(0);
            if (length > stream.size() - pos) return false;
            const std::string_view payload = stream.substr(pos, static_cast<std::size_t>(length));
            pos += payload.size();
            // Only the first message of a record is the object; the others are skipped over.
            if (first) objects[*id] = Object{type, payload, holder};
            first = false;
        }
    }
    return true;
}

}  // namespace crewlark::read_numbers
