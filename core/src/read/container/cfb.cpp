#include "read/container/cfb.hpp"

#include <algorithm>

#include "read/container/byte_cursor.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read {

namespace {

constexpr std::string_view kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr uint32_t kMaxRegularSector = 0xFFFFFFFA;
// A chain ends only at kEndOfChain; one that runs into any other value past kMaxRegularSector (a free
// sector, a table's own sector) is damaged.
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::size_t kHeaderFatSlots = 109;
constexpr uint32_t kMiniSectorSize = 64;
constexpr std::size_t kEntrySize = 128;

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
    return true;
}

std::string entry_name(std::string_view raw, uint16_t byte_length) {
    // The stored length counts the terminating zero; a damaged length is clamped to the field.
    std::size_t units = std::min<std::size_t>(byte_length, 64) / 2;
    if (units > 0) --units;
    std::string out;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t u = le16(raw, 2 * i);
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;  // names never need pairs; keep it simple and valid
        unicode::append_utf8(out, u);
    }
    return out;
}

}  // namespace

// Sector `n` starts at (n + 1) × sector size: the header fills the first sector-sized block.
std::optional<std::string> CompoundFile::read_chain(const std::vector<uint32_t>& table, uint32_t start,
                                                    uint64_t size, bool mini) const {
    const std::string_view source = mini ? std::string_view(mini_stream_) : bytes_;
    const uint64_t unit = mini ? kMiniSectorSize : sector_size_;
    const uint64_t base = mini ? 0 : sector_size_;
    // The declared size can never ask for more bytes than the source holds, and a chain that comes
    // back to a sector it already passed is a cycle.
    if (size > source.size()) return std::nullopt;
    std::string out;
    out.reserve(static_cast<std::size_t>(size));
    std::vector<bool> seen(table.size(), false);
    uint32_t sector = start;
    while (out.size() < size) {
        if (sector > kMaxRegularSector || sector >= table.size() || seen[sector]) return std::nullopt;
        seen[sector] = true;
        const uint64_t offset = base + sector * unit;
        if (offset >= source.size()) return std::nullopt;
        // The file's last sector may be stored short; only the bytes the stream needs must be there.
        const uint64_t want = std::min<uint64_t>(unit, size - out.size());
        if (source.size() - offset < want) return std::nullopt;
        out.append(source.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(want)));
        sector = table[sector];
    }
    return out;
}

