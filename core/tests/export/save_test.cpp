#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "crewlark/export.hpp"

using namespace crewlark;
namespace fs = std::filesystem;

namespace {

// The real file system with a fault put in: `fault` sees each call as "name path-or-fd" and answers
// the error number to fail it with, or 0 to make the real call. Every call is recorded.
struct Faulty : export_::FileSystem {
    std::function<int(const std::string&)> fault = [](const std::string&) { return 0; };
    std::vector<std::string> calls;
    long stalled_write = -1;  // when >= 0, writes answer this instead of writing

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
    long write(int fd, const char* d, std::size_t n) override {
        if (failed("write")) return -1;
        return stalled_write >= 0 ? stalled_write : FileSystem::write(fd, d, n);
    }
    int fsync(int fd) override { return failed("fsync") ? -1 : FileSystem::fsync(fd); }
    int close(int fd) override { return failed("close") ? -1 : FileSystem::close(fd); }
    int rename(const char* a, const char* b) override {
        return failed(std::string("rename ") + b) ? -1 : FileSystem::rename(a, b);
    }
    int unlink(const char* p) override { return failed(std::string("unlink ") + p) ? -1 : FileSystem::unlink(p); }
    int access(const char* p, int mode) override {
        return failed(std::string("access ") + p) ? -1 : FileSystem::access(p, mode);
    }
    // Process ids listed here count as ended, every other one as running.
    std::set<long> ended_ids;
    bool ended(long pid) override { return ended_ids.contains(pid); }
};

class ExportSave : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/crewlark-save-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        dir_ = name;
        target_ = dir_ / "week.xlsx";
        temporary_ = (dir_ / ("." + std::string("week.xlsx") + "." + std::to_string(getpid()) + "-")).string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary files a save opened, in order.
    static std::vector<std::string> temporaries(const Faulty& files) {
        std::vector<std::string> out;
        for (const auto& call : files.calls)
            if (call.starts_with("open ") && call.ends_with(".saving")) out.push_back(call.substr(5));
        return out;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    // Only the files a test expects are left in the folder.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_, target_;
    std::string temporary_;  // how this process's temporaries for the target begin
};

const std::string kCantWrite = "That folder can't be written to. Choose another place, such as Documents.";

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
    const auto rename = at("rename " + target_.string());
    ASSERT_NE(rename, files.calls.end());
    EXPECT_NE(std::find(files.calls.begin(), rename, "fsync"), rename);
    const auto folder = std::find(rename, files.calls.end(), "open " + dir_.string());
    ASSERT_NE(folder, files.calls.end());
    EXPECT_NE(std::find(folder, files.calls.end(), "fsync"), files.calls.end());
}

TEST_F(ExportSave, ALinkPlantedUnderTheTemporaryNameRedirectsNothing) {
    // Saves in one thread number their temporaries one after another, so the next name is known.
    Faulty first;
    EXPECT_EQ(export_::save(target_, "first", first), std::nullopt);
    const auto used = temporaries(first);
    ASSERT_EQ(used.size(), 1u);
    const std::string stem = used[0].substr(0, used[0].rfind('-') + 1);
    const uint64_t number = std::stoull(used[0].substr(stem.size()));
    const auto victim = dir_ / "victim";
    write(victim, "keep me");
    fs::create_symlink(victim, stem + std::to_string(number + 1) + ".saving");
    EXPECT_EQ(export_::save(target_, "saved"), std::nullopt);
    EXPECT_EQ(read(victim), "keep me");
    EXPECT_EQ(read(target_), "saved");
    EXPECT_FALSE(fs::is_symlink(target_));
    fs::remove(stem + std::to_string(number + 1) + ".saving");
    EXPECT_EQ(listing(), (std::vector<std::string>{"victim", "week.xlsx"}));
}

TEST_F(ExportSave, AMissingFolderCreatesNothing) {
    EXPECT_EQ(export_::save(dir_ / "gone" / "week.xlsx", "x"), "That folder no longer exists.");
    EXPECT_TRUE(listing().empty());
}

