#pragma once
// IWA members: Snappy-compressed chunks that carry archive records, each record one object.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "read/container/zip.hpp"
#include "read/numbers/numbers.hpp"

namespace crewlark::read_numbers {

// The most decompressed bytes read from all the members of one document, all of which stay in memory
// while it is read: each member is held to the member limit, and this keeps a package of several
// large, highly compressed members from filling memory.
inline constexpr std::size_t kDocumentStreamLimit = std::size_t{2} * read::kZipMemberLimit;

// The most bytes a raw Snappy block can decompress to, given how many bytes follow its length
// preamble. The densest element is a copy with a two-byte offset: 3 bytes that give 64.
constexpr std::size_t snappy_bound(std::size_t body_bytes) { return body_bytes / 3 * 64 + body_bytes % 3 * 21; }

// The member's chunks decompressed and joined in order; nothing when a chunk header does not fit,
// starts with a byte other than 0, or its block is not valid Snappy, or when the joined stream
// would grow past `limit` bytes.
std::optional<std::string> object_stream(std::string_view member, std::size_t limit = read::kZipMemberLimit);

// Every object of every ".iwa" member directly in the package's "Index/" folder, reading at most
// `room` decompressed bytes in all; nothing when a member is damaged or the room runs out. A member
// that the package cannot give is passed over.
std::optional<ObjectMap> load_objects(const read::ZipArchive& archive, std::size_t room = kDocumentStreamLimit);

// Adds the first payload of every archive record in the stream to the map under the record's
// identifier, as a view into the stream; false when a header or a payload does not fit or a header has
// no identifier.
bool add_objects(const std::shared_ptr<const std::string>& stream, ObjectMap& objects);
// The same over a copy of the bytes.
bool add_objects(std::string_view stream, ObjectMap& objects);

}  // namespace crewlark::read_numbers
