// crewlark-bench-save open FILE | save FILE OUT | reopen OUT
// One step of a check's life through the application's own commands, as the window runs them:
//   open    opens FILE (read, a saved check restored or a new session made, and its check);
//   save    opens FILE, then saves its check as a workbook to OUT through the save command;
//   reopen  opens OUT, a saved check, and says whether it came back as saved.
// Prints the step's wall time and this process's processor time (ms) and its peak resident memory
// (MB) as "key value" lines; tools/bench/saving runs each step in a process of its own.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/heap.hpp"

namespace {

using namespace crewlark;

// Saves to the file named on the command line as a workbook; opens nothing, replaces what is there.
class Scripted final : public app::Shell {
public:
    explicit Scripted(std::string out) : out_(std::move(out)) {}
    std::optional<std::string> open_dialog(const app::OpenRequest&) override { return std::nullopt; }
    std::optional<std::string> save_dialog(const app::SaveRequest&) override { return out_; }
    std::optional<app::SaveChoice> save_dialog_with_type(const app::SaveRequest&) override {
        return app::SaveChoice{out_, 0};
    }
    bool confirm_replace(const std::string&) override { return true; }
    void push_event(const std::string&, const std::string&) override {}
    void exit(int) override {}

private:
    std::string out_;
};

double process_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double peak_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Runs `step` and prints its wall and processor time.
template <typename Step>
bool timed(const char* name, Step step) {
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = process_cpu_ms();
    const bool ok = step();
    fmt::print("{}_ms {:.0f}\n{}_cpu_ms {:.0f}\n", name,
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count(), name,
               process_cpu_ms() - cpu);
    return ok;
}

bool open(commands::AppState& state, app::Shell& shell, const std::string& path) {
    const auto opened = commands::open_path(state, shell, path);
    if (const auto* error = std::get_if<commands::Error>(&opened)) {
        fmt::print(stderr, "crewlark-bench-save: {}\n", error->text);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "open" && argc == 3) || (mode == "save" && argc == 4) || (mode == "reopen" && argc == 3))) {
        std::fputs("usage: crewlark-bench-save open FILE | save FILE OUT | reopen OUT\n", stderr);
        return 2;
    }
    // As the window does.
    app::keep_heap_between_checks();
    commands::AppState state(commands::Clock::now(), "/tmp/crewlark-bench-save");
    Scripted shell(mode == "save" ? argv[3] : "");
    bool ok = true;
    if (mode == "open" || mode == "reopen") {
        ok = timed("open", [&] { return open(state, shell, argv[2]); });
        if (ok && mode == "reopen") {
            const auto lock = state.session.lock();
            const bool restored = lock->has_value() && (*lock)->reopened_from.has_value();
            fmt::print("restored {}\n", restored ? "yes" : "no");
        }
    } else {
        ok = open(state, shell, argv[2]) && timed("save", [&] {
                 const auto saved = commands::save(state, shell);
                 if (const auto* error = std::get_if<commands::Error>(&saved)) {
                     fmt::print(stderr, "crewlark-bench-save: {}\n", error->text);
                     return false;
                 }
                 return std::get<std::optional<commands::Saved>>(saved).has_value();
             });
    }
    fmt::print("peak_mb {:.0f}\n", peak_mb());
    return ok ? 0 : 1;
}
