/*
 * Turns the JSON text of a case into a Truth, or into the reason it could not be read. parse_truth
 * parses the text and hands the root to truth_of, which fills the record through small readers
 * that check the shape of each value. A reader that meets a wrong shape throws Mistake, which ends
 * the whole read at the first fault, so a caller gets a complete Truth or a string, never a
 * half-filled record.
 */
#include "truth.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace crewlark::score {

namespace {

using json = nlohmann::json;

// A truth that does not follow the form: the reason, thrown from deep inside and caught once.
struct Mistake {
    std::string why;
};

Date date_of(const json& v, std::string_view where) {
    // A value that is no string and a string that does not parse fall through to the same throw; a
    // missing key arrives here as null and is reported as such.
    if (v.is_string())
        if (auto d = calendar::parse_iso(v.get<std::string>())) return *d;
    throw Mistake{fmt::format("{}: {} is not a date written YYYY-MM-DD", where, v.dump())};
}

std::string text_of(const json& v, std::string_view where) {
    if (!v.is_string()) throw Mistake{fmt::format("{}: {} is not a text", where, v.dump())};
    return v.get<std::string>();
}

std::vector<std::string> texts_of(const json& v, std::string_view where) {
    std::vector<std::string> out;
    // Null stands for an empty list, which lets callers pass an absent key; a null inside a list
    // is still refused by text_of.
    if (v.is_null()) return out;
    if (!v.is_array()) throw Mistake{fmt::format("{}: not a list", where)};
    for (const auto& item : v) out.push_back(text_of(item, where));
    return out;
}

// One person's day: a job, a list of jobs, {"status": ..., "jobs": [...]}, or null.
Day day_of(const json& v, std::string_view where) {
    Day day;
    // Null gives a day with no jobs that is not off, equal to the day an empty list gives.
    if (v.is_null()) return day;
    if (v.is_string()) {
        day.jobs.insert(v.get<std::string>());
    } else if (v.is_array()) {
        for (const auto& job : v) day.jobs.insert(text_of(job, where));
    } else if (v.is_object() && v.contains("status")) {
        // The key alone marks the day off; its value is not read. Jobs may stand beside it, so a
        // day can be both off and booked.
        day.off = true;
        if (v.contains("jobs"))
            for (const auto& job : texts_of(v["jobs"], where)) day.jobs.insert(job);
    } else {
        throw Mistake{fmt::format("{}: {} is not a job, a list of jobs, a status or null", where, v.dump())};
    }
    return day;
}

std::set<Finding> findings_of(const json& list) {
    std::set<Finding> out;
    if (list.is_null()) return out;
    for (const auto& f : list) {
        Finding finding;
        finding.kind = text_of(f.value("kind", json()), "finding kind");
        static const std::vector<std::string> kinds{"double_booked", "assigned_while_off", "not_booked", "unstaffed"};
        if (std::find(kinds.begin(), kinds.end(), finding.kind) == kinds.end())
            throw Mistake{fmt::format("finding kind \"{}\" is none of the four", finding.kind)};
        finding.date = date_of(f.value("date", json()), "finding date");
        // The kind decides which key is read, so it is checked first: "unstaffed" needs "job", the
        // other three need "person".
        finding.who = text_of(f.value(finding.kind == "unstaffed" ? "job" : "person", json()), "finding's who");
        out.insert(std::move(finding));
    }
    return out;
}

Truth truth_of(const json& j) {
    Truth t;
    t.file = text_of(j.value("file", json()), "file");
    t.kind = j.value("kind", "");
    t.today = date_of(j.value("today", json()), "today");
    t.dates_stated = j.value("dates_stated", false);
    // Absent or null leaves sheets unset, which stays distinct from an empty list.
    if (j.contains("sheets") && !j["sheets"].is_null()) t.sheets = texts_of(j["sheets"], "sheets");
    for (const auto& d : j.value("dates", json::array())) t.dates.push_back(date_of(d, "dates"));
    for (const auto& d : j.value("non_working_dates", json::array())) t.non_working.insert(date_of(d, "non_working_dates"));
    for (const auto& job : j.value("jobs", json::array()))
        t.jobs.push_back({text_of(job.value("name", json()), "job name"), texts_of(job.value("written", json()), "job written")});
    for (const auto& p : j.value("people", json::array())) {
        Person person;
        person.name = text_of(p.value("name", json()), "person name");
        person.written = texts_of(p.value("written", json()), "person written");
        person.kind = p.value("kind", "employee");
        // Held in a named variable because items() only refers to the object, and a temporary
        // could be gone before the loop ends.
        const json days = p.value("days", json::object());
        if (!days.is_object()) throw Mistake{fmt::format("{}: days is not an object", person.name)};
        for (const auto& [iso, value] : days.items()) {
            const Date d = date_of(json(iso), person.name);
            person.days[d] = day_of(value, person.name);
        }
        t.people.push_back(std::move(person));
    }
    // A job named in a day but missing from the job list still counts, as written.
    std::set<std::string> known;
    // insert(...).second is true only for a name not seen before: with A listed and days naming A,
    // B and B, B is added once.
    for (const auto& job : t.jobs) known.insert(job.name);
    for (const auto& person : t.people)
        for (const auto& [date, day] : person.days)
            for (const auto& job : day.jobs)
                if (known.insert(job).second) t.jobs.push_back({job, {job}});
    // Names in findings are not checked against people or jobs, and a job named only here is not
    // added to the job list.
    t.findings = findings_of(j.value("findings", json::array()));
    t.arguable = findings_of(j.value("arguable", json::array()));
    for (const auto& q : j.value("questions_fair", json::array()))
        t.fair_questions.push_back({text_of(q.value("kind", json()), "question kind"), texts_of(q.value("names", json()), "question names")});
    return t;
}

}  // namespace

std::variant<Truth, std::string> parse_truth(const std::string& text) {
    try {
        return truth_of(json::parse(text));
    } catch (const Mistake& m) {
        // Mistake is no json::exception, so each needs its own catch; the latter covers malformed
        // text and the wrong types that value() meets.
        return m.why;
    } catch (const json::exception& e) {
        return std::string(e.what());
    }
}

}  // namespace crewlark::score
