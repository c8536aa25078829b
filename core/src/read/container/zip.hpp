#pragma once
// ZIP packages held in memory: member names in archive order, and one member's bytes by name, either
// whole or in pieces as they inflate.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "read/container/source.hpp"

namespace crewlark::read {

// The most bytes a whole-member read gives unless told otherwise.
inline constexpr std::size_t kZipMemberLimit = 268435456;
// The most bytes all the members of one archive give together, read whole or in pieces: many
// directory entries can name one small compressed stream that expands far, and each would be read
// in full. A package that is only large reads up to here and its readers say so.
inline constexpr std::size_t kZipPackageLimit = kZipMemberLimit;

// An opened archive over bytes that the caller keeps alive. One archive is used by one thread.
class ZipArchive {
public:
    // Opens the archive, or gives null when the bytes are not a readable ZIP archive. Its members give
    // at most `package_limit` bytes together.
    static std::unique_ptr<ZipArchive> open(std::string_view bytes, std::size_t package_limit = kZipPackageLimit);
    // The archive reads the caller's bytes where they are: they must outlive it, so a temporary will not do.
    static std::unique_ptr<ZipArchive> open(std::string&& bytes, std::size_t package_limit = kZipPackageLimit) = delete;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Member names in central-directory order, UTF-8 (names that are not UTF-8 read as code page 437).
    const std::vector<std::string>& names() const { return names_; }
    // Whether a member has exactly this name.
    bool contains(std::string_view name) const { return index_.contains(name); }
    // The name as stored of the first member whose name equals `name` but for ASCII case; empty when
    // none does. Looked up through an index built on first use.
    std::string_view name_ignoring_case(std::string_view name) const;

    struct Handle;

private:
    ZipArchive() = default;
    std::unique_ptr<Handle> handle_;
    std::vector<std::string> names_;
    // Each name's first member: a package of many parts looks up one name per part.
    std::unordered_map<std::string_view, std::size_t> index_;
    mutable std::unordered_map<std::string, std::size_t> folded_index_;
    friend std::unique_ptr<ByteSource> open_member(const ZipArchive&, std::string_view);
    friend std::optional<std::string> zip_entry(const ZipArchive&, std::string_view, std::size_t);
};

// The member with exactly this name as bytes that inflate as they are read, counted against the
// archive's `kZipPackageLimit` (the source ends as Cut where that runs out); null when the member is
// missing or encrypted or cannot be opened. It ends as Damaged when its data is broken or fails the
// CRC-32 check at its end. The archive must outlive it.
std::unique_ptr<ByteSource> open_member(const ZipArchive& archive, std::string_view name);

// The uncompressed bytes of the member with exactly this name, at most `limit` bytes (a longer member
// is cut there, unchecked); nothing when the member is missing, encrypted or damaged (a CRC-32
// mismatch at its end included), or when the archive has given all of `kZipPackageLimit` already (a
// member that reaches that limit is cut there). For parts read as a whole, such as binary records.
std::optional<std::string> zip_entry(const ZipArchive& archive, std::string_view name,
                                     std::size_t limit = kZipMemberLimit);

// The member name a package relationship points at: `target` is relative to `folder` (a part's
// folder, ending in "/" or empty) unless it starts with "/", and "." and ".." segments are walked
// ("xl/worksheets/" and "../media/a.bin" give "xl/media/a.bin"; ".." never climbs above the root).
std::string resolve_part_name(std::string_view folder, std::string_view target);

}  // namespace crewlark::read
