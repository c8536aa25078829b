// The refresh cycle: generations under threads, the smart-matching worker with a scripted
// assistant in the slot, and opening files.

#include <algorithm>
#include <condition_variable>
#include <set>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "crewlark/app/model.hpp"
#include <fmt/format.h>

#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Says two person spellings are one person; holds every call at a gate until the test opens it.
class GatedAssistant final : public matching::NoModel {
public:
    matching::Verdict same_person(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        return matching::Verdict::Same;
    }
    bool available() const override { return true; }

    void wait_until_entered(int calls) const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_ >= calls; });
    }
    void open() const {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void close() const {
        std::lock_guard lock(mutex_);
        open_ = false;
        entered_ = 0;
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable int entered_ = 0;
    mutable bool open_ = true;
};

// Static: a detached worker may still hold it after a test's end.
const GatedAssistant& assistant() {
    static const GatedAssistant instance;
    return instance;
}

// The slot filled for one test and emptied afterwards.
struct AssistantInSlot {
    AssistantInSlot() {
        model::ENGINE.clear_for_tests();
        assistant().close();
        assistant().open();
        model::ENGINE.fill(assistant());
    }
    ~AssistantInSlot() { model::ENGINE.clear_for_tests(); }
};

void open_chris(commands::AppState& state, FakeShell& shell) {
    shell.open_answers.push_back(fixture("qa_check_chris.csv"));
    ASSERT_TRUE(call(state, shell, "open_file").ok);
}

// Refreshes from many threads at once: each thread's answers grow, each answer is at least as new as
// the refresh that asked, and refreshes that waited while a check ran share the check that followed,
// so there are fewer checks than refreshes and never two at a time.
TEST(refresh, generations_from_many_threads_grow_and_waiting_refreshes_share_a_check) {
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    constexpr int kThreads = 6, kEach = 8;
    std::vector<std::vector<uint64_t>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const uint64_t asked = state->generation.load() + 1;
                const uint64_t answered = commands::refresh(*state, shell).generation;
                EXPECT_GE(answered, asked);
                seen[t].push_back(answered);
            }
        });
    for (auto& t : threads) t.join();
    std::set<uint64_t> all;
    for (const auto& one : seen) {
        EXPECT_TRUE(std::adjacent_find(one.begin(), one.end(), std::greater_equal<>()) == one.end());
        all.insert(one.begin(), one.end());
    }
    // The example's own refresh took 1.
    EXPECT_EQ(state->generation.load(), static_cast<uint64_t>(kThreads * kEach + 1));
    EXPECT_GE(*all.begin(), 2u);
    EXPECT_EQ(*all.rbegin(), state->generation.load());
    const auto notes = state->note_lines();
    const auto checks = std::count_if(notes.begin(), notes.end(), [](const std::string& l) { return l.find("] rules: ") != std::string::npos; });
    EXPECT_LE(checks, 1 + kThreads * kEach);
    // Every report object answered is one check's; a check whose waiting refreshes woke only after
    // the next one had finished answers none of its own.
    EXPECT_LE(all.size(), static_cast<std::size_t>(checks - 1)) << "one check per report object answered";
}

TEST(refresh, empty_slot_answers_off_and_pushes_nothing) {
    FakeShell shell;
    const auto state = fresh_state();
    open_chris(*state, shell);
    const auto report = commands::refresh(*state, shell);
    EXPECT_EQ(report.smart, "off");
    EXPECT_EQ(state->smart_workers.load(), 0);
    EXPECT_TRUE(shell.events_copy().empty());
    ASSERT_FALSE(report.questions.empty());
    EXPECT_EQ(report.questions[0].subject, "same_person:chris|chris lee");
}

TEST(refresh, assistant_answers_pending_then_pushes_done) {
    AssistantInSlot slot;
    FakeShell shell;
    const auto state = fresh_state();
    open_chris(*state, shell);
    wait_for_workers(*state);
    const auto events = shell.events_copy();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "report");
    const auto done = nlohmann::json::parse(events[0].second);
    EXPECT_EQ(done["generation"], 1);
    EXPECT_EQ(done["smart"], "done");
    // The assistant settled the pair the rules asked about.
    EXPECT_EQ(done["questions"], nlohmann::json::array());
    ASSERT_FALSE(done["chips"].empty());
    EXPECT_EQ(done["chips"][0]["reason"], "smart matching");
    EXPECT_EQ(state->report.lock()->report->merges.size(), done["chips"].size());
    const auto lines = state->note_lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("] model: ") != std::string::npos;
    }));
}

