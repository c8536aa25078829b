/*
 * Gives written names small numeric ids, so that spellings with the same matching key share one.
 * number_names runs a whole reading through one set of names, while make_name builds a display
 * name only when an id is first asked for.
 */
#include "crewlark/matching.hpp"

namespace crewlark::matching {

WrittenNames::Id WrittenNames::number(Table& table, const std::string& written, bool person) {
    std::string key = person ? matching_.person(written) : matching_.site(written);
    const auto [it, added] = table.ids.try_emplace(key, static_cast<Id>(table.keys.size()));
    // Pushing only new keys keeps keys[id] in step with ids: the third distinct key gets id 2.
    if (added) table.keys.push_back(std::move(key));
    table.written.emplace(written, it->second);
    return it->second;
}

const std::string& WrittenNames::make_name(Table& table, Id id, bool person) {
    if (table.names.size() <= id) table.names.resize(id + 1);
    auto& slot = table.names[id];
    // An empty slot means not made yet; later calls reuse the stored name.
    if (!slot) slot = person ? matching_.people.display(table.keys[id]) : matching_.sites.display(table.keys[id]);
    return *slot;
}

Numbering number_names(const model::Reading& reading, const Matching& matching) {
    Numbering out(matching);
    const auto& entries = reading.assignments;
    // Entries lacking a person or job keep kNone, so index i still matches assignments[i].
    out.people.assign(entries.size(), Numbering::kNone);
    out.sites.assign(entries.size(), Numbering::kNone);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].person) out.people[i] = out.names.person(*entries[i].person);
        if (entries[i].job) out.sites[i] = out.names.site(*entries[i].job);
    }
    if (reading.crew_list)
        for (const auto& name : *reading.crew_list) out.crew.push_back(out.names.person(name));
    for (const auto& job : reading.jobs) out.jobs.push_back(out.names.site(job));
    for (const auto& day : reading.inactive_days) out.no_work.push_back(out.names.site(day.first));
    return out;
}

}  // namespace crewlark::matching
