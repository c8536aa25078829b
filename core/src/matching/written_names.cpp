#include "crewlark/matching.hpp"

namespace crewlark::matching {

WrittenNames::Id WrittenNames::number(Table& table, const std::string& written, bool person) {
    std::string key = person ? matching_.person(written) : matching_.site(written);
    const auto [it, added] = table.ids.try_emplace(key, static_cast<Id>(table.keys.size()));
    if (added) table.keys.push_back(std::move(key));
    table.written.emplace(written, it->second);
    return it->second;
}

const std::string& WrittenNames::make_name(Table& table, Id id, bool person) {
    if (table.names.size() <= id) table.names.resize(id + 1);
    auto& slot = table.names[id];
    if (!slot) slot = person ? matching_.people.display(table.keys[id]) : matching_.sites.display(table.keys[id]);
    return *slot;
}

}  // namespace crewlark::matching
