#include "crewlark/app/ui.hpp"
#include "crewlark/view.hpp"

namespace crewlark::ui {

namespace {

using json = nlohmann::ordered_json;

constexpr std::string_view kFlagKinds[] = {"double_booked", "assigned_while_off", "not_booked", "unstaffed"};

json optional_text(const std::optional<std::string>& s) { return s ? json(*s) : json(nullptr); }

json flag_json(const UiFlag& f) {
    json out = json::object();
    out["kind"] = kFlagKinds[static_cast<std::size_t>(f.kind)];
    out["label"] = f.label;
    out["date"] = calendar::iso(f.date);
    out["message"] = f.message;
    out["person"] = optional_text(f.person);
    out["site"] = optional_text(f.site);
    out["sites"] = f.sites;
    out["chips"] = f.chips;
    return out;
}

json reading_json(const UiReading& r) {
    json columns = json::array();
    for (const auto& c : r.columns) {
        json column = json::object();
        column["header"] = c.header;
        column["role"] = c.role;
        columns.push_back(std::move(column));
    }
    json out = json::object();
    out["sheet"] = r.sheet;
    out["layout"] = optional_text(r.layout);
    out["layout_options"] = r.layout_options;
    out["columns"] = std::move(columns);
    out["roles_editable"] = r.roles_editable;
    out["roles"] = r.roles;
    out["sheets"] = r.sheets;
    return out;
}

}  // namespace

nlohmann::ordered_json to_json(const UiReport& report) {
    json flags = json::array();
    for (const auto& f : report.flags) flags.push_back(flag_json(f));
    json info = json::array();
    for (const auto& i : report.info) {
        json note = json::object();
        note["label"] = i.label;
        note["date"] = calendar::iso(i.date);
        note["message"] = i.message;
        info.push_back(std::move(note));
    }
    json chips = json::array();
    for (const auto& c : report.chips) {
        json chip = json::object();
        chip["index"] = c.index;
        chip["kind"] = c.kind;
        chip["text"] = c.text;
        chip["reason"] = c.reason;
        chips.push_back(std::move(chip));
    }
    json answered = json::array();
    for (const auto& a : report.answered) {
        json entry = json::object();
        entry["subject"] = a.subject;
        entry["text"] = a.text;
        entry["answer"] = a.answer;
        entry["undid_chip"] = a.undid_chip;
        answered.push_back(std::move(entry));
    }
    json workdays = json::array();
    for (const bool d : report.workdays) workdays.push_back(d);
    json days_off = json::array();
    for (const Date d : report.days_off) days_off.push_back(calendar::iso(d));

    json out = json::object();
    out["generation"] = report.generation;
    out["smart"] = report.smart;
    out["status_line"] = report.status_line;
    out["name"] = report.name;
    out["error"] = optional_text(report.error);
    out["notes"] = report.notes;
    out["flags"] = std::move(flags);
    out["info"] = std::move(info);
    out["chips"] = std::move(chips);
    out["questions"] = describe::to_json(report.questions);
    out["answered"] = std::move(answered);
    out["week"] = view::to_json(report.week);
    out["reading"] = reading_json(report.reading);
    out["workdays"] = std::move(workdays);
    out["days_off"] = std::move(days_off);
    out["save_name"] = report.save_name;
    out["editable"] = report.editable;
    return out;
}

std::string compact(const nlohmann::ordered_json& value) {
    // Text that is not valid UTF-8 (a file name, a pasted cell) is written with U+FFFD in its place
    // instead of failing the whole answer.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string json_text(const UiReport& report) { return compact(to_json(report)); }

}  // namespace crewlark::ui
