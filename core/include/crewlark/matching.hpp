#pragma once
// Name matching: which spellings of a reading name one person or one job site, the display name
// of each, the merges the report shows and the questions left for the user.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/identity.hpp"
#include "crewlark/matching_records.hpp"
#include "crewlark/model.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark::matching {

using KeyMap = std::map<std::string, std::string, std::less<>>;

// The groups of one check; built once by match_entities, then only read.
struct Matching {
    KeyMap person_keys;                     // every person key -> its group's representative key
    KeyMap site_keys;                       // every site group key -> its group's representative key
    KeyMap site_texts;                      // spellings split off their site-key group -> separate key
    identity::Names people;                 // representative person key -> display name
    identity::Names sites;                  // representative site group key -> display name
    std::vector<Merge> merges;              // person merges, then site merges
    std::vector<model::Question> questions; // open SamePerson questions, then open SameSite questions

    // The canonical person key of a raw person text.
    std::string person(std::string_view raw) const;
    // The canonical site key of a raw job text.
    std::string site(std::string_view raw) const;
    // The display name of a raw person text.
    std::string person_name(std::string_view raw) const;
    // The display name of a raw job text.
    std::string site_name(std::string_view raw) const;
};

// People, then sites: the one call through which the engine matches names.
Matching match_entities(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker);

}  // namespace crewlark::matching
