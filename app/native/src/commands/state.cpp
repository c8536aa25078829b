#include <fmt/format.h>

#include "crewlark/app/commands.hpp"

namespace crewlark::commands {

AppState::AppState(Clock::time_point started_at, std::string scratch_path, std::optional<selftest::SelfTest> self_test)
    : selftest(std::move(self_test)), scratch(std::move(scratch_path)), started(started_at) {}

std::string note_line(double seconds, std::string_view message) {
    return fmt::format("[{:7.1f} s] {}", seconds, message);
}

void AppState::note(std::string_view message) {
    // The stamp is read before the lock, so two notes made at nearly the same moment may land with
    // the later stamp first.
    const auto since = Clock::now() - started;
    const double seconds = since.count() < 0 ? 0.0 : std::chrono::duration<double>(since).count();
    auto lock = notes.lock();
    if (lock.poisoned()) return;
    lock->push_back(note_line(seconds, message));
}

std::vector<std::string> AppState::note_lines() {
    auto lock = notes.lock();
    return *lock;
}

settings::Settings default_settings() { return settings::Settings{}; }

}  // namespace crewlark::commands