TEST(refresh, a_stale_worker_applies_nothing) {
    AssistantInSlot slot;
    assistant().close();
    FakeShell shell;
    const auto state = fresh_state();
    shell.open_answers.push_back(fixture("qa_check_chris.csv"));
    const auto first = ok_json(call(*state, shell, "open_file"));
    EXPECT_EQ(first["smart"], "pending");
    assistant().wait_until_entered(1);  // the first worker is inside its analysis
    const auto second = commands::refresh(*state, shell);
    EXPECT_EQ(second.smart, "pending");
    assistant().wait_until_entered(2);
    assistant().open();
    wait_for_workers(*state);

    const auto events = shell.events_copy();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(events[0].second)["generation"], 2);
    const auto lines = state->note_lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("] model: ") != std::string::npos; }),
              1);
}

// ---- Opening a file ----

TEST(open_path, keeps_the_name_and_notes_the_extension_lower_cased) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    const std::string csv = read_bytes(sample("week.csv"));
    const auto report = opened_report(commands::open_path(*state, shell, dir.write("Week.XLSX", csv)));
    EXPECT_EQ(report.name, "Week.XLSX");
    const auto lines = state->note_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(fmt::format("] opened .xlsx ({} bytes) in ", csv.size())), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("] rules: "), std::string::npos) << lines[1];

    commands::open_path(*state, shell, dir.write(".schedule", csv));
    EXPECT_NE(state->note_lines()[2].find("] opened . ("), std::string::npos) << state->note_lines()[2];
}

TEST(open_path, unreadable_files_change_nothing) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    const auto before = state->session.lock()->value();
    const auto notes = state->note_lines().size();

    // A file larger than any reader takes is refused before a byte of it is read (the file is
    // sparse, so it costs no disk).
    const std::string huge = dir.file("movie.mov");
    std::ofstream(huge).close();
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(commands::kFileLimit) + 1), 0);
    // A pipe with no writer would block an open or a read forever; a socket cannot be read at all.
    const std::string pipe = dir.file("schedule.csv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socket_path = dir.file("s.sock");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::string path, error;
    } cases[] = {
        {dir.file("missing.csv"), "I couldn't open that file (No such file or directory (os error 2))."},
        {dir.file(""), "I couldn't open that file (it is a folder, not a file)."},
        {pipe, "I couldn't open that file (it is a pipe, not a file)."},
        {socket_path, "I couldn't open that file (it is a socket, not a file)."},
        {"/dev/zero", "I couldn't open that file (it is a device, not a file)."},
        {huge, "I couldn't open that file (it is too large to be a schedule: 256 MB, and I read files of up to "
               "256 MB)."},
    };
    for (const auto& c : cases) {
        const auto result = commands::open_path(*state, shell, c.path);
        ASSERT_TRUE(std::holds_alternative<commands::Error>(result)) << c.path;
        EXPECT_EQ(std::get<commands::Error>(result).text, c.error);
    }
    ::close(listening);
    EXPECT_EQ(state->session.lock()->value(), before);
    EXPECT_EQ(state->note_lines().size(), notes);
    EXPECT_EQ(state->generation.load(), 1u);
}

// A saved check may be larger than a schedule (its state comes on top of its schedule's copy), so a
// workbook over the schedules' bound is read; it opens only when it is a saved check.
TEST(open_path, only_a_saved_check_may_be_larger_than_a_schedule) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    const auto sparse = [&](const std::string& name, std::string_view head, std::size_t size) {
        const std::string path = dir.write(name, std::string(head));
        EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
        return path;
    };
    const std::size_t over = commands::kFileLimit + (std::size_t{1} << 20);
    const std::string workbook = sparse("big.xlsx", std::string_view("PK\x03\x04", 4), over);
    const auto read = commands::read_file(workbook);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read).size(), over);
    const std::string too_large =
        "I couldn't open that file (it is too large to be a schedule: 257 MB, and I read files of up to 256 MB).";
    const auto opened = commands::open_path(*state, shell, workbook);
    ASSERT_TRUE(std::holds_alternative<commands::Error>(opened));
    EXPECT_EQ(std::get<commands::Error>(opened).text, too_large);
    // Beyond what a saved check may be, and any other file over a schedule's bound, is refused unread.
    for (const auto& path : {sparse("bigger.xlsx", std::string_view("PK\x03\x04", 4), export_::kLargestSavedCheck + 1),
                             sparse("big.csv", "Name,Date\n", over)}) {
        const auto refused = commands::read_file(path);
        ASSERT_TRUE(std::holds_alternative<commands::Error>(refused)) << path;
        EXPECT_TRUE(std::get<commands::Error>(refused).text.starts_with("it is too large to be a schedule")) << path;
    }
    EXPECT_FALSE(state->session.lock()->has_value());
}

