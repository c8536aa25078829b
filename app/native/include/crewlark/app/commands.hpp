#pragma once
// The application state and the command bodies: the current session, the last report, the note log
// and the refresh counter; the refresh that checks a copy of the session; opening a file; and one
// function per command of the page, each given its decoded arguments.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "crewlark/app/guarded.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/app/selftest.hpp"
#include "crewlark/app/shell.hpp"
#include "crewlark/app/ui.hpp"
#include "crewlark/export.hpp"
#include "crewlark/model.hpp"
#include "crewlark/session.hpp"
#include "crewlark/settings.hpp"

namespace crewlark::commands {

using Clock = std::chrono::steady_clock;

// The version the page, the about box and the diagnostics text show.
inline constexpr std::string_view kVersion = "0.1.0";

// The report a refresh stored, with the refresh that made it and the session copy it was made from.
struct Checked {
    model::Report report;
    uint64_t generation = 0;  // 0 for the empty report held before the first refresh
    uint64_t schedule = 0;    // the session's `schedule` and `revision` when it was copied
    uint64_t revision = 0;
    bool operator==(const Checked&) const = default;
};

// The note log: the latest notes and how many older ones were let go.
struct NoteLog {
    std::deque<std::string> lines;
    uint64_t dropped = 0;
};

// Made once at start and kept until the process ends; reached from every thread. No code holds two
// of its locks at once, and the engine only ever runs on a copy of the session.
struct AppState {
    AppState(Clock::time_point started, std::string scratch, std::optional<selftest::SelfTest> selftest = std::nullopt);
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    std::optional<selftest::SelfTest> selftest;
    std::string scratch;
    app::Guarded<std::optional<session::Session>> session;
    // Replaced only by the report of a newer refresh, so it never goes back to an older schedule
    // whose check happened to end last.
    app::Guarded<Checked> report;
    app::Guarded<NoteLog> notes;
    Clock::time_point started;
    std::atomic<uint64_t> generation{0};
    // Smart-matching workers still running: they are detached, and only tests wait for them.
    std::atomic<int> smart_workers{0};

    // Read and written only while the session lock is held. `schedule` counts the sessions put in
    // place (a file, a paste, the example) and `revision` every change of the session, so a report
    // can be matched with the session it was made from. `saved_revision` is the revision a file
    // holds as it is (the file opened, the check saved, the example as started); none when no file
    // holds it (a paste). `for_new` is what a new schedule is read against: the page's today and
    // the working days the user last chose, never those a reopened check brought with it.
    uint64_t schedule = 0;
    uint64_t revision = 0;
    std::optional<uint64_t> saved_revision = 0;
    settings::Settings for_new;
    // The file the schedule numbered `schedule` was opened from (a schedule, or a saved check
    // reopened), by its path and identity: no save replaces it. Also read under the session lock.
    struct OpenedFile {
        uint64_t schedule = 0;
        std::string path;
        uint64_t device = 0;
        uint64_t inode = 0;
    };
    std::optional<OpenedFile> opened_file;

