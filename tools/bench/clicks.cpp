// crewlark-bench-clicks FILE CLICKS
// crewlark-bench-clicks --write PATH MB
// The memory of quick clicks on a large schedule: opens FILE in a fresh application state as a
// dropped file is opened, then sends CLICKS clicks at once through the command handler (a day off
// toggled on each of CLICKS dates, all on the report the page showed, as a user clicking quickly
// does), waits until every one is answered, and prints the process's peak resident memory after the
// open and after the clicks, in MB. Run once per count: the peak is the process's high-water mark.
// --write writes a list of one row per assignment of about MB megabytes to PATH (the benchmark's
// list layout: 60 people a day, a status now and then, a note on one row in ten).

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/dispatch.hpp"
#include "crewlark/app/heap.hpp"
#include "crewlark/app/no_window.hpp"

namespace {

using namespace crewlark;

double peak_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int write_list(const std::string& path, std::size_t megabytes) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return 1;
    const char* first[] = {"Ana", "Ben", "Carla", "Dev", "Eva", "Frank", "Gus", "Hana", "Ivan", "Jade"};
    const char* last[] = {"Ruiz", "Carter", "Nguyen", "Volkov", "Lopez", "Oneil"};
    const char* statuses[] = {"PTO", "Sick", "Vacation", "Off"};
    uint32_t seed = 12345;
    const auto rand = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    out << "Date,Employee,Job Site,Start,End,Notes\n";
    std::size_t written = 0;
    const std::size_t target = megabytes << 20;
    Date day = *calendar::make(2025, 1, 6);
    while (written < target) {
        if (calendar::weekday(day) != 6) {
            const std::string date = calendar::format(day, "%-m/%-d/%Y");
            for (int p = 0; p < 60; ++p) {
                const std::string person = fmt::format("{} {}", first[p % 10], last[p / 10]);
                const uint32_t roll = rand() % 100;
                std::string row;
                if (roll < 5) {
                    row = fmt::format("{},{},{},,,\n", date, person, statuses[rand() % 4]);
                } else {
                    const int begin = 6 * 60 + 30 * static_cast<int>(rand() % 5);
                    const int end = begin + 480 + 30 * static_cast<int>(rand() % 3);
                    row = fmt::format("{},{},{} Oak St,{}:{:02},{}:{:02},{}\n", date, person, 100 + 7 * (rand() % 40),
                                      begin / 60, begin % 60, end / 60, end % 60, roll > 90 ? "bring ladder" : "");
                }
                out << row;
                written += row.size();
            }
        }
        day = calendar::add_days(day, 1);
    }
    return out ? 0 : 1;
}

// Calls a command through the handler and waits for its answer.
app::Answer call(commands::AppState& state, app::Shell& shell, const std::string& name, const std::string& args) {
    auto promise = std::make_shared<std::promise<app::Answer>>();
    auto answered = promise->get_future();
    commands::handle(state, shell, name, args, [promise](app::Answer a) { promise->set_value(std::move(a)); });
    return answered.get();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write") return write_list(argv[2], std::strtoul(argv[3], nullptr, 10));
    if (argc != 3) {
        std::fprintf(stderr, "usage: crewlark-bench-clicks FILE CLICKS | --write PATH MB\n");
        return 2;
    }
    app::keep_heap_between_checks();
    const int clicks = std::atoi(argv[2]);
    commands::AppState state(commands::Clock::now(), std::string());
    app::NoWindow shell;
    (void)commands::open_path(state, shell, argv[1]);
    const uint64_t shown = state.generation.load();
    const double opened = peak_mb();

    std::vector<std::future<app::Answer>> answers;
    for (int i = 0; i < clicks; ++i) {
        const std::string args = fmt::format(R"({{"date":"2025-01-{:02}","generation":{}}})", 6 + i, shown);
        answers.push_back(std::async(std::launch::async, [&, args] { return call(state, shell, "toggle_day_off", args); }));
    }
    int failed = 0;
    for (auto& answer : answers)
        if (!answer.get().ok) ++failed;
    const double after = peak_mb();
    std::printf("%d clicks (%d refused): peak %.0f MB after the open, %.0f MB after the clicks\n", clicks, failed,
                opened, after);
    return failed == 0 ? 0 : 1;
}
