#pragma once
// The self test: the watchdog, the checking worker that compares the page's counts with the
// engine's, the page-error path, and the one JSON result on standard output (and in a file).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Declares the settings record, the page's counts and, ahead, the application state and shell.
#include "crewlark/app/selftest.hpp"

namespace crewlark::selftest {

inline constexpr std::chrono::seconds kTimeout{90};
inline constexpr double kPeakLimitMb = 300.0;
inline constexpr std::uint64_t kPageReadyLimitMs = 15000;

// Ends the process at once with `status`: standard output and error are flushed, nothing else
// runs (no exit event, so the scratch folder waits for the next start's sweep).
void end_now(int status);

// The seams of the paths that end the process or wait; tests replace them.
struct Seams {
    std::function<void(int status)> end = end_now;
    std::function<void(std::chrono::nanoseconds)> sleep;  // empty: the real sleep
};

// What the checking worker compares.
struct Counts {
    std::uint64_t flags = 0;
    std::uint64_t questions = 0;
    std::uint64_t people = 0;
};

struct Measured {
    Counts core;
    Rendered rendered;
    std::optional<Millis> page_ready;
    double peak_mb = 0.0;
    std::uint64_t total_ms = 0;
};

// The settings record with the watchdog started: it claims the result and ends the process
// with status 3 when nothing has claimed it `kTimeout` after now. Throws std::system_error when
// the thread cannot be started.
SelfTest start(std::optional<std::string> json_out, std::uint64_t linger_seconds, Seams seams = {});

// Sets the checking worker and the page-error path as the settings' hooks.
void install_hooks(SelfTest& self_test, Seams seams = {});

// The failure texts in check order.
std::vector<std::string> failures(const Measured& measured);
// The full result; keys in byte order.
nlohmann::json result(const Measured& measured);
// The two-key result of the watchdog and the page-error path.
nlohmann::json failed(const std::string& failure);

// The example week checked by the engine at the self test's fixed settings.
Counts example_counts();
// The process's peak resident memory in MB (1,048,576 bytes); 0.0 when it cannot be read.
double peak_rss_mb();

// The checking worker's body: claims the result (else status 3), checks, emits, waits the
// linger time and asks the shell for an orderly exit with 0 or 1.
void check(commands::AppState& state, app::Shell& shell, Rendered rendered, const Seams& seams = {});
// The page's script failed: when this claims the result, emits it and ends at once with 1.
// False when the result was already claimed.
bool page_error(commands::AppState& state, const std::string& message, const Seams& seams = {});

// Writes the result as one compact line to standard output and, with a path, to that file; a
// file that cannot be written costs one line on standard error.
void emit(const nlohmann::json& result, const std::optional<std::string>& json_out);

}  // namespace crewlark::selftest
