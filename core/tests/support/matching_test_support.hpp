#pragma once
// Readings and tiebreakers for the name matching tests.

#include <algorithm>
#include <mutex>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/matching.hpp"

namespace crewlark::matching {
// Readable failure messages for merges.
inline void PrintTo(const Merge& m, std::ostream* os) {
    *os << "{\"" << m.written << "\" -> \"" << m.treated << "\", " << (m.kind == MergeKind::Job ? "site" : "person")
        << ", " << reason_debug_name(m.reason) << "}";
}
}  // namespace crewlark::matching

namespace crewlark::testing {

// A reading built entry by entry; each entry gets a cell of its own unless told otherwise.
struct ReadingBuilder {
    model::Reading reading;
    uint32_t next_row = 1;

    ReadingBuilder& person(std::string name, std::optional<std::string> job = std::nullopt) {
        return entry(std::move(name), std::move(job), next_row++);
    }
    ReadingBuilder& job(std::string job) {
        model::Assignment a;
        a.job = std::move(job);
        a.cell = {0, next_row++, 1};
        reading.assignments.push_back(std::move(a));
        return *this;
    }
    // An entry written in the cell of `row`, column 0 (people sharing a cell are cell mates).
    ReadingBuilder& entry(std::optional<std::string> name, std::optional<std::string> job, uint32_t row) {
        model::Assignment a;
        a.person = std::move(name);
        a.job = std::move(job);
        a.date = *calendar::make(2025, 3, 3);
        a.cell = {0, row, 0};
        reading.assignments.push_back(std::move(a));
        next_row = std::max(next_row, row + 1);
        return *this;
    }
    ReadingBuilder& people(const std::vector<std::string>& names) {
        for (const auto& n : names) person(n);
        return *this;
    }
    ReadingBuilder& jobs(const std::vector<std::string>& labels) {
        for (const auto& l : labels) reading.jobs.push_back(l);
        return *this;
    }
    model::Reading build() const { return reading; }
};

// A tiebreaker that answers one fixed verdict and records what it was asked.
class RecordingTiebreaker final : public matching::NoModel {
public:
    struct Call {
        std::string a, b;
        std::vector<std::string> others;
    };
    explicit RecordingTiebreaker(matching::Verdict v) : verdict_(v) {}

    matching::Verdict same_person(std::string_view a, std::string_view b,
                                  const std::vector<std::string>& others) const override {
        std::lock_guard lock(mutex_);
        person_calls.push_back({std::string(a), std::string(b), others});
        return verdict_;
    }
    matching::Verdict same_site(std::string_view a, std::string_view b,
                                const std::vector<std::string>& others) const override {
        std::lock_guard lock(mutex_);
        site_calls.push_back({std::string(a), std::string(b), others});
        return verdict_;
    }
    bool available() const override { return true; }

    mutable std::vector<Call> person_calls;
    mutable std::vector<Call> site_calls;

private:
    matching::Verdict verdict_;
    mutable std::mutex mutex_;
};

// The matching of a reading with no assistant.
inline matching::Matching match(const model::Reading& r, const model::Answers& answers = {}) {
    return matching::match_entities(r, answers, matching::NoModel{});
}

inline model::Question same_person(std::string a, std::string b) {
    return model::question::SamePerson{std::move(a), std::move(b)};
}
inline model::Question same_site(std::string a, std::string b) {
    return model::question::SameSite{std::move(a), std::move(b)};
}

// What undoing a match chip records: the merge's two texts, answered No.
inline void undo(model::Answers& answers, const matching::Merge& m) {
    if (m.kind == matching::MergeKind::Job)
        answers.push(same_site(m.written, m.treated), model::Answer::no());
    else
        answers.push(same_person(m.written, m.treated), model::Answer::no());
}

// The merge whose written text is `written`, or none.
inline std::optional<matching::Merge> merge_of(const matching::Matching& m, std::string_view written) {
    for (const auto& merge : m.merges)
        if (merge.written == written) return merge;
    return std::nullopt;
}

}  // namespace crewlark::testing
