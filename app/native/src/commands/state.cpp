#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/unicode.hpp"
#include "document.hpp"

namespace crewlark::commands {

namespace {

// The message cut to at most `limit` bytes without splitting a UTF-8 sequence; a cut message ends
// in "…".
std::string cut_note(std::string_view message, std::size_t limit) {
    if (message.size() <= limit) return std::string(message);
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    std::size_t end = limit - kEllipsis.size();
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}{}", message.substr(0, end), kEllipsis);
}

}  // namespace

AppState::AppState(Clock::time_point started_at, std::string scratch_path, std::optional<selftest::SelfTest> self_test)
    : selftest(std::move(self_test)), scratch(std::move(scratch_path)), started(started_at), for_new(default_settings()) {}

// The checking thread reads the state: it ends before any of the state does.
AppState::~AppState() { checks.stop(); }

std::string note_line(double seconds, std::string_view message) {
    return fmt::format("[{:7.1f} s] {}", seconds, message);
}

void AppState::note(std::string_view message) {
    // The stamp is read before the lock, so two notes made at nearly the same moment may land with
    // the later stamp first.
    const auto since = Clock::now() - started;
    const double seconds = since.count() < 0 ? 0.0 : std::chrono::duration<double>(since).count();
    // A page may report errors of any length and number; the log keeps what diagnostics need.
    std::string line = note_line(seconds, cut_note(message, kNoteBytes));
    auto lock = notes.lock();
    if (lock.poisoned()) return;
    lock->lines.push_back(std::move(line));
    while (lock->lines.size() > kNotesKept) {
        lock->lines.pop_front();
        ++lock->dropped;
    }
}

std::vector<std::string> AppState::note_lines() {
    auto lock = notes.lock();
    std::vector<std::string> out;
    out.reserve(lock->lines.size() + 1);
    if (lock->dropped > 0) out.push_back(fmt::format("({} earlier notes not kept)", lock->dropped));
    out.insert(out.end(), lock->lines.begin(), lock->lines.end());
    return out;
}

settings::Settings default_settings() { return settings::Settings{}; }

Mark mark_locked(const AppState& state) { return Mark{state.schedule, state.revision}; }

bool unsaved_locked(const AppState& state) { return state.saved_revision != state.revision; }

bool current_locked(const AppState& state, uint64_t generation) {
    return generation >= state.schedule_from && generation <= state.generation.load();
}

void put_locked(AppState& state, std::optional<session::Session>& session, session::Session next, bool unsaved) {
    session = std::move(next);
    ++state.revision;
    ++state.schedule;
    state.saved_revision = unsaved ? std::nullopt : std::optional<uint64_t>(state.revision);
    // Read while the session is held, as refreshes number theirs: every generation given out from
    // here on is of this schedule (or a later one), every one before of another.
    state.schedule_from = state.generation.load() + 1;
}

bool has_unsaved(AppState& state) {
    auto lock = state.session.lock();
    return lock->has_value() && unsaved_locked(state);
}

bool shows_current_schedule(AppState& state, uint64_t generation) {
    auto lock = state.session.lock();
    return lock->has_value() && current_locked(state, generation);
}

std::optional<Pair> current_pair(AppState& state, app::Shell& shell) {
    for (;;) {
        Mark mark;
        {
            auto lock = state.session.lock();
            if (!*lock) return std::nullopt;
            mark = mark_locked(state);
        }
        std::shared_ptr<const model::Report> report;
        {
            auto lock = state.report.lock();
            if (lock->generation > 0 && lock->schedule == mark.schedule && lock->revision == mark.revision)
                report = lock->report;
        }
        // The session changed after its last stored report (its check is still to come): the check
        // of the session as it stands is waited for, never made beside the one running.
        if (!report) {
            refresh(state, shell);
            continue;
        }
        auto lock = state.session.lock();
        if (*lock && mark_locked(state) == mark) return Pair{(*lock)->clone(), std::move(report), mark.schedule, mark.revision};
    }
}

}  // namespace crewlark::commands
