// The matching result's lookups and the one entry of name matching.

#include "matching/identity.hpp"
#include "crewlark/matching.hpp"
#include "matching/internal.hpp"
#include "crewlark/text.hpp"

namespace crewlark::matching {

namespace {
// Follows the map a single step, so its values must already be final keys; a key without an entry
// stands for itself.
std::string mapped(const KeyMap& map, std::string key) {
    auto it = map.find(key);
    return it == map.end() ? key : it->second;
}
}  // namespace

std::string Matching::person(std::string_view raw) const { return mapped(person_keys, identity::person_key(raw)); }

// An entry in site_texts for the cleaned text takes the place of the computed key, yet still
// passes through site_keys, so merged sites apply to it as well.
std::string Matching::site(std::string_view raw) const {
    auto split = site_texts.find(text::clean(raw));
    std::string key = split != site_texts.end() ? split->second : identity::site_key(raw);
    return mapped(site_keys, std::move(key));
}

std::string Matching::person_name(std::string_view raw) const { return people.display(person(raw)); }

std::string Matching::site_name(std::string_view raw) const { return sites.display(site(raw)); }

// Both steps write into one result, and match_sites receives it with the people already matched.
Matching match_entities(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker) {
    Matching out;
    match_people(reading, answers, tiebreaker, out);
    match_sites(reading, answers, tiebreaker, out);
    return out;
}

}  // namespace crewlark::matching
