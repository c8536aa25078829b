#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>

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
};

class ExportSave : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/crewlark-save-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        dir_ = name;
        target_ = dir_ / "week.xlsx";
        temporary_ = dir_ / fmt_temporary("week.xlsx");
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string fmt_temporary(const std::string& name) {
        return "." + name + "." + std::to_string(getpid()) + ".saving";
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

    fs::path dir_, target_, temporary_;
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
    const auto victim = dir_ / "victim";
    write(victim, "keep me");
    fs::create_symlink(victim, temporary_);
    EXPECT_EQ(export_::save(target_, "saved"), std::nullopt);
    EXPECT_EQ(read(victim), "keep me");
    EXPECT_EQ(read(target_), "saved");
    EXPECT_FALSE(fs::is_symlink(target_));
    EXPECT_EQ(listing(), (std::vector<std::string>{"victim", "week.xlsx"}));
}

TEST_F(ExportSave, AMissingFolderCreatesNothing) {
    EXPECT_EQ(export_::save(dir_ / "gone" / "week.xlsx", "x"), "That folder no longer exists.");
    EXPECT_TRUE(listing().empty());
}

// Faults put into one call, with what the user is told and what the target then holds.
TEST_F(ExportSave, FailuresAreSentencesAndLeaveTheTargetOrFallBack) {
    struct Case {
        const char* what;
        std::string call;  // the first call failed, by its start
        int error;
        int times;  // how many times it fails
        std::optional<std::string> message;
        std::string target;  // what the target holds afterwards
    };
    const std::string tmp = temporary_.string();
    const std::string tgt = target_.string();
    const Case cases[] = {
        {"interrupted calls are repeated", "write", EINTR, 3, std::nullopt, "new"},
        {"interrupted flush", "fsync", EINTR, 2, std::nullopt, "new"},
        {"refused temporary file: the target is written in place", "open " + tmp, EACCES, 1, std::nullopt, "new"},
        {"not permitted: the same", "open " + tmp, EPERM, 1, std::nullopt, "new"},
        {"refused temporary file and target", "open ", EACCES, 9, kCantWrite, "old"},
        {"read-only file system: no fallback", "open " + tmp, EROFS, 1, kCantWrite, "old"},
        {"disk full while writing", "write", ENOSPC, 1, "The disk is full.", "old"},
        {"disk full while flushing", "fsync", ENOSPC, 1, "The disk is full.", "old"},
        {"refused rename: no fallback", "rename " + tgt, EACCES, 1, kCantWrite, "old"},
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

TEST_F(ExportSave, TemporaryNamesOfBareAndOddTargets) {
    struct Case {
        fs::path target;
        std::string temporary;
    };
    const Case cases[] = {
        {"week.xlsx", "./" + fmt_temporary("week.xlsx")},
        {"/nowhere/..", "/nowhere/" + fmt_temporary("schedule-check")},
        {"/nowhere/bad\xFFname.csv", "/nowhere/" + fmt_temporary("bad\xEF\xBF\xBDname.csv")},
    };
    for (const auto& c : cases) {
        Faulty files;
        files.fault = [](const std::string& call) { return call.starts_with("open") ? ENOENT : 0; };
        EXPECT_EQ(export_::save(c.target, "x", files), "That folder no longer exists.");
        EXPECT_NE(std::find(files.calls.begin(), files.calls.end(), "open " + c.temporary), files.calls.end())
            << c.target;
    }
}

}  // namespace
