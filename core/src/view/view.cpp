#include "view/view.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "base/memo.hpp"
#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/session_json.hpp"
#include "crewlark/text.hpp"

namespace crewlark::view {

namespace {

std::string_view part_word(model::Part p) {
    switch (p) {
        case model::Part::Am: return "AM";
        case model::Part::Pm: return "PM";
        case model::Part::HalfDay: return "half day";
    }
    return "AM";
}

using Id = uint32_t;

// Ids in the order first met, each once.
struct Order {
    static constexpr std::size_t kUnlisted = ~std::size_t{0};
    std::vector<Id> ids;
    std::vector<std::size_t> position;  // by id
    std::size_t add(Id id) {
        if (position.size() <= id) position.resize(id + 1, kUnlisted);
        if (position[id] == kUnlisted) {
            position[id] = ids.size();
            ids.push_back(id);
        }
        return position[id];
    }
};

// Appends texts to cell lists unless already there. Cells hold a few texts, so they are looked
// over; a cell that grows long gets an index, so that a crowded sheet stays fast.
class Appender {
public:
    void append(std::vector<std::string>& list, uint64_t cell, std::string text) {
        if (list.size() < kLookOver) {
            if (std::find(list.begin(), list.end(), text) != list.end()) return;
            list.push_back(std::move(text));
            if (list.size() == kLookOver) big_[cell].insert(list.begin(), list.end());
            return;
        }
        if (big_[cell].insert(text).second) list.push_back(std::move(text));
    }

private:
    static constexpr std::size_t kLookOver = 16;
    std::unordered_map<uint64_t, std::unordered_set<std::string>> big_;
};

PersonKind person_kind(const std::string& name) {
    switch (classify::entity_kind(name)) {
        case classify::EntityKind::Placeholder: return PersonKind::Placeholder;
        case classify::EntityKind::Company: return PersonKind::Subcontractor;
        case classify::EntityKind::Other: return PersonKind::Employee;
    }
    return PersonKind::Employee;
}

}  // namespace

std::string time_text(uint16_t minutes) {
    const int h = minutes / 60, m = minutes % 60;
    const int shown = (h == 0 || h == 12) ? 12 : (h > 12 ? h - 12 : h);
    const char suffix = minutes < 720 ? 'a' : 'p';
    if (m == 0) return fmt::format("{}{}", shown, suffix);
    return fmt::format("{}:{:02}{}", shown, m, suffix);
}

std::string_view status_label(model::Status s) {
    switch (s) {
        case model::Status::Off: return "Off";
        case model::Status::Pto: return "PTO";
        case model::Status::Vacation: return "Vacation";
        case model::Status::Sick: return "Sick";
        case model::Status::Holiday: return "Holiday";
        case model::Status::Out: return "Out";
    }
    return "Off";
}

std::string item_text(const model::Assignment& entry, const std::optional<std::string>& site_name) {
    std::string out;
    if (entry.status) out = status_label(*entry.status);
    else if (site_name) out = *site_name;
    if (entry.start && entry.end) out += fmt::format(" {}\u2013{}", time_text(*entry.start), time_text(*entry.end));
    else if (entry.part) out += fmt::format(" ({})", part_word(*entry.part));
    else if (entry.start) out += fmt::format(" from {}", time_text(*entry.start));
    return out;
}

namespace {

// The week view of one reading, built in phases: the date columns, a row per person and per job
// with the entries placed in their cells, the findings marked on the cells, and the names of every
// entry for the cleaned schedule.
class WeekBuilder {
public:
    WeekBuilder(const model::Reading& reading, const settings::Settings& settings, matching::Numbering& numbering)
        : reading_(reading), numbered_(numbering), names_(numbering.names), width_(reading.dates.size()) {
        date_columns(settings);
    }

    WeekView build(const std::vector<model::Flag>& flags) && {
        crew_list_rows();
        place_entries();
        rows();
        mark_findings(flags);
        employees_first();
        name_every_entry();
        return std::move(view_);
    }

private:
    uint64_t cell_id(std::size_t row, std::size_t c) const { return uint64_t{row} * width_ + c; }

    std::size_t add_person(Id id) {
        const auto row = people_.add(id);
        if (row == person_cells_.size()) person_cells_.emplace_back(width_);
        return row;
    }

