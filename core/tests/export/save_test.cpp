#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <fstream>
#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "crewlark/export.hpp"

using namespace crewlark;
namespace fs = std::filesystem;

namespace {

// The real file system with a fault put in: `fault` sees each call as "name argument" (the argument
// is a path or a name in the folder, or nothing) and answers the error number to fail it with, or 0
// to make the real call. Every call is recorded.
struct Faulty : export_::FileSystem {
    std::function<int(const std::string&)> fault = [](const std::string&) { return 0; };
    std::vector<std::string> calls;
    long stalled_write = -1;         // when >= 0, writes answer this instead of writing
    std::deque<uint64_t> randoms;    // the random bits given out, in turn, before the real ones
    std::map<std::string, uid_t> owners;  // names in the folder shown as owned by another user
    long long later = 0;             // seconds added to the clock

    bool failed(std::string call) {
        calls.push_back(call);
        if (const int e = fault(call)) {
            errno = e;
            return true;
        }
        return false;
    }
    int open(const char* p, int flags, unsigned mode) override {
        return failed(std::string("open ") + p) ? -1 : FileSystem::open(p, flags, mode);
    }
    int openat(int dir, const char* n, int flags, unsigned mode) override {
        return failed(std::string("openat ") + n) ? -1 : FileSystem::openat(dir, n, flags, mode);
    }
    long write(int fd, const char* d, std::size_t n) override {
        if (failed("write")) return -1;
        return stalled_write >= 0 ? stalled_write : FileSystem::write(fd, d, n);
    }
    long pwrite(int fd, const char* d, std::size_t n, long long at) override {
        return failed("pwrite") ? -1 : FileSystem::pwrite(fd, d, n, at);
    }
    int ftruncate(int fd, long long size) override { return failed("ftruncate") ? -1 : FileSystem::ftruncate(fd, size); }
    int fsync(int fd) override { return failed("fsync") ? -1 : FileSystem::fsync(fd); }
    int fchmod(int fd, unsigned mode) override { return failed("fchmod") ? -1 : FileSystem::fchmod(fd, mode); }
    int flock(int fd, int op) override { return failed("flock") ? -1 : FileSystem::flock(fd, op); }
    int close(int fd) override { return failed("close") ? -1 : FileSystem::close(fd); }
    int rename(int dir, const char* a, const char* b, bool replace) override {
        return failed(std::string(replace ? "rename " : "rename-new ") + b) ? -1 : FileSystem::rename(dir, a, b, replace);
    }
    int unlink(int dir, const char* n) override {
        return failed(std::string("unlink ") + n) ? -1 : FileSystem::unlink(dir, n);
    }
    int stat(int dir, const char* n, struct ::stat& info, bool follow) override {
        if (failed(std::string("stat ") + n)) return -1;
        const int r = FileSystem::stat(dir, n, info, follow);
        if (r == 0 && owners.contains(n)) info.st_uid = owners.at(n);
        return r;
    }
    int fstat(int fd, struct ::stat& info) override { return failed("fstat") ? -1 : FileSystem::fstat(fd, info); }
    int access(int dir, const char* n, int mode) override {
        return failed(std::string("access ") + n) ? -1 : FileSystem::access(dir, n, mode);
    }
    uint64_t random() override {
        if (randoms.empty()) return FileSystem::random();
        const uint64_t bits = randoms.front();
        randoms.pop_front();
        return bits;
    }
    long long now() override { return FileSystem::now() + later; }
};

const std::string kCantWrite = "That folder can't be written to. Choose another place, such as Documents.";

class ExportSave : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/crewlark-save-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        dir_ = name;
        target_ = dir_ / "week.xlsx";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }

    // The temporary files a save made, in order (by their names in the folder).
    static std::vector<std::string> temporaries(const Faulty& files) {
        std::vector<std::string> out;
        for (const auto& call : files.calls)
            if (call.starts_with("openat ") && call.ends_with(".saving")) out.push_back(call.substr(7));
        return out;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    // The names in the test's folder, sorted.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Makes the file's last change `seconds` ago.
    static void age(const fs::path& p, long seconds) {
        const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
    }

    fs::path dir_, target_;
};

