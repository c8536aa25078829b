// crewlark-inspect [--today YYYY-MM-DD] [--answer SUBJECT=yes|no|pick:TEXT]... [--repeat N] [--paste]
//                  [--workbook] [--report] [--questions] [--diagnostics] [--session-out OUT] [--save OUT]
//                  [--report-object] (FILE | --session SESSION | --example)
// Reads FILE as the application would (its bytes as a file, or with --paste its text as pasted cells)
// and prints what the engine read as one JSON object on standard output: the reading of the chosen
// sheet, or the read error. --answer answers a question the first run raised (with --report, the
// name matching's too) and reads again;
// --repeat times each stage over N reads and prints the medians (thread CPU time) on standard error,
// or with --save the saving and the restoring of the check, or with --diagnostics its diagnostics text;
// --workbook prints the cells the input readers produced instead of the reading; --report adds, under
// "report", the whole check without a model (findings, notes, merges, questions, week grid) with the
// same date and answers.
// A check as the application shows it: --questions prints the question views (the question list's
// JSON) and --diagnostics the diagnostics text, instead of the reading; --session-out writes the run's
// session (its source, the answers given with --answer, the settings) as session JSON; --session checks
// the source, answers and settings of a session JSON instead of a schedule file (--today and --answer
// then change its date and add to its answers). A saved check as FILE is restored as the application
// restores it: its schedule, answers and settings are checked again (and "restored" is added to the
// output). --save writes the check's saved workbook to OUT through the safe save, or the findings CSV
// when OUT ends in ".csv". --report-object prints instead the report object of the check, byte for
// byte as the application's page receives it (the first refresh of a fresh application state, no
// model); --example checks the built-in example week for --today instead of a FILE.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "crewlark/analyze.hpp"
#include "crewlark/app/commands.hpp"
#include "crewlark/app/heap.hpp"
#include "crewlark/calendar.hpp"
#include "crewlark/describe.hpp"
#include "crewlark/diagnostics.hpp"
#include "crewlark/export.hpp"
#include "crewlark/layout_choice.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/matching.hpp"
#include "crewlark/read.hpp"
#include "crewlark/session.hpp"
#include "crewlark/settings.hpp"
#include "crewlark/tiebreaker.hpp"
#include "crewlark/view.hpp"
#include "inspect_json.hpp"

