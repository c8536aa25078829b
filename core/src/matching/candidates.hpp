#pragma once
// Which pairs of names are worth comparing at all: names are filed under keys (a shared word, a
// first-name form, a street) and only names that meet under some key become a pair, so a schedule
// of thousands of unrelated names costs far less than every pair of them.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace crewlark::matching {

class PairIndex {
public:
    explicit PairIndex(std::size_t items);

    // Any two items filed under the same shared key are a pair. Items are filed in ascending order.
    void share(std::size_t item, const std::string& key);
    // Items that look under a key pair with the items listed under it, not with each other.
    void list(std::size_t item, const std::string& key);
    void look(std::size_t item, const std::string& key);

    // The items above `item` that pair with it, ascending; valid until the next call.
    const std::vector<std::size_t>& later_partners(std::size_t item);

private:
    struct Posting {
        std::vector<std::size_t> shared;
        std::vector<std::size_t> listed;
        std::vector<std::size_t> looking;
    };
    enum class Role { Share, List, Look };
    void file(std::size_t item, const std::string& key, Role role);

    std::unordered_map<std::string, Posting> postings_;
    std::vector<std::vector<std::pair<Posting*, Role>>> filed_;  // per item: where it was filed
    std::vector<std::size_t> stamp_;                            // per item: the last caller that took it
    std::vector<std::size_t> partners_;
};

}  // namespace crewlark::matching
