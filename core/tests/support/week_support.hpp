#pragma once
// Small builders for week-check and week-grid tests: entries, readings and a hand-made matching.

#include <optional>
#include <string>
#include <vector>

#include "crewlark/analyze.hpp"
#include "crewlark/matching.hpp"
#include "crewlark/model.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark::testing {

// March 2025: the 10th is a Monday, the 15th a Saturday.
inline Date mar(unsigned d) { return *calendar::make(2025, 3, d); }

inline uint16_t hm(int h, int m = 0) { return static_cast<uint16_t>(h * 60 + m); }

// One entry; fill the rest with the chained setters.
struct Entry {
    model::Assignment a;
    Entry(std::optional<std::string> person, std::optional<std::string> job, Date date) {
        a.person = std::move(person);
        a.job = std::move(job);
        a.date = date;
    }
    Entry& times(uint16_t start, uint16_t end) {
        a.start = start;
        a.end = end;
        return *this;
    }
    Entry& start(uint16_t s) { a.start = s; return *this; }
    Entry& end(uint16_t e) { a.end = e; return *this; }
    Entry& part(model::Part p) { a.part = p; return *this; }
    Entry& status(model::Status s) { a.status = s; return *this; }
    Entry& open() { a.unstaffed = true; return *this; }
    operator model::Assignment() const { return a; }
};

// A reading of the entries over the given dates (defaulting to Mon 3/10 to Fri 3/14).
inline model::Reading reading_of(std::vector<model::Assignment> entries, std::vector<Date> dates = {}) {
    model::Reading r;
    r.sheet = "Week";
    r.assignments = std::move(entries);
    if (dates.empty())
        for (unsigned d = 10; d <= 14; ++d) dates.push_back(mar(d));
    r.dates = std::move(dates);
    return r;
}

inline matching::Matching match(const model::Reading& r) {
    return matching::match_entities(r, model::Answers{}, matching::NoModel{});
}

// The settings of a check made in the week its entries are about (March 2025): a finding names its
// date's year only when the check runs in another year.
inline settings::Settings in_the_week(settings::Settings s = {}) {
    s.today = mar(12);
    return s;
}

inline analyze::Result check(const model::Reading& r, const settings::Settings& s = in_the_week()) {
    return analyze::analyze(r, s, match(r));
}

inline std::vector<std::string> messages(const std::vector<model::Flag>& flags) {
    std::vector<std::string> out;
    for (const auto& f : flags) out.push_back(f.message);
    return out;
}

inline std::vector<std::string> messages(const std::vector<model::Info>& infos) {
    std::vector<std::string> out;
    for (const auto& i : infos) out.push_back(i.message);
    return out;
}

}  // namespace crewlark::testing
