/*
 * Files items under string keys, then gathers for one item the higher-numbered items it meets
 * under those keys. Filing comes first, in ascending item order, because the later search relies
 * on sorted lists.
 */
#include "matching/candidates.hpp"

#include <algorithm>
#include <limits>

namespace crewlark::matching {

namespace {
constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
}  // namespace

PairIndex::PairIndex(std::size_t items) : filed_(items), stamp_(items, kNever) {}

// Looking only at the last entry catches repeats because an item's keys are all filed before the
// next item's.
void PairIndex::file(std::size_t item, const std::string& key, Role role) {
    Posting& p = postings_[key];
    auto& list = role == Role::Share ? p.shared : role == Role::List ? p.listed : p.looking;
    // A name may give the same key twice (two words alike); it is filed once.
    if (!list.empty() && list.back() == item) return;
    list.push_back(item);
    // The pointer stays valid as postings_ grows: rehashing an unordered_map does not move its
    // elements.
    filed_[item].emplace_back(&p, role);
}

void PairIndex::share(std::size_t item, const std::string& key) { file(item, key, Role::Share); }
void PairIndex::list(std::size_t item, const std::string& key) { file(item, key, Role::List); }
void PairIndex::look(std::size_t item, const std::string& key) { file(item, key, Role::Look); }

// The stamp drops a partner met under several keys without clearing anything between items. Ask
// once per item: a repeat call would skip partners still carrying its stamp.
const std::vector<std::size_t>& PairIndex::later_partners(std::size_t item) {
    partners_.clear();
    auto take_above = [&](const std::vector<std::size_t>& list) {
        for (auto it = std::upper_bound(list.begin(), list.end(), item); it != list.end(); ++it) {
            if (stamp_[*it] == item) continue;
            stamp_[*it] = item;
            partners_.push_back(*it);
        }
    };
    for (const auto& [posting, role] : filed_[item]) {
        switch (role) {
            case Role::Share: take_above(posting->shared); break;
            case Role::List: take_above(posting->looking); break;
            case Role::Look: take_above(posting->listed); break;
        }
    }
    // Partners from one list, or from lists whose later ones add nothing new, come sorted already.
    if (!std::is_sorted(partners_.begin(), partners_.end())) std::sort(partners_.begin(), partners_.end());
    return partners_;
}

}  // namespace crewlark::matching