// Faults put into one call, with what the user is told and what the target then holds. The target
// is only ever replaced whole: whatever fails, it keeps its old bytes.
TEST_F(ExportSave, FailuresAreSentencesAndLeaveTheTargetAsItWas) {
    struct Case {
        const char* what;
        std::string call;  // the first call failed, by its start
        int error;
        int times;  // how many times it fails
        std::optional<std::string> message;
        std::string target;  // what the target holds afterwards
    };
    const std::string tmp = "open " + temporary_;
    const std::string tgt = target_.string();
    const Case cases[] = {
        {"interrupted calls are repeated", "write", EINTR, 3, std::nullopt, "new"},
        {"interrupted flush", "fsync", EINTR, 2, std::nullopt, "new"},
        {"interrupted rename", "rename " + tgt, EINTR, 1, std::nullopt, "new"},
        {"refused temporary file: the target is not written in place", tmp, EACCES, 1, kCantWrite, "old"},
        {"not permitted: the same", tmp, EPERM, 1, kCantWrite, "old"},
        {"read-only file system", tmp, EROFS, 1, kCantWrite, "old"},
        {"disk full while writing", "write", ENOSPC, 1, "The disk is full.", "old"},
        {"disk full while flushing", "fsync", ENOSPC, 1, "The disk is full.", "old"},
        {"disk full on the last of many writes", "write", ENOSPC, 1, "The disk is full.", "old"},
        {"refused rename", "rename " + tgt, EACCES, 1, kCantWrite, "old"},
        {"target refused to this user", "access " + tgt, EACCES, 1, "That file is read-only.", "old"},
        {"target on a read-only file system", "access " + tgt, EROFS, 1, kCantWrite, "old"},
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
        EXPECT_EQ(std::count(files.calls.begin(), files.calls.end(), "open " + tgt), 0);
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

// Targets that name no file, or something that is not a file, are answered with what is wrong.
TEST_F(ExportSave, TargetsThatAreNotAFileSaySo) {
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    write(dir_ / "locked.xlsx", "old");
    ASSERT_EQ(chmod((dir_ / "locked.xlsx").c_str(), 0444), 0);
    const std::string long_name(256, 'n');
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
        {dir_ / "locked.xlsx" / "week.xlsx", "That folder no longer exists."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(export_::save(c.target, "new"), c.message) << c.target;
    }
    EXPECT_EQ(read(dir_ / "locked.xlsx"), "old");
    EXPECT_EQ(listing(), (std::vector<std::string>{"folder", "locked.xlsx", "pipe"}));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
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

    // A link to a file not made yet makes it; a loop of links is refused.
    fs::create_symlink("later.xlsx", dir_ / "early.xlsx");
    EXPECT_EQ(export_::save(dir_ / "early.xlsx", "made"), std::nullopt);
    EXPECT_EQ(read(dir_ / "later.xlsx"), "made");
    EXPECT_TRUE(fs::is_symlink(dir_ / "early.xlsx"));
    fs::create_symlink("loop-b", dir_ / "loop-a");
    fs::create_symlink("loop-a", dir_ / "loop-b");
    EXPECT_EQ(export_::save(dir_ / "loop-a", "x"),
              "The file couldn't be saved (Too many levels of symbolic links (os error 40)).");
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
            for (const auto& t : temporaries(files)) {
                const std::string temporary = fs::path(t).filename().string();
                EXPECT_LE(temporary.size(), name.size());
                const auto tail = temporary.rfind("." + std::to_string(getpid()) + "-");
                ASSERT_NE(tail, std::string::npos);
                EXPECT_NE(static_cast<unsigned char>(temporary[tail - 1]), 0xC3) << "a character cut in two";
            }
            fs::remove(dir_ / name);
        }
    }
    // A bare name uses the current folder; a name that is not UTF-8 is written with U+FFFD in its temporary.
    Faulty files;
    files.fault = [](const std::string& call) { return call.starts_with("open") ? ENOENT : 0; };
    EXPECT_EQ(export_::save("week.xlsx", "x", files), "That folder no longer exists.");
    EXPECT_TRUE(temporaries(files).at(0).starts_with("./.week.xlsx." + std::to_string(getpid()) + "-"));
    Faulty odd;
    odd.fault = files.fault;
    EXPECT_EQ(export_::save("/nowhere/bad\xFFname.csv", "x", odd), "That folder no longer exists.");
    EXPECT_TRUE(temporaries(odd).at(0).starts_with("/nowhere/.bad\xEF\xBF\xBDname.csv."));
}

// Temporaries left by saves whose process ended are removed by the next save to the folder; those of
// a running process, another program's files and links stay.
TEST_F(ExportSave, LeftoversOfEndedSavesAreRemoved) {
    const std::string own = std::to_string(getpid());
    write(dir_ / ".week.xlsx.999001.saving", "killed, old name form");
    write(dir_ / ".other.csv.999002-7.saving", "killed");
    write(dir_ / (".week.xlsx.999003-1.saving"), "still saving");
    write(dir_ / (".week.xlsx." + own + "-999.saving"), "this process");
    write(dir_ / "notes.999001.saving", "not a temporary: no leading dot");
    write(dir_ / ".week.xlsx.999001.saving.bak", "not a temporary");
    write(dir_ / ".week.xlsx.99x001.saving", "not a process id");
    fs::create_symlink("somewhere", dir_ / ".link.999001.saving");
    Faulty files;
    files.ended_ids = {999001, 999002};
    EXPECT_EQ(export_::save(target_, "new", files), std::nullopt);
    std::vector<std::string> left = {".link.999001.saving",         ".week.xlsx.99x001.saving",
                                      ".week.xlsx.999001.saving.bak", ".week.xlsx.999003-1.saving",
                                      ".week.xlsx." + own + "-999.saving", "notes.999001.saving", "week.xlsx"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(listing(), left);
    // The real check asks the system: no process runs under the largest id.
    EXPECT_TRUE(export_::FileSystem{}.ended(4194304 + 1000));
    EXPECT_FALSE(export_::FileSystem{}.ended(getpid()));
}

// Saves to one file from many threads: each has a temporary of its own, none reports a false
// failure, they run one at a time, and the file holds one save whole.
TEST_F(ExportSave, SavesToOneFileRunOneAfterAnother) {
    struct Watching : export_::FileSystem {
        std::atomic<int> inside{0}, most{0};
        int open(const char* p, int flags, unsigned mode) override {
            const int fd = FileSystem::open(p, flags, mode);
            if (fd >= 0 && std::string_view(p).ends_with(".saving")) {
                const int now = ++inside;
                int seen = most.load();
                while (now > seen && !most.compare_exchange_weak(seen, now)) {}
            }
            return fd;
        }
        int rename(const char* a, const char* b) override {
            std::this_thread::yield();
            const int r = FileSystem::rename(a, b);
            --inside;
            return r;
        }
    };
    Watching files;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 15; ++round) {
                const std::string bytes = fmt::format("{}:{}:", t, round) + std::string(4096, static_cast<char>('a' + t));
                if (export_::save(target_, bytes, files)) ++failures;
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(files.most.load(), 1);
    EXPECT_EQ(listing(), std::vector<std::string>{"week.xlsx"});
    const std::string kept = read(target_);
    ASSERT_GE(kept.size(), 4096u);
    EXPECT_EQ(kept.substr(kept.size() - 4096), std::string(4096, kept.back()));
}

}  // namespace
