// crewlark-bench-refresh [ROWS | FILE]
// Times one refresh of the application (copy the session, check it, note, build the report object,
// store the report) against the engine's check of the same input alone, on a list of one row per
// assignment (20,000 rows unless told, laid out like the benchmark's list files) or on FILE. Also
// times writing the report object as the JSON text a command answers with. Medians of processor
// time of this thread over several runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/no_window.hpp"
#include "crewlark/lib.hpp"

namespace {

using namespace crewlark;

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Date, Employee, Job Site, Start, End, Notes: every day but Sunday each of 60 people gets a row,
// about one in twenty a status instead of a job, one in ten a note.
std::string list_csv(std::size_t rows) {
    const char* first[] = {"Ana", "Ben", "Carla", "Dev", "Eva", "Frank", "Gus", "Hana", "Ivan", "Jade"};
    const char* last[] = {"Ruiz", "Carter", "Nguyen", "Volkov", "Lopez", "Oneil"};
    const char* statuses[] = {"PTO", "Sick", "Vacation", "Off"};
    std::string out = "Date,Employee,Job Site,Start,End,Notes\n";
    uint32_t seed = 12345;
    const auto rand = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    const Date start = *calendar::make(2025, 1, 6);
    std::size_t written = 0;
    for (long day = 0; written < rows; ++day) {
        const Date d = calendar::add_days(start, day);
        if (calendar::weekday(d) == 6) continue;
        for (int p = 0; p < 60 && written < rows; ++p, ++written) {
            const std::string date = calendar::format(d, "%-m/%-d/%Y");
            const std::string person = fmt::format("{} {}", first[p % 10], last[p / 10]);
            const uint32_t roll = rand() % 100;
            if (roll < 5) {
                out += fmt::format("{},{},{},,,\n", date, person, statuses[rand() % 4]);
                continue;
            }
            const int begin = 6 * 60 + 30 * static_cast<int>(rand() % 5);
            const int end = begin + 480 + 30 * static_cast<int>(rand() % 3);
            out += fmt::format("{},{},{} Oak St,{}:{:02},{}:{:02},{}\n", date, person, 100 + 7 * (rand() % 40), begin / 60,
                               begin % 60, end / 60, end % 60, roll > 90 ? "bring ladder" : "");
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    session::Session session;
    session.settings.today = *calendar::make(2025, 1, 6);
    const std::string arg = argc > 1 ? argv[1] : "20000";
    if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
        session.source = session::source::File{"list.csv", list_csv(std::strtoul(arg.c_str(), nullptr, 10))};
    } else {
        std::ifstream in(arg, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "crewlark-bench-refresh: cannot read %s\n", arg.c_str());
            return 1;
        }
        session.source = session::source::File{arg, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
    }
    commands::AppState state(commands::Clock::now(), std::string());
    *state.session.lock() = session.clone();
    app::NoWindow window;

    constexpr int kRuns = 9;
    std::vector<double> engine, refresh, answer;
    std::size_t assignments = 0, flags = 0, bytes = 0;
    for (int i = 0; i < kRuns; ++i) {
        double t = cpu_ms();
        {
            const auto report = analyze_with(session.input(), session.settings, session.answers, matching::NoModel{});
            assignments = report.reading.assignments.size();
            flags = report.flags.size();
        }
        engine.push_back(cpu_ms() - t);
        t = cpu_ms();
        {
            const auto built = commands::refresh(state, window);
            refresh.push_back(cpu_ms() - t);
            bytes = ui::json_text(built).size();
        }
        answer.push_back(cpu_ms() - t);
    }
    const double e = median(engine), r = median(refresh), a = median(answer);
    std::printf("%zu assignments, %zu findings, report object %zu bytes\n", assignments, flags, bytes);
    std::printf("engine check: %.2f ms\nrefresh:      %.2f ms (%+.1f %%)\nwith answer:  %.2f ms (%+.1f %%)\n", e, r,
                100.0 * (r / e - 1.0), a, 100.0 * (a / e - 1.0));
    std::printf("(medians of %d runs of this thread's processor time)\n", kRuns);
    return 0;
}
