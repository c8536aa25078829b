#pragma once
// The week grid a report carries: dates across, people and job rows down, with marks.
// The builder lives in the view module; these are only its records.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crewlark/calendar.hpp"

namespace crewlark::view {

enum class PersonKind : uint8_t { Employee, Placeholder, Subcontractor };
enum class Mark : uint8_t { Red, Amber };

struct PersonCell {
    std::vector<std::string> items;
    std::optional<Mark> mark;
    bool operator==(const PersonCell&) const = default;
};

struct PersonRow {
    std::string name;
    PersonKind kind = PersonKind::Employee;
    std::vector<PersonCell> cells;  // one per date
    bool operator==(const PersonRow&) const = default;
};

struct JobCell {
    std::vector<std::string> people;
    bool unstaffed = false;  // nobody is on the job that day
    uint32_t needed = 0;     // open slots the sheet marks («NEED GUY»): people still wanted there
    bool operator==(const JobCell&) const = default;
};

struct JobRow {
    std::string name;
    std::vector<JobCell> cells;  // one per date
    bool operator==(const JobRow&) const = default;
};

struct WeekView {
    std::vector<Date> dates;
    std::vector<bool> working;  // one per date
    std::vector<PersonRow> people;
    std::vector<JobRow> jobs;
    // Per assignment of the reading: display names of its person and job (not sent to the page).
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> assignment_names;
    bool operator==(const WeekView&) const = default;
};

}  // namespace crewlark::view
