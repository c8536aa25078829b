// Putting a new schedule in place of the check: an open, a paste, a drop or the example replaces the
// check only once nothing unsaved would be lost that the user has not agreed to lose. The question
// and the exchange happen one replacement at a time, under `AppState::replacing`; the file is read
// outside it, so a check changed while a file was read is asked about again when it lands.

#include <fmt/format.h>

#include "document.hpp"

namespace crewlark::commands {

namespace {

// What the user is told when the save they chose failed: the check stays as it is.
Error save_failed(const Error& error) {
    return Error{fmt::format("Couldn't save: {} The check is still here, as it was.", error.text)};
}

// What one answer leads to: the check kept (Cancel, or a cancelled save); the check as asked about
// given up (Don't save); or a save made, after which the check is looked at again (a workbook holds
// it, findings alone do not).
struct Answered {
    enum Kind { Kept, GivenUp, Saved } kind = Kept;
    Mark asked;
};

// One question about the check as it stands (`asked`); the `replacing` lock is held. A failed save
// answers its error, and the check is kept.
Outcome<Answered> ask(AppState& state, app::Shell& shell, app::Replacement what, Mark asked) {
    switch (shell.ask_before_replacing(what)) {
        case app::BeforeReplacing::Cancel:
            return Answered{Answered::Kept, asked};
        case app::BeforeReplacing::DontSave:
            return Answered{Answered::GivenUp, asked};
        case app::BeforeReplacing::Save:
            break;
    }
    auto saved = save(state, shell, std::nullopt);
    if (const auto* error = std::get_if<Error>(&saved)) return save_failed(*error);
    if (!std::get<std::optional<Saved>>(saved)) return Answered{Answered::Kept, asked};
    return Answered{Answered::Saved, asked};
}

}  // namespace

Outcome<std::optional<Mark>> agree_to_replace(AppState& state, app::Shell& shell, app::Replacement what) {
    std::lock_guard one_at_a_time(state.replacing);
    for (;;) {
        Mark now;
        {
            auto lock = state.session.lock();
            now = mark_locked(state);
            if (!*lock || !unsaved_locked(state)) return std::optional<Mark>(now);
        }
        auto answered = ask(state, shell, what, now);
        if (auto* error = std::get_if<Error>(&answered)) return std::move(*error);
        const Answered answer = std::get<Answered>(answered);
        if (answer.kind == Answered::Kept) return std::optional<Mark>{};
        // Given up as it stood when asked: agreed, unless a change landed while the user answered.
        if (answer.kind == Answered::GivenUp) {
            auto lock = state.session.lock();
            if (mark_locked(state) == answer.asked) return std::optional<Mark>(answer.asked);
        }
    }
}

Outcome<std::optional<uint64_t>> replace_session(AppState& state, app::Shell& shell, session::Session next, bool unsaved,
                              app::Replacement what, std::optional<Mark> agreed) {
    std::lock_guard one_at_a_time(state.replacing);
    for (;;) {
        Mark now;
        {
            auto lock = state.session.lock();
            now = mark_locked(state);
            if (!*lock || !unsaved_locked(state) || agreed == now) {
                put_locked(state, *lock, std::move(next), unsaved);
                return std::optional<uint64_t>(state.schedule);
            }
        }
        auto answered = ask(state, shell, what, now);
        if (auto* error = std::get_if<Error>(&answered)) return std::move(*error);
        const Answered answer = std::get<Answered>(answered);
        if (answer.kind == Answered::Kept) return std::optional<uint64_t>{};
        if (answer.kind == Answered::GivenUp) agreed = answer.asked;
    }
}

}  // namespace crewlark::commands
