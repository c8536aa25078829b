// Reading a schedule file whole: only an ordinary file, and never more than the largest file any
// reader takes.

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/export.hpp"

namespace crewlark::commands {

namespace {

// The system's words for an errno, as the open error shows them.
Error os_error(int error) {
    return Error{fmt::format("{} (os error {})", std::system_category().message(error), error)};
}

// Why a file of this mode is not read; none for an ordinary file.
std::optional<Error> not_a_file(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return Error{"it is a folder, not a file"};
    if (S_ISFIFO(mode)) return Error{"it is a pipe, not a file"};
    if (S_ISSOCK(mode)) return Error{"it is a socket, not a file"};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Error{"it is a device, not a file"};
    return Error{"it is not an ordinary file"};
}

}  // namespace

Error too_large(uint64_t size, std::size_t limit) {
    return Error{fmt::format("it is too large to be a schedule: {} MB, and I read files of up to {} MB", size >> 20,
                             limit >> 20)};
}

namespace {

// Whether a file's first bytes are a workbook's (a ZIP package or a compound file): only those may be
// a saved check, whose bound is its schedule's and its state's together.
bool may_be_saved_check(std::string_view head) {
    return head.starts_with(std::string_view("PK\x03\x04", 4)) ||
           head.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

}  // namespace

Outcome<std::string> read_file(const std::string& path, std::size_t file_limit) {
    // Looked at before opening: opening a pipe waits for a writer, and opening a device may do
    // something of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return os_error(errno);
    if (auto refused = not_a_file(info.st_mode)) return std::move(*refused);

    // Not blocking, and looked at again on the open file, in case the name was replaced meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return os_error(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0) return os_error(errno);
    if (auto refused = not_a_file(info.st_mode)) return std::move(*refused);
    const auto size = static_cast<uint64_t>(info.st_size);
    std::size_t limit = file_limit;
    if (size > file_limit) {
        char head[8] = {};
        ssize_t got = 0;
        do got = ::pread(fd, head, sizeof head, 0);
        while (got < 0 && errno == EINTR);
        if (got == sizeof head && may_be_saved_check(std::string_view(head, sizeof head)))
            limit = file_limit + (export_::kLargestSavedCheck - kFileLimit);
    }
    if (size > limit) return too_large(size, file_limit);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return os_error(errno);
        }
        if (n == 0) break;
        // A file that grows while it is read is cut off at the same limit.
        if (bytes.size() + static_cast<std::size_t>(n) > limit)
            return too_large(bytes.size() + static_cast<std::size_t>(n), file_limit);
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

}  // namespace crewlark::commands
