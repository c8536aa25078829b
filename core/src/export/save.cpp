// The one place the engine touches the file system: a save is I/O by nature. Every call goes
// through FileSystem, so tests can make any one of them fail the way a real folder would.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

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

int FileSystem::permissions(const char* path, unsigned& mode) {
    struct stat st {};
    if (::stat(path, &st) != 0) return -1;
    mode = st.st_mode & 0777;
    return 0;
}

namespace {

// What went wrong: a system error number, or the write that made no progress (0).
struct Failure {
    int error = 0;
};

constexpr std::size_t kMostPerWrite = 2147483647;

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

std::optional<Failure> write_file(FileSystem& files, const std::string& path, int flags, std::string_view bytes,
                                  int mode) {
    const int fd = retry([&] { return files.open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0666); });
    if (fd < 0) return Failure{errno};
    return fill(files, fd, bytes, mode);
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
        case ENOENT: return "That folder no longer exists.";
        case EACCES:
        case EPERM:
        case EROFS: return "That folder can't be written to. Choose another place, such as Documents.";
        case ENOSPC: return "The disk is full.";
        default: break;
    }
    if (failure.error == 0) return "The file couldn't be saved (failed to write whole buffer).";
    const char* text = strerrordesc_np(failure.error);
    return fmt::format("The file couldn't be saved ({} (os error {})).",
                       text ? text : fmt::format("Unknown error {}", failure.error), failure.error);
}

bool refused(Failure failure) { return failure.error == EACCES || failure.error == EPERM; }

// The target's own name as text, or "schedule-check" when the path names no file.
std::string file_name(const std::filesystem::path& target) {
    const auto name = target.filename().native();
    if (name.empty() || name == "." || name == "..") return "schedule-check";
    std::string text;
    append_valid_utf8(text, name);
    return text;
}

}  // namespace

std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes) {
    FileSystem files;
    return save(target, bytes, files);
}

std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes, FileSystem& files) {
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const std::string temporary = (folder / fmt::format(".{}.{}.saving", file_name(target), ::getpid())).native();
    const std::string& path = target.native();

    // A file that replaces another keeps its permission bits: a private schedule stays private.
    unsigned mode = 0;
    const int kept = files.permissions(path.c_str(), mode) == 0 ? static_cast<int>(mode & 0777) : -1;

    // The temporary name is predictable, so in a shared folder someone could plant a link under it:
    // a leftover is removed (unlink removes a link, never what it points to) and the file is made
    // new, refusing anything already there.
    files.unlink(temporary.c_str());
    const auto failure = write_file(files, temporary, O_CREAT | O_EXCL | O_NOFOLLOW, bytes, kept);
    if (!failure) {
        if (retry([&] { return files.rename(temporary.c_str(), path.c_str()); }) != 0) {
            const Failure renaming{errno};
            files.unlink(temporary.c_str());
            return message(renaming);
        }
        flush_folder(files, folder.native());
        return std::nullopt;
    }
    files.unlink(temporary.c_str());
    if (!refused(*failure)) return message(*failure);
    // No new file may be made beside the target, but the target itself may still be writable.
    if (const auto direct = write_file(files, path, O_CREAT | O_TRUNC, bytes, -1)) return message(*direct);
    return std::nullopt;
}

}  // namespace crewlark::export_