// One bound for every schedule a file gives, whichever way the file was read: a saved check's file
// may be larger than a schedule, but the schedule it restores may not, nor the workbook itself when
// its state is refused and its sheets are read as a new schedule. Shown with small bounds.
TEST(open_path, a_schedule_is_held_to_one_bound_whichever_way_its_file_was_read) {
    TempDir dir;
    FakeShell shell;
    session::Session saved = session::Session::example(commands::default_settings());
    const auto report = analyze_with(saved.input(), saved.settings, saved.answers, matching::NoModel{});
    const std::string restores = dir.write("check.xlsx", export_::workbook(saved, report));
    saved.version = 2;
    const std::string refused = dir.write("later.xlsx", export_::workbook(saved, report));
    const std::size_t text = std::get<session::source::Table>(saved.source).text.size();
    const std::size_t smallest_file = std::min(std::filesystem::file_size(restores), std::filesystem::file_size(refused));
    ASSERT_LT(text, smallest_file);
    const std::string file_too_large = "I couldn't open that file (it is too large to be a schedule:";
    const std::string text_too_large = "I couldn't open that file (the schedule it keeps is 0 MB of text";
    struct Case {
        commands::Limits limits;
        std::string path;
        std::optional<std::string> refusal;  // none: it opens
    };
    const std::size_t roomy = std::size_t{1} << 30;
    for (const auto& [limits, path, refusal] : std::vector<Case>{
             // Files over the bound, each a saved check: the one restored keeps a small schedule; the
             // one whose state is refused would be a schedule as large as its file.
             {{smallest_file - 1, roomy}, restores, std::nullopt},
             {{smallest_file - 1, roomy}, refused, file_too_large},
             // The schedule restored is more text than the bound; the same read from its sheets is not.
             {{roomy, text - 1}, restores, text_too_large},
             {{roomy, text - 1}, refused, std::nullopt},
         }) {
        const auto state = fresh_state();
        state->limits = limits;
        const auto opened = commands::open_path(*state, shell, path);
        if (!refusal) {
            EXPECT_TRUE(opened_report(opened).generation > 0) << path;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<commands::Error>(opened)) << path << " " << limits.file;
        EXPECT_TRUE(std::get<commands::Error>(opened).text.starts_with(*refusal)) << std::get<commands::Error>(opened).text;
        EXPECT_FALSE(state->session.lock()->has_value()) << "nothing put in place";
    }
}

TEST(open_path, a_saved_check_restores_its_own_settings) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    session::Session saved = session::Session::example(commands::default_settings());
    saved.settings.days_off.insert(*calendar::make(2026, 10, 7));
    saved.settings.workdays = {true, true, true, true, true, false, false};
    const auto report = analyze_with(saved.input(), saved.settings, saved.answers, matching::NoModel{});
    const std::string path = dir.write("check.xlsx", export_::workbook(saved, report));

    call(*state, shell, "example", R"({"todayIso":"2027-01-04"})");
    const auto reopened = opened_report(commands::open_path(*state, shell, path));
    saved.reopened_from = "check.xlsx";
    saved.notes = {std::string(export_::kReopenedNote)};
    EXPECT_EQ(state->session.lock()->value(), saved);
    EXPECT_NE(state->note_lines()[2].find("] reopened a saved check (.xlsx)"), std::string::npos);
    // The page names the workbook that was opened and the schedule it keeps.
    EXPECT_EQ(reopened.name, "check.xlsx (saved check of Example week)");
}