    // Appends "[{:7.1} s] {}" stamped with the seconds since start; dropped once the log is poisoned.
    // The log keeps the latest kNotesKept notes, each cut to kNoteBytes.
    void note(std::string_view message);
    // A copy of the note log, led by a line that counts the notes let go, if any.
    std::vector<std::string> note_lines();
};

inline constexpr std::size_t kNotesKept = 1000;
inline constexpr std::size_t kNoteBytes = 4096;

// One note line for `seconds` since start.
std::string note_line(double seconds, std::string_view message);

// An error of a command's own work: the sentence the page shows.
struct Error {
    std::string text;
    bool operator==(const Error&) const = default;
};
template <typename T>
using Outcome = std::variant<T, Error>;

// All seven days working, no days off, today 2026-10-10: wherever no session gives settings.
settings::Settings default_settings();

// The largest file opened: no reader takes more from one file than its largest inflated package
// member (256 MiB), so anything larger is refused before it is read. A saved check may be as large
// as its schedule and its state together (export_::kLargestSavedCheck).
inline constexpr std::size_t kFileLimit = std::size_t{256} << 20;
static_assert(export_::kLargestScheduleFile == kFileLimit && export_::kLargestSavedCheck > kFileLimit);
// The largest text pasted or table sent back: the most cell text any reader keeps of one
// workbook (128 MiB).
inline constexpr std::size_t kTextLimit = std::size_t{128} << 20;
inline constexpr std::string_view kPasteTooLarge =
    "That's more text than I can check as one schedule: I read up to 128 MB of pasted text.";
inline constexpr std::string_view kTableTooLarge =
    "That table is more than I can check as one schedule: I read up to 128 MB of cells.";

// ---- Refresh cycle ----

// Checks a copy of the current session and answers its report object with the next generation;
// starts a smart-matching worker when an assistant is in the slot. Never fails; any thread.
ui::UiReport refresh(AppState& state, app::Shell& shell);
// The page's today (or the default one) and the working days last chosen, with no days off.
settings::Settings settings_for_new(AppState& state);
// True when the current check has answers, edits or settings that no file holds: what closing the
// window or replacing the check would lose. False without a session.
bool has_unsaved(AppState& state);
// The whole content of an ordinary file of at most kFileLimit bytes, or of a workbook of at most
// export_::kLargestSavedCheck bytes (which only a saved check may be: open_path refuses any other
// over kFileLimit); otherwise the reason, worded for the slot of "I couldn't open that file ({})."
// Anything else (a folder, a pipe, a socket, a device) is refused before a byte is read, and nothing
// waits for a writer.
Outcome<std::string> read_file(const std::string& path);
// The reason for a file of `size` bytes that is larger than the schedules opened, worded as read_file's.
Error too_large(uint64_t size);
// Reads the file (a saved check restores its session; anything else starts a new one) and refreshes.
Outcome<ui::UiReport> open_path(AppState& state, app::Shell& shell, const std::string& path);

// ---- Open and save ----

struct Saved {
    std::string name;
    std::string format;  // "xlsx" or "csv"
    bool operator==(const Saved&) const = default;
};

// Null (nullopt) when the user cancels the dialog.
Outcome<std::optional<ui::UiReport>> open_file(AppState& state, app::Shell& shell);
Outcome<std::optional<Saved>> save(AppState& state, app::Shell& shell);
Outcome<std::optional<std::string>> save_diagnostics(AppState& state, app::Shell& shell, const std::string& text);
// What save and save_diagnostics answer when the name chosen is the file the check was opened from.
inline constexpr std::string_view kOwnSchedule =
    "That is the schedule being checked; choose another name, so it stays as it is.";

// ---- Diagnostics ----

// The application's lines above the engine's sections: version, system, model, peak memory, log.
std::vector<std::string> diagnostics_lines(AppState& state);
std::string diagnostics(AppState& state);
// "Model: variant off, ..." from a status.
std::string model_line(const model::ModelStatus& status);
// "Peak memory: {:.0} MB" from a peak in bytes (negative counts as 0).
std::string peak_memory_line(long long peak_bytes);

// ---- Paste and table ----

struct Table {
    std::optional<session::Rows> rows;
    std::optional<std::string> why;
    bool operator==(const Table&) const = default;
};

Outcome<ui::UiReport> paste(AppState& state, app::Shell& shell, const std::string& text);
Table table(AppState& state);
Outcome<ui::UiReport> set_table(AppState& state, app::Shell& shell, const session::Rows& rows);
// Lines of a pasted text: pieces ended by a line feed, and a non-empty last piece.
std::size_t count_lines(std::string_view text);

// ---- Session settings ----

Outcome<ui::UiReport> toggle_day_off(AppState& state, app::Shell& shell, std::string_view date);
ui::UiReport set_workdays(AppState& state, app::Shell& shell, const settings::Workdays& days);
ui::UiReport set_sheet(AppState& state, app::Shell& shell, const std::string& sheet);
ui::UiReport set_layout(AppState& state, app::Shell& shell, const std::string& layout);
ui::UiReport set_role(AppState& state, app::Shell& shell, const std::string& header, const std::string& role);

// ---- Answers ----

Outcome<ui::UiReport> answer(AppState& state, app::Shell& shell, std::string_view subject, const std::string& option);
Outcome<ui::UiReport> undo_chip(AppState& state, app::Shell& shell, uint64_t index);
ui::UiReport forget_answer(AppState& state, app::Shell& shell, std::string_view subject);

// ---- Start and example ----

// The example week's date: 2026-10-10 in self-test mode or when `today_iso` is no ISO date.
Date example_date(const AppState& state, std::string_view today_iso);
ui::UiReport start(AppState& state, app::Shell& shell, std::string_view today_iso);
ui::UiReport example(AppState& state, app::Shell& shell, std::string_view today_iso);

}  // namespace crewlark::commands