    void date_columns(const settings::Settings& settings) {
        for (const Date d : reading_.dates) {
            column_.try_emplace(d, view_.dates.size());
            view_.dates.push_back(d);
            view_.working.push_back(settings::is_working_date(settings, d));
        }
    }

    // The full crew list's people come first, in its order, even those with nothing that week.
    void crew_list_rows() {
        if (reading_.crew_list)
            for (const Id person : numbered_.crew) add_person(person);
    }

    // Each entry on a shown date: its text in its person's cell, and its person in its job's cell.
    void place_entries() {
        if (reading_.assignments.empty() || width_ == 0) return;
        for (std::size_t i = 0; i < reading_.assignments.size(); ++i) {
            const auto& a = reading_.assignments[i];
            const auto col = column_.find(a.date);
            if (col == column_.end()) continue;
            const std::size_t c = col->second;
            std::optional<Id> site;
            if (a.job) {
                site = numbered_.sites[i];
                if (!is_own_place(*site)) jobs_.add(*site);
                if (a.unstaffed) ++open_slots_[cell_id(*site, c)];
            }
            if (!a.person) continue;
            const Id person = numbered_.people[i];
            const auto row = add_person(person);
            if (a.note && lexicon::marks_outside_worker(text::key(*a.note))) outside_workers_.insert(person);
            auto item = item_text(a, site ? std::optional<std::string>(names_.site_name(*site)) : std::nullopt);
            if (!item.empty()) items_.append(person_cells_[row][c].items, cell_id(row, c), std::move(item));
            // A day off is never listed as work at a job.
            if (site && !a.status) {
                if (job_cells_.size() <= *site) job_cells_.resize(*site + 1);
                auto& cells = job_cells_[*site];
                if (cells.empty()) cells.resize(width_);
                workers_.append(cells[c].people, cell_id(*site, c), names_.person_name(person));
            }
        }
    }

    bool is_own_place(Id site) {
        return own_place_.get(site, [this](std::size_t id) {
            return lexicon::is_own_place(text::key(names_.site_name(static_cast<Id>(id))));
        });
    }

    void rows() {
        // Every job label gets a row, even the shop.
        for (const Id site : numbered_.jobs) jobs_.add(site);
        for (std::size_t row = 0; row < people_.ids.size(); ++row) {
            const auto& name = names_.person_name(people_.ids[row]);
            const PersonKind kind =
                    outside_workers_.contains(people_.ids[row]) ? PersonKind::Subcontractor : person_kind(name);
            view_.people.push_back(PersonRow{name, kind, std::move(person_cells_[row])});
        }
        for (const Id site : jobs_.ids) {
            auto cells = site < job_cells_.size() && !job_cells_[site].empty() ? std::move(job_cells_[site])
                                                                             : std::vector<JobCell>(width_);
            view_.jobs.push_back(JobRow{names_.site_name(site), std::move(cells)});
        }
    }

    // A finding marks the cell of its person (red, or amber for not booked) or of its job (unstaffed).
    void mark_findings(const std::vector<model::Flag>& flags) {
        if (flags.empty() || width_ == 0) return;
        std::unordered_map<std::string_view, std::size_t> person_row, job_row;  // first row of each name
        for (std::size_t i = 0; i < view_.people.size(); ++i) person_row.try_emplace(view_.people[i].name, i);
        for (std::size_t i = 0; i < view_.jobs.size(); ++i) job_row.try_emplace(view_.jobs[i].name, i);
        for (const auto& flag : flags) {
            const auto col = column_.find(flag.date);
            if (col == column_.end()) continue;
            const std::size_t c = col->second;
            if (flag.kind == model::FlagKind::Unstaffed) {
                if (!flag.job) continue;
                if (const auto it = job_row.find(*flag.job); it != job_row.end()) {
                    // An open slot beside people already on the job asks for one more, not for
                    // anyone: the cell says "Nobody" only when nobody is there.
                    auto& cell = view_.jobs[it->second].cells[c];
                    if (flag.open_slot) {
                        const auto slots = open_slots_.find(cell_id(jobs_.ids[it->second], c));
                        cell.needed += slots == open_slots_.end() ? 1 : slots->second;
                    }
                    if (cell.people.empty()) cell.unstaffed = true;
                }
                continue;
            }
            if (!flag.person) continue;
            const auto it = person_row.find(*flag.person);
            if (it == person_row.end()) continue;
            auto& mark = view_.people[it->second].cells[c].mark;
            // Red is never replaced by amber; amber gives way to red.
            if (mark != Mark::Red) mark = flag.kind == model::FlagKind::NotBooked ? Mark::Amber : Mark::Red;
        }
    }