// A saved check says on reopening what it is, for as long as it is the check shown; one whose state is
// refused opens from its visible sheets and says why its answers and settings did not come back.
TEST(open_path, a_saved_check_says_how_it_was_opened) {
    TempDir dir;
    FakeShell shell;
    const auto state = fresh_state();
    session::Session saved = session::Session::example(commands::default_settings());
    const auto report = analyze_with(saved.input(), saved.settings, saved.answers, matching::NoModel{});
    const std::string restores = dir.write("check.xlsx", export_::workbook(saved, report));
    saved.version = 2;
    const std::string refused = dir.write("later.xlsx", export_::workbook(saved, report));

    const auto first = opened_report(commands::open_path(*state, shell, restores));
    const auto& notes = first.notes;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), export_::kReopenedNote);
    const auto again = call(*state, shell, "toggle_day_off",
                            fmt::format(R"({{"date":"2026-10-07","generation":{}}})", first.generation));
    ASSERT_TRUE(again.ok);
    EXPECT_NE(again.text.find(std::string(export_::kReopenedNote)), std::string::npos);

    const auto fallback = opened_report(commands::open_path(*state, shell, refused));
    const auto& report_notes = fallback.notes;
    ASSERT_FALSE(report_notes.empty());
    EXPECT_EQ(report_notes.front(), "The saved answers and settings in this file could not be restored, because it "
                                    "was saved by a newer version of Crewlark. Its visible sheets were read as a new "
                                    "schedule.");
    EXPECT_EQ(fallback.name, "later.xlsx");

    const auto plain = opened_report(commands::open_path(*state, shell, dir.write("week.csv", "Name,Date,Job\nAna,2025-03-10,Oak\n")));
    for (const auto& note : plain.notes) EXPECT_EQ(note.find("saved"), std::string::npos);
}

TEST(open_path, new_sessions_carry_today_and_workdays_but_no_days_off) {
    FakeShell shell;
    const auto state = fresh_state();
    EXPECT_EQ(commands::settings_for_new(*state), commands::default_settings());
    call(*state, shell, "example", R"({"todayIso":"2027-03-04"})");
    call(*state, shell, "toggle_day_off", R"({"date":"2027-03-05"})");
    call(*state, shell, "set_workdays", R"({"days":[true,true,true,true,false,false,false]})");
    const auto s = commands::settings_for_new(*state);
    EXPECT_EQ(s.today, *calendar::make(2027, 3, 4));
    EXPECT_EQ(s.workdays, (settings::Workdays{true, true, true, true, false, false, false}));
    EXPECT_TRUE(s.days_off.empty());
}

// A reopened check is read against the day it was saved with, and only it: a file opened after it
// reads as it does after a fresh start.
TEST(open_path, a_reopened_check_keeps_its_own_today_to_itself) {
    TempDir dir;
    settings::Settings then;
    then.today = *calendar::make(2025, 3, 12);
    then.workdays = {true, true, true, true, true, false, false};
    const session::Session saved = session::Session::example(then);
    const std::string check = dir.write(
        "check.xlsx",
        export_::workbook(saved, analyze_with(saved.input(), saved.settings, saved.answers, matching::NoModel{})));
    // Bare dates without a year: their year follows the day the check is read against.
    const std::string later = dir.write("later.csv", "Name,3/10,3/11\nAna,Elm St,Elm St\nBen,Oak Ave,\n");

    auto reading_after = [&](const char* today, const std::vector<std::string>& files) {
        FakeShell shell;
        const auto state = fresh_state();
        call(*state, shell, "start", nlohmann::json{{"todayIso", today}}.dump());
        nlohmann::json report;
        for (const auto& file : files) {
            shell.open_answers.push_back(file);
            report = ok_json(call(*state, shell, "open_file"));
        }
        report.erase("generation");
        return std::make_pair(report, state->session.lock()->value().settings);
    };
    const auto [reopened, reopened_settings] = reading_after("2026-12-17", {check});
    EXPECT_EQ(reopened_settings, saved.settings);
    const auto [fresh, fresh_settings] = reading_after("2026-12-17", {later});
    const auto [after_check, after_check_settings] = reading_after("2026-12-17", {check, later});
    EXPECT_EQ(after_check, fresh);
    EXPECT_EQ(after_check_settings, fresh_settings);
    EXPECT_EQ(after_check_settings.today, *calendar::make(2026, 12, 17));
    // The file's reading does depend on the day, so the comparison above means something.
    EXPECT_NE(reading_after("2025-03-12", {later}).first["week"], fresh["week"]);
}

}  // namespace
}  // namespace crewlark
