// The refresh cycle: every change of the document ends in one refresh, numbered by the generation
// counter, and a file becomes the current session through open_path.

#include <system_error>
#include <thread>


#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
#include "document.hpp"
#include "paths.hpp"

namespace crewlark::commands {

namespace {

uint64_t whole_ms_since(Clock::time_point t0) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    return ms < 0 ? 0 : static_cast<uint64_t>(ms);
}

model::Report check(const session::Session& copy, const matching::Tiebreaker& tiebreaker) {
    return analyze_with(copy.input(), copy.settings, copy.answers, tiebreaker);
}

// One session copy taken for a refresh, with the marks of the state it was copied from.
struct Copy {
    session::Session session;
    uint64_t schedule = 0;
    uint64_t revision = 0;
    bool unsaved = false;
};

// Checks the copy again with the assistant; applies the result only if no newer refresh began.
void smart_matching(AppState& state, app::Shell& shell, Copy copy, uint64_t generation) {
    const auto t0 = Clock::now();
    const matching::NoModel no_model;
    const matching::Tiebreaker* assistant = model::ENGINE.get();
    model::Report report = check(copy.session, assistant ? *assistant : no_model);
    if (state.generation.load() == generation) {
        state.note(fmt::format("model: {} findings, {} questions in {} ms", report.flags.size(),
                               report.questions.size(), whole_ms_since(t0)));
        ui::UiReport out = ui::build(copy.session, report, generation, "done");
        out.unsaved = copy.unsaved;
        const std::string payload = ui::json_text(out);
        store_report(state, Checked{std::move(report), generation, copy.schedule, copy.revision});
        shell.push_event("report", payload);
    }
    state.smart_workers.fetch_sub(1);
}

}  // namespace

void store_report(AppState& state, Checked checked) {
    auto lock = state.report.lock();
    if (checked.generation >= lock->generation) *lock = std::move(checked);
}

ui::UiReport refresh(AppState& state, app::Shell& shell) {
    uint64_t generation = 0;
    std::optional<Copy> copy;
    {
        // Numbered while the session is held, so a newer generation always checks a session at
        // least as new.
        auto lock = state.session.lock();
        generation = state.generation.fetch_add(1) + 1;
        if (*lock) copy = Copy{lock->value().clone(), state.schedule, state.revision, unsaved_locked(state)};
    }
    if (!copy) return ui::build(session::Session::example(default_settings()), model::Report{}, generation, "off");

    const auto t0 = Clock::now();
    model::Report report = check(copy->session, matching::NoModel{});
    state.note(fmt::format("rules: {} findings, {} questions in {} ms", report.flags.size(), report.questions.size(),
                           whole_ms_since(t0)));
    const bool assistant = model::ENGINE.filled();
    ui::UiReport out = ui::build(copy->session, report, generation, assistant ? "pending" : "off");
    out.unsaved = copy->unsaved;
    store_report(state, Checked{std::move(report), generation, copy->schedule, copy->revision});
    if (assistant) {
        state.smart_workers.fetch_add(1);
        try {
            std::thread(smart_matching, std::ref(state), std::ref(shell), std::move(*copy), generation).detach();
        } catch (const std::system_error&) {
            // No thread to be had: the answer stays the rules' report; the page keeps "pending".
            state.smart_workers.fetch_sub(1);
        }
    }
    return out;
}

settings::Settings settings_for_new(AppState& state) {
    auto lock = state.session.lock();
    settings::Settings s;
    s.today = state.for_new.today;
    s.workdays = state.for_new.workdays;
    s.workdays_chosen = state.for_new.workdays_chosen;
    return s;
}

Outcome<ui::UiReport> open_path(AppState& state, app::Shell& shell, const std::string& path) {
    const auto t0 = Clock::now();
    auto read = read_file(path);
    if (const auto* error = std::get_if<Error>(&read)) return Error{fmt::format("I couldn't open that file ({}).", error->text)};
    std::string bytes = std::move(std::get<std::string>(read));
    std::string name = file_name_text(path);
    if (name.empty()) name = "Schedule";
    const std::string extension = extension_of(name);

    // A saved check comes back as it was saved, or, when its state is refused, as a new schedule of its
    // visible sheets; either way the user is told which.
    auto saved = export_::open_saved_check(bytes);
    // Only a saved check may be larger than a schedule: its state comes on top of its schedule.
    if (!saved && bytes.size() > kFileLimit)
        return Error{fmt::format("I couldn't open that file ({}).", too_large(bytes.size()).text)};
    std::optional<session::Session> next;
    if (saved && saved->session) {
        // The session holds the schedule now; the file's bytes are not kept through the check.
        std::string().swap(bytes);
        next = std::move(saved->session);
        state.note(fmt::format("reopened a saved check (.{})", extension));
        next->reopened_from = std::move(name);
    } else {
        if (saved) state.note("the saved check's state was refused");
        state.note(fmt::format("opened .{} ({} bytes) in {} ms", extension, bytes.size(), whole_ms_since(t0)));
        session::Session fresh;
        fresh.version = 1;
        fresh.source = session::source::File{std::move(name), std::move(bytes)};
        fresh.settings = settings_for_new(state);
        next = std::move(fresh);
    }
    if (saved) next->notes.push_back(std::move(saved->note));
    // A reopened check is the file as saved, and a new file holds itself: neither is unsaved.
    const uint64_t schedule = put_session(state, std::move(*next), false);
    remember_opened_file(state, schedule, path);
    return refresh(state, shell);
}

}  // namespace crewlark::commands
