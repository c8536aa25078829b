#pragma once
// ZIP packages held in memory: member names in archive order, and one member's bytes by name.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace crewlark::read {

// The most bytes read from one member; a longer member is cut here without an error.
inline constexpr std::size_t kZipMemberLimit = 268435456;
// The most bytes read from all the members of one archive together: many directory entries can name
// one small compressed stream that expands to the member limit, each read in full.
inline constexpr std::size_t kZipPackageLimit = 4 * kZipMemberLimit;

// An opened archive over bytes that the caller keeps alive. One archive is used by one thread.
class ZipArchive {
public:
    // Opens the archive, or gives null when the bytes are not a readable ZIP archive.
    static std::unique_ptr<ZipArchive> open(std::string_view bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Member names in central-directory order, UTF-8 (names that are not UTF-8 read as code page 437).
    const std::vector<std::string>& names() const { return names_; }

    struct Handle;

private:
    ZipArchive() = default;
    std::unique_ptr<Handle> handle_;
    std::vector<std::string> names_;
    // Each name's first member: a package of many parts looks up one name per part.
    std::unordered_map<std::string_view, std::size_t> index_;
    friend std::optional<std::string> zip_entry(const ZipArchive&, std::string_view, std::size_t);
    friend std::optional<std::string> member_bytes(const ZipArchive&, std::string_view, std::size_t);
};

// The uncompressed bytes of the member with exactly this name, at most `limit` bytes; nothing when the
// member is missing, encrypted or damaged (a CRC-32 mismatch at its end included), or when the archive
// has given all of `kZipPackageLimit` already (a member that reaches that limit is cut there).
std::optional<std::string> zip_entry(const ZipArchive& archive, std::string_view name,
                                     std::size_t limit = kZipMemberLimit);

// The member name a package relationship points at: `target` is relative to `folder` (a part's
// folder, ending in "/" or empty) unless it starts with "/", and "." and ".." segments are walked
// ("xl/worksheets/" and "../media/a.bin" give "xl/media/a.bin"; ".." never climbs above the root).
std::string resolve_part_name(std::string_view folder, std::string_view target);

}  // namespace crewlark::read
