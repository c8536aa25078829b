// crewlark-score [--verbose] [--case ID] [--record FILE [--update]] DIR...
// Checks every corpus case under each DIR (a folder of case folders, each with its schedule file and
// truth.json) as the application checks a newly opened file, at the case's own day and at two days
// far from it, and compares what it read with the truth: per case right / partly / wrong, the
// findings found and missed, false findings, needless questions, names read as people that are none,
// and whether a file that states its dates reads differently on another day; a summary last.
// --verbose prints what differs under each case. --case checks one case only. --record compares each
// case with the committed record of its last reading and exits 1 when one reads worse (printing how);
// with --update it writes the record from this run instead.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <variant>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "crewlark/lib.hpp"
#include "crewlark/tiebreaker.hpp"
#include "record.hpp"
#include "score.hpp"
#include "truth.hpp"

namespace fs = std::filesystem;
using namespace crewlark;

namespace {

constexpr const char* kUsage = "usage: crewlark-score [--verbose] [--case ID] [--record FILE [--update]] DIR...\n";

// Two days far from a case's own, a year and more either way, at odd distances so that the weekdays
// of the dates move too.
constexpr long kFarDays[] = {458, -822};

struct Options {
    bool verbose = false, update = false;
    std::string only, record;
    std::vector<fs::path> dirs;
};

std::optional<Options> parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--verbose") o.verbose = true;
        else if (arg == "--update") o.update = true;
        else if (arg == "--case" && i + 1 < argc) o.only = argv[++i];
        else if (arg == "--record" && i + 1 < argc) o.record = argv[++i];
        else if (arg.starts_with("--")) return std::nullopt;
        else o.dirs.emplace_back(arg);
    }
    if (o.dirs.empty() || (o.update && o.record.empty())) return std::nullopt;
    return o;
}

std::optional<std::string> slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

model::Report check(const score::Truth& truth, const std::string& bytes, Date today) {
    settings::Settings settings;
    settings.today = today;
    const matching::NoModel no_model;
    return analyze_with(model::FileInput{truth.file, bytes}, settings, {}, no_model);
}

// Checks one case; a case that cannot be checked (no truth, no file) is a sentence instead.
std::variant<score::CaseScore, std::string> score_case(const fs::path& dir) {
    const auto truth_text = slurp(dir / "truth.json");
    if (!truth_text) return std::string("no truth.json");
    auto parsed = score::parse_truth(*truth_text);
    if (const auto* why = std::get_if<std::string>(&parsed)) return "truth.json: " + *why;
    const auto& truth = std::get<score::Truth>(parsed);
    const auto bytes = slurp(dir / truth.file);
    if (!bytes) return fmt::format("no file \"{}\"", truth.file);

    const auto report = check(truth, *bytes, truth.today);
    auto s = score::compare(truth, report);
    if (truth.dates_stated) {
        const auto own = score::digest(truth, report);
        for (long far : kFarDays) {
            const Date day = calendar::add_days(truth.today, far);
            const auto other = score::digest(truth, check(truth, *bytes, day));
            if (other == own) continue;
            s.day_changes = true;
            std::vector<std::string> gone, added;
            std::set_difference(own.begin(), own.end(), other.begin(), other.end(), std::back_inserter(gone));
            std::set_difference(other.begin(), other.end(), own.begin(), own.end(), std::back_inserter(added));
            s.details.push_back(fmt::format("checked on {}: {} lines differ, e.g. \"{}\"", calendar::iso(day),
                                            gone.size() + added.size(), gone.empty() ? added.front() : gone.front()));
        }
        score::judge(s);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse_options(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<std::pair<std::string, fs::path>> cases;
    for (const auto& dir : options->dirs) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_directory() && (options->only.empty() || entry.path().filename() == options->only))
                cases.emplace_back(entry.path().filename().string(), entry.path());
        if (ec) {
            std::cerr << "crewlark-score: cannot read " << dir << ": " << ec.message() << "\n";
            return 2;
        }
    }
    std::sort(cases.begin(), cases.end());

    std::optional<score::Record> before;
    if (!options->record.empty() && !options->update) {
        const auto text = slurp(options->record);
        before = text ? score::parse_record(*text) : std::nullopt;
        if (!before) {
            std::cerr << "crewlark-score: " << options->record << " holds no record\n";
            return 2;
        }
    }

    score::Record now;
    int counts[3] = {0, 0, 0};
    int found = 0, real = 0, false_findings = 0, needless = 0, day_changes = 0, unscored = 0, worse_cases = 0;
    for (const auto& [id, dir] : cases) {
        auto result = score_case(dir);
        if (const auto* why = std::get_if<std::string>(&result)) {
            std::cout << fmt::format("{:<8}{}  {}\n", "broken", id, *why);
            ++unscored;
            continue;
        }
        const auto& s = std::get<score::CaseScore>(result);
        now[id] = s;
        ++counts[int(s.verdict)];
        found += s.found;
        real += s.found + s.missed;
        false_findings += s.false_findings;
        needless += s.needless_questions;
        day_changes += s.day_changes;
        std::cout << fmt::format("{:<8}{}  dates {}  days {}/{}  found {}/{}  false {}  questions {}{}{}\n",
                                 score::verdict_name(s.verdict), id, s.dates_right ? "ok" : "differ",
                                 s.person_days_right, s.person_days, s.found, s.found + s.missed, s.false_findings,
                                 s.needless_questions, s.phantom_people ? fmt::format("  phantoms {}", s.phantom_people) : "",
                                 s.day_changes ? "  changes with the day" : "");
        std::vector<std::string> why_worse;
        if (before) {
            if (auto it = before->find(id); it != before->end()) why_worse = score::worse(it->second, s);
            else std::cout << "        (new: not in the record)\n";
        }
        for (const auto& w : why_worse) std::cout << "        WORSE: " << w << "\n";
        worse_cases += !why_worse.empty();
        if (options->verbose || !why_worse.empty())
            for (const auto& d : s.details) std::cout << "        " << d << "\n";
    }

    const int scored = counts[0] + counts[1] + counts[2];
    std::cout << fmt::format(
        "\n{} cases: {} right ({:.0f} %), {} partly, {} wrong{}\n"
        "findings: {} of {} found ({:.0f} %), {} false ({:.2f} a case), {} needless questions\n"
        "{} cases read differently on another day\n",
        scored, counts[2], scored ? 100.0 * counts[2] / scored : 0.0, counts[1], counts[0],
        unscored ? fmt::format(", {} could not be scored", unscored) : "", found, real,
        real ? 100.0 * found / real : 100.0, false_findings, scored ? double(false_findings) / scored : 0.0, needless,
        day_changes);

    if (options->update) {
        std::ofstream out(options->record, std::ios::binary | std::ios::trunc);
        out << score::record_text(now);
        if (!out) {
            std::cerr << "crewlark-score: cannot write " << options->record << "\n";
            return 2;
        }
        std::cout << "record written: " << options->record << "\n";
        return unscored ? 1 : 0;
    }
    if (before) {
        for (const auto& [id, s] : *before)
            if (!now.count(id) && options->only.empty()) {
                std::cout << "MISSING: " << id << " is in the record but was not scored\n";
                ++worse_cases;
            }
        if (worse_cases) std::cout << worse_cases << " cases read worse than the record\n";
    }
    return worse_cases || unscored ? 1 : 0;
}
