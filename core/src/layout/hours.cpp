// Hours written after the job in a timesheet's cells («Harbor 8», «Harbor 10», «Oak 7.5h»): the
// figure is the time worked there, so «Harbor 8» and «Harbor 10» are one job. A figure with its unit
// is hours wherever it stands; a bare figure only where the sheet writes its jobs that way: most of
// its work ends in a figure, some job is written with two of them, and they run as a day's hours do.
// «Unit 4» or «Lot 23» on a board of jobs stays the job's name.

#include <algorithm>
#include <map>
#include <optional>
#include <vector>
#include <set>
#include <string>
#include <string_view>

#include "crewlark/text.hpp"
#include "layout/internal.hpp"

namespace crewlark::layout {

namespace {

using namespace std::string_view_literals;

struct Hours {
    std::string_view stem;  // the job, without the figure and the space before it
    double value = 0;
    bool unit = false;  // «7.5h», «8 hrs», «8 horas»
};

bool digit(char c) { return c >= '0' && c <= '9'; }

// The figure at the end of a job text, and what stands before it.
std::optional<Hours> trailing_hours(std::string_view job) {
    static constexpr std::string_view kUnits[] = {"hours"sv, "horas"sv, "heures"sv, "hrs"sv, "hr"sv,
                                                  "hs"sv,    "h"sv};
    std::string_view t = job;
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // Most job texts end in a letter of no unit or in no figure at all: they are passed by quickly.
    if (t.empty()) return std::nullopt;
    const char last = static_cast<char>(t.back() | 0x20);
    if (!digit(t.back()) && last != 's' && last != 'h' && last != 'r') return std::nullopt;
    auto ends_with_unit = [&](std::string_view u) {
        if (t.size() <= u.size()) return false;
        for (std::size_t k = 0; k < u.size(); ++k)
            if (static_cast<char>(t[t.size() - u.size() + k] | 0x20) != u[k]) return false;
        return true;
    };
    bool unit = false;
    for (const std::string_view u : kUnits) {
        if (!digit(t.back()) && ends_with_unit(u)) {
            const char before = t[t.size() - u.size() - 1];
            if (before != ' ' && !digit(before)) continue;
            t.remove_suffix(u.size());
            while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
            unit = true;
            break;
        }
    }
    std::size_t i = t.size();
    while (i > 0 && (digit(t[i - 1]) || t[i - 1] == '.' || t[i - 1] == ',')) --i;
    const std::string_view figure = t.substr(i);
    if (figure.empty() || !digit(figure.front()) || !digit(figure.back())) return std::nullopt;
    // The figure stands apart from the name: «Harbor 8», not «B12».
    if (i == 0 || t[i - 1] != ' ') return std::nullopt;
    std::string_view stem = t.substr(0, i);
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '-' || stem.back() == ':')) stem.remove_suffix(1);
    if (stem.empty() || text::key(stem).empty()) return std::nullopt;
    double value = 0;
    std::size_t seps = 0;
    double scale = 0;
    for (const char c : figure) {
        if (c == '.' || c == ',') {
            if (++seps > 1) return std::nullopt;
            scale = 1;
            continue;
        }
        if (scale > 0) {
            scale /= 10;
            value += (c - '0') * scale;
        } else {
            value = value * 10 + (c - '0');
        }
    }
    if (value <= 0 || value > 24) return std::nullopt;
    return Hours{stem, value, unit};
}

}  // namespace

void hours_after_jobs(Gathered& g) {
    std::size_t work = 0, bare = 0;
    std::map<std::string, std::set<double>> figures;  // per job key, the bare figures after it
    for (const model::Assignment& a : g.assignments) {
        if (!a.job || a.status || !a.person) continue;
        ++work;
        if (const auto h = trailing_hours(*a.job); h && !h->unit) {
            ++bare;
            figures[text::key(h->stem)].insert(h->value);
        }
    }
    if (work == 0) return;
    // Hours are a day's length or part of it; route, unit and crew numbers mostly run 1, 2, 3.
    bool twice = false;
    std::vector<double> all;
    for (const auto& [stem, values] : figures) {
        twice = twice || values.size() >= 2;
        all.insert(all.end(), values.begin(), values.end());
    }
    std::sort(all.begin(), all.end());
    const bool day_length = !all.empty() && all[all.size() / 2] >= 4 && all[all.size() / 2] <= 12;
    const bool bare_hours = twice && day_length && 2 * bare >= work;

    auto strip = [&](std::string& job) {
        const auto h = trailing_hours(job);
        if (!h || !(h->unit || bare_hours)) return;
        job = std::string(h->stem);
    };
    for (model::Assignment& a : g.assignments)
        if (a.job) strip(*a.job);
    for (auto& [job, date] : g.inactive_days) strip(job);
    std::vector<std::string> jobs;
    std::set<std::string> seen;
    for (std::string& job : g.jobs) {
        strip(job);
        if (seen.insert(job).second) jobs.push_back(std::move(job));
    }
    g.jobs = std::move(jobs);
}

}  // namespace crewlark::layout
