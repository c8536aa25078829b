/*
 * Checks the app's self-test: the JSON result line with its list of failures, how that line is
 * written out, and which of several competing outcomes gets to report. Result cases start from a
 * passing measurement and alter it. The watchdog, a page error and a page check compete for one
 * result: the first to claim it prints the line and a later one prints nothing. Seams replace the
 * real sleep and process end, so the timing tests neither wait out the limit nor end the test
 * program.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/shell.hpp"
#include "selftest.hpp"

namespace crewlark::selftest {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

struct ExitShell : app::Shell {
    // Two checking workers call exit from their own threads; the test reads statuses unlocked only
    // after joining them.
    std::mutex lock;
    std::vector<int> statuses;
    std::optional<std::string> open_dialog(const app::OpenRequest&) override { return std::nullopt; }
    std::optional<std::string> save_dialog(const app::SaveRequest&) override { return std::nullopt; }
    bool confirm_replace(const std::string&) override { return false; }
    app::BeforeReplacing ask_before_replacing(app::Replacement) override { return app::BeforeReplacing::Cancel; }
    void push_event(const std::string&, const std::string&) override {}
    void exit(int status) override {
        std::lock_guard guard(lock);
        statuses.push_back(status);
    }
};

Measured passing() {
    Measured m;
    // The order is flags, questions, people.
    m.core = {4, 3, 6};
    m.rendered = {4, 3, 6};
    m.page_ready = 900;
    m.peak_mb = 84.26;
    m.total_ms = 2400;
    return m;
}

TEST(SelfTestResult, PassingLineHasEveryKeyInByteOrder) {
    // The whole text is compared, so the key order, the rounding of 84.26 to 84.3 and the platform
    // and version values all count; a new version number needs a new text here.
    EXPECT_EQ(result(passing()).dump(),
              R"({"arch":"x86_64","failures":[],"flags_core":4,"flags_rendered":4,"mode":"off","os":"linux",)"
              R"("page_ready_ms":900,"peak_rss_mb":84.3,"people_core":6,"people_rendered":6,"questions_core":3,)"
              R"("questions_rendered":3,"self_test":"pass","total_ms":2400,"version":"0.1.0"})");
}

TEST(SelfTestResult, FailuresInCheckOrder) {
    // Limits are inclusive: 15000 ms and 300.0 MB pass, 15001 ms fails. Failure texts give whole
    // megabytes with a half going to the even number, so both 312.4 and 312.5 read 312.
    const struct {
        std::function<void(Measured&)> change;
        std::vector<std::string> failures;
    } cases[] = {
        {[](Measured& m) { m.page_ready = 15000; }, {}},
        {[](Measured& m) { m.page_ready = 15001; }, {"page ready after 15001 ms > 15000 ms"}},
        {[](Measured& m) { m.page_ready.reset(); }, {"page never asked for its mode"}},
        {[](Measured& m) { m.peak_mb = 312.4; }, {"peak RSS 312 MB > 300 MB with model off"}},
        {[](Measured& m) { m.peak_mb = 312.5; }, {"peak RSS 312 MB > 300 MB with model off"}},
        {[](Measured& m) { m.peak_mb = 300.0; }, {}},
        {[](Measured& m) { m.rendered.flags = 3; }, {"page shows 3 findings, core found 4"}},
        {[](Measured& m) {
             // One zero count in core is enough for the first failure. The page's zero questions
             // match core's zero, so only findings (0 against 4) and people (0 against 6) add a
             // line.
             m.core.questions = 0;
             m.rendered = {0, 0, 0};
         },
         {"the example shows no findings or no questions", "page shows 0 findings, core found 4",
          "page shows 0 week-grid rows, core found 6"}},
        {[](Measured& m) {
             m.peak_mb = 301;
             m.page_ready.reset();
             m.rendered.people = 5;
         },
         {"peak RSS 301 MB > 300 MB with model off", "page never asked for its mode",
          "page shows 5 week-grid rows, core found 6"}},
    };
    for (const auto& c : cases) {
        Measured m = passing();
        c.change(m);
        const auto line = result(m);
        EXPECT_EQ(line["failures"], nlohmann::json(c.failures)) << line.dump();
        EXPECT_EQ(line["self_test"], c.failures.empty() ? "pass" : "fail");
    }
    Measured m = passing();
    m.page_ready.reset();
    m.peak_mb = 312.45;
    EXPECT_EQ(result(m)["page_ready_ms"], nullptr);
    // The key keeps one decimal, even for zero: 312.45 gives 312.5, and 0.0 is not shortened to 0.
    EXPECT_EQ(result(m)["peak_rss_mb"].dump(), "312.5");
    m.peak_mb = 0.0;
    EXPECT_EQ(result(m)["peak_rss_mb"].dump(), "0.0");
}

TEST(SelfTestResult, TheEngineFindsWhatThePageMustShow) {
    const Counts core = example_counts();
    // An example without findings or without questions is itself a failure in result, so the
    // engine must keep finding both in it.
    EXPECT_GT(core.flags, 0u);
    EXPECT_GT(core.questions, 0u);
    EXPECT_GT(core.people, 0u);
    EXPECT_GT(peak_rss_mb(), 0.0);
}

TEST(SelfTestEmit, OneLineOnOutputAndInTheFile) {
    const auto path = std::filesystem::temp_directory_path() / ("crewlark-emit-" + std::to_string(getpid()));
    CaptureStdout();
    // The newline in the message must come out escaped, or the result would take two lines; the
    // curly quotes stay as they are.
    emit(failed("page error: “bad” \n"), path.string());
    const std::string line = GetCapturedStdout();
    EXPECT_EQ(line, "{\"failures\":[\"page error: “bad” \\n\"],\"self_test\":\"fail\"}\n");
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), line);
    std::filesystem::remove(path);
}

TEST(SelfTestEmit, AFileThatCannotBeWrittenCostsOneLineOnError) {
    CaptureStdout();
    CaptureStderr();
    emit(failed("x"), std::string("/nonexistent-folder/result.json"));
    EXPECT_EQ(GetCapturedStderr(), "could not write /nonexistent-folder/result.json: No such file or directory\n");
    EXPECT_EQ(GetCapturedStdout(), "{\"failures\":[\"x\"],\"self_test\":\"fail\"}\n");
}

// The seams: the watchdog's wait ends when the test says so, and ending the process is recorded.
struct Ends {
    // A promise takes one value, so a second attempt to end the process throws instead of passing
    // unnoticed.
    std::promise<int> status;
    Seams seams(std::shared_future<void> wake) {
        Seams s;
        s.end = [this](int code) { status.set_value(code); };
        // Ignores the asked duration and blocks until the test sets wake; a shared future lets
        // copies of the seams wait on the same signal.
        s.sleep = [wake](std::chrono::nanoseconds) { wake.wait(); };
        return s;
    }
};

TEST(SelfTestWatchdog, NoResultInTimeEndsWithThree) {
    Ends ends;
    std::promise<void> wake;
    CaptureStdout();
    SelfTest self_test = start(std::nullopt, 0, ends.seams(wake.get_future().share()));
    wake.set_value();
    // Blocks until the watchdog has ended the run, so the output read next already holds its line.
    EXPECT_EQ(ends.status.get_future().get(), 3);
    EXPECT_EQ(GetCapturedStdout(), "{\"failures\":[\"no result within 90 s\"],\"self_test\":\"fail\"}\n");
    EXPECT_TRUE(self_test.done->load());
}

TEST(SelfTestWatchdog, PageErrorBeforeAnyResultEndsWithOneAndTheWatchdogStaysQuiet) {
    Ends ends;
    std::promise<void> wake;
    auto seams = ends.seams(wake.get_future().share());
    commands::AppState state(commands::Clock::now(), "/nonexistent", start(std::nullopt, 0, seams));
    ExitShell shell;
    CaptureStdout();
    state.selftest->hooks.page_error(state, shell, "boom");
    EXPECT_EQ(ends.status.get_future().get(), 1);
    // Later errors, and the watchdog waking, find the result claimed.
    EXPECT_FALSE(page_error(state, "again", seams));
    wake.set_value();
    // Silence has no event to wait for, so this gives the woken watchdog time to print or end by
    // mistake before the output is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(GetCapturedStdout(), "{\"failures\":[\"page error: boom\"],\"self_test\":\"fail\"}\n");
}

TEST(SelfTestChecking, TwoWorkersRaceAndTheSecondEndsWithThree) {
    SelfTest settings;
    settings.page_ready.set(420);
    Seams seams;
    seams.end = [](int) { FAIL() << "a checking worker never ends the process at once"; };
    seams.sleep = [](std::chrono::nanoseconds) {};
    install_hooks(settings, seams);
    commands::AppState state(commands::Clock::now(), "/nonexistent", std::move(settings));
    ExitShell shell;
    const Counts core = example_counts();
    const Rendered rendered{core.flags, core.questions, core.people};

    CaptureStdout();
    std::thread first([&] { check(state, shell, rendered, seams); });
    std::thread second([&] { check(state, shell, rendered, seams); });
    first.join();
    second.join();
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    const auto line = nlohmann::json::parse(out);
    EXPECT_EQ(line["self_test"], "pass") << out;
    EXPECT_EQ(line["page_ready_ms"], 420);
    // Either thread may win, so the order of the statuses is open: the winner exits with 0 and the
    // loser with 3.
    std::sort(shell.statuses.begin(), shell.statuses.end());
    EXPECT_EQ(shell.statuses, (std::vector<int>{0, 3}));
}

TEST(SelfTestChecking, OutsideSelfTestModeNothingHappens) {
    commands::AppState state(commands::Clock::now(), "/nonexistent");
    ExitShell shell;
    CaptureStdout();
    // A state built without a SelfTest has no result to claim, so this prints nothing and asks for
    // no exit, and page_error returns false.
    check(state, shell, Rendered{1, 2, 3});
    EXPECT_FALSE(page_error(state, "boom"));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_TRUE(shell.statuses.empty());
}

}  // namespace
}  // namespace crewlark::selftest
