#pragma once
// The application state and the command bodies: the current session, the last report, the note log
// and the refresh counter; the refresh that checks a copy of the session; opening a file; and one
// function per command of the page, each given its decoded arguments.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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
// Shared, not copied: commands that read it (save, diagnostics, table) hold it without a copy.
struct Checked {
    std::shared_ptr<const model::Report> report = std::make_shared<const model::Report>();
    uint64_t generation = 0;  // 0 for the empty report held before the first refresh
    uint64_t schedule = 0;    // the session's `schedule` and `revision` when it was copied
    uint64_t revision = 0;
};

// Which schedule the check is and which change of it: what a question about unsaved work was
// answered for.
struct Mark {
    uint64_t schedule = 0;
    uint64_t revision = 0;
    bool operator==(const Mark&) const = default;
};

// The checks of the session, made by one thread of their own, started by the first refresh: one at a
// time, since each holds a copy of the schedule and the engine's working memory, and always on the
// same thread, so the memory one check frees is the memory the next one takes. Refreshes that ask
// while a check runs wait; the next check, of the session as it then stands, answers all of them.
struct Checks {
    Checks() = default;
    Checks(const Checks&) = delete;
    Checks& operator=(const Checks&) = delete;
    ~Checks() { stop(); }
    // Ends the checking thread once the check it is making, if any, is done.
    void stop();

    std::mutex mutex;
    std::condition_variable asked, finished;
    // The newest generation a refresh waits for.
    uint64_t wanted = 0;
    // The generation of the newest check finished, and its report object.
    uint64_t done = 0;
    std::shared_ptr<const ui::UiReport> answer;
    // What the last check that failed threw (out of memory, say), and the newest generation it was
    // to answer: the refreshes waiting for it fail with it.
    std::exception_ptr failure;
    uint64_t failed = 0;
    // The shell of the latest refresh: the smart-matching worker pushes its report through it.
    app::Shell* shell = nullptr;
    bool stopping = false;
    std::thread thread;
};

// The note log: the latest notes and how many older ones were let go.
struct NoteLog {
    std::deque<std::string> lines;
    uint64_t dropped = 0;
};

// The bounds every schedule put in place from a file is held to, whichever way the file was read
// (a schedule, a saved check restored, or a saved check whose state was refused read as a schedule):
// a file's bytes at most 256 MiB, a pasted or table text at most 128 MiB (kFileLimit, kTextLimit).
struct Limits {
    std::size_t file = session::kMaxFileBytes;
    std::size_t text = session::kMaxText;
};

// Made once at start and kept until the process ends; reached from every thread. No code holds two
// of its locks at once, and the engine only ever runs on a copy of the session.
struct AppState {
    AppState(Clock::time_point started, std::string scratch, std::optional<selftest::SelfTest> selftest = std::nullopt);
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;
    ~AppState();

    std::optional<selftest::SelfTest> selftest;
    std::string scratch;
    // The program's own; tests set smaller ones before any command runs.
    Limits limits;
    app::Guarded<std::optional<session::Session>> session;
    // Replaced only by the report of a newer refresh, so it never goes back to an older schedule
    // whose check happened to end last.
    app::Guarded<Checked> report;
    app::Guarded<NoteLog> notes;
    Clock::time_point started;
    std::atomic<uint64_t> generation{0};
    // Smart-matching workers still running: they are detached, and only tests wait for them.
    std::atomic<int> smart_workers{0};
    // Held while a new schedule is about to replace the check: its question about unsaved work is
    // asked, and the schedule put in place, one replacement at a time, so an open, a paste or a drop
    // that comes while a question is showing waits for its answer.
    std::mutex replacing;
    // Tests only: run on the checking thread as each check of the rules begins.
    std::function<void()> on_check_for_tests;

    // Read and written only while the session lock is held. `schedule` counts the sessions put in
    // place (a file, a paste, the example) and `revision` every change of the session, so a report
    // can be matched with the session it was made from. `saved_revision` is the revision a file
    // holds as it is (the file opened, the check saved, the example as started); none when no file
    // holds it (a paste). `for_new` is what a new schedule is read against: the page's today and
    // the working days the user last chose, never those a reopened check brought with it.
    uint64_t schedule = 0;
    uint64_t revision = 0;
    std::optional<uint64_t> saved_revision = 0;
    // The first generation numbered for the current schedule: a report of an earlier one was made
    // from a schedule that has been replaced since.
    uint64_t schedule_from = 0;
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

    // The file last dropped on the window that the page has not opened yet, and the number of the
    // newest drop (see hold_drop).
    struct HeldDrops {
        uint64_t last = 0;
        std::optional<std::string> path;
    };
    app::Guarded<HeldDrops> held_drops;

