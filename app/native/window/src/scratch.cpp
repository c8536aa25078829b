/*
 * Creates, finds and deletes per-process folders under the temporary folder. The process id in the
 * name ties the steps together: folder_name writes it, pid_of reads it back, and sweep uses it to
 * tell a leftover from a folder still in use. Both create and sweep use lstat to check the type
 * and owner of an entry before they accept or delete it, while remove_when_free goes by the path
 * alone and retries on failure.
 */
#include "scratch.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crewlark::scratch {

namespace fs = std::filesystem;

namespace {

// The process id a scratch folder name carries, when it is the prefix and a plain decimal.
std::optional<pid_t> pid_of(std::string_view name) {
    if (!name.starts_with(kPrefix)) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    // folder_name never writes a leading zero, so "007" is refused rather than read as process 7.
    if (name.empty() || name.front() == '0') return std::nullopt;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "12x"; "-5" parses and fails on the sign test.
    if (ec != std::errc{} || end != name.data() + name.size() || pid <= 0) return std::nullopt;
    return pid;
}

bool owned_folder(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

// The path's components without empty ones, so "/tmp//x/" and "/tmp/x" agree.
std::vector<std::string> components(const fs::path& p) {
    std::vector<std::string> parts;
    for (const auto& part : p) {
        if (!part.empty()) parts.push_back(part.string());
    }
    return parts;
}

}  // namespace

fs::path temp_dir() {
    const char* dir = std::getenv("TMPDIR");
    if (dir != nullptr && *dir != '\0') return fs::path(dir);
    return fs::path("/tmp");
}

std::string folder_name(pid_t pid) {
    return std::string(kPrefix) + std::to_string(pid);
}

bool process_alive(pid_t pid) {
    // Signal 0 delivers nothing and only checks for the process; EPERM means it exists but may not
    // be signalled.
    return kill(pid, 0) == 0 || errno == EPERM;
}

void sweep(const fs::path& dir, std::string_view own_name, const std::function<bool(pid_t)>& alive) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        const std::string name = it->path().filename().string();
        if (name == own_name) continue;
        const auto pid = pid_of(name);
        if (!pid) continue;
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0 || !owned_folder(st)) continue;
        if (alive(*pid)) continue;
        // Qualified because the path argument would also bring in std::filesystem::remove and make
        // a plain call ambiguous.
        scratch::remove(it->path());
    }
}

std::error_code create(const fs::path& folder) {
    std::error_code ec;
    if (folder.has_parent_path()) {
        fs::create_directories(folder.parent_path(), ec);
        if (ec) return ec;
    }
    // EEXIST passes here, as the lstat and owner checks below decide whether the existing entry is
    // acceptable.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0) return {errno, std::generic_category()};
    if (!owned_folder(st)) return std::make_error_code(std::errc::permission_denied);
    // A folder left by an earlier run of ours may carry a wider mode; the umask never widens it.
    if ((st.st_mode & 07777) != 0700 && chmod(folder.c_str(), 0700) != 0) {
        return {errno, std::generic_category()};
    }
    return {};
}

void remove(const fs::path& folder) noexcept {
    // remove_all deletes a symbolic link itself and never descends through one.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void sleep_for(std::chrono::nanoseconds duration) {
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(duration);
    // 500 ms becomes 0 s and 500000000 ns. When a signal interrupts, nanosleep stores the time
    // still to sleep in left, so the next call continues from there.
    timespec left{static_cast<time_t>(secs.count()), static_cast<long>((duration - secs).count())};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

int remove_when_free(std::string_view folder) {
    return remove_when_free(folder, [] { sleep_for(std::chrono::milliseconds(500)); });
}

int remove_when_free(std::string_view folder, const std::function<void()>& wait, int attempts) {
    const fs::path path{std::string(folder)};
    auto parts = components(path);
    if (parts.empty() || !path.is_absolute()) return 2;
    const std::string name = parts.back();
    parts.pop_back();
    if (name == "." || name == ".." || !name.starts_with(kPrefix)) return 2;
    // Compared as text, part by part, with nothing resolved: with TMPDIR unset,
    // "/tmp//crewlark-session-12/" passes and "/tmp/a/crewlark-session-12" does not.
    if (parts != components(temp_dir())) return 2;

    // Rebuilt from the checked parts, which drops a trailing slash; with one, lstat would follow a
    // link instead of looking at it.
    const fs::path target = temp_dir() / name;
    for (int failed = 0;;) {
        std::error_code ec;
        fs::remove_all(target, ec);
        if (!ec) return 0;
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0) return 0;
        wait();
        // The wait follows each failure, the last one too, so 120 attempts at 500 ms spend about a
        // minute before giving up.
        if (++failed >= attempts) return 1;
    }
}

}  // namespace crewlark::scratch
