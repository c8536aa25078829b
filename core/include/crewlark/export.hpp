#pragma once
// What a check is saved as: the findings rows and the findings CSV, the saved-check workbook (four
// sheets to read and a very hidden one carrying the session), the safe save that writes either to
// disk, and the restore that gives a saved check's session back. `export` is a keyword, so the
// module's namespace is `export_`.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/model.hpp"
#include "crewlark/session.hpp"
#include "crewlark/settings.hpp"

struct stat;

namespace crewlark::export_ {

// ---- Where a saved file's bytes go ----

// Takes a file's bytes in order as they are made.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void write(std::string_view bytes) = 0;
    // Whether writing failed already, so that the rest need not be made.
    virtual bool failed() const { return false; }
};

// Keeps the bytes in memory.
class StringSink final : public Sink {
public:
    std::string bytes;
    void write(std::string_view more) override { bytes += more; }
};

// ---- Findings rows, findings CSV, proposed name (findings.cpp) ----

// The findings as CSV: a byte-order mark, the header and one record per row; a text a spreadsheet
// would run as a formula gets an apostrophe in front.
std::string findings_csv(const model::Report& report);
// "Schedule check - week of {}.xlsx" with the Monday of the schedule's first week (or of today's).
std::string default_name(const model::Report& report, const settings::Settings& settings);

// ---- Workbook container (package.cpp) ----

// The text as XML character data: & < > " escaped, control characters other than tab, line feed and
// carriage return dropped, as are U+FFFE and U+FFFF; bytes that are not UTF-8 become U+FFFD.
std::string xml_escape(std::string_view text);

// ---- Sheets of the saved check (sheets.cpp) ----

// What a saved check may hold, so that it always opens again: the text of its state (the session's
// JSON, the schedule's copy in it as Base64, four characters for three bytes of the largest schedule
// file opened, with room for its answers), and the file itself: the schedule file's bound plus the
// state's, so that a saved check opens whenever its schedule did.
inline constexpr std::size_t kStateTextLimit = std::size_t{384} << 20;
inline constexpr std::size_t kLargestScheduleFile = std::size_t{256} << 20;
inline constexpr std::size_t kLargestSavedCheck = kLargestScheduleFile + kStateTextLimit;

// The saved check: Findings, Week grid, Cleaned schedule, Name and site matches, and the very hidden
// CrewlarkState holding the session's JSON. `report` must be the last check of `session`. Written
// into `out` as it is made, so that the schedule's copy is never held again. Answers none once the
// whole file is written, or the sentence that says why the check is not saved: one that could not be
// opened again is refused before a byte is written when its state is too large, or at the end when
// the file came out larger than a saved check opens (`out` then holds an unfinished file).
std::optional<std::string> write_workbook(const session::Session& session, const model::Report& report, Sink& out);
// The same file whole, in memory, whatever its size.
std::string workbook(const session::Session& session, const model::Report& report);

// ---- Safe save (save.cpp) ----

// The file-system calls the safe save makes. Each answers as the system call it stands for does
// (-1 with errno set on failure); `dir` is an open folder, AT_FDCWD for the current one. The base
// class makes the real calls; tests override one to fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int open(const char* path, int flags, unsigned mode);
    virtual int openat(int dir, const char* name, int flags, unsigned mode);
    virtual long write(int fd, const char* data, std::size_t size);
    virtual long pwrite(int fd, const char* data, std::size_t size, long long offset);
    virtual long pread(int fd, char* data, std::size_t size, long long offset);
    virtual int ftruncate(int fd, long long size);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, unsigned mode);
    virtual int flock(int fd, int operation);
    virtual int close(int fd);
    // Renames within one folder. With `replace` false a file already at `to` is never replaced: the
    // call fails with EEXIST, also on file systems that cannot rename that way.
    virtual int rename(int dir, const char* from, const char* to, bool replace);
    virtual int unlink(int dir, const char* name);
    // fstatat, following a link or not.
    virtual int stat(int dir, const char* name, struct ::stat& info, bool follow);
    virtual int fstat(int fd, struct ::stat& info);
    virtual long readlink(const char* path, char* buffer, std::size_t size);
    virtual int access(int dir, const char* name, int mode);
    // The names in an open folder, without "." and ".."; empty when it cannot be listed.
    virtual std::vector<std::string> names(int dir);
    // Random bits for a temporary's name.
    virtual uint64_t random();
    // Seconds since 1970.
    virtual long long now();
};

// How a save may treat a file already at its target.
struct SaveOptions {
    // True when the user agreed to replace it, or was never asked. False when there was none: one
    // that appears while saving is then left as it is, and the save says so.
    bool replace = true;
};

// Writes a file's bytes into the sink as they are made; answers none, or the sentence that says why
// the file must not be saved after all.
using Producer = std::function<std::optional<std::string>(Sink&)>;

// Writes a file through a temporary file of its own beside the target and a rename, so a failed save
// leaves an existing file byte for byte as it was; the target is never written in place. A target
// that is a link is saved to the file it names and stays a link. The temporary carries a mark of this
// program while it is written, and a lock: the leftovers of saves that were killed are removed by
// later saves to the folder once they are a day old, and only when both prove them this program's and
// no longer in use. Answers none on success, else the sentence to show the user, naming the cause.
// Saves to one file are not ordered here: the application lets one finish before the next begins.
std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes, SaveOptions options = {});
std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes, FileSystem& files);
std::optional<std::string> save(const std::filesystem::path& target, const Producer& produce, SaveOptions options = {});
std::optional<std::string> save(const std::filesystem::path& target, const Producer& produce, SaveOptions options,
                                FileSystem& files);

// What a temporary of a save in progress begins with (then its name's token and a line feed), until
// its own first bytes are written over it at the end.
inline constexpr std::string_view kSavingMark = "Crewlark is saving a file here; this is not it yet. ";
// How old a leftover temporary must be (by its last change) before it is removed.
inline constexpr long long kLeftoverAge = 24 * 60 * 60;

// ---- Restore (restore.cpp) ----

// What the user is told on opening a saved check that restores: the visible sheets are a record of
// the check, and the check itself comes back from its hidden state.
inline constexpr std::string_view kReopenedNote =
    "This is the saved check as it was saved: changes made to its sheets elsewhere are not read.";

// A file that is a saved check: a workbook with the state sheet, as this program wrote it or as a
// spreadsheet program saved it again (as .xlsx, .xls, .ods or .xlsb).
struct SavedCheck {
    // The session it carries; none when its state is refused (a later version, damage, a state that
    // does not read back whole, which the check beside it proves), and the file is then opened as a new
    // schedule of its visible sheets.
    std::optional<session::Session> session;
    // The note for the user: kReopenedNote, or that the saved answers and settings could not be
    // restored and why.
    std::string note;
};

// The saved check the file is; none for any other file.
std::optional<SavedCheck> open_saved_check(std::string_view bytes);
// The session a saved check carries in its state sheet; none for any other file and for a refused state.
std::optional<session::Session> restore(std::string_view bytes);

}  // namespace crewlark::export_
