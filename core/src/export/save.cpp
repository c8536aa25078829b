// The one place the engine touches the file system: a save is I/O by nature. Every call goes
// through FileSystem, so tests can make any one of them fail the way a real folder would. Every call
// on the target's folder goes through one open handle of it, so the folder's path is looked up once:
// a path as long as the system allows still saves, and a folder renamed meanwhile is still the one.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <variant>

#include <fmt/format.h>

#include "crewlark/export.hpp"
#include "export/text.hpp"

namespace crewlark::export_ {

int FileSystem::open(const char* path, int flags, unsigned mode) { return ::open(path, flags, mode); }
int FileSystem::openat(int dir, const char* name, int flags, unsigned mode) { return ::openat(dir, name, flags, mode); }
long FileSystem::write(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
long FileSystem::pwrite(int fd, const char* data, std::size_t size, long long offset) {
    return ::pwrite(fd, data, size, static_cast<off_t>(offset));
}
long FileSystem::pread(int fd, char* data, std::size_t size, long long offset) {
    return ::pread(fd, data, size, static_cast<off_t>(offset));
}
int FileSystem::ftruncate(int fd, long long size) { return ::ftruncate(fd, static_cast<off_t>(size)); }
int FileSystem::fsync(int fd) { return ::fsync(fd); }
int FileSystem::fchmod(int fd, unsigned mode) { return ::fchmod(fd, mode); }
int FileSystem::flock(int fd, int operation) { return ::flock(fd, operation); }
int FileSystem::close(int fd) { return ::close(fd); }
int FileSystem::unlink(int dir, const char* name) { return ::unlinkat(dir, name, 0); }
int FileSystem::stat(int dir, const char* name, struct ::stat& info, bool follow) {
    return ::fstatat(dir, name, &info, follow ? 0 : AT_SYMLINK_NOFOLLOW);
}
int FileSystem::fstat(int fd, struct ::stat& info) { return ::fstat(fd, &info); }
long FileSystem::readlink(const char* path, char* buffer, std::size_t size) { return ::readlink(path, buffer, size); }
int FileSystem::access(int dir, const char* name, int mode) { return ::faccessat(dir, name, mode, AT_EACCESS); }

int FileSystem::rename(int dir, const char* from, const char* to, bool replace) {
    if (replace) return ::renameat(dir, from, dir, to);
    if (::renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
    // A file system that cannot rename without replacing: a hard link fails just the same when the
    // name is taken, and then the temporary's own name goes.
    if (::linkat(dir, from, dir, to, 0) == 0) {
        ::unlinkat(dir, from, 0);
        return 0;
    }
    if (errno == EEXIST) return -1;
    // One without links either (FAT): looked at just before, the one moment left open.
    struct ::stat info {};
    if (::fstatat(dir, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(dir, from, dir, to);
}

std::vector<std::string> FileSystem::names(int dir) {
    std::vector<std::string> out;
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return out;
    DIR* folder = ::fdopendir(listing);
    if (!folder) {
        ::close(listing);
        return out;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") out.emplace_back(name);
    }
    ::closedir(folder);
    return out;
}

uint64_t FileSystem::random() {
    uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
        // No entropy to be had: the clock's nanoseconds differ from save to save all the same, and
        // the temporary is made only where no file has its name.
        timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        bits = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 30) ^
               static_cast<uint64_t>(::getpid());
    }
    return bits;
}

long long FileSystem::now() { return static_cast<long long>(::time(nullptr)); }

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
// Hexadecimal digits of the token that names a temporary and is written into its mark.
constexpr std::size_t kTokenDigits = 12;

const std::string kNoName = "There's no file name to save to. Choose a name for the file.";
const std::string kFolder = "That's a folder. Choose a file name to save to.";
const std::string kNotAFile = "That isn't an ordinary file, so it can't be saved over. Choose another name.";
const std::string kReadOnly = "That file is read-only.";
const std::string kTooLong = "That file name is too long. Choose a shorter one.";
const std::string kPathTooLong =
    "That folder lies deeper than the system can reach by its path. Choose a place nearer the top, such as Documents.";
const std::string kMissing = "That folder no longer exists.";
const std::string kCantWrite = "That folder can't be written to. Choose another place, such as Documents.";
const std::string kCantOpen =
    "You don't have permission to open that folder. Choose another place, such as Documents.";
const std::string kNoNewFiles =
    "That folder doesn't take new files: the system makes what is in it. Choose another place, such as Documents.";
const std::string kReadOnlyDisk =
    "That disk is read-only, so nothing can be saved on it. Choose another place, such as Documents.";
const std::string kFull = "The disk is full.";
const std::string kQuota =
    "You have used all the space this disk allows you (your disk quota). Free some space, or choose another place.";
const std::string kMounted =
    "That file can't be replaced: the system has another file or disk mounted in its place. Choose another name.";
const std::string kSticky =
    "That file belongs to another user, and this folder lets only a file's owner replace it. Choose another name.";
const std::string kLoop =
    "That name is a link that leads round in a circle through other links, so there is no file to save to. "
    "Choose another name.";
const std::string kGone =
    "The file being saved was removed by another program before it was finished. Try saving again.";
const std::string kTooBig = "The file is larger than that disk can hold in one file. Choose another place.";
const std::string kFolderGone = "That folder was removed while saving.";

std::string appeared(const std::string& name) {
    std::string text;
    append_valid_utf8(text, name);
    return fmt::format("A file named “{}” was made there while saving, so I left it as it is. Save again to choose "
                       "what to do with it.",
                       text);
}

// Repeats a call that a signal interrupted.
template <typename Call>
auto retry(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

std::string system_words(int error) {
    if (error == 0) return "failed to write whole buffer";
    const char* text = strerrordesc_np(error);
    return fmt::format("{} (os error {})", text ? text : fmt::format("Unknown error {}", error), error);
}

// The sentence for an error the folder, the disk or the system gave on any step.
std::string common_message(Failure failure) {
    switch (failure.error) {
        case ENOSPC: return kFull;
        case EDQUOT: return kQuota;
        case EROFS: return kReadOnlyDisk;
        case EFBIG: return kTooBig;
        case ELOOP: return kLoop;
        case ENAMETOOLONG: return kTooLong;
        default: break;
    }
    return fmt::format("The file couldn't be saved ({}).", system_words(failure.error));
}

// Writes every byte at the file's position.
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

std::optional<Failure> write_all_at(FileSystem& files, int fd, std::string_view bytes, long long offset) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min(bytes.size(), kMostPerWrite);
        const long written = retry([&] { return files.pwrite(fd, bytes.data(), chunk, offset); });
        if (written < 0) return Failure{errno};
        if (written == 0) return Failure{0};
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return std::nullopt;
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
        if (files.stat(AT_FDCWD, path.c_str(), info, false) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::array<char, PATH_MAX> buffer{};
        const long size = files.readlink(path.c_str(), buffer.data(), buffer.size());
        if (size < 0) return Failure{errno};
        if (static_cast<std::size_t>(size) >= buffer.size()) return Failure{ENAMETOOLONG};
        const std::filesystem::path points_at(std::string(buffer.data(), static_cast<std::size_t>(size)));
        path = points_at.is_absolute() ? points_at : folder_of(path) / points_at;
    }
    return Failure{ELOOP};
}

// Why the folder could not be opened, in words: which part of its path is missing or not a folder.
std::string folder_message(FileSystem& files, const std::filesystem::path& folder, int error) {
    switch (error) {
        case ENOENT: return kMissing;
        case EACCES:
        case EPERM: return kCantOpen;
        case ENAMETOOLONG: return kPathTooLong;
        case ELOOP: return kLoop;
        case ENOTDIR: break;
        default: return common_message(Failure{error});
    }
    // The first part of the path that is there but is no folder.
    std::filesystem::path walked;
    for (const auto& part : folder) {
        walked /= part;
        struct ::stat info {};
        if (files.stat(AT_FDCWD, walked.c_str(), info, true) != 0) return kMissing;
        if (!S_ISDIR(info.st_mode)) {
            std::string name;
            append_valid_utf8(name, part.native());
            return fmt::format("“{}” is a file, not a folder, so nothing can be saved inside it. Choose a folder.", name);
        }
    }
    return kMissing;
}

// The token of a temporary's name ".{name}.{token}.saving"; none for any other name.
std::optional<std::string_view> temporary_token(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    if (name.size() < kTokenDigits + 2) return std::nullopt;
    const std::string_view token = name.substr(name.size() - kTokenDigits);
    if (name[name.size() - kTokenDigits - 1] != '.') return std::nullopt;
    if (token.find_first_not_of("0123456789abcdef") != std::string_view::npos) return std::nullopt;
    return token;
}

std::string mark_of(std::string_view token) { return fmt::format("{}{}\n", kSavingMark, token); }

// ".{name}.{token}.saving", the target's name cut (on a character boundary) so the whole is never
// longer than the target's own name, or than kShortTemporary when that is longer.
std::string temporary_name(const std::string& native_name, std::string_view token) {
    std::string name;
    append_valid_utf8(name, native_name);
    const std::string tail = fmt::format(".{}{}", token, kTemporaryEnd);
    const std::size_t limit = std::min(kNameMax, std::max(native_name.size(), kShortTemporary));
    const std::size_t room = limit > tail.size() + 1 ? limit - tail.size() - 1 : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return "." + name + tail;
}

// A save killed midway leaves its temporary behind. A later save to the folder removes it when it can
// prove it: a plain file of this user, named as a temporary, begun with the mark that carries its
// name's token, unchanged for a day, and locked by nobody (a save in progress, in any process on any
// machine that shares the folder, holds its lock). Anything else stays.
void remove_leftovers(FileSystem& files, int dir) {
    const long long now = files.now();
    for (const auto& name : files.names(dir)) {
        const auto token = temporary_token(name);
        if (!token) continue;
        struct ::stat named {};
        if (files.stat(dir, name.c_str(), named, false) != 0 || !S_ISREG(named.st_mode) ||
            named.st_uid != ::geteuid() || now - static_cast<long long>(named.st_mtime) < kLeftoverAge)
            continue;
        const int fd = retry(
            [&] { return files.openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0); });
        if (fd < 0) continue;
        struct ::stat opened {};
        const auto same = [&](const struct ::stat& a, const struct ::stat& b) {
            return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
        };
        bool leftover = files.fstat(fd, opened) == 0 && same(opened, named) &&
                        retry([&] { return files.flock(fd, LOCK_SH | LOCK_NB); }) == 0;
        if (leftover) {
            const std::string mark = mark_of(*token);
            std::string head(mark.size(), '\0');
            leftover = retry([&] { return files.pread(fd, head.data(), head.size(), 0); }) ==
                           static_cast<long>(head.size()) &&
                       head == mark;
        }
        // Still the same file under that name, just before it goes.
        struct ::stat now_named {};
        if (leftover && files.stat(dir, name.c_str(), now_named, false) == 0 && same(now_named, named))
            files.unlink(dir, name.c_str());
        files.close(fd);
    }
}

// The temporary being written. Its first bytes are the mark until the end, when the file's own first
// bytes, held until then, are written over it.
class Temporary final : public Sink {
public:
    Temporary(FileSystem& files, int fd, std::string mark) : files_(files), fd_(fd), mark_(std::move(mark)) {}

    std::optional<Failure> begin() {
        // The lock tells every later save that this one is in progress; a file system without locks
        // leaves only the age to tell, which a save that keeps writing never reaches.
        retry([&] { return files_.flock(fd_, LOCK_EX | LOCK_NB); });
        return failure_ = write_all(files_, fd_, mark_);
    }
    void write(std::string_view bytes) override {
        if (failure_) return;
        written_ += bytes.size();
        if (head_.size() < mark_.size()) {
            const std::size_t take = std::min(bytes.size(), mark_.size() - head_.size());
            head_.append(bytes.substr(0, take));
            bytes.remove_prefix(take);
        }
        if (!bytes.empty()) failure_ = write_all(files_, fd_, bytes);
    }
    bool failed() const override { return failure_.has_value(); }

    std::optional<Failure> finish(int mode) {
        if (failure_) return failure_;
        if (written_ < mark_.size() && retry([&] { return files_.ftruncate(fd_, static_cast<long long>(written_)); }) != 0)
            return Failure{errno};
        if (auto failure = write_all_at(files_, fd_, head_, 0)) return failure;
        // A file that replaces another keeps its permission bits: a private schedule stays private.
        if (mode >= 0 && files_.fchmod(fd_, static_cast<unsigned>(mode)) != 0) return Failure{errno};
        if (retry([&] { return files_.fsync(fd_); }) != 0) return Failure{errno};
        return std::nullopt;
    }

private:
    FileSystem& files_;
    int fd_;
    std::string mark_;
    std::string head_;
    uint64_t written_ = 0;
    std::optional<Failure> failure_;
};

// Makes a new temporary file beside the target. The file must be new: a name already taken, even by a
// link someone planted in a shared folder, is passed over for another.
struct Made {
    std::string name;
    std::string token;
    int fd = -1;
};
std::variant<Made, Failure> make_temporary(FileSystem& files, int dir, const std::string& native_name) {
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const uint64_t bits = files.random() & ((uint64_t{1} << (4 * kTokenDigits)) - 1);
        std::string token = fmt::format("{:0{}x}", bits, kTokenDigits);
        std::string name = temporary_name(native_name, token);
        const int fd = retry([&] {
            return files.openat(dir, name.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
        });
        if (fd >= 0) return Made{std::move(name), std::move(token), fd};
        if (errno != EEXIST) return Failure{errno};
    }
    return Failure{EEXIST};
}

// Why the temporary could not be made in a folder that is there.
std::string making_message(Failure failure) {
    switch (failure.error) {
        case EACCES:
        case EPERM: return kCantWrite;
        case ENOENT: return kNoNewFiles;
        default: return common_message(failure);
    }
}

// Why writing or flushing the temporary failed.
std::string writing_message(Failure failure) {
    if (failure.error == ENOENT || failure.error == ESTALE) return kGone;
    return common_message(failure);
}

// Why the rename over the target failed.
std::string renaming_message(FileSystem& files, int dir, const std::string& name, Failure failure) {
    switch (failure.error) {
        case EEXIST:
        case ENOTEMPTY: return appeared(name);
        case EBUSY: return kMounted;
        case EISDIR: return kFolder;
        case ENOENT: return kGone;
        case EACCES:
        case EPERM: {
            // A folder with the sticky bit lets a file's owner (or the folder's) replace the file.
            struct ::stat folder {}, file {};
            if (files.fstat(dir, folder) == 0 && (folder.st_mode & S_ISVTX) && folder.st_uid != ::geteuid() &&
                files.stat(dir, name.c_str(), file, false) == 0 && file.st_uid != ::geteuid())
                return kSticky;
            return kCantWrite;
        }
        default: return common_message(failure);
    }
}

// Makes a finished rename survive a power cut. The file is already in place, so a folder that cannot
// be flushed (some file systems refuse) does not turn the save into a failure.
void flush_folder(FileSystem& files, int dir) {
    const int fd = retry([&] { return files.openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0) return;
    retry([&] { return files.fsync(fd); });
    files.close(fd);
}

struct Folder {
    FileSystem& files;
    int fd;
    ~Folder() { files.close(fd); }
};

}  // namespace

std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes, SaveOptions options) {
    FileSystem files;
    return save(target, [bytes](Sink& out) -> std::optional<std::string> { out.write(bytes); return std::nullopt; },
                options, files);
}

std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes, FileSystem& files) {
    return save(target, [bytes](Sink& out) -> std::optional<std::string> { out.write(bytes); return std::nullopt; },
                SaveOptions{}, files);
}