std::optional<CompoundFile> CompoundFile::open(std::string_view bytes) {
    if (bytes.size() < 512 || bytes.substr(0, 8) != kSignature) return std::nullopt;
    ByteCursor h(bytes.substr(0, 512));
    h.skip(24);
    h.u16();  // minor version
    const uint16_t major = h.u16();
    const uint16_t byte_order = h.u16();
    const uint16_t sector_shift = h.u16();
    const uint16_t mini_shift = h.u16();
    h.skip(6);
    h.u32();  // directory sector count (version 4 only; the chain says the same)
    const uint32_t fat_sectors = h.u32();
    const uint32_t first_dir = h.u32();
    h.u32();  // transaction signature
    const uint32_t mini_cutoff = h.u32();
    const uint32_t first_mini_fat = h.u32();
    const uint32_t mini_fat_sectors = h.u32();
    uint32_t difat_sector = h.u32();
    const uint32_t difat_sectors = h.u32();
    if (!h.ok() || byte_order != 0xFFFE || (major != 3 && major != 4)) return std::nullopt;
    if ((sector_shift != 9 && sector_shift != 12) || mini_shift != 6) return std::nullopt;

    CompoundFile cf;
    cf.bytes_ = bytes;
    cf.sector_size_ = 1u << sector_shift;
    cf.mini_cutoff_ = mini_cutoff;
    const uint32_t ss = cf.sector_size_;
    const uint64_t file_sectors = bytes.size() / ss + 1;
    if (fat_sectors > file_sectors || difat_sectors > file_sectors || mini_fat_sectors > file_sectors)
        return std::nullopt;

    // The sector numbers of the allocation table: 109 in the header, the rest in a chain of DIFAT
    // sectors, each ending with the number of the next.
    std::vector<uint32_t> fat_list;
    for (std::size_t i = 0; i < kHeaderFatSlots && fat_list.size() < fat_sectors; ++i)
        fat_list.push_back(le32(bytes, 76 + 4 * i));
    std::vector<bool> seen_difat(static_cast<std::size_t>(file_sectors), false);
    while (fat_list.size() < fat_sectors) {
        if (difat_sector >= file_sectors || seen_difat[difat_sector]) return std::nullopt;
        seen_difat[difat_sector] = true;
        const uint64_t offset = static_cast<uint64_t>(difat_sector + 1ull) * ss;
        if (offset + ss > bytes.size()) return std::nullopt;
        const std::string_view block = bytes.substr(static_cast<std::size_t>(offset), ss);
        for (std::size_t i = 0; i + 1 < ss / 4 && fat_list.size() < fat_sectors; ++i)
            fat_list.push_back(le32(block, 4 * i));
        difat_sector = le32(block, ss - 4);
    }
    cf.fat_.reserve(fat_list.size() * (ss / 4));
    for (uint32_t s : fat_list) {
        if (s > kMaxRegularSector) return std::nullopt;
        const uint64_t offset = (static_cast<uint64_t>(s) + 1) * ss;
        if (offset + ss > bytes.size()) return std::nullopt;
        for (std::size_t i = 0; i < ss / 4; ++i) cf.fat_.push_back(le32(bytes, static_cast<std::size_t>(offset) + 4 * i));
    }

    // The directory has no declared size: its chain runs to its end marker.
    std::string dir;
    {
        uint32_t sector = first_dir;
        std::vector<bool> seen(cf.fat_.size(), false);
        while (sector != kEndOfChain) {
            if (sector > kMaxRegularSector || sector >= cf.fat_.size() || seen[sector]) return std::nullopt;
            seen[sector] = true;
            const uint64_t offset = (static_cast<uint64_t>(sector) + 1) * ss;
            if (offset + ss > bytes.size()) return std::nullopt;
            dir.append(bytes.substr(static_cast<std::size_t>(offset), ss));
            sector = cf.fat_[sector];
        }
    }
    for (std::size_t at = 0; at + kEntrySize <= dir.size(); at += kEntrySize) {
        const std::string_view raw = std::string_view(dir).substr(at, kEntrySize);
        Entry e;
        e.type = static_cast<uint8_t>(raw[66]);
        e.name = entry_name(raw.substr(0, 64), le16(raw, 64));
        e.left = le32(raw, 68);
        e.right = le32(raw, 72);
        e.child = le32(raw, 76);
        e.start = le32(raw, 116);
        e.size = le32(raw, 120) | (static_cast<uint64_t>(le32(raw, 124)) << 32);
        // Version 3 files may leave junk in the high half of the size.
        if (major == 3) e.size &= 0xFFFFFFFFu;
        cf.entries_.push_back(std::move(e));
    }
    if (cf.entries_.empty() || cf.entries_[0].type != 5) return std::nullopt;

    // The root's children form a tree through left and right links; walk it in order, refusing
    // links that point outside the directory or back to an entry already seen.
    {
        std::vector<bool> seen(cf.entries_.size(), false);
        std::vector<uint32_t> stack;
        uint32_t node = cf.entries_[0].child;
        while (node != kNoEntry || !stack.empty()) {
            while (node != kNoEntry) {
                if (node >= cf.entries_.size() || seen[node]) return std::nullopt;
                seen[node] = true;
                stack.push_back(node);
                node = cf.entries_[node].left;
            }
            const uint32_t top = stack.back();
            stack.pop_back();
            cf.root_children_.push_back(top);
            node = cf.entries_[top].right;
        }
    }

    // The mini stream (the root entry's own stream) and its allocation table hold the small streams.
    // When either is damaged only the small streams are lost.
    if (mini_fat_sectors > 0 && first_mini_fat <= kMaxRegularSector) {
        auto table = cf.read_chain(cf.fat_, first_mini_fat, static_cast<uint64_t>(mini_fat_sectors) * ss, false);
        if (table) {
            cf.mini_fat_.reserve(table->size() / 4);
            for (std::size_t i = 0; i + 4 <= table->size(); i += 4) cf.mini_fat_.push_back(le32(*table, i));
        }
        const Entry& root = cf.entries_[0];
        if (auto mini = cf.read_chain(cf.fat_, root.start, root.size, false)) cf.mini_stream_ = std::move(*mini);
    }
    return cf;
}

std::vector<std::string> CompoundFile::root_streams() const {
    std::vector<std::string> out;
    for (std::size_t i : root_children_)
        if (entries_[i].type == 2) out.push_back(entries_[i].name);
    return out;
}

std::optional<std::string> CompoundFile::stream(std::string_view name) const {
    for (std::size_t i : root_children_) {
        const Entry& e = entries_[i];
        if (e.type != 2 || !same_name(e.name, name)) continue;
        if (e.size == 0) return std::string();
        if (e.size < mini_cutoff_) return read_chain(mini_fat_, e.start, e.size, true);
        return read_chain(fat_, e.start, e.size, false);
    }
    return std::nullopt;
}

}  // namespace crewlark::read
