#pragma once
// An open-addressed index from keys to the ids of a caller's own table of items: the index keeps only
// ids and the low bits of their hashes, and asks the caller whether the item with an id has the key
// sought. Hot paths that number or memoize many thousands of repeated texts use it instead of a
// node-based map.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace crewlark {

class FlatIndex {
public:
    static constexpr uint32_t kAbsent = UINT32_MAX;

    // The slot of the key with this hash: holding the id of the item `matches` accepts, or free
    // (id_at gives kAbsent) for insert() to fill. `matches(id)` tells whether item `id` has the key.
    template <typename Matches>
    std::size_t find(std::size_t hash, Matches&& matches) const {
        const auto tag = static_cast<uint32_t>(hash);
        for (std::size_t i = tag & mask();; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (slot.id == kAbsent || (slot.tag == tag && matches(slot.id))) return i;
        }
    }
    uint32_t id_at(std::size_t slot) const { return slots_[slot].id; }
    // Fills the free slot find() gave for a key of this hash. The index is kept at most half full, so a
    // probe always meets a free slot soon.
    void insert(std::size_t slot, std::size_t hash, uint32_t id) {
        slots_[slot] = Slot{id, static_cast<uint32_t>(hash)};
        if (2 * ++size_ > slots_.size()) grow();
    }

private:
    struct Slot {
        uint32_t id = kAbsent;
        uint32_t tag = 0;  // the low bits of the key's hash
    };
    std::size_t mask() const { return slots_.size() - 1; }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.id == kAbsent) continue;
            std::size_t i = slot.tag & mask();
            while (slots_[i].id != kAbsent) i = (i + 1) & mask();
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two
    std::size_t size_ = 0;
};

}  // namespace crewlark
