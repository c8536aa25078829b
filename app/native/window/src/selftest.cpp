/*
 * Runs the self test and reports one outcome as a line of JSON and an exit status. start arms a
 * detached timeout thread and installs two hooks: the done hook leads to check, which compares
 * what the page rendered with counts computed straight from the example session, and the
 * page_error hook reports a failure at once. These three paths race for the shared done flag, and
 * just the one that turns it true emits a result. A pass ends with 0, a failed check or page error
 * with 1, the timeout with 3.
 */
#include "selftest.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/shell.hpp"
#include "crewlark/app/system.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/session.hpp"
#include "crewlark/session_json.hpp"
#include "crewlark/tiebreaker.hpp"
#include "identity.hpp"
#include "scratch.hpp"

namespace crewlark::selftest {

namespace {

void sleep_with(const Seams& seams, std::chrono::nanoseconds duration) {
    if (seams.sleep) {
        seams.sleep(duration);
    } else {
        scratch::sleep_for(duration);
    }
}

// A value too large for 64 bits becomes the largest one instead of being cut down by the cast.
std::uint64_t clamp_u64(Millis value) {
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    return value > kMax ? kMax : static_cast<std::uint64_t>(value);
}

std::uint64_t ms_since(commands::Clock::time_point started) {
    const auto elapsed = commands::Clock::now() - started;
    // A start later than now counts as 0; cast to unsigned, a negative span would become a huge
    // number.
    if (elapsed.count() < 0) return 0;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Claims the result: true for the one caller that turns `done` from false to true.
bool claim(std::atomic<bool>& done) {
    // The load is only a shortcut. Two threads may both get past it, but the exchange hands the
    // old false to just one of them.
    if (done.load()) return false;
    return !done.exchange(true);
}

}  // namespace

// _exit skips the stdio flush, exit handlers and static destructors of a normal exit, so buffered
// output has to be flushed here first.
void end_now(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

SelfTest start(std::optional<std::string> json_out, std::uint64_t linger_seconds, Seams seams) {
    SelfTest self_test;
    // Kept within what a wait in nanoseconds can hold (about 31 years).
    constexpr std::uint64_t kLongestLinger = 1'000'000'000;
    // Capped before the cast to a signed count: 1'000'000'000 s is 10^18 ns, below the signed
    // 64-bit maximum of about 9.2 * 10^18.
    self_test.linger = std::chrono::seconds(static_cast<std::chrono::seconds::rep>(
        std::min<std::uint64_t>(linger_seconds, kLongestLinger)));
    self_test.json_out = json_out;
    // The thread outlives this call, so it holds copies; the copied done still points at the same
    // flag as the returned SelfTest.
    std::thread([done = self_test.done, json_out, seams] {
        sleep_with(seams, kTimeout);
        if (done->exchange(true)) return;
        emit(failed(fmt::format("no result within {} s", kTimeout.count())), json_out);
        seams.end(3);
    }).detach();
    install_hooks(self_test, seams);
    return self_test;
}

void install_hooks(SelfTest& self_test, Seams seams) {
    self_test.hooks.page_error = [seams](commands::AppState& state, app::Shell&, const std::string& message) {
        return page_error(state, message, seams);
    };
    self_test.hooks.done = [seams](commands::AppState& state, app::Shell& shell, Rendered rendered) {
        // check sleeps through the linger time, so it gets its own thread rather than blocking the
        // hook's caller. state and shell are captured by reference and must outlive that detached
        // thread; run keeps both in static storage.
        std::thread([&state, &shell, rendered, seams] { check(state, shell, rendered, seams); }).detach();
    };
}

// The checks are independent, so one run can list several failures; result takes an empty list as
// a pass.
std::vector<std::string> failures(const Measured& m) {
    std::vector<std::string> out;
    if (m.peak_mb > kPeakLimitMb) {
        // Whole megabytes, an exact half to the even neighbour.
        out.push_back(fmt::format("peak RSS {} MB > {} MB with model off", std::nearbyint(m.peak_mb), kPeakLimitMb));
    }
    if (!m.page_ready) {
        out.push_back("page never asked for its mode");
    } else if (*m.page_ready > kPageReadyLimitMs) {
        out.push_back(fmt::format("page ready after {} ms > {} ms", clamp_u64(*m.page_ready), kPageReadyLimitMs));
    }
    // Without this, a page showing 0 findings would agree with a core that found 0, and the
    // comparisons below would pass.
    if (m.core.flags == 0 || m.core.questions == 0) out.push_back("the example shows no findings or no questions");
    const auto compare = [&](std::uint64_t page, std::string_view noun, std::uint64_t core) {
        if (page != core) out.push_back(fmt::format("page shows {} {}, core found {}", page, noun, core));
    };
    compare(m.rendered.flags, "findings", m.core.flags);
    compare(m.rendered.questions, "questions", m.core.questions);
    compare(m.rendered.people, "week-grid rows", m.core.people);
    return out;
}

nlohmann::json result(const Measured& m) {
    const auto failed_checks = failures(m);
    nlohmann::json out;
    out["arch"] = app::system_arch();
    out["failures"] = failed_checks;
    out["flags_core"] = m.core.flags;
    out["flags_rendered"] = m.rendered.flags;
    out["mode"] = "off";
    out["os"] = app::system_os();
    // The key stays, with null, when the page never asked for its mode.
    out["page_ready_ms"] = m.page_ready ? nlohmann::json(clamp_u64(*m.page_ready)) : nlohmann::json(nullptr);
    // One decimal, halves away from zero; always a floating-point number.
    out["peak_rss_mb"] = std::round(m.peak_mb * 10.0) / 10.0;
    out["people_core"] = m.core.people;
    out["people_rendered"] = m.rendered.people;
    out["questions_core"] = m.core.questions;
    out["questions_rendered"] = m.rendered.questions;
    out["self_test"] = failed_checks.empty() ? "pass" : "fail";
    out["total_ms"] = m.total_ms;
    out["version"] = identity::kVersion;
    return out;
}

// Used by the timeout and page error paths, which have no measurements, so readers of the JSON
// must expect just these two keys.
nlohmann::json failed(const std::string& failure) {
    nlohmann::json out;
    out["failures"] = nlohmann::json::array({failure});
    out["self_test"] = "fail";
    return out;
}

Counts example_counts() {
    settings::Settings fixed;  // all seven days working, no days off
    // A constant date instead of the clock's keeps the counts independent of the day of the run.
    fixed.today = settings::kFallbackToday;
    const auto session = session::Session::example(fixed);
    const auto report =
        analyze_with(session.input(), session.settings, session.answers, matching::NoModel{});
    return {report.flags.size(), report.questions.size(), report.week_view.people.size()};
}

double peak_rss_mb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    // Linux gives the peak in KiB.
    const long long bytes = std::max(0LL, static_cast<long long>(usage.ru_maxrss)) * 1024LL;
    // A ru_maxrss of 204800 is 209715200 bytes and gives 200.0, so a megabyte here is 1048576
    // bytes.
    return static_cast<double>(bytes) / 1048576.0;
}

void check(commands::AppState& state, app::Shell& shell, Rendered rendered, const Seams& seams) {
    if (!state.selftest) return;
    SelfTest& self_test = *state.selftest;
    // Stays 3 when another path has already claimed the result; nothing is emitted then, but the
    // linger and the exit still follow.
    int status = 3;
    if (claim(*self_test.done)) {
        Measured m;
        // Runs before the peak and the time are read, so both figures include this analysis.
        m.core = example_counts();
        m.rendered = rendered;
        m.page_ready = self_test.page_ready.get();
        m.peak_mb = peak_rss_mb();
        m.total_ms = ms_since(state.started);
        const auto out = result(m);
        emit(out, self_test.json_out);
        status = out["self_test"] == "pass" ? 0 : 1;
    }
    // Comes after the result is out, so the linger time is not part of total_ms.
    sleep_with(seams, self_test.linger);
    shell.exit(status);
}

bool page_error(commands::AppState& state, const std::string& message, const Seams& seams) {
    // False means that no self test is running or that the outcome was already claimed; the
    // message is then not emitted here.
    if (!state.selftest || !claim(*state.selftest->done)) return false;
    emit(failed("page error: " + message), state.selftest->json_out);
    seams.end(1);
    return true;
}

// Standard output gets the line first, whatever happens to the file; a file error goes to stderr
// and does not change the result or the status.
void emit(const nlohmann::json& result, const std::optional<std::string>& json_out) {
    const std::string line = session::compact(result) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    if (!json_out) return;
    std::FILE* file = std::fopen(json_out->c_str(), "wb");
    bool written = file != nullptr;
    // errno is copied right away because later calls may overwrite it. fclose is checked too, as
    // buffered bytes may reach the disk only then; its error counts only if the write succeeded,
    // so the first failure is the one reported.
    int error = errno;
    if (file != nullptr) {
        written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
        if (!written) error = errno;
        if (std::fclose(file) != 0 && written) {
            written = false;
            error = errno;
        }
    }
    if (!written) {
        std::fprintf(stderr, "could not write %s: %s\n", json_out->c_str(), std::strerror(error));
        std::fflush(stderr);
    }
}

}  // namespace crewlark::selftest