namespace {

using namespace crewlark;

constexpr const char* kUsage =
        "usage: crewlark-inspect [--today YYYY-MM-DD] [--answer SUBJECT=yes|no|pick:TEXT]... [--repeat N]\n"
        "                        [--paste] [--workbook] [--report] [--questions] [--diagnostics]\n"
        "                        [--session-out OUT] [--save OUT] [--report-object]\n"
        "                        (FILE | --session SESSION | --example)\n";

// An answer asked for on the command line, applied to the first reading's question with that subject.
struct AnswerRequest {
    std::string subject;
    model::Answer answer;
};

struct Options {
    std::string path;
    bool paste = false;
    bool workbook = false;
    bool report = false;
    bool questions = false;
    bool diagnostics = false;
    std::string session_in;
    std::string session_out;
    std::optional<std::string> save;
    bool report_object = false;
    bool example = false;
    std::optional<Date> today;
    std::vector<AnswerRequest> answers;
    int repeat = 0;
};

// The file read as the application reads it: an ordinary file within the application's limit, and
// nothing else (a folder, a pipe, a device), so what the tool says about a file is what the window
// would do with it.
std::optional<std::string> slurp(const std::string& path) {
    auto read = commands::read_file(path);
    if (const auto* error = std::get_if<commands::Error>(&read)) {
        std::cerr << "crewlark-inspect: cannot read " << path << ": " << error->text << "\n";
        return std::nullopt;
    }
    return std::move(std::get<std::string>(read));
}

// "SUBJECT=yes", "SUBJECT=no" or "SUBJECT=pick:TEXT"; a subject may itself hold "=", so the split is at
// the first "=" that an answer follows.
std::optional<AnswerRequest> parse_answer(std::string_view arg) {
    for (std::size_t eq = arg.find('='); eq != std::string_view::npos; eq = arg.find('=', eq + 1)) {
        const std::string_view subject = arg.substr(0, eq);
        const std::string_view value = arg.substr(eq + 1);
        if (value == "yes") return AnswerRequest{std::string(subject), model::Answer::yes()};
        if (value == "no") return AnswerRequest{std::string(subject), model::Answer::no()};
        if (value.starts_with("pick:"))
            return AnswerRequest{std::string(subject), model::Answer::pick(std::string(value.substr(5)))};
    }
    return std::nullopt;
}

std::optional<Options> parse_options(int argc, char** argv) {
    Options o;
    bool have_path = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--paste") {
            o.paste = true;
        } else if (arg == "--workbook") {
            o.workbook = true;
        } else if (arg == "--report") {
            o.report = true;
        } else if (arg == "--questions") {
            o.questions = true;
        } else if (arg == "--diagnostics") {
            o.diagnostics = true;
        } else if (arg == "--session" && has_value) {
            o.session_in = argv[++i];
        } else if (arg == "--save" && has_value) {
            o.save = argv[++i];
        } else if (arg == "--report-object") {
            o.report_object = true;
        } else if (arg == "--example") {
            o.example = true;
        } else if (arg == "--session-out" && has_value) {
            o.session_out = argv[++i];
        } else if (arg == "--today" && has_value) {
            o.today = calendar::parse_iso(argv[++i]);
            if (!o.today) return std::nullopt;
        } else if (arg == "--answer" && has_value) {
            auto request = parse_answer(argv[++i]);
            if (!request) return std::nullopt;
            o.answers.push_back(std::move(*request));
        } else if (arg == "--repeat" && has_value) {
            const std::string_view n = argv[++i];
            o.repeat = 0;
            for (char c : n) {
                if (c < '0' || c > '9' || o.repeat > 100000) return std::nullopt;
                o.repeat = o.repeat * 10 + (c - '0');
            }
            if (o.repeat < 1) return std::nullopt;
        } else if (!have_path && !arg.starts_with("--")) {
            o.path = std::string(arg);
            have_path = true;
        } else {
            return std::nullopt;
        }
    }
    // The schedule comes from a file, a session or the example, exactly one of them.
    if (int(have_path) + int(!o.session_in.empty()) + int(o.example) != 1) return std::nullopt;
    if (o.example && (o.paste || o.workbook)) return std::nullopt;
    if (!o.session_in.empty() && (o.paste || o.workbook)) return std::nullopt;
    return o;
}

// The local calendar date, as the application's page would give it.
Date local_today() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    if (!localtime_r(&now, &tm)) return settings::kFallbackToday;
    return calendar::make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday).value_or(settings::kFallbackToday);
}