std::optional<std::string> save(const std::filesystem::path& target, const Producer& produce, SaveOptions options) {
    FileSystem files;
    return save(target, produce, options, files);
}

std::optional<std::string> save(const std::filesystem::path& target, const Producer& produce, SaveOptions options,
                                FileSystem& files) {
    if (!names_a_file(target)) {
        struct ::stat info {};
        const bool folder =
            !target.empty() && files.stat(AT_FDCWD, target.c_str(), info, true) == 0 && S_ISDIR(info.st_mode);
        return folder ? kFolder : kNoName;
    }
    const auto resolved = resolve_links(files, target);
    if (const auto* failure = std::get_if<Failure>(&resolved)) return folder_message(files, folder_of(target), failure->error);
    const auto& file = std::get<std::filesystem::path>(resolved);
    if (!names_a_file(file)) return kNoName;
    const std::filesystem::path folder_path = folder_of(file);
    const std::string name = file.filename().native();

    const int dir = retry([&] { return files.open(folder_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0); });
    if (dir < 0) return folder_message(files, folder_path, errno);
    const Folder folder{files, dir};

    int kept = -1;
    struct ::stat info {};
    if (files.stat(dir, name.c_str(), info, false) == 0) {
        if (S_ISDIR(info.st_mode)) return kFolder;
        if (!S_ISREG(info.st_mode)) return kNotAFile;
        if (!options.replace) return appeared(name);
        // A file the user may not write is not replaced, although the folder would allow it.
        if ((info.st_mode & 0222) == 0) return kReadOnly;
        if (files.access(dir, name.c_str(), W_OK) != 0) {
            if (errno == EACCES || errno == EPERM) return kReadOnly;
            if (errno == EROFS) return kReadOnlyDisk;
        }
        kept = static_cast<int>(info.st_mode & 0777);
    } else if (errno == EACCES) {
        return kCantOpen;
    } else if (errno != ENOENT) {
        return common_message(Failure{errno});
    }

    remove_leftovers(files, dir);
    auto made = make_temporary(files, dir, name);
    if (const auto* failure = std::get_if<Failure>(&made)) {
        // A folder removed after it was opened is gone, not one that refuses files.
        struct ::stat self {};
        if (failure->error == ENOENT && files.fstat(dir, self) == 0 && self.st_nlink == 0) return kFolderGone;
        return making_message(*failure);
    }
    const Made temporary = std::move(std::get<Made>(made));
    // The temporary goes on every way out but the rename, an exception from the file's maker included.
    struct Discard {
        FileSystem& files;
        int dir;
        const Made& temporary;
        bool kept = false;
        void operator()() {
            if (kept) return;
            kept = true;
            files.close(temporary.fd);
            files.unlink(dir, temporary.name.c_str());
        }
        ~Discard() { (*this)(); }
    } discard{files, dir, temporary};

    Temporary out(files, temporary.fd, mark_of(temporary.token));
    if (auto failure = out.begin()) {
        discard();
        return writing_message(*failure);
    }
    if (auto refused = produce(out)) {
        discard();
        return refused;
    }
    if (auto failure = out.finish(kept)) {
        discard();
        return writing_message(*failure);
    }
    // The lock is kept until the file is in place; the rename takes the temporary's name away.
    if (retry([&] { return files.rename(dir, temporary.name.c_str(), name.c_str(), options.replace); }) != 0) {
        const Failure renaming{errno};
        discard();
        return renaming_message(files, dir, name, renaming);
    }
    discard.kept = true;
    files.close(temporary.fd);
    flush_folder(files, dir);
    return std::nullopt;
}

}  // namespace crewlark::export_
