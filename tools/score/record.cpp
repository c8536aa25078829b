/*
 * Turns a map of case scores into JSON text and back, and lists in what ways a later score falls
 * short of an earlier one. The scoring tool writes the text when updating; otherwise it parses the
 * text first and compares each case it finds there with the fresh score. The text keeps only part
 * of a score: the detail lines and whether the dates were right are not stored, so a parsed score
 * has neither to compare.
 */
#include "record.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace crewlark::score {

namespace {

using json = nlohmann::ordered_json;

// Any unknown name counts as Wrong, the lowest verdict, so a later reading can't be reported as a
// drop from it.
Verdict verdict_of(const std::string& name) {
    if (name == "right") return Verdict::Right;
    if (name == "partly") return Verdict::Partly;
    return Verdict::Wrong;
}

}  // namespace

std::string record_text(const Record& record) {
    json cases = json::object();
    for (const auto& [id, s] : record)
        cases[id] = {{"verdict", verdict_name(s.verdict)},
                     {"person_days", {s.person_days_right, s.person_days}},
                     {"found", s.found},
                     {"missed", s.missed},
                     {"false", s.false_findings},
                     {"needless_questions", s.needless_questions},
                     {"phantom_people", s.phantom_people},
                     {"day_changes", s.day_changes}};
    // One case a line, so that a change of the record reads as a short diff.
    std::string out = "{\n";
    // Counts the cases written, to leave the comma off the last: with two cases, 1 < 2 adds one
    // and 2 < 2 does not. An empty record gives a bare pair of braces, which parses back as an
    // empty record.
    std::size_t i = 0;
    for (const auto& [id, value] : cases.items())
        out += fmt::format("  {}: {}{}\n", json(id).dump(), value.dump(), ++i < cases.size() ? "," : "");
    return out + "}\n";
}

std::optional<Record> parse_record(const std::string& text) {
    try {
        Record record;
        const json parsed = json::parse(text);
        for (const auto& [id, v] : parsed.items()) {
            CaseScore s;
            s.verdict = verdict_of(v.at("verdict").get<std::string>());
            s.person_days_right = v.at("person_days").at(0).get<int>();
            s.person_days = v.at("person_days").at(1).get<int>();
            s.found = v.at("found").get<int>();
            s.missed = v.at("missed").get<int>();
            s.false_findings = v.at("false").get<int>();
            s.needless_questions = v.at("needless_questions").get<int>();
            s.phantom_people = v.at("phantom_people").get<int>();
            s.day_changes = v.at("day_changes").get<bool>();
            // Not stored, so it is rebuilt from the other fields; the comparison in worse does not
            // use it.
            s.read = s.verdict != Verdict::Wrong || s.person_days > 0;
            record[id] = s;
        }
        return record;
    } catch (const json::exception&) {
        // Malformed text, a missing key or a wrong type in a single case discards the whole
        // record.
        return std::nullopt;
    }
}

std::vector<std::string> worse(const CaseScore& before, const CaseScore& now) {
    std::vector<std::string> out;
    if (now.verdict < before.verdict)
        out.push_back(fmt::format("read {} where it read {}", verdict_name(now.verdict), verdict_name(before.verdict)));
    auto more = [&](int was, int is, std::string_view what) {
        if (is > was) out.push_back(fmt::format("{} {} where it had {}", is, what, was));
    };
    more(before.missed, now.missed, "findings missed");
    more(before.false_findings, now.false_findings, "false findings");
    more(before.needless_questions, now.needless_questions, "needless questions");
    more(before.phantom_people, now.phantom_people, "names read as people that are none");
    // A smaller share of the person-days right (their number may change with what is read).
    const long now_share = long(now.person_days_right) * std::max(before.person_days, 1);
    // Cross-multiplying compares the two fractions without division. From 9 of 10 to 17 of 20, now
    // is 17 * 10 = 170 and before is 9 * 20 = 180, so it is worse. The floor of 1 keeps an empty
    // total from zeroing the other side: 5 of 10 falling to 0 of 0 gives 0 against 5.
    const long was_share = long(before.person_days_right) * std::max(now.person_days, 1);
    if (now_share < was_share)
        out.push_back(fmt::format("{} of {} person-days right where it had {}", now.person_days_right, now.person_days,
                                  before.person_days_right));
    if (now.day_changes && !before.day_changes) out.push_back("now reads differently on another day");
    return out;
}

}  // namespace crewlark::score