void print(const nlohmann::ordered_json& json) {
    // Pasted text is not checked for UTF-8; replace what is not rather than fail to print.
    std::cout << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

// Turns the requested answers into answers to the first run's questions; false (with a message)
// when a subject names none of them.
bool resolve_answers(const std::vector<model::Question>& asked, const std::vector<AnswerRequest>& requests,
                     model::Answers& out) {
    for (const auto& request : requests) {
        const model::Question* question = nullptr;
        for (const auto& q : asked)
            if (q.subject() == request.subject) question = &q;
        if (!question) {
            std::cerr << "crewlark-inspect: the first run raised no question \"" << request.subject << "\"\n";
            return false;
        }
        out.push(*question, request.answer);
    }
    return true;
}

// The reading a check's report was made from, or why reading failed.
ReadingResult reading_of(const model::Report& report) {
    if (report.error) return *report.error;
    return report.reading;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// Milliseconds this thread has spent on a core: on a shared machine, time spent waiting for a core
// does not count, so the medians measure the work and not the neighbours.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs the whole check of the input `repeat` times, stage by stage as the pipeline entry runs them,
// and prints the median of each stage and of the whole (freeing what the stages made included) on
// standard error. Stages after a read error, or after a reading with nothing in it, are not timed.
void time_stages(const model::Input& input, const settings::Settings& settings, const model::Answers& answers,
                 int repeat) {
    constexpr const char* kStages[] = {"read", "layout", "match", "check", "view"};
    std::vector<std::vector<double>> ms(std::size(kStages));
    std::vector<double> total_ms;
    const matching::NoModel no_model;
    for (int i = 0; i < repeat; ++i) {
        const double start = cpu_ms();
        double t = start;
        auto lap = [&](std::size_t stage) {
            const double now = cpu_ms();
            ms[stage].push_back(now - t);
            t = now;
        };
        {
            model::Reading reading;
            {
                const auto workbook = read::read(input);
                lap(0);
                const auto* book = std::get_if<read::Workbook>(&workbook);
                if (!book) continue;
                reading = layout::read_workbook(*book, settings, answers, no_model);
            }  // the workbook is freed here, as the schedule reader frees it
            lap(1);
            if (reading.assignments.empty() && reading.jobs.empty()) continue;
            const auto matching = matching::match_entities(reading, answers, no_model);
            lap(2);
            // The names are numbered once for the check and the grid; the check's time includes it.
            auto numbering = matching::number_names(reading, matching);
            const auto checked = analyze::analyze(reading, settings, numbering);
            lap(3);
            const auto week = view::build(reading, settings, numbering, checked.flags);
            lap(4);
        }
        total_ms.push_back(cpu_ms() - start);
    }
    for (std::size_t stage = 0; stage < ms.size(); ++stage)
        if (!ms[stage].empty()) std::cerr << fmt::format("{}: {:.3f} ms\n", kStages[stage], median(ms[stage]));
    if (!total_ms.empty()) std::cerr << fmt::format("total: {:.3f} ms\n", median(total_ms));
    std::cerr << fmt::format("(medians of {} runs)\n", repeat);
}

bool write_file(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

// The session the run checks: read from --session, or made for the schedule file as the application
// makes one for an opened file or pasted text (version 1, no answers yet). --today sets its date.
std::optional<session::Session> start_session(const Options& options, bool& restored) {
    if (options.example) {
        settings::Settings settings;
        settings.today = options.today.value_or(settings::kFallbackToday);
        return session::Session::example(settings);
    }
    const std::string& path = options.session_in.empty() ? options.path : options.session_in;
    auto bytes = slurp(path);
    if (!bytes) return std::nullopt;
    session::Session session;
    if (!options.session_in.empty()) {
        auto read = session::Session::from_json(*bytes);
        if (!read) {
            std::cerr << "crewlark-inspect: " << path << " holds no session this program can read\n";
            return std::nullopt;
        }
        session = std::move(*read);
        if (options.today) session.settings.today = *options.today;
        return session;
    }
    // A saved check comes back as the application restores it; one whose state is refused is read as a
    // new schedule of its visible sheets, with the note the application shows about it.
    std::optional<std::string> refused;
    if (!options.paste && !options.workbook) {
        if (auto saved = export_::open_saved_check(*bytes)) {
            if (saved->session) {
                restored = true;
                if (options.today) saved->session->settings.today = *options.today;
                return std::move(saved->session);
            }
            refused = std::move(saved->note);
        }
    }
    if (options.paste) session.source = session::source::Paste{std::move(*bytes)};
    else session.source = session::source::File{std::filesystem::path(path).filename().string(), std::move(*bytes)};
    session.settings.today = options.today.value_or(local_today());
    if (refused) session.notes.push_back(std::move(*refused));
    return session;
}

// Times saving the check's workbook through the safe save, and restoring the saved file (state sheet
// read and session parsed), `repeat` times each, and prints the medians on standard error.
void time_saving(const session::Session& session, const model::Report& report, const std::string& out,
                 int repeat) {
    std::vector<double> save_ms, restore_ms;
    for (int i = 0; i < repeat; ++i) {
        const double start = cpu_ms();
        if (export_::save(out, [&](export_::Sink& sink) { return export_::write_workbook(session, report, sink); }))
            return;
        save_ms.push_back(cpu_ms() - start);
    }
    const std::string saved = slurp(out).value_or("");
    for (int i = 0; i < repeat; ++i) {
        const double start = cpu_ms();
        const auto restored = export_::restore(saved);
        restore_ms.push_back(cpu_ms() - start);
        if (!restored) return;
    }
    std::cerr << fmt::format("save: {:.3f} ms\nrestore: {:.3f} ms\n(medians of {} runs; {} bytes saved)\n",
                             median(save_ms), median(restore_ms), repeat, saved.size());
}

// Times writing the diagnostics text of the check `repeat` times and prints the median on standard
// error.
void time_diagnostics(const session::Session& session, const model::Report& report, int repeat) {
    std::vector<double> ms;
    std::size_t bytes = 0;
    for (int i = 0; i < repeat; ++i) {
        const double start = cpu_ms();
        bytes = diagnostics::text(session, report, {"Checked by crewlark-inspect"}).size();
        ms.push_back(cpu_ms() - start);
    }
    std::cerr << fmt::format("diagnostics: {:.3f} ms\n(median of {} runs; {} bytes)\n", median(ms), repeat, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    // As the window does, so that --repeat times what a user's second and later checks cost.
    crewlark::app::keep_heap_between_checks();
    auto options = parse_options(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    bool restored = false;
    auto session = start_session(*options, restored);
    if (!session) return 1;
    const model::Input input = session->input();

    if (options->workbook) {
        print(inspect::to_json(read::read(input)));
        return 0;
    }

    const matching::NoModel no_model;
    if (!options->answers.empty()) {
        // With --report the name matching's questions can be answered too; --questions and --diagnostics
        // show the whole check, so theirs can be answered as well.
        const bool whole = options->report || options->questions || options->diagnostics || options->report_object;
        std::vector<model::Question> asked;
        if (whole) {
            asked = analyze_with(input, session->settings, session->answers, no_model).questions;
        } else {
            const auto first = read_schedule_with(input, session->settings, session->answers, no_model);
            if (const auto* reading = std::get_if<model::Reading>(&first)) asked = reading->questions;
        }
        if (!resolve_answers(asked, options->answers, session->answers)) return 2;
    }
    if (!options->session_out.empty() && !write_file(options->session_out, session->to_json())) {
        std::cerr << "crewlark-inspect: cannot write " << options->session_out << "\n";
        return 1;
    }
    if (options->report_object) {
        std::cout << inspect::report_object_text(std::move(*session)) << "\n";
        return 0;
    }
    model::Report report;
    if (options->questions || options->diagnostics) {
        report = analyze_with(input, session->settings, session->answers, no_model);
        if (options->questions) {
            std::vector<describe::QuestionView> views;
            for (const auto& q : report.questions) views.push_back(describe::question(q));
            std::cout << describe::json_text(views) << "\n";
        }
        if (options->diagnostics) std::cout << diagnostics::text(*session, report, {"Checked by crewlark-inspect"});
    } else {
        // A check's report holds the reading it was made from: the file is read and laid out once.
        const bool checked = options->report || options->save.has_value();
        if (checked) report = analyze_with(input, session->settings, session->answers, no_model);
        auto json = inspect::to_json(checked ? reading_of(report)
                                             : read_schedule_with(input, session->settings, session->answers, no_model));
        if (options->report) json["report"] = inspect::to_json(report);
        // The notes about where the session came from stand first, as the application shows them.
        if (!session->notes.empty()) {
            auto notes = decltype(json)::array();
            for (const auto& note : session->notes) notes.push_back(note);
            if (json.contains("notes"))
                for (const auto& note : json["notes"]) notes.push_back(note);
            json["notes"] = std::move(notes);
        }
        if (restored)
            json["restored"] = {{"answers", session->answers.items.size()},
                                {"today", calendar::iso(session->settings.today)}};
        print(json);
    }
    if (options->save) {
        const bool csv = options->save->ends_with(".csv");
        const auto error = csv ? export_::save(*options->save, export_::findings_csv(report))
                               : export_::save(*options->save, [&](export_::Sink& sink) {
                                     return export_::write_workbook(*session, report, sink);
                                 });
        if (error) {
            std::cerr << "crewlark-inspect: " << *error << "\n";
            return 1;
        }
    }
    if (options->repeat > 0 && options->save && !options->save->ends_with(".csv"))
        time_saving(*session, report, *options->save, options->repeat);
    else if (options->repeat > 0 && options->diagnostics)
        time_diagnostics(*session, report, options->repeat);
    else if (options->repeat > 0)
        time_stages(input, session->settings, session->answers, options->repeat);
    return 0;
}
