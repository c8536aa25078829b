#pragma once
// A corpus case's truth: what the office meant by its schedule (the form is in corpus/README.md).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "crewlark/calendar.hpp"

namespace crewlark::score {

// What one person does on one date: the jobs they are on, and whether they are written as off.
struct Day {
    std::set<std::string> jobs;  // the truth's job names
    bool off = false;
    bool operator==(const Day&) const = default;
};

struct Person {
    std::string name;
    std::vector<std::string> written;
    std::string kind;  // "employee", "subcontractor" or "placeholder"
    std::map<Date, Day> days;
};

struct Job {
    std::string name;
    std::vector<std::string> written;
};

// A finding the office would raise: its kind ("double_booked", "assigned_while_off", "not_booked",
// "unstaffed"), the date, and the truth's name of the person or, for "unstaffed", the job.
struct Finding {
    std::string kind;
    Date date;
    std::string who;
    auto operator<=>(const Finding&) const = default;
};

// A question a careful reader would need to ask: its kind, and for a pair of names the two names.
struct FairQuestion {
    std::string kind;
    std::vector<std::string> names;
};

struct Truth {
    std::string file;
    std::string kind;
    Date today;
    bool dates_stated = false;
    std::optional<std::vector<std::string>> sheets;
    std::vector<Date> dates;
    std::set<Date> non_working;
    std::vector<Person> people;
    std::vector<Job> jobs;
    std::set<Finding> findings;
    std::set<Finding> arguable;
    std::vector<FairQuestion> fair_questions;
};

// Reads a truth.json text; on a mistake in it, the reason.
std::variant<Truth, std::string> parse_truth(const std::string& text);

}  // namespace crewlark::score