    // Declared after everything a check reads, and stopped first of all when the state goes.
    Checks checks;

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
// as its schedule and its state together (export_::kLargestSavedCheck), but restores no larger a
// schedule.
inline constexpr std::size_t kFileLimit = session::kMaxFileBytes;
static_assert(export_::kLargestScheduleFile == kFileLimit && export_::kLargestSavedCheck > kFileLimit);
// The largest text pasted or table sent back: the most cell text any reader keeps of one
// workbook (128 MiB).
inline constexpr std::size_t kTextLimit = session::kMaxText;
inline constexpr std::string_view kPasteTooLarge =
    "That's more text than I can check as one schedule: I read up to 128 MB of pasted text.";
inline constexpr std::string_view kTableTooLarge =
    "That table is more than I can check as one schedule: I read up to 128 MB of cells.";

// What a command answers when the page acted on a report of a schedule that has been replaced since.
inline constexpr std::string_view kChangedMeanwhile = "That changed while you were working; nothing was done.";

// ---- Refresh cycle ----

// Answers the report object of a check of the session as it stands, numbered with the next
// generation or a later one: while a check runs, refreshes wait, and the next check answers all of
// them. Starts a smart-matching worker when an assistant is in the slot. Never fails; any thread.
ui::UiReport refresh(AppState& state, app::Shell& shell);
// The page's today (or the default one) and the working days last chosen, with no days off.
settings::Settings settings_for_new(AppState& state);
// True when the current check has answers, edits or settings that no file holds: what closing the
// window or replacing the check would lose. False without a session.
bool has_unsaved(AppState& state);
// True while the report of this generation shows the schedule still in place (the page acts on what
// it shows); false once that schedule was replaced, and for a generation not yet given out.
bool shows_current_schedule(AppState& state, uint64_t generation);
// The whole content of an ordinary file of at most `limit` bytes, or of a workbook of at most that
// and a saved check's state together (which only a saved check may be: open_path refuses any
// schedule over `limit`); otherwise the reason, worded for the slot of "I couldn't open that file
// ({})." Anything else (a folder, a pipe, a socket, a device) is refused before a byte is read, and
// nothing waits for a writer.
Outcome<std::string> read_file(const std::string& path, std::size_t limit = kFileLimit);
// The reason for a file of `size` bytes that is larger than the schedules opened (`limit`), worded as
// read_file's.
Error too_large(uint64_t size, std::size_t limit = kFileLimit);
// Reads the file (a saved check restores its session; anything else starts a new one) and refreshes.
// A check with unsaved work is replaced only as the user answers "Save this check before opening
// another?": asked before the file is read, and again when it was changed while the file was read.
// Null when the user kept the check.
Outcome<std::optional<ui::UiReport>> open_path(AppState& state, app::Shell& shell, const std::string& path);

// ---- Dropped files ----
// A file dropped on the window is held until the page opens it: the page waits while a dialog of
// its own is showing, as it does for Ctrl+O and a paste. One drop is held at a time: a later drop
// takes the place of one not opened yet, since the file dropped last is the one the user means.

// Holds `path` under the next drop number and tells the page: "drop" with {"drop": number, "name":
// the file's name}. Quick; any thread.
uint64_t hold_drop(AppState& state, app::Shell& shell, std::string path);
// Tells the page again about the drop held, if any: a page shown afresh never heard of it.
void announce_held_drop(AppState& state, app::Shell& shell);
// Opens the held drop numbered `drop` as open_path opens a file, asking first about unsaved work.
// Null when a later drop took its place or the user kept the check. Whatever goes wrong becomes a
// sentence.
Outcome<std::optional<ui::UiReport>> open_dropped(AppState& state, app::Shell& shell, uint64_t drop);

// ---- Open and save ----

struct Saved {
    std::string name;
    std::string format;  // "xlsx" or "csv"
    bool operator==(const Saved&) const = default;
};

// Null (nullopt) when the user cancels the dialog, or keeps the check when asked about unsaved work.
Outcome<std::optional<ui::UiReport>> open_file(AppState& state, app::Shell& shell);
// Saves the check as it stands when the user confirms the dialog. With a generation (the page's
// Save), only while that report's schedule is still in place; without one (the window's own
// questions), the current check.
Outcome<std::optional<Saved>> save(AppState& state, app::Shell& shell, std::optional<uint64_t> generation);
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

// Null when the user keeps a check with unsaved work instead.
Outcome<std::optional<ui::UiReport>> paste(AppState& state, app::Shell& shell, const std::string& text);
Table table(AppState& state, app::Shell& shell, uint64_t generation);
Outcome<ui::UiReport> set_table(AppState& state, app::Shell& shell, uint64_t generation, const session::Rows& rows);
// Lines of a pasted text: pieces ended by a line feed, and a non-empty last piece.
std::size_t count_lines(std::string_view text);

// ---- Session settings ----
// Each is given the generation of the report the user acted on; once that report's schedule was
// replaced the command changes nothing and answers kChangedMeanwhile.

Outcome<ui::UiReport> toggle_day_off(AppState& state, app::Shell& shell, uint64_t generation, std::string_view date);
Outcome<ui::UiReport> set_workdays(AppState& state, app::Shell& shell, uint64_t generation,
                                   const settings::Workdays& days);
Outcome<ui::UiReport> set_sheet(AppState& state, app::Shell& shell, uint64_t generation, const std::string& sheet);
Outcome<ui::UiReport> set_layout(AppState& state, app::Shell& shell, uint64_t generation, const std::string& layout);
Outcome<ui::UiReport> set_role(AppState& state, app::Shell& shell, uint64_t generation, const std::string& header,
                               const std::string& role);

// ---- Answers ----
// A question and a match are named by their subject (a match by the subject of the question that
// undoes it, the chip's `subject`), never by a position in a report.

Outcome<ui::UiReport> answer(AppState& state, app::Shell& shell, uint64_t generation, std::string_view subject,
                             const std::string& option);
Outcome<ui::UiReport> undo_chip(AppState& state, app::Shell& shell, uint64_t generation, std::string_view subject);
Outcome<ui::UiReport> forget_answer(AppState& state, app::Shell& shell, uint64_t generation, std::string_view subject);

// ---- Start and example ----

// The example week's date: 2026-10-10 in self-test mode or when `today_iso` is no ISO date.
Date example_date(const AppState& state, std::string_view today_iso);
ui::UiReport start(AppState& state, app::Shell& shell, std::string_view today_iso);
// Null when the user keeps a check with unsaved work instead.
Outcome<std::optional<ui::UiReport>> example(AppState& state, app::Shell& shell, std::string_view today_iso);

}  // namespace crewlark::commands
