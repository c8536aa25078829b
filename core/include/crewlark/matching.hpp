#pragma once
// Name matching: which spellings of a reading name one person or one job site, the display name
// of each, the merges the report shows and the questions left for the user.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    std::vector<std::string> notes;         // what matching left undone, in plain sentences for the reading

    // The canonical person key of a raw person text.
    std::string person(std::string_view raw) const;
    // The canonical site key of a raw job text.
    std::string site(std::string_view raw) const;
    // The display name of a raw person text.
    std::string person_name(std::string_view raw) const;
    // The display name of a raw job text.
    std::string site_name(std::string_view raw) const;
};

// The people and sites of one check numbered by canonical key, each written text looked up once: a
// schedule repeats a few names thousands of times, and every lookup cleans, folds and matches
// patterns. Ids count from 0 in the order their keys are first met; a display name is made when
// first asked for and stays where it is while more are added. Refers to the matching without owning it.
class WrittenNames {
public:
    using Id = uint32_t;
    explicit WrittenNames(const Matching& matching) : matching_(matching) {}

    Id person(const std::string& written) { return lookup(people_, written, true); }
    Id site(const std::string& written) { return lookup(sites_, written, false); }
    const std::string& person_key(Id id) const { return people_.keys[id]; }
    const std::string& site_key(Id id) const { return sites_.keys[id]; }
    const std::vector<std::string>& person_keys() const { return people_.keys; }
    const std::vector<std::string>& site_keys() const { return sites_.keys; }
    const Matching& matching() const { return matching_; }
    // The display names of a person or site id.
    const std::string& person_name(Id id) { return name(people_, id, true); }
    const std::string& site_name(Id id) { return name(sites_, id, false); }

private:
    struct Table {
        std::unordered_map<std::string, Id> written;  // written text -> id
        std::unordered_map<std::string, Id> ids;      // canonical key -> id
        std::vector<std::string> keys;                // by id
        std::deque<std::optional<std::string>> names; // by id, made on first ask
    };
    // The same names are asked for over and over: a text already numbered or a name already made is
    // answered here, and only a new one goes out of line.
    Id lookup(Table& table, const std::string& written, bool person_table) {
        const auto it = table.written.find(written);
        return it != table.written.end() ? it->second : number(table, written, person_table);
    }
    const std::string& name(Table& table, Id id, bool person_table) {
        return id < table.names.size() && table.names[id] ? *table.names[id] : make_name(table, id, person_table);
    }
    Id number(Table& table, const std::string& written, bool person);
    const std::string& make_name(Table& table, Id id, bool person);

    const Matching& matching_;
    Table people_, sites_;
};

// People, then sites: the one call through which the engine matches names.
Matching match_entities(const model::Reading& reading, const model::Answers& answers, const Tiebreaker& tiebreaker);

// Every written person and job of one reading numbered once, after matching: the check and the
// week view both go through every entry, and neither hashes a written text again. Ids are those of
// `names`; an entry without a person or a job has kNone there. Refers to the matching without owning it.
struct Numbering {
    static constexpr WrittenNames::Id kNone = ~WrittenNames::Id{0};
    explicit Numbering(const Matching& matching) : names(matching) {}

    WrittenNames names;
    std::vector<WrittenNames::Id> people;    // by entry of the reading: its person, or kNone
    std::vector<WrittenNames::Id> sites;     // by entry of the reading: its job, or kNone
    std::vector<WrittenNames::Id> crew;      // the crew list's people, in its order (none without a list)
    std::vector<WrittenNames::Id> jobs;      // the job labels' sites, in their order
    std::vector<WrittenNames::Id> no_work;   // the sites of the days said to have no work, in their order
};

// The numbering of the reading's written names under its matching.
Numbering number_names(const model::Reading& reading, const Matching& matching);

}  // namespace crewlark::matching
