#pragma once
// This run's scratch folder in the system temporary folder: the sweep of leftovers at start,
// creation, removal at exit, and the one-shot removal mode.
//
// The temporary folder is shared between users, so the folder is private (mode 0700), must be a
// real folder owned by this user, and removal never follows a link.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/types.h>

namespace crewlark::scratch {

inline constexpr std::string_view kPrefix = "crewlark-session-";

// TMPDIR when it is set and not empty, else "/tmp".
std::filesystem::path temp_dir();

// "crewlark-session-{pid}".
std::string folder_name(pid_t pid);

// Whether a process with this id still runs (also one of another user's).
bool process_alive(pid_t pid);

// Removes the leftover folders of earlier runs of this user in `dir`: real folders (not links)
// owned by this user, named by the prefix and a process id whose process no longer runs, other
// than `own_name`. Anything else stays; errors are passed over.
void sweep(const std::filesystem::path& dir, std::string_view own_name,
           const std::function<bool(pid_t)>& alive = process_alive);

// Creates `folder` (and missing parents) with mode 0700, or takes an existing one when it is a
// real folder owned by this user (its mode is narrowed to 0700). Any other thing under that name
// is refused with an error.
std::error_code create(const std::filesystem::path& folder);

// Removes `folder` with its contents; a link is removed, never followed. Errors are ignored.
void remove(const std::filesystem::path& folder) noexcept;

// The removal mode: 0 removed or gone, 1 still there after every try, 2 not a scratch folder
// directly in the temporary folder (nothing touched). `wait` runs between tries.
int remove_when_free(std::string_view folder);
int remove_when_free(std::string_view folder, const std::function<void()>& wait, int attempts = 120);

// Sleeps the whole duration, resuming after a signal.
void sleep_for(std::chrono::nanoseconds duration);

}  // namespace crewlark::scratch
