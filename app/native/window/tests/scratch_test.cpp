/*
 * Tests the session folders a run keeps under the temp folder, against the real file system:
 * picking the temp folder, creating a private folder, sweeping those of ended runs and removing
 * one on request. The fixture's own shared folder stands in for the temp folder through TMPDIR.
 * Cases about ownership give folders to another user with chown, or fork a child that drops to
 * that user, and so need to start as root. Such a child reports through its exit status.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "scratch.hpp"

namespace crewlark::scratch {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// A temporary folder shared like /tmp (world-writable, sticky), set as TMPDIR for the test.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/crewlark-scratch-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // mkdtemp makes the folder 0700; without this the unprivileged child could not enter it.
        // chmod sets the mode exactly, whatever the umask.
        chmod(dir_.c_str(), 01777);
        const char* old = std::getenv("TMPDIR");
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (old != nullptr) old_tmpdir_ = old;
        setenv("TMPDIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (old_tmpdir_) {
            setenv("TMPDIR", old_tmpdir_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
        std::error_code ec;
        fs::permissions(dir_, fs::perms::all, ec);
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
            // Gives back access that a test took away, such as the 0555 sub-folder, before
            // remove_all. Links are skipped because fs::permissions would follow them and change
            // their target.
            if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_all, ec);
        }
        fs::remove_all(dir_, ec);
    }

    // Gives the id of a process that no longer runs: the child exits at once and waitpid reaps it.
    // Unreaped it would stay a zombie, whose id still counts as existing to kill(pid, 0).
    static pid_t dead_pid() {
        const pid_t pid = fork();
        if (pid == 0) _exit(0);
        waitpid(pid, nullptr, 0);
        return pid;
    }

    // Runs `body` in a child process as an unprivileged user; its result is the child's status.
    static int as_plain_user(const std::function<int()>& body) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The group goes first, since after setuid the process may no longer change it. Status
            // 100 means the switch failed and 101 below means the child did not exit normally, so
            // a body must return other numbers.
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(100);
            _exit(body());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
    }

    static void touch(const fs::path& path) { std::ofstream(path) << "x"; }

    fs::path dir_;
    // Empty when TMPDIR was not set, which TearDown must restore by unsetting it and not by an
    // empty value.
    std::optional<std::string> old_tmpdir_;
};

TEST_F(ScratchTest, TempDirIsTmpdirUnlessUnsetOrEmpty) {
    EXPECT_EQ(temp_dir(), dir_);
    setenv("TMPDIR", "", 1);
    EXPECT_EQ(temp_dir(), fs::path("/tmp"));
    unsetenv("TMPDIR");
    EXPECT_EQ(temp_dir(), fs::path("/tmp"));
    EXPECT_EQ(folder_name(4711), "crewlark-session-4711");
}

TEST_F(ScratchTest, CreatesAPrivateFolderAndKeepsItsOwnOnReuse) {
    // With no umask in the way, the 0700 seen below can come only from create itself.
    const mode_t old_mask = umask(0);
    const fs::path folder = dir_ / "nested" / folder_name(getpid());
    ASSERT_FALSE(create(folder));
    umask(old_mask);
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    // A leftover of our own under this very name (the process id came round again) is taken,
    // contents and all, and made private.
    touch(folder / "old");
    chmod(folder.c_str(), 0755);
    ASSERT_FALSE(create(folder));
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(fs::exists(folder / "old"));
}

TEST_F(ScratchTest, RefusesWhatSomeoneElsePutUnderItsName) {
    // Root, or any user, must not work inside a folder another user prepared in the shared folder.
    const fs::path planted = dir_ / "crewlark-session-1";
    fs::create_directory(planted);
    ASSERT_EQ(chown(planted.c_str(), kNobody, kNobody), 0);
    // The result of create tests true when it fails, so EXPECT_TRUE here means refused.
    EXPECT_TRUE(create(planted));

    const fs::path target = dir_ / "elsewhere";
    fs::create_directory(target);
    const fs::path link = dir_ / "crewlark-session-2";
    fs::create_directory_symlink(target, link);
    EXPECT_TRUE(create(link));
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // Under a umask of 022 the target starts as 0755; 0700 would show that create followed the
    // link and tightened the folder behind it.
    EXPECT_NE(st.st_mode & 07777, 0700u) << "the link's target was changed";

    const fs::path file = dir_ / "crewlark-session-3";
    touch(file);
    EXPECT_TRUE(create(file));
}

TEST_F(ScratchTest, PlainUserCreatesItsFolderAndIsRefusedRootsFolder) {
    const fs::path root_folder = dir_ / "crewlark-session-5";
    fs::create_directory(root_folder);
    const fs::path mine = dir_ / "crewlark-session-6";
    EXPECT_EQ(as_plain_user([&] {
                  if (create(mine)) return 1;
                  struct stat st {};
                  if (lstat(mine.c_str(), &st) != 0 || st.st_uid != kNobody || (st.st_mode & 07777) != 0700) return 2;
                  if (!create(root_folder)) return 3;
                  return 0;
              }),
              0);
}

TEST_F(ScratchTest, SweepRemovesOnlyThisUsersFoldersOfEndedRuns) {
    const pid_t dead = dead_pid();
    const std::string own = folder_name(getpid());
    const auto name = [](pid_t pid) { return folder_name(pid); };

    fs::create_directory(dir_ / own);
    touch(dir_ / own / "kept");
    fs::create_directory(dir_ / name(dead));           // ours, its run ended: swept
    touch(dir_ / name(dead) / "webview");
    // Process 1 runs as long as the system does, so its folder must stay although this user owns
    // it.
    fs::create_directory(dir_ / name(1));              // a run still going: kept
    fs::create_directory(dir_ / "crewlark-session-x"); // no process id: kept
    // This number lies above the highest process id Linux gives out (4194304), so no running
    // process can be the reason it stays.
    touch(dir_ / "crewlark-session-77777777");         // a file: kept
    const fs::path outside = dir_ / "outside";
    fs::create_directory(outside);
    touch(outside / "precious");
    const pid_t dead_link = dead_pid();
    fs::create_directory_symlink(outside, dir_ / name(dead_link));  // a link: kept, never followed
    const pid_t dead_other = dead_pid();
    fs::create_directory(dir_ / name(dead_other));     // another user's: kept
    ASSERT_EQ(chown((dir_ / name(dead_other)).c_str(), kNobody, kNobody), 0);

    sweep(dir_, own);

    EXPECT_TRUE(fs::exists(dir_ / own / "kept"));
    EXPECT_FALSE(fs::exists(dir_ / name(dead)));
    EXPECT_TRUE(fs::exists(dir_ / name(1)));
    EXPECT_TRUE(fs::exists(dir_ / "crewlark-session-x"));
    EXPECT_TRUE(fs::exists(dir_ / "crewlark-session-77777777"));
    EXPECT_TRUE(fs::is_symlink(dir_ / name(dead_link)));
    EXPECT_TRUE(fs::exists(outside / "precious"));
    EXPECT_TRUE(fs::exists(dir_ / name(dead_other)));

    // A plain user's sweep leaves root's leftovers alone too.
    const pid_t dead_root = dead_pid();
    fs::create_directory(dir_ / name(dead_root));
    EXPECT_EQ(as_plain_user([&] {
                  sweep(dir_, own);
                  return 0;
              }),
              0);
    EXPECT_TRUE(fs::exists(dir_ / name(dead_root)));
}

TEST_F(ScratchTest, SweepAsksWhetherTheRunStillGoes) {
    fs::create_directory(dir_ / "crewlark-session-42");
    fs::create_directory(dir_ / "crewlark-session-43");
    // The third argument answers in place of the real process check, so the fixed ids 42 and 43
    // work whatever runs on the machine.
    sweep(dir_, "crewlark-session-1", [](pid_t pid) { return pid == 42; });
    EXPECT_TRUE(fs::exists(dir_ / "crewlark-session-42"));
    EXPECT_FALSE(fs::exists(dir_ / "crewlark-session-43"));
}

TEST_F(ScratchTest, RemoveWhenFreeOnlyTouchesScratchFoldersOfTheTempFolder) {
    int waits = 0;
    const auto count = [&] { ++waits; };
    const fs::path elsewhere = dir_ / "sub" / "crewlark-session-9";
    fs::create_directories(elsewhere);
    const fs::path plain = dir_ / "not-ours";
    fs::create_directory(plain);
    // Each path breaks a rule: a folder too deep, the temp folder itself, a relative name, a name
    // without the prefix, endings in "." and "..", and no path at all. Result 2 means refused.
    for (const std::string& path : {elsewhere.string(), dir_.string(), std::string("crewlark-session-9"),
                                    plain.string(), (dir_ / ".").string(), (dir_ / "crewlark-session-9" / "..").string(),
                                    std::string()}) {
        EXPECT_EQ(remove_when_free(path, count), 2) << path;
    }
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_TRUE(fs::exists(plain));

    EXPECT_EQ(remove_when_free((dir_ / "crewlark-session-404").string(), count), 0);

    const fs::path folder = dir_ / "crewlark-session-10";
    fs::create_directory(folder);
    const fs::path outside = dir_ / "outside";
    fs::create_directory(outside);
    touch(outside / "precious");
    fs::create_directory_symlink(outside, folder / "link");
    // Doubled and trailing separators name the same folder.
    EXPECT_EQ(remove_when_free(dir_.string() + "//crewlark-session-10/", count), 0);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside / "precious"));
    EXPECT_EQ(waits, 0);
}

TEST_F(ScratchTest, RemoveWhenFreeGivesUpAfterEveryTry) {
    const fs::path folder = dir_ / "crewlark-session-11";
    // Run as a plain user because root ignores missing write permission and would remove the
    // folder. Results 10 and 11 stay clear of the 0, 1 and 2 that remove_when_free returns.
    EXPECT_EQ(as_plain_user([&] {
                  // A folder its owner cannot empty: a sub-folder without write permission.
                  if (create(folder)) return 10;
                  fs::create_directory(folder / "locked");
                  touch(folder / "locked" / "file");
                  chmod((folder / "locked").c_str(), 0555);
                  int waits = 0;
                  const int code = remove_when_free(folder.string(), [&] { ++waits; });
                  // The callback only counts, so all 120 waits pass at once; the code 1 returned
                  // next means the tries ran out.
                  if (waits != 120) return 11;
                  return code;
              }),
              1);
    EXPECT_TRUE(fs::exists(folder / "locked" / "file"));
}

}  // namespace
}  // namespace crewlark::scratch