// A producer that writes the bytes in pieces of `step`.
export_::Producer pieces(std::string bytes, std::size_t step) {
    return [bytes = std::move(bytes), step](export_::Sink& out) -> std::optional<std::string> {
        for (std::size_t at = 0; at < bytes.size(); at += step) out.write(std::string_view(bytes).substr(at, step));
        return std::nullopt;
    };
}

TEST_F(ExportSave, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    EXPECT_EQ(export_::save(target_, "new bytes"), std::nullopt);
    EXPECT_EQ(read(target_), "new bytes");
    write(target_, "old");
    ASSERT_EQ(chmod(target_.c_str(), 0600), 0);
    Faulty files;
    EXPECT_EQ(export_::save(target_, "second", files), std::nullopt);
    EXPECT_EQ(read(target_), "second");
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
    // The file is flushed before the rename, the folder after it, so a power cut cannot lose either.
    const auto at = [&](const std::string& c) { return std::find(files.calls.begin(), files.calls.end(), c); };
    const auto rename = at("rename week.xlsx");
    ASSERT_NE(rename, files.calls.end());
    EXPECT_NE(std::find(files.calls.begin(), rename, "fsync"), rename);
    const auto folder = std::find(rename, files.calls.end(), "openat .");
    ASSERT_NE(folder, files.calls.end());
    EXPECT_NE(std::find(folder, files.calls.end(), "fsync"), files.calls.end());
}

// Whatever its size and however it comes, the file holds exactly the bytes given: the mark that
// stands at its start while it is written is gone once it is in place.
TEST_F(ExportSave, TheFileHoldsExactlyItsBytes) {
    const std::size_t mark = export_::kSavingMark.size() + 13;
    std::string large;
    for (int i = 0; large.size() < 3'000'000; ++i) large += fmt::format("{},", i);
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, mark - 1, mark, mark + 1, large.size()}) {
        for (const std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{65536}}) {
            if (size > 100'000 && step < 1000) continue;
            const std::string bytes = large.substr(0, size);
            EXPECT_EQ(export_::save(target_, pieces(bytes, step)), std::nullopt);
            EXPECT_EQ(read(target_), bytes) << size << " in pieces of " << step;
        }
    }
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
}

// While a save runs, its temporary begins with the mark and its name's token, and is locked.
TEST_F(ExportSave, ATemporaryInProgressIsMarkedAndLocked) {
    Faulty files;
    files.randoms = {0xabcdef012345};
    const std::string temporary = ".week.xlsx.abcdef012345.saving";
    std::string head;
    int lock = 0;
    const auto looking = [&](export_::Sink& out) -> std::optional<std::string> {
        out.write(std::string(5000, 'x'));
        head = read(dir_ / temporary).substr(0, export_::kSavingMark.size() + 13);
        const int fd = ::open((dir_ / temporary).c_str(), O_RDONLY);
        lock = flock(fd, LOCK_SH | LOCK_NB) == 0 ? 0 : errno;
        ::close(fd);
        return std::nullopt;
    };
    EXPECT_EQ(export_::save(target_, looking, {}, files), std::nullopt);
    EXPECT_EQ(head, std::string(export_::kSavingMark) + "abcdef012345\n");
    EXPECT_EQ(lock, EWOULDBLOCK);
    EXPECT_EQ(read(target_), std::string(5000, 'x'));
}

TEST_F(ExportSave, ALinkPlantedUnderTheTemporaryNameRedirectsNothing) {
    const auto victim = dir_ / "victim";
    write(victim, "keep me");
    fs::create_symlink(victim, dir_ / ".week.xlsx.000000000001.saving");
    Faulty files;
    files.randoms = {1, 2};
    EXPECT_EQ(export_::save(target_, "saved", files), std::nullopt);
    EXPECT_EQ(read(victim), "keep me");
    EXPECT_EQ(read(target_), "saved");
    EXPECT_FALSE(fs::is_symlink(target_));
    EXPECT_EQ(temporaries(files),
              (std::vector<std::string>{".week.xlsx.000000000001.saving", ".week.xlsx.000000000002.saving"}));
    EXPECT_EQ(listing(), (std::vector<std::string>{".week.xlsx.000000000001.saving", "victim", "week.xlsx"}));
}

