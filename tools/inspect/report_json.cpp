// The report part of the inspect tool's JSON: findings, notes, merges, questions and the week grid.

#include "crewlark/view.hpp"
#include "inspect_json.hpp"

namespace crewlark::inspect {

namespace {

using json = nlohmann::ordered_json;

// An absent value becomes an explicit null, so the key stays in the object.
json optional_text(const std::optional<std::string>& s) { return s ? json(*s) : json(nullptr); }

}  // namespace

// Keys come out in the order they are assigned here, since ordered_json keeps insertion order.
// Each flag carries the same nine keys, with null for a person, job or status it lacks.
nlohmann::ordered_json to_json(const model::Flag& flag) {
    json out = json::object();
    out["kind"] = model::debug_name(flag.kind);
    out["date"] = calendar::iso(flag.date);
    out["person"] = optional_text(flag.person);
    out["job"] = optional_text(flag.job);
    out["sites"] = flag.sites;
    out["message"] = flag.message;
    out["merges_used"] = flag.merges_used;
    out["open_slot"] = flag.open_slot;
    // The status is dereferenced only when present, and both branches are wrapped in json because
    // a conditional expression needs one common type.
    out["status"] = flag.status ? json(model::debug_name(*flag.status)) : json(nullptr);
    return out;
}

nlohmann::ordered_json to_json(const model::Info& info) {
    json out = json::object();
    out["kind"] = model::debug_name(info.kind);
    out["date"] = calendar::iso(info.date);
    out["person"] = info.person;
    out["sites"] = info.sites;
    out["message"] = info.message;
    return out;
}

nlohmann::ordered_json to_json(const matching::Merge& merge) {
    json out = json::object();
    out["written"] = merge.written;
    out["treated"] = merge.treated;
    // Any kind other than Person is written as "job", so a further MergeKind would need its own
    // branch here.
    out["kind"] = merge.kind == matching::MergeKind::Person ? "person" : "job";
    out["reason"] = matching::reason_label(merge.reason);
    return out;
}

// An error does not cut the object short: the lists, week and notes are written either way, and a
// null error means none was set.
nlohmann::ordered_json to_json(const model::Report& report) {
    json out = json::object();
    out["error"] = report.error ? json(model::debug_name(*report.error)) : json(nullptr);
    // Starting from json::array() makes an empty list print as []; a default json value would stay
    // null when the loop adds nothing.
    auto flags = json::array();
    for (const auto& f : report.flags) flags.push_back(to_json(f));
    out["flags"] = std::move(flags);
    auto infos = json::array();
    for (const auto& i : report.infos) infos.push_back(to_json(i));
    out["infos"] = std::move(infos);
    auto merges = json::array();
    for (const auto& m : report.merges) merges.push_back(to_json(m));
    out["merges"] = std::move(merges);
    auto questions = json::array();
    // Only the subject text of a question is kept, not its structured value.
    for (const auto& q : report.questions) questions.push_back(q.subject());
    out["questions"] = std::move(questions);
    out["week"] = view::to_json(report.week_view);
    // The reading's notes as the check left them, with those name matching adds.
    out["notes"] = report.reading.notes;
    return out;
}

}  // namespace crewlark::inspect
