#pragma once
// What the command bodies share about the document: which schedule a report was made from, putting
// a new schedule in place (asking first when unsaved work would go), changing the current one, and
// the session together with the report made from it.

#include <optional>
#include <type_traits>

#include "crewlark/app/commands.hpp"

namespace crewlark::commands {

// ---- With the session lock held ----

// Which schedule the check is and which change of it.
Mark mark_locked(const AppState& state);
// Whether the session as it stands now differs from what a file holds.
bool unsaved_locked(const AppState& state);
// Whether a report of this generation was made from the schedule in place.
bool current_locked(const AppState& state, uint64_t generation);
// Puts `next` in place of the session (the lock's value) as a new schedule. `unsaved` when no file
// holds it as it is (a paste).
void put_locked(AppState& state, std::optional<session::Session>& session, session::Session next, bool unsaved);

// ---- Replacing the check ----

// Asks "Save this check before opening another?" while the check holds unsaved work, and saves it
// when the user says so. Answers the check the user agreed to replace (as it stood when they
// answered, or as it was saved); none when they kept it (Cancel, or a cancelled save); the save's
// error when it failed, and the check is kept.
Outcome<std::optional<Mark>> agree_to_replace(AppState& state, app::Shell& shell, app::Replacement what);
// Puts `next` in place, unless that would lose unsaved work the user has not agreed to lose: a
// check changed since `agreed` is asked about again first. The new schedule's number once it is in
// place; none when the user kept the check.
Outcome<std::optional<uint64_t>> replace_session(AppState& state, app::Shell& shell, session::Session next, bool unsaved,
                              app::Replacement what, std::optional<Mark> agreed);

// Why a session's schedule is more than `limits` allow (worded for the slot of "I couldn't open that
// file ({})."); none when it is within them.
std::optional<Error> beyond_limits(const session::Session& session, const Limits& limits);

// Opens the file once the user has agreed to replace the check as it stood at `agreed` (what
// open_path does after asking).
Outcome<std::optional<ui::UiReport>> open_agreed(AppState& state, app::Shell& shell, const std::string& path,
                                                 Mark agreed);

// ---- Changing the check ----

enum class Changed { Yes, NoSession, Stale };

// Changes the current session under its lock, provided the report of `generation` shows the
// schedule in place; counts the change. Without a session nothing happens (NoSession); when that
// schedule was replaced nothing happens either (Stale). A change that answers a bool says with it
// whether it changed anything; one that answers nothing always does.
template <typename Change>
Changed change_session(AppState& state, uint64_t generation, Change change) {
    auto lock = state.session.lock();
    if (!*lock) return Changed::NoSession;
    if (!current_locked(state, generation)) return Changed::Stale;
    bool changed = true;
    if constexpr (std::is_same_v<decltype(change(**lock)), bool>) {
        changed = change(**lock);
    } else {
        change(**lock);
    }
    if (changed) ++state.revision;
    return Changed::Yes;
}

// Records the file the schedule numbered `schedule` was opened from, so that no save replaces it.
void remember_opened_file(AppState& state, uint64_t schedule, const std::string& path);
// Whether `target` is the file the current schedule was opened from: the same file, or its path.
bool is_opened_file(AppState& state, const std::string& target);

// A copy of the current session with the report made from exactly that copy: the stored report
// when it was made from the session as it stands, else the one of a check asked for now (through
// the refresh, so that it is the one check running). None without a session.
struct Pair {
    session::Session session;
    std::shared_ptr<const model::Report> report;
    uint64_t schedule = 0;
    uint64_t revision = 0;
};
std::optional<Pair> current_pair(AppState& state, app::Shell& shell);

// Stores the report unless a newer refresh has stored its own already: checks end in any order,
// and the stored report must stay the one of the newest session the page may show.
void store_report(AppState& state, Checked checked);

}  // namespace crewlark::commands