// Faults put into one call, with what the user is told and what the target then holds. The target
// is only ever replaced whole: whatever fails, it keeps its old bytes, and no temporary stays.
TEST_F(ExportSave, FailuresAreSentencesAndLeaveTheTargetAsItWas) {
    struct Case {
        const char* what;
        std::string call;  // the first call failed, by its start
        int error;
        int times;  // how many times it fails
        std::optional<std::string> message;
        std::string target;  // what the target holds afterwards
    };
    const std::string temporary = "openat .week.xlsx.";
    const Case cases[] = {
        {"interrupted calls are repeated", "write", EINTR, 3, std::nullopt, "new"},
        {"interrupted flush", "fsync", EINTR, 2, std::nullopt, "new"},
        {"interrupted rename", "rename week.xlsx", EINTR, 1, std::nullopt, "new"},
        {"a file system without locks still saves", "flock", EOPNOTSUPP, 1, std::nullopt, "new"},
        {"refused temporary file: the target is not written in place", temporary, EACCES, 1, kCantWrite, "old"},
        {"not permitted: the same", temporary, EPERM, 1, kCantWrite, "old"},
        {"read-only file system", temporary, EROFS, 1,
         "That disk is read-only, so nothing can be saved on it. Choose another place, such as Documents.", "old"},
        {"a folder that makes its own files", temporary, ENOENT, 1,
         "That folder doesn't take new files: the system makes what is in it. Choose another place, such as Documents.",
         "old"},
        {"disk full while writing", "write", ENOSPC, 1, "The disk is full.", "old"},
        {"disk full while flushing", "fsync", ENOSPC, 1, "The disk is full.", "old"},
        {"disk full writing the file's first bytes", "pwrite", ENOSPC, 1, "The disk is full.", "old"},
        {"quota used up", "write", EDQUOT, 1,
         "You have used all the space this disk allows you (your disk quota). Free some space, or choose another "
         "place.",
         "old"},
        {"a file larger than the disk takes", "write", EFBIG, 1,
         "The file is larger than that disk can hold in one file. Choose another place.", "old"},
        {"the temporary removed by another program", "fsync", ESTALE, 1,
         "The file being saved was removed by another program before it was finished. Try saving again.", "old"},
        {"refused rename", "rename week.xlsx", EACCES, 1, kCantWrite, "old"},
        {"a target something is mounted on", "rename week.xlsx", EBUSY, 1,
         "That file can't be replaced: the system has another file or disk mounted in its place. Choose another name.",
         "old"},
        {"the temporary gone before the rename", "rename week.xlsx", ENOENT, 1,
         "The file being saved was removed by another program before it was finished. Try saving again.", "old"},
        {"target refused to this user", "access week.xlsx", EACCES, 1, "That file is read-only.", "old"},
        {"target on a read-only file system", "access week.xlsx", EROFS, 1,
         "That disk is read-only, so nothing can be saved on it. Choose another place, such as Documents.", "old"},
        {"a folder this user may not look into", "stat week.xlsx", EACCES, 1,
         "You don't have permission to open that folder. Choose another place, such as Documents.", "old"},
        {"a short file cut to its length", "ftruncate", EIO, 1,
         "The file couldn't be saved (Input/output error (os error 5)).", "old"},
        {"any other error", "write", EIO, 1, "The file couldn't be saved (Input/output error (os error 5)).", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(target_, "old");
        Faulty files;
        int left = c.times;
        files.fault = [&](const std::string& call) { return call.starts_with(c.call) && left-- > 0 ? c.error : 0; };
        EXPECT_EQ(export_::save(target_, "new", files), c.message);
        EXPECT_EQ(read(target_), c.target);
        EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
        // Whatever failed, the target itself was never opened for writing.
        EXPECT_EQ(std::count(files.calls.begin(), files.calls.end(), "openat week.xlsx"), 0);
    }
}

TEST_F(ExportSave, AWriteThatMakesNoProgressEnds) {
    write(target_, "old");
    Faulty files;
    files.stalled_write = 0;
    EXPECT_EQ(export_::save(target_, "new", files), "The file couldn't be saved (failed to write whole buffer).");
    EXPECT_EQ(read(target_), "old");
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
}

// What the file's maker refuses at the end (a check too large to reopen) leaves the target as it was.
TEST_F(ExportSave, AFileItsMakerRefusesIsNotSaved) {
    write(target_, "old");
    const auto refusing = [](export_::Sink& out) -> std::optional<std::string> {
        out.write(std::string(100'000, 'x'));
        return "Too large to open again.";
    };
    EXPECT_EQ(export_::save(target_, refusing), "Too large to open again.");
    EXPECT_EQ(read(target_), "old");
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
    // One that fails on its way (out of memory) leaves nothing behind either.
    const auto throwing = [](export_::Sink& out) -> std::optional<std::string> {
        out.write(std::string(100'000, 'x'));
        throw std::bad_alloc();
    };
    EXPECT_THROW(export_::save(target_, throwing), std::bad_alloc);
    EXPECT_EQ(read(target_), "old");
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
}

// A save told that no file was there replaces none: not one there by then, nor one that appears while
// it writes.
TEST_F(ExportSave, ASaveThatMayNotReplaceLeavesAnyFileThere) {
    const std::string appeared =
        "A file named “week.xlsx” was made there while saving, so I left it as it is. Save again to choose what to "
        "do with it.";
    EXPECT_EQ(export_::save(target_, "first", export_::SaveOptions{false}), std::nullopt);
    EXPECT_EQ(export_::save(target_, "second", export_::SaveOptions{false}), appeared);
    EXPECT_EQ(read(target_), "first");
    fs::remove(target_);
    const auto racing = [&](export_::Sink& out) -> std::optional<std::string> {
        out.write("mine");
        write(target_, "theirs");
        return std::nullopt;
    };
    EXPECT_EQ(export_::save(target_, racing, export_::SaveOptions{false}), appeared);
    EXPECT_EQ(read(target_), "theirs");
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
    // The rename that would replace it is the one that refuses, also on a file system that can only
    // link; the fallback answers just the same.
    fs::remove(target_);
    export_::FileSystem real;
    const int dir = ::open(dir_.c_str(), O_PATH | O_DIRECTORY);
    write(dir_ / "a", "a");
    write(dir_ / "b", "b");
    EXPECT_EQ(real.rename(dir, "a", "b", false), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(real.rename(dir, "a", "c", false), 0);
    ::close(dir);
    EXPECT_EQ(read(dir_ / "b"), "b");
    EXPECT_EQ(read(dir_ / "c"), "a");
}

// Targets that name no file, or something that is not a file, or a place where no file can be, are
// answered with what is wrong there.
TEST_F(ExportSave, TargetsThatAreNotAFileSaySo) {
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    write(dir_ / "locked.xlsx", "old");
    ASSERT_EQ(chmod((dir_ / "locked.xlsx").c_str(), 0444), 0);
    const std::string long_name(256, 'n');
    fs::create_symlink("loop-b", dir_ / "loop-a");
    fs::create_symlink("loop-a", dir_ / "loop-b");
    struct Case {
        fs::path target;
        std::string message;
    };
    const Case cases[] = {
        {"", "There's no file name to save to. Choose a name for the file."},
        {dir_ / "gone" / "..", "There's no file name to save to. Choose a name for the file."},
        {dir_ / "..", "That's a folder. Choose a file name to save to."},
        {dir_ / "folder", "That's a folder. Choose a file name to save to."},
        {dir_ / "folder" / "", "That's a folder. Choose a file name to save to."},
        {dir_ / "pipe", "That isn't an ordinary file, so it can't be saved over. Choose another name."},
        {dir_ / "locked.xlsx", "That file is read-only."},
        {dir_ / long_name, "That file name is too long. Choose a shorter one."},
        {dir_ / "gone" / "week.xlsx", "That folder no longer exists."},
        {dir_ / "locked.xlsx" / "week.xlsx",
         "“locked.xlsx” is a file, not a folder, so nothing can be saved inside it. Choose a folder."},
        {dir_ / "locked.xlsx" / "deeper" / "week.xlsx",
         "“locked.xlsx” is a file, not a folder, so nothing can be saved inside it. Choose a folder."},
        {"/proc/self/week.xlsx",
         "That folder doesn't take new files: the system makes what is in it. Choose another place, such as Documents."},
        {dir_ / "loop-a",
         "That name is a link that leads round in a circle through other links, so there is no file to save to. "
         "Choose another name."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(export_::save(c.target, "new"), c.message) << c.target;
    }
    EXPECT_EQ(read(dir_ / "locked.xlsx"), "old");
    EXPECT_EQ(listing(), (std::vector<std::string>{"folder", "locked.xlsx", "loop-a", "loop-b", "pipe"}));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
}

// A path as long as the system takes, with a short name, saves: the folder is opened once and the
// temporary made beside the target through it, so the temporary's longer name never makes a path too
// long.
TEST_F(ExportSave, ThePathsTheSystemTakesSave) {
    const std::string name = "w.xlsx";
    fs::path deep = dir_;
    while (deep.native().size() + 1 + name.size() < 4094 - 250) deep /= std::string(200, 'd');
    deep /= std::string(4094 - deep.native().size() - 2 - name.size(), 'e');
    fs::create_directories(deep);
    const fs::path target = deep / name;
    ASSERT_EQ(target.native().size(), 4094u);
    EXPECT_EQ(export_::save(target, "saved"), std::nullopt);
    EXPECT_EQ(read(target), "saved");
    EXPECT_EQ(fs::directory_iterator(deep)->path().filename(), name);
    // One byte more than the system takes in a path: said plainly.
    const fs::path beyond = deep / std::string(4096 - deep.native().size(), 'x') / name;
    EXPECT_EQ(export_::save(beyond, "x"),
              "That folder lies deeper than the system can reach by its path. Choose a place nearer the top, such as "
              "Documents.");
}

// A folder with the sticky bit (a shared folder such as /tmp) lets only a file's owner replace it: the
// user is told so, not that the folder can't be written to.
TEST_F(ExportSave, AnotherUsersFileInAStickyFolderSaysWhose) {
    const std::string sticky =
        "That file belongs to another user, and this folder lets only a file's owner replace it. Choose another name.";
    ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
    write(target_, "theirs");
    Faulty files;
    files.owners["week.xlsx"] = 65534;
    files.fault = [](const std::string& call) { return call == "rename week.xlsx" ? EPERM : 0; };
    // The folder's own owner may; anyone else is refused by the system (as it says with EPERM).
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
        EXPECT_EQ(export_::save(target_, "mine", files), sticky);
        EXPECT_EQ(read(target_), "theirs");
        // The real refusal: another user saving over root's writable file in the folder.
        ASSERT_EQ(chown(dir_.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(target_.c_str(), 0666), 0);
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            ::close(pipe_fds[0]);
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            const auto said = export_::save(target_, "mine").value_or("saved");
            (void)!::write(pipe_fds[1], said.data(), said.size());
            _exit(0);
        }
        ::close(pipe_fds[1]);
        std::string said(512, '\0');
        said.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::read(pipe_fds[0], said.data(), said.size()))));
        ::close(pipe_fds[0]);
        waitpid(child, nullptr, 0);
        EXPECT_EQ(said, sticky);
        EXPECT_EQ(read(target_), "theirs");
        EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
    } else {
        EXPECT_EQ(export_::save(target_, "mine", files), kCantWrite) << "the folder is this user's own";
    }
}

// A file with another file mounted over it cannot be replaced; the system's "busy" is put in words.
TEST_F(ExportSave, AMountedTargetSaysSo) {
    write(target_, "under");
    write(dir_ / "over", "over");
    if (mount((dir_ / "over").c_str(), target_.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "this user cannot bind-mount a file";
    const auto said = export_::save(target_, "new");
    umount2(target_.c_str(), MNT_DETACH);
    EXPECT_EQ(said,
              "That file can't be replaced: the system has another file or disk mounted in its place. Choose another "
              "name.");
    EXPECT_EQ(read(dir_ / "over"), "over");
    EXPECT_EQ(read(target_), "under");
    EXPECT_EQ(listing(), (std::vector<std::string>{"over", "week.xlsx"}));
}

// A link is saved through: the file it names gets the bytes, replaced beside itself, and the link
// stays a link, also through a chain of links and a relative one into another folder.
TEST_F(ExportSave, ALinkedTargetSavesToTheFileItNames) {
    fs::create_directory(dir_ / "real");
    write(dir_ / "real" / "week.xlsx", "old");
    ASSERT_EQ(chmod((dir_ / "real" / "week.xlsx").c_str(), 0640), 0);
    fs::create_symlink("real/week.xlsx", dir_ / "middle.xlsx");
    fs::create_symlink(dir_ / "middle.xlsx", target_);
    EXPECT_EQ(export_::save(target_, "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(target_));
    EXPECT_TRUE(fs::is_symlink(dir_ / "middle.xlsx"));
    EXPECT_EQ(read(dir_ / "real" / "week.xlsx"), "new");
    EXPECT_EQ(fs::status(dir_ / "real" / "week.xlsx").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(listing(), (std::vector<std::string>{"middle.xlsx", "real", "week.xlsx"}));
    EXPECT_EQ(fs::directory_iterator(dir_ / "real")->path().filename(), "week.xlsx");

    // A link to a file not made yet makes it.
    fs::create_symlink("later.xlsx", dir_ / "early.xlsx");
    EXPECT_EQ(export_::save(dir_ / "early.xlsx", "made"), std::nullopt);
    EXPECT_EQ(read(dir_ / "later.xlsx"), "made");
    EXPECT_TRUE(fs::is_symlink(dir_ / "early.xlsx"));
}

// The temporary's name is never longer than the target's, so the longest names a folder takes save,
// and a name cut short keeps whole characters.
TEST_F(ExportSave, TheLongestNamesSave) {
    const std::string accented = "\xC3\xA9";  // é, two bytes
    for (const std::size_t length : {243u, 250u, 254u, 255u}) {
        for (const bool multibyte : {false, true}) {
            std::string name = multibyte ? std::string() : std::string(length - 5, 'w');
            while (multibyte && name.size() + 2 <= length - 5) name += accented;
            name += std::string(length - 5 - name.size(), 'x') + ".xlsx";
            ASSERT_EQ(name.size(), length);
            Faulty files;
            EXPECT_EQ(export_::save(dir_ / name, "saved", files), std::nullopt) << length;
            EXPECT_EQ(read(dir_ / name), "saved");
            for (const auto& temporary : temporaries(files)) {
                EXPECT_LE(temporary.size(), name.size());
                const auto tail = temporary.size() - std::string(".0123456789ab.saving").size();
                EXPECT_NE(static_cast<unsigned char>(temporary[tail - 1]), 0xC3) << "a character cut in two";
            }
            fs::remove(dir_ / name);
        }
    }
    // A bare name uses the current folder; a name that is not UTF-8 is written with U+FFFD in its temporary.
    Faulty files;
    files.fault = [](const std::string& call) { return call.starts_with("openat .week") ? EACCES : 0; };
    EXPECT_EQ(export_::save("week.xlsx", "x", files), kCantWrite);
    EXPECT_EQ(files.calls.at(1), "open .");
    EXPECT_TRUE(temporaries(files).at(0).starts_with(".week.xlsx."));
    fs::create_directory(dir_ / "odd");
    Faulty odd;
    odd.fault = [](const std::string& call) { return call.starts_with("openat .bad") ? EACCES : 0; };
    EXPECT_EQ(export_::save(dir_ / "odd" / "bad\xFFname.csv", "x", odd), kCantWrite);
    EXPECT_TRUE(temporaries(odd).at(0).starts_with(".bad\xEF\xBF\xBDname.csv."));
}

// A save killed midway leaves its temporary; the next save to the folder removes it once it is a day
// old. Only what is provably a leftover of this program goes: a file named like one but not marked as
// one, marked for another name, younger than a day, in use, another user's, a link or a folder stays.
TEST_F(ExportSave, OnlyProvenOldUnusedLeftoversAreRemoved) {
    // A real save killed after its first megabyte.
    const pid_t child = fork();
    if (child == 0) {
        const auto dying = [](export_::Sink& out) -> std::optional<std::string> {
            out.write(std::string(1 << 20, 'k'));
            _exit(0);
        };
        (void)export_::save(dir_ / "killed.xlsx", dying);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string killed;
    for (const auto& name : listing())
        if (name.starts_with(".killed.xlsx.")) killed = name;
    ASSERT_FALSE(killed.empty()) << "the killed save left no temporary";
    age(dir_ / killed, 2 * 86400);

    const std::string mark = std::string(export_::kSavingMark);
    const auto marked = [&](const std::string& name, const std::string& token, long seconds) {
        write(dir_ / name, mark + token + "\nPK rest of the file");
        age(dir_ / name, seconds);
    };
    marked(".old.xlsx.00000000000a.saving", "00000000000a", 2 * 86400);
    marked(".young.xlsx.00000000000b.saving", "00000000000b", 3600);
    marked(".other.xlsx.00000000000c.saving", "0000000000ff", 2 * 86400);
    marked(".busy.xlsx.00000000000d.saving", "00000000000d", 2 * 86400);
    marked(".theirs.xlsx.00000000000e.saving", "00000000000e", 2 * 86400);
    write(dir_ / ".my diary.12345.saving", "the user's own file");
    write(dir_ / ".notes.txt.0000000000ff.saving", "named like one, not marked");
    age(dir_ / ".my diary.12345.saving", 30 * 86400);
    age(dir_ / ".notes.txt.0000000000ff.saving", 30 * 86400);
    fs::create_symlink(dir_ / ".old.xlsx.00000000000a.saving", dir_ / ".link.xlsx.000000000001.saving");
    fs::create_directory(dir_ / ".folder.xlsx.000000000002.saving");
    // A save in progress elsewhere (another process, or another machine sharing the folder) holds its lock.
    const int busy = ::open((dir_ / ".busy.xlsx.00000000000d.saving").c_str(), O_WRONLY);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);

    Faulty files;
    files.owners[".theirs.xlsx.00000000000e.saving"] = geteuid() + 1;
    EXPECT_EQ(export_::save(target_, "new", files), std::nullopt);
    ::close(busy);
    std::vector<std::string> left = {".busy.xlsx.00000000000d.saving", ".folder.xlsx.000000000002.saving",
                                      ".link.xlsx.000000000001.saving", ".my diary.12345.saving",
                                      ".notes.txt.0000000000ff.saving", ".other.xlsx.00000000000c.saving",
                                      ".theirs.xlsx.00000000000e.saving", ".young.xlsx.00000000000b.saving",
                                      "week.xlsx"};
    EXPECT_EQ(listing(), left);
}

// Saves to one file from many threads each have a temporary of their own; none reports a false failure
// and the file holds one save whole. Which one last is the application's to order.
TEST_F(ExportSave, SavesToOneFileAtOnceEachStayWhole) {
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 15; ++round) {
                const std::string bytes = fmt::format("{}:{}:", t, round) + std::string(4096, static_cast<char>('a' + t));
                if (export_::save(target_, pieces(bytes, 1000))) ++failures;
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
    const std::string kept = read(target_);
    ASSERT_GE(kept.size(), 4096u);
    EXPECT_EQ(kept.substr(kept.size() - 4096), std::string(4096, kept.back()));
}

}  // namespace
