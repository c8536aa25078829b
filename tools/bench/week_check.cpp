// crewlark-bench-week [ENTRIES]
// Times the week check and the week grid on a generated reading (20,000 entries unless told):
// people spread over job sites across many weeks, with days off, shop days and open slots.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "crewlark/analyze.hpp"
#include "crewlark/matching.hpp"
#include "crewlark/view.hpp"

namespace {

using namespace crewlark;

// Builds the same reading for a given count on every run, since each field follows from the
// entry's index by remainders and no random numbers are used.
model::Reading generated(std::size_t entries) {
    const char* first[] = {"Ana", "Ben", "Carla", "Dev", "Eva", "Frank", "Gus", "Hana", "Ivan", "Jade"};
    const char* last[] = {"Ruiz", "Carter", "Nguyen", "Volkov", "Lopez", "Oneil", "Park", "Singh", "Moreau", "Okafor"};
    const std::size_t people = 100;
    std::vector<std::string> names;
    // Ten first names times ten last names give exactly the 100 people; raising `people` alone
    // would index past `last`.
    for (std::size_t i = 0; i < people; ++i) names.push_back(std::string(first[i % 10]) + " " + last[i / 10]);
    std::vector<std::string> sites;
    for (int i = 0; i < 40; ++i) sites.push_back(std::to_string(100 + i * 7) + " Oak St");
    sites.push_back("Shop");

    model::Reading r;
    r.sheet = "Bench";
    const Date start = *calendar::make(2025, 1, 6);
    // Rounds up so a partly filled last day still gets its date: 20,050 entries need 201 days, the
    // last holding 50.
    const std::size_t days = (entries + people - 1) / people;
    for (std::size_t d = 0; d < days; ++d) r.dates.push_back(calendar::add_days(start, static_cast<long>(d)));
    for (std::size_t i = 0; i < entries; ++i) {
        model::Assignment a;
        // Fills one day with all 100 people before the next: entry 250 is person 50 on day 2.
        const std::size_t p = i % people, d = i / people;
        a.person = names[p];
        a.date = r.dates[d];
        a.job = sites[(p * 3 + d) % sites.size()];
        // The conditions here and below are independent, so one entry can meet several; entry 0 (p
        // = 0, d = 0) is off, has times and is unstaffed.
        if ((p + d) % 17 == 0) a.status = model::Status::Off;
        if ((p + d) % 23 == 0) {
            a.start = 420;
            a.end = 930;
        }
        if ((p * 7 + d) % 97 == 0) a.unstaffed = true;
        r.assignments.push_back(std::move(a));
    }
    // Lists only the first ten of the 41 sites as jobs; the others, "Shop" among them, occur only
    // in assignments.
    for (int i = 0; i < 10; ++i) r.jobs.push_back(sites[static_cast<std::size_t>(i)]);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0, which makes an empty reading.
    const std::size_t entries = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20000;
    const auto reading = generated(entries);
    // Matched once, before the timed loop, so its cost is in neither figure.
    const auto matching = matching::match_entities(reading, model::Answers{}, matching::NoModel{});
    settings::Settings settings;
    settings.workdays = {true, true, true, true, true, false, false};

    // Processor time of this thread, so that other work on the machine does not count.
    struct clock {
        static std::chrono::nanoseconds now() {
            timespec ts{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
            return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
        }
    };
    const int runs = 10;
    double check_ms = 0, grid_ms = 0;
    std::size_t flags = 0, infos = 0;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = clock::now();
        const auto result = analyze::analyze(reading, settings, matching);
        const auto t1 = clock::now();
        // Needs the flags of the check just made, so it must run second; t1 both ends the check's
        // span and starts the grid's.
        const auto grid = view::build(reading, settings, matching, result.flags);
        const auto t2 = clock::now();
        check_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        grid_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
        flags = result.flags.size();
        infos = result.infos.size();
        // An empty grid is accepted only for an empty reading; otherwise the run ends with status
        // 1 and prints no timings.
        if (grid.people.empty() && entries > 0) return 1;
    }
    std::printf("%zu entries: week check %.2f ms, week grid %.2f ms of processor time (mean of %d; %zu findings, %zu notes)\n", entries,
                check_ms / runs, grid_ms / runs, runs, flags, infos);
    return 0;
}
