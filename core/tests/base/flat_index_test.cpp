#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/flat_index.hpp"

using crewlark::FlatIndex;

TEST(FlatIndex, FindsEveryKeyThroughGrowthAndSharedHashes) {
    // Keys are found by the caller's items, whatever their hashes share: here one key in three has
    // the same hash as all the others of its kind, so their probes run into each other.
    std::vector<std::string> items;
    FlatIndex index;
    const auto hash_of = [](const std::string& key, std::size_t i) {
        return i % 3 == 0 ? std::size_t{42} : std::hash<std::string>{}(key);
    };
    const auto slot_of = [&](const std::string& key, std::size_t h) {
        return index.find(h, [&](uint32_t id) { return items[id] == key; });
    };
    for (std::size_t i = 0; i < 1000; ++i) {
        const std::string key = "key " + std::to_string(i);
        const std::size_t h = hash_of(key, i);
        const std::size_t slot = slot_of(key, h);
        ASSERT_EQ(index.id_at(slot), FlatIndex::kAbsent) << key;
        items.push_back(key);
        index.insert(slot, h, static_cast<uint32_t>(i));
    }
    for (std::size_t i = 0; i < 1000; ++i) {
        const std::string key = "key " + std::to_string(i);
        EXPECT_EQ(index.id_at(slot_of(key, hash_of(key, i))), i) << key;
    }
    EXPECT_EQ(index.id_at(slot_of("key 1000", 42)), FlatIndex::kAbsent);
    EXPECT_EQ(index.id_at(slot_of("absent", std::hash<std::string>{}("absent"))), FlatIndex::kAbsent);
}
