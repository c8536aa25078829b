#pragma once
// Compound files (the container that holds an xls workbook's streams) read from memory.
// Every sector number, chain and size is checked against the bytes actually present, so a
// damaged or hostile file gives nothing rather than a crash, a hang or a huge allocation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::read {

class CompoundFile {
public:
    // Opens the container (header, allocation tables, directory), or gives none when the bytes
    // are not a compound file or its structures are damaged.
    static std::optional<CompoundFile> open(std::string_view bytes);

    // Names of the streams directly below the root storage, in the order of the directory's tree.
    std::vector<std::string> root_streams() const;
    // The bytes of the stream directly below the root with this name (ASCII case ignored, as the
    // container compares names), or none when it is missing or its sectors are damaged.
    std::optional<std::string> stream(std::string_view name) const;

private:
    struct Entry {
        std::string name;  // UTF-8
        uint8_t type = 0;  // 1 storage, 2 stream, 5 root
        uint32_t left = 0, right = 0, child = 0;
        uint32_t start = 0;
        uint64_t size = 0;
    };

    CompoundFile() = default;
    std::optional<std::string> read_chain(const std::vector<uint32_t>& table, uint32_t start, uint64_t size,
                                          bool mini) const;

    std::string_view bytes_;
    uint32_t sector_size_ = 512;
    uint32_t mini_cutoff_ = 4096;
    std::vector<uint32_t> fat_;
    std::vector<uint32_t> mini_fat_;
    std::string mini_stream_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> root_children_;  // entry indexes, in tree order
};

}  // namespace crewlark::read
