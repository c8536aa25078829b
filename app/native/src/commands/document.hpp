#pragma once
// What the command bodies share about the document: putting a new schedule in place, changing the
// current one, and the session together with the report made from it.

#include <optional>
#include <type_traits>

#include "crewlark/app/commands.hpp"

namespace crewlark::commands {

// Puts `next` in place of the current session as a new schedule. `unsaved` when no file holds it
// as it is (a paste). Returns the new schedule's number.
uint64_t put_session(AppState& state, session::Session next, bool unsaved);

// Changes the current session under its lock and counts the change; without a session nothing
// happens and the answer is false. A change that answers a bool says with it whether it changed
// anything; one that answers nothing always does.
template <typename Change>
bool change_session(AppState& state, Change change) {
    auto lock = state.session.lock();
    if (!*lock) return false;
    bool changed = true;
    if constexpr (std::is_same_v<decltype(change(**lock)), bool>) {
        changed = change(**lock);
    } else {
        change(**lock);
    }
    if (changed) ++state.revision;
    return changed;
}

// Records the file the schedule numbered `schedule` was opened from, so that no save replaces it.
void remember_opened_file(AppState& state, uint64_t schedule, const std::string& path);
// Whether `target` is the file the current schedule was opened from: the same file, or its path.
bool is_opened_file(AppState& state, const std::string& target);

// Whether the session as it stands now differs from what a file holds; the session lock is held.
bool unsaved_locked(const AppState& state);

// A copy of the current session with the report made from exactly that copy: the stored report
// when it was made from the session as it stands, else a check of the copy made now. None without a
// session.
struct Pair {
    session::Session session;
    model::Report report;
    uint64_t schedule = 0;
    uint64_t revision = 0;
};
std::optional<Pair> current_pair(AppState& state);

// Stores the report unless a newer refresh has stored its own already: checks end in any order,
// and the stored report must stay the one of the newest session the page may show.
void store_report(AppState& state, Checked checked);

// The rules' check of a session copy, with no assistant.
model::Report check_rules(const session::Session& copy);

}  // namespace crewlark::commands
