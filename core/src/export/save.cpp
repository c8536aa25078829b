// The one place the engine touches the file system: a save is I/O by nature. Every call goes
// through FileSystem, so tests can make any one of them fail the way a real folder would.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <functional>
#include <mutex>
#include <variant>

#include <fmt/format.h>

#include "crewlark/export.hpp"
#include "export/text.hpp"

namespace crewlark::export_ {

int FileSystem::open(const char* path, int flags, unsigned mode) { return ::open(path, flags, mode); }
long FileSystem::write(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
int FileSystem::fsync(int fd) { return ::fsync(fd); }
int FileSystem::fchmod(int fd, unsigned mode) { return ::fchmod(fd, mode); }
int FileSystem::close(int fd) { return ::close(fd); }
int FileSystem::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileSystem::unlink(const char* path) { return ::unlink(path); }
int FileSystem::stat(const char* path, struct ::stat& info, bool follow) {
    return follow ? ::stat(path, &info) : ::lstat(path, &info);
}
long FileSystem::readlink(const char* path, char* buffer, std::size_t size) { return ::readlink(path, buffer, size); }
int FileSystem::access(const char* path, int mode) { return ::access(path, mode); }

std::vector<std::string> FileSystem::names(const char* folder) {
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder);
    if (!dir) return out;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") out.emplace_back(name);
    }
    ::closedir(dir);
    return out;
}

