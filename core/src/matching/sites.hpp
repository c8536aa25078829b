#pragma once
// How site matching reads one site's display name and compares two of them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::matching {

// A site group's display name taken apart.
struct SiteName {
    std::string key;                  // identity::site_key of the name
    std::optional<std::string> house; // the house number
    std::optional<std::string> job;   // the job number
    std::optional<std::string> unit;  // the unit, suite or apartment at the address («#7», «Unit 4»)
    std::vector<std::string> words;   // the other words of the key, in order
    bool internal = false;            // the contractor's own place, or travel
    bool route = false;               // the way from one site to another («WPT → GTC», «A -> B»)
    bool joined = false;              // the name joins several with «&», «and», «/», «+», commas or an arrow
    // Where among `words` an address written with a one-letter abbreviation begins («tejado C/ Gascona
    // 12»: at «gascona»); the words before it say what is done there.
    std::optional<std::size_t> address_at;

    static SiteName parse(std::string_view name);
};

// What the rules say about two site names.
enum class SitePair : uint8_t {
    Apart,      // left alone
    Address,    // merge: same house number and street words
    JobNumber,  // merge: the same words with and without a job number
    Ask,        // maybe the same job: settle by answer, tiebreaker or question
};

// The rule that decides a pair of site names.
SitePair compare_sites(const SiteName& a, const SiteName& b);

}  // namespace crewlark::matching
