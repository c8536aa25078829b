#include "layout/leave_register.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "crewlark/text.hpp"

namespace crewlark::layout {

namespace {

// A register may hold a line the readers took for work («Training - supplier course»): three lines
// in four of time off make the tab a register, and two people at least.
constexpr std::size_t kRegisterShare = 4;
constexpr std::size_t kRegisterPeople = 2;

bool is_register(const Candidate& c) {
    std::size_t leave = 0, other = 0;
    std::set<std::string> people;
    for (const auto& a : c.assignments) {
        if (!a.person) continue;
        if (a.status && !a.job) {
            ++leave;
            people.insert(text::key(*a.person));
        } else {
            ++other;
        }
    }
    return people.size() >= kRegisterPeople && other * kRegisterShare <= leave + other;
}

bool has_work(const Candidate& c) {
    return std::any_of(c.assignments.begin(), c.assignments.end(),
                       [](const model::Assignment& a) { return a.person && a.job && !a.status; });
}

std::vector<std::string> sorted_words(std::string_view name) {
    auto words = text::tokens(name);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// The people of one schedule, and who the register's names mean among them.
class People {
public:
    explicit People(const Candidate& c) {
        std::set<std::string> seen;
        for (const auto& a : c.assignments)
            if (a.person && seen.insert(*a.person).second) {
                names_.push_back(*a.person);
                words_.push_back(sorted_words(*a.person));
            }
    }

    // The one person written with the same words; else the one whose words all stand in the
    // register's name, or who holds all of its words («Priya» for Priya Sharma).
    std::optional<std::string> named(std::string_view name) const {
        const auto said = sorted_words(name);
        if (said.empty()) return std::nullopt;
        std::optional<std::size_t> same, near;
        bool near_twice = false;
        for (std::size_t p = 0; p < names_.size(); ++p) {
            const auto& own = words_[p];
            if (own.empty()) continue;
            if (own == said) same = p;
            else if (std::includes(said.begin(), said.end(), own.begin(), own.end()) ||
                     std::includes(own.begin(), own.end(), said.begin(), said.end())) {
                near_twice = near_twice || near.has_value();
                near = p;
            }
        }
        if (same) return names_[*same];
        if (near && !near_twice) return names_[*near];
        return std::nullopt;
    }

private:
    std::vector<std::string> names_;
    std::vector<std::vector<std::string>> words_;
};

// Adds what the register says of the schedule's people on the schedule's dates; a day the schedule
// already gives a person a status keeps it.
void apply(const Candidate& register_tab, Candidate& schedule) {
    const People people(schedule);
    std::set<std::pair<std::string, Date>> with_status;
    for (const auto& a : schedule.assignments)
        if (a.person && a.status) with_status.emplace(*a.person, a.date);
    std::vector<model::Assignment> added;
    for (const auto& a : register_tab.assignments) {
        if (!a.person || !a.status || a.job || !schedule.dates.contains(a.date)) continue;
        const auto person = people.named(*a.person);
        if (!person || !with_status.emplace(*person, a.date).second) continue;
        model::Assignment leave = a;
        leave.person = *person;
        added.push_back(std::move(leave));
    }
    for (auto& a : added) schedule.assignments.push_back(std::move(a));
}

}  // namespace

void fold_leave_registers(std::vector<SheetCandidate>& found, const std::vector<grid::Grid>& grids) {
    // Each sheet once: a register, or a schedule with someone at work on it.
    std::vector<char> registers(found.size()), schedules(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto sheet = found[i].sheet;
        registers[i] = !(sheet < grids.size() && grids[sheet].twin_tab) && is_register(found[i].candidate);
        schedules[i] = !registers[i] && has_work(found[i].candidate);
    }
    const auto any = [](const std::vector<char>& v) { return std::find(v.begin(), v.end(), 1) != v.end(); };
    if (!any(registers) || !any(schedules)) return;
    for (std::size_t r = 0; r < found.size(); ++r)
        for (std::size_t s = 0; s < found.size() && registers[r]; ++s)
            if (schedules[s]) apply(found[r].candidate, found[s].candidate);
    std::vector<SheetCandidate> kept;
    kept.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        if (!registers[i]) kept.push_back(std::move(found[i]));
    found = std::move(kept);
}

}  // namespace crewlark::layout
