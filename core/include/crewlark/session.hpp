#pragma once
// The session: what the user opened (the source) and decided (answers, settings) for one check. It
// is the only state of a check that is saved and restored; every report is computed again from it.
// Also the editable table, its tab-separated form, and the session's strict JSON form.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/model.hpp"
#include "crewlark/settings.hpp"

namespace crewlark::session {

// Where the schedule came from. The alternatives stand in stored order: file, paste, table.
namespace source {
// An opened or dropped file: its name with the extension and its whole content.
struct File {
    std::string name;
    std::string bytes;
    bool operator==(const File&) const = default;
};
// Pasted text as received.
struct Paste {
    std::string text;
    bool operator==(const Paste&) const = default;
};
// An edited table or the example week: a name and tab-separated rows (to_tsv).
struct Table {
    std::string name;
    std::string text;
    bool operator==(const Table&) const = default;
};
}  // namespace source

using Source = std::variant<source::File, source::Paste, source::Table>;

// A grid of cell texts, row by row (the editable table).
using Rows = std::vector<std::vector<std::string>>;

// The table limits offered for editing; larger schedules are not shown as a table.
inline constexpr std::size_t kMaxTableRows = 400;
inline constexpr std::size_t kMaxTableColumns = 60;

// The largest schedule a session holds, as the application opens it: a file of at most 256 MiB (no
// reader takes more from one file than its largest inflated package member), and a pasted or edited
// text of at most the cell text any reader keeps of one workbook (128 MiB). A saved check is
// restored under the same bounds, however small its own file.
inline constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxText = std::size_t{128} << 20;

// The name a table made from pasted text carries before " (edited)".
inline constexpr std::string_view kPastedName = "Pasted schedule";
// The name of the example week's table; the page recognises the example by it.
inline constexpr std::string_view kExampleName = "Example week";

struct Session {
    uint32_t version = 1;
    Source source;
    model::Answers answers;
    settings::Settings settings;
    // The file name of the saved check this session was reopened from, so that the page can name
    // both it and the schedule inside; none otherwise. Not part of the JSON form: a check saved
    // again and reopened takes the name it is reopened under.
    std::optional<std::string> reopened_from;
    // What the user is told about where the session came from (a saved check reopened, or one whose
    // saved state was refused), shown with the reading's notes. Not saved.
    std::vector<std::string> notes;

    // Version 1, the example week for the settings' today as a table named "Example week", no answers.
    static Session example(settings::Settings settings);

    // What the readers receive: a file's name and bytes, or the pasted or table text (a table's name
    // is not passed on).
    model::Input input() const;

    // The schedule as a rectangular grid of shown texts: the sheet named `sheet`, or the first tab of a
    // schedule read from several tabs («Mon 3-2 + Tue 3-3»), else the first sheet; rows padded to the longest; none when it cannot be read, has no sheet, or exceeds the limits.
    std::optional<Rows> table(std::string_view sheet) const;

    // Record a choice: each appends one pair (question with empty options, the pick); earlier pairs stay.
    void set_sheet(std::string sheet);
    void set_layout(std::string layout);
    void set_column_role(std::string header, std::string role);
    // Adds the date to the days off, or removes it when present.
    void toggle_day_off(Date date);
    // Replaces the source by a table of these rows, named after the current source (answers, settings
    // and version stay).
    void set_table(const Rows& rows);

    // The compact JSON form; never fails.
    std::string to_json() const;
    // The session of a JSON text, or none when the text is not accepted in every part.
    static std::optional<Session> from_json(std::string_view text);

    // An independent deep copy.
    Session clone() const { return *this; }

    // Every field, so that a field added later is compared without anyone remembering to. Whether
    // two sessions save alike is a question for their JSON forms.
    bool operator==(const Session&) const = default;
};

// Free forms of the JSON pair, for callers that prefer them.
std::string to_json(const Session& session);
// The compact JSON form made a slice at a time: joined in order, the texts `put` receives are
// to_json(session). The schedule's copy (a file's Base64, a pasted or table text) comes in slices of
// about kJsonSlice bytes, so that the form of a large schedule is never held whole.
// Answers how many JSON values the form holds, as a reader of it counts them.
inline constexpr std::size_t kJsonSlice = 3 << 14;
std::size_t write_json(const Session& session, const std::function<void(std::string_view)>& put);
std::optional<Session> from_json(std::string_view text);
// The session of a JSON text, or why it is refused, in words for the note on a saved check whose state
// is refused ("it was saved by a newer version of Crewlark").
std::variant<Session, std::string> read_json(std::string_view text);
// The same, emptying `text` as soon as it is parsed, so that a large state (a saved check of a large
// schedule) is not held twice over while its session is made.
std::variant<Session, std::string> read_json_and_free(std::string& text);

// Standard Base64 (RFC 4648) with padding and no line breaks; no bytes give the empty text.
std::string b64(std::string_view bytes);
// Canonical standard Base64 only (length a multiple of four, padding only where needed, unused bits
// zero, no other character); none for anything else.
std::optional<std::string> b64_decode(std::string_view text);

}  // namespace crewlark::session
