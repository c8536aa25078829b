// The file a check was opened from, which no save may replace: a schedule saved over with its
// findings, or a saved check with findings alone, would be lost.

#include <sys/stat.h>

#include <filesystem>

#include "document.hpp"

namespace crewlark::commands {

namespace {

// The path with its links and its "." and ".." resolved, as far as they exist.
std::string plain_path(const std::string& path) {
    std::error_code ignored;
    const auto plain = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
    return plain.empty() ? path : plain.string();
}

}  // namespace

void remember_opened_file(AppState& state, uint64_t schedule, const std::string& path) {
    AppState::OpenedFile opened{schedule, plain_path(path)};
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        opened.device = static_cast<uint64_t>(info.st_dev);
        opened.inode = static_cast<uint64_t>(info.st_ino);
    }
    auto lock = state.session.lock();
    if (state.schedule == schedule) state.opened_file = std::move(opened);
}

bool is_opened_file(AppState& state, const std::string& target) {
    std::optional<AppState::OpenedFile> opened;
    {
        auto lock = state.session.lock();
        if (state.opened_file && state.opened_file->schedule == state.schedule) opened = state.opened_file;
    }
    if (!opened) return false;
    // The same file under any name (a link, another spelling of the path), or whatever now stands at
    // the path it was opened from (a program that saved the schedule again may have put a new file
    // there). Where no file stands, none is replaced.
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return false;
    if (opened->inode != 0 && static_cast<uint64_t>(info.st_dev) == opened->device &&
        static_cast<uint64_t>(info.st_ino) == opened->inode)
        return true;
    return plain_path(target) == opened->path;
}

}  // namespace crewlark::commands