bool FileSystem::ended(long pid) { return pid > 0 && pid <= INT_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

namespace {

// What went wrong: a system error number, or the write that made no progress (0).
struct Failure {
    int error = 0;
};

constexpr std::size_t kMostPerWrite = 2147483647;
// Links followed from the target before giving up, as the system itself does.
constexpr int kMostLinks = 40;
// The longest file name most file systems take.
constexpr std::size_t kNameMax = 255;
// A temporary name is never longer than the target's own name, or than this when that name is
// shorter: a name that fits beside the target, or one this short, fits on any file system.
constexpr std::size_t kShortTemporary = 48;
constexpr std::string_view kTemporaryEnd = ".saving";

const std::string kNoName = "There's no file name to save to. Choose a name for the file.";
const std::string kFolder = "That's a folder. Choose a file name to save to.";
const std::string kNotAFile = "That isn't an ordinary file, so it can't be saved over. Choose another name.";
const std::string kReadOnly = "That file is read-only.";
const std::string kTooLong = "That file name is too long. Choose a shorter one.";

// Repeats a call that a signal interrupted.
template <typename Call>
auto retry(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

std::optional<Failure> write_all(FileSystem& files, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min(bytes.size(), kMostPerWrite);
        const long written = retry([&] { return files.write(fd, bytes.data(), chunk); });
        if (written < 0) return Failure{errno};
        if (written == 0) return Failure{0};
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// Writes the whole file through an open descriptor and flushes it to the storage device; the file is
// closed on every way out.
// `mode` is the permission bits to give the file, or negative to leave them as made.
std::optional<Failure> fill(FileSystem& files, int fd, std::string_view bytes, int mode) {
    std::optional<Failure> failure;
    if (mode >= 0 && files.fchmod(fd, static_cast<unsigned>(mode)) != 0) failure = Failure{errno};
    if (!failure) failure = write_all(files, fd, bytes);
    if (!failure && retry([&] { return files.fsync(fd); }) != 0) failure = Failure{errno};
    if (files.close(fd) != 0 && !failure && errno != EINTR) failure = Failure{errno};
    return failure;
}

// Makes a finished rename survive a power cut. The file is already in place, so a folder that cannot
// be flushed (some file systems refuse) does not turn the save into a failure.
void flush_folder(FileSystem& files, const std::string& folder) {
    const int fd = retry([&] { return files.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0) return;
    retry([&] { return files.fsync(fd); });
    files.close(fd);
}

std::string message(Failure failure) {
    switch (failure.error) {
        case ENOENT:
        case ENOTDIR: return "That folder no longer exists.";
        case EACCES:
        case EPERM:
        case EROFS: return "That folder can't be written to. Choose another place, such as Documents.";
        case ENOSPC: return "The disk is full.";
        case EISDIR: return kFolder;
        case ENAMETOOLONG: return kTooLong;
        default: break;
    }
    if (failure.error == 0) return "The file couldn't be saved (failed to write whole buffer).";
    const char* text = strerrordesc_np(failure.error);
    return fmt::format("The file couldn't be saved ({} (os error {})).",
                       text ? text : fmt::format("Unknown error {}", failure.error), failure.error);
}

bool names_a_file(const std::filesystem::path& target) {
    const std::string name = target.filename().native();
    return !name.empty() && name != "." && name != "..";
}

std::filesystem::path folder_of(const std::filesystem::path& path) {
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

// The file a target names: a link is followed, hop by hop, to the path it points at, which may not
// exist yet (the save then makes it and the link starts working). The file is replaced beside itself,
// so the link stays a link.
std::variant<std::filesystem::path, Failure> resolve_links(FileSystem& files, std::filesystem::path path) {
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct ::stat info {};
        if (files.stat(path.c_str(), info, false) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::array<char, PATH_MAX> buffer{};
        const long size = files.readlink(path.c_str(), buffer.data(), buffer.size());
        if (size < 0) return Failure{errno};
        if (static_cast<std::size_t>(size) >= buffer.size()) return Failure{ENAMETOOLONG};
        const std::filesystem::path points_at(std::string(buffer.data(), static_cast<std::size_t>(size)));
        path = points_at.is_absolute() ? points_at : folder_of(path) / points_at;
    }
    return Failure{ELOOP};
}

// Saves to one file are made one after another, so the file on disk is the save last reported done.
// The locks are striped by the path: two files sharing a stripe merely wait for each other.
std::mutex& lock_for(const std::string& path) {
    static std::array<std::mutex, 64> stripes;
    return stripes[std::hash<std::string>{}(path) % stripes.size()];
}

// Every save in this process takes a new number, so no two saves share a temporary file.
uint64_t next_number() {
    static std::atomic<uint64_t> counter{0};
    return counter.fetch_add(1) + 1;
}

// ".{name}.{pid}-{number}.saving", the target's name cut (on a character boundary) so the whole is
// never longer than the target's own name, or than kShortTemporary when that is longer.
std::string temporary_name(const std::string& native_name, uint64_t number) {
    std::string name;
    append_valid_utf8(name, native_name);
    const std::string tail = fmt::format(".{}-{}{}", ::getpid(), number, kTemporaryEnd);
    const std::size_t limit = std::min(kNameMax, std::max(native_name.size(), kShortTemporary));
    const std::size_t room = limit > tail.size() + 1 ? limit - tail.size() - 1 : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return "." + name + tail;
}

// The process id in a temporary's name: ".{name}.{pid}.saving" as earlier versions named it, or
// ".{name}.{pid}-{number}.saving"; none for any other name.
std::optional<long> temporary_owner(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const auto dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
    std::string_view id = name.substr(dot + 1);
    if (const auto dash = id.find('-'); dash != std::string_view::npos) {
        const std::string_view number = id.substr(dash + 1);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        id = id.substr(0, dash);
    }
    long pid = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), pid);
    if (id.empty() || error != std::errc{} || end != id.data() + id.size() || pid <= 0) return std::nullopt;
    return pid;
}

// A save killed midway leaves its temporary behind. The next save to the folder removes this user's
// temporaries whose process has ended; a running save's own, another user's and anything that is not
// a plain file stay.
void remove_leftovers(FileSystem& files, const std::filesystem::path& folder) {
    for (const auto& name : files.names(folder.c_str())) {
        const auto pid = temporary_owner(name);
        if (!pid || *pid == ::getpid()) continue;
        const std::string path = (folder / name).native();
        struct ::stat info {};
        if (files.stat(path.c_str(), info, false) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid())
            continue;
        if (files.ended(*pid)) files.unlink(path.c_str());
    }
}

// Makes a new temporary file beside the target. The file must be new: a name already taken, even by a
// link someone planted in a shared folder, is passed over for the next number.
std::variant<std::pair<std::string, int>, Failure> make_temporary(FileSystem& files,
                                                                  const std::filesystem::path& folder,
                                                                  const std::string& native_name) {
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::string path = (folder / temporary_name(native_name, next_number())).native();
        const int fd = retry([&] {
            return files.open(path.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
        });
        if (fd >= 0) return std::pair{std::move(path), fd};
        if (errno != EEXIST) return Failure{errno};
    }
    return Failure{EEXIST};
}

}  // namespace

std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes) {
    FileSystem files;
    return save(target, bytes, files);
}

std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes, FileSystem& files) {
    if (!names_a_file(target)) {
        struct ::stat info {};
        const bool folder = !target.empty() && files.stat(target.c_str(), info, true) == 0 && S_ISDIR(info.st_mode);
        return folder ? kFolder : kNoName;
    }
    const auto resolved = resolve_links(files, target);
    if (const auto* failure = std::get_if<Failure>(&resolved)) return message(*failure);
    const auto& file = std::get<std::filesystem::path>(resolved);
    if (!names_a_file(file)) return kNoName;
    const std::filesystem::path folder = folder_of(file);
    const std::string& path = file.native();

    std::lock_guard serial(lock_for(path));

    // A file that replaces another keeps its permission bits: a private schedule stays private.
    int kept = -1;
    struct ::stat info {};
    if (files.stat(path.c_str(), info, true) == 0) {
        if (S_ISDIR(info.st_mode)) return kFolder;
        if (!S_ISREG(info.st_mode)) return kNotAFile;
        // A file the user may not write is not replaced, although the folder would allow it.
        if ((info.st_mode & 0222) == 0) return kReadOnly;
        if (files.access(path.c_str(), W_OK) != 0) {
            if (errno == EACCES || errno == EPERM) return kReadOnly;
            if (errno == EROFS) return message(Failure{errno});
        }
        kept = static_cast<int>(info.st_mode & 0777);
    } else if (errno != ENOENT) {
        return message(Failure{errno});
    }

    remove_leftovers(files, folder);
    const auto made = make_temporary(files, folder, file.filename().native());
    if (const auto* failure = std::get_if<Failure>(&made)) return message(*failure);
    // Named, not bound: a lambda below captures the name, which clang 14 refuses for a binding.
    const std::string& temporary = std::get<std::pair<std::string, int>>(made).first;
    const int fd = std::get<std::pair<std::string, int>>(made).second;

    if (const auto failure = fill(files, fd, bytes, kept)) {
        files.unlink(temporary.c_str());
        return message(*failure);
    }
    if (retry([&] { return files.rename(temporary.c_str(), path.c_str()); }) != 0) {
        const Failure renaming{errno};
        files.unlink(temporary.c_str());
        return message(renaming);
    }
    flush_folder(files, folder.native());
    return std::nullopt;
}

}  // namespace crewlark::export_
