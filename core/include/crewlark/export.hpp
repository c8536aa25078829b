#pragma once
// What a check is saved as: the findings rows and the findings CSV, the saved-check workbook (four
// sheets to read and a very hidden one carrying the session), the safe save that writes either to
// disk, and the restore that gives a saved check's session back. `export` is a keyword, so the
// module's namespace is `export_`.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/model.hpp"
#include "crewlark/session.hpp"
#include "crewlark/settings.hpp"

struct stat;

namespace crewlark::export_ {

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

// The saved check: Findings, Week grid, Cleaned schedule, Name and site matches, and the very hidden
// CrewlarkState holding the session's JSON. `report` must be the last check of `session`.
std::string workbook(const session::Session& session, const model::Report& report);

// ---- Safe save (save.cpp) ----

// The file-system calls the safe save makes. Each answers as the system call it stands for does
// (-1 with errno set on failure). The base class makes the real calls; tests override one to fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int open(const char* path, int flags, unsigned mode);
    virtual long write(int fd, const char* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, unsigned mode);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    // stat (following links) or lstat (not following them).
    virtual int stat(const char* path, struct ::stat& info, bool follow);
    virtual long readlink(const char* path, char* buffer, std::size_t size);
    virtual int access(const char* path, int mode);
    // The names in a folder, without "." and ".."; empty when it cannot be listed.
    virtual std::vector<std::string> names(const char* folder);
    // True when no process with this id runs any more.
    virtual bool ended(long pid);
};

// Writes `bytes` to `target` through a temporary file of its own beside it and a rename, so a failed
// save leaves an existing file byte for byte as it was; the target is never written in place. A
// target that is a link is saved to the file it names and stays a link. Saves to one file in this
// process run one after another. Answers none on success, else the sentence to show the user.
std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes);
std::optional<std::string> save(const std::filesystem::path& target, std::string_view bytes, FileSystem& files);

// ---- Restore (restore.cpp) ----

// What the user is told on opening a saved check that restores: the visible sheets are a record of
// the check, and the check itself comes back from its hidden state.
inline constexpr std::string_view kReopenedNote =
    "This is the saved check as it was saved: changes made to its sheets elsewhere are not read.";

// A file that is a saved check (it has the state sheet).
struct SavedCheck {
    // The session it carries; none when its state is refused (a later version, damage, a state that
    // does not read back whole), and the file is then opened as a new schedule of its visible sheets.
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
