#pragma once
// The report object the page renders every panel from: built from a session and the engine's
// report of it, and written as compact JSON with its keys in a fixed order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "crewlark/calendar.hpp"
#include "crewlark/describe.hpp"
#include "crewlark/model.hpp"
#include "crewlark/session.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/view_records.hpp"

namespace crewlark::ui {

struct UiFlag {
    model::FlagKind kind = model::FlagKind::DoubleBooked;
    std::string label;
    Date date;
    std::string message;
    std::optional<std::string> person;
    std::optional<std::string> site;
    std::vector<std::string> sites;
    std::vector<uint64_t> chips;  // positions in the report's merges, the chips' `index`
    bool operator==(const UiFlag&) const = default;
};

struct UiInfo {
    std::string label;
    Date date;
    std::string message;
    bool operator==(const UiInfo&) const = default;
};

struct UiChip {
    uint64_t index = 0;
    std::string kind;  // "person" or "site"
    std::string text;
    std::string reason;
    // The subject of the question that undoes the match: what `undo_chip` is given to name it.
    std::string subject;
    bool operator==(const UiChip&) const = default;
};

struct UiAnswered {
    std::string subject;
    std::string text;
    std::string answer;
    bool undid_chip = false;
    bool operator==(const UiAnswered&) const = default;
};

struct UiColumn {
    std::string header;
    std::string role;
    bool operator==(const UiColumn&) const = default;
};

struct UiReading {
    std::string sheet;
    std::optional<std::string> layout;
    std::vector<std::string> layout_options;
    std::vector<UiColumn> columns;
    bool roles_editable = false;
    std::vector<std::string> roles;
    std::vector<std::string> sheets;
    bool operator==(const UiReading&) const = default;
};

struct UiReport {
    uint64_t generation = 0;
    std::string smart;
    std::string status_line;
    std::string name;
    std::optional<std::string> error;
    std::vector<std::string> notes;
    std::vector<UiFlag> flags;
    std::vector<UiInfo> info;
    std::vector<UiChip> chips;
    std::vector<describe::QuestionView> questions;
    std::vector<UiAnswered> answered;
    view::WeekView week;
    UiReading reading;
    settings::Workdays workdays{};
    std::vector<Date> days_off;
    std::string save_name;
    bool editable = false;
    // The check has answers, edits or settings that no file holds (`commands::has_unsaved`); set by
    // the refresh, since building sees one session copy only.
    bool unsaved = false;
    // The check can be saved: a schedule was read, or it holds something of the user's that no file
    // holds (a column choice may leave nothing read). Set with `unsaved` (`mark_unsaved`).
    bool savable = false;
    bool operator==(const UiReport&) const = default;
};

inline constexpr std::string_view kStatusLine = "I'll ask you about any name or site I'm unsure of";
// Readings with more assignments are not offered to the table editor.
inline constexpr std::size_t kEditableAssignments = 3200;
// The roles a column may be given, in the order offered.
inline constexpr std::string_view kRoles[] = {"Person",   "Job",    "Date", "Day",  "Time",
                                              "Start time", "End time", "Status", "Note", "Ignore"};

// Labels the user sees.
std::string_view flag_label(model::FlagKind kind);
std::string_view info_label(model::InfoKind kind);
// The sentence of a read error; for a file with no schedule, what it lacks when the cells tell.
std::string_view error_message(model::ReadError error, std::optional<model::Unread> unread = std::nullopt);

// Whether the check read a schedule: people or jobs, and no read error.
bool read_something(const model::Report& report);
// Sets whether the check holds work no file holds, and with it whether it can be saved.
void mark_unsaved(UiReport& report, bool unsaved);

// The report object of one check; reads its inputs only, takes no lock, never fails.
UiReport build(const session::Session& session, const model::Report& report, uint64_t generation,
               std::string_view smart);

// The JSON form as one compact text: every key always present, a missing value null (a question's
// `current` and a week cell's `mark` are left out instead); minimal escapes, raw UTF-8, and text
// that is not UTF-8 written with U+FFFD in its place.
std::string json_text(const UiReport& report);

}  // namespace crewlark::ui