    // Employees first; placeholders and subcontractors keep their order among themselves.
    void employees_first() {
        std::stable_sort(view_.people.begin(), view_.people.end(), [](const PersonRow& a, const PersonRow& b) {
            return (a.kind == PersonKind::Employee) && (b.kind != PersonKind::Employee);
        });
    }

    void name_every_entry() {
        view_.assignment_names.reserve(reading_.assignments.size());
        for (std::size_t i = 0; i < reading_.assignments.size(); ++i) {
            const auto& a = reading_.assignments[i];
            std::optional<std::string> person, site;
            if (a.person) person = names_.person_name(numbered_.people[i]);
            if (a.job) site = names_.site_name(numbered_.sites[i]);
            view_.assignment_names.emplace_back(std::move(person), std::move(site));
        }
    }

    const model::Reading& reading_;
    const matching::Numbering& numbered_;
    matching::WrittenNames& names_;  // numbered_'s names, whose display names are made on first ask
    const std::size_t width_;
    WeekView view_;
    std::map<Date, std::size_t> column_;
    Order people_, jobs_;
    std::vector<std::vector<PersonCell>> person_cells_;  // per people row
    std::unordered_map<uint64_t, uint32_t> open_slots_;  // by cell_id(site, column): the open slots written
    std::vector<std::vector<JobCell>> job_cells_;        // by site id, also for own places; empty until needed
    IdMemo<bool> own_place_;                             // by site id
    std::unordered_set<Id> outside_workers_;             // people their entries call subcontractors or agency
    Appender items_, workers_;
};

}  // namespace

WeekView build(const model::Reading& reading, const settings::Settings& settings, const matching::Matching& matching,
               const std::vector<model::Flag>& flags) {
    auto numbering = matching::number_names(reading, matching);
    return build(reading, settings, numbering, flags);
}

WeekView build(const model::Reading& reading, const settings::Settings& settings, matching::Numbering& numbering,
               const std::vector<model::Flag>& flags) {
    return WeekBuilder(reading, settings, numbering).build(flags);
}

nlohmann::ordered_json to_json(const WeekView& view) {
    using json = nlohmann::ordered_json;
    auto dates = json::array();
    for (const Date d : view.dates) dates.push_back(calendar::iso(d));
    auto working = json::array();
    for (const bool w : view.working) working.push_back(w);
    auto people = json::array();
    for (const auto& row : view.people) {
        auto cells = json::array();
        for (const auto& cell : row.cells) {
            json c = json::object();
            c["items"] = cell.items;
            if (cell.mark) c["mark"] = *cell.mark == Mark::Red ? "red" : "amber";
            cells.push_back(std::move(c));
        }
        const char* kind = row.kind == PersonKind::Employee      ? "employee"
                           : row.kind == PersonKind::Placeholder ? "placeholder"
                                                                 : "subcontractor";
        json r = json::object();
        r["name"] = row.name;
        r["kind"] = kind;
        r["cells"] = std::move(cells);
        people.push_back(std::move(r));
    }
    auto jobs = json::array();
    for (const auto& row : view.jobs) {
        auto cells = json::array();
        for (const auto& cell : row.cells) {
            json c = json::object();
            c["people"] = cell.people;
            c["unstaffed"] = cell.unstaffed;
            if (cell.needed > 0) c["needed"] = cell.needed;
            cells.push_back(std::move(c));
        }
        json r = json::object();
        r["name"] = row.name;
        r["cells"] = std::move(cells);
        jobs.push_back(std::move(r));
    }
    json out = json::object();
    out["dates"] = std::move(dates);
    out["working"] = std::move(working);
    out["people"] = std::move(people);
    out["jobs"] = std::move(jobs);
    return out;
}

std::string json_text(const WeekView& view) {
    // A name that is not valid UTF-8 is written with replacement characters rather than failing.
    return session::compact(to_json(view));
}

}  // namespace crewlark::view
