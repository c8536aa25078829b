// Lists of names inside messages, the merges each finding shows, and the order of the results.

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "analyze/internal.hpp"

namespace crewlark::analyze {

std::string list(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    if (names.size() == 1) return names.front();
    std::string out = names.front();
    for (std::size_t i = 1; i + 1 < names.size(); ++i) {
        out += ", ";
        out += names[i];
    }
    out += " and ";
    out += names.back();
    return out;
}

}  // namespace crewlark::analyze

namespace crewlark::analyze::detail {

void add_chips(std::vector<model::Flag>& flags, const std::vector<matching::Merge>& merges) {
    // The merges by the name they result in; positions stay ascending within each list.
    std::unordered_map<std::string_view, std::vector<std::size_t>> by_person, by_site;
    for (std::size_t i = 0; i < merges.size(); ++i)
        (merges[i].kind == matching::MergeKind::Job ? by_site : by_person)[merges[i].treated].push_back(i);
    auto take = [](const auto& index, const std::string& name, std::vector<std::size_t>& out) {
        if (const auto it = index.find(name); it != index.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    };
    for (auto& flag : flags) {
        auto& chips = flag.merges_used;
        chips.clear();
        if (flag.person) take(by_person, *flag.person, chips);
        if (flag.job) take(by_site, *flag.job, chips);
        for (const auto& site : flag.sites) take(by_site, site, chips);
        // In the order of the merges, each once (a site may be both the job and among the sites).
        std::sort(chips.begin(), chips.end());
        chips.erase(std::unique(chips.begin(), chips.end()), chips.end());
    }
}

void sort_result(Result& out) {
    // Optional texts order "none" first, and texts by their bytes.
    std::stable_sort(out.flags.begin(), out.flags.end(), [](const model::Flag& a, const model::Flag& b) {
        return std::tie(a.date, a.kind, a.person, a.job) < std::tie(b.date, b.kind, b.person, b.job);
    });
    std::stable_sort(out.infos.begin(), out.infos.end(), [](const model::Info& a, const model::Info& b) {
        return std::tie(a.date, a.kind, a.person) < std::tie(b.date, b.kind, b.person);
    });
}

}  // namespace crewlark::analyze::detail
