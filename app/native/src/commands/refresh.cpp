// The refresh cycle: every change of the document ends in one refresh, numbered by the generation
// counter; refreshes share the one check running, so a session is checked once at a time however
// fast the user clicks. A file becomes the current session through open_path.

#include <algorithm>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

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

// One copy taken for a check: the session without its schedule, the schedule itself as the
// engine's input (moved out of the copy, so it is held once), and the marks of the state it was
// copied from.
struct Copy {
    session::Session session;
    model::Input input;
    uint64_t generation = 0;
    uint64_t schedule = 0;
    uint64_t revision = 0;
    bool unsaved = false;
};

model::Input take_input(session::Session& session) {
    return std::visit(
        [](auto& source) -> model::Input {
            using Source = std::decay_t<decltype(source)>;
            if constexpr (std::is_same_v<Source, session::source::File>) {
                return model::FileInput{source.name, std::exchange(source.bytes, {})};
            } else {
                return model::TextInput{std::exchange(source.text, {})};
            }
        },
        session.source);
}

model::Report check(const Copy& copy, const matching::Tiebreaker& tiebreaker) {
    return analyze_with(copy.input, copy.session.settings, copy.session.answers, tiebreaker);
}

// Checks the copy again with the assistant; applies the result only if no newer refresh began.
void smart_matching(AppState& state, app::Shell& shell, Copy copy) {
    const auto t0 = Clock::now();
    const matching::NoModel no_model;
    const matching::Tiebreaker* assistant = model::ENGINE.get();
    model::Report report = check(copy, assistant ? *assistant : no_model);
    if (state.generation.load() == copy.generation) {
        state.note(fmt::format("model: {} findings, {} questions in {} ms", report.flags.size(),
                               report.questions.size(), whole_ms_since(t0)));
        ui::UiReport out = ui::build(copy.session, report, copy.generation, "done");
        ui::mark_unsaved(out, copy.unsaved);
        const std::string payload = ui::json_text(out);
        store_report(state, Checked{std::make_shared<const model::Report>(std::move(report)), copy.generation,
                                    copy.schedule, copy.revision});
        shell.push_event("report", payload);
    }
    state.smart_workers.fetch_sub(1);
}

// One check of the session as it stands: numbered with the newest generation given out (every
// change numbered so far is in the copy), noted, built and stored.
std::shared_ptr<const ui::UiReport> check_now(AppState& state, app::Shell& shell) {
    std::optional<Copy> copy;
    {
        auto lock = state.session.lock();
        // A check waiting since before the schedule was replaced copies the new one: it takes a
        // number of the new schedule's, so that the page may act on what it shows.
        uint64_t generation = state.generation.load();
        if (generation < state.schedule_from) generation = state.generation.fetch_add(1) + 1;
        Copy taken{lock->value().clone(), {}, generation, state.schedule, state.revision, unsaved_locked(state)};
        copy = std::move(taken);
    }
    copy->input = take_input(copy->session);
    if (state.on_check_for_tests) state.on_check_for_tests();

    const auto t0 = Clock::now();
    model::Report report = check(*copy, matching::NoModel{});
    state.note(fmt::format("rules: {} findings, {} questions in {} ms", report.flags.size(), report.questions.size(),
                           whole_ms_since(t0)));
    const bool assistant = model::ENGINE.filled();
    auto out = std::make_shared<ui::UiReport>(ui::build(copy->session, report, copy->generation, assistant ? "pending" : "off"));
    ui::mark_unsaved(*out, copy->unsaved);
    store_report(state, Checked{std::make_shared<const model::Report>(std::move(report)), copy->generation,
                                copy->schedule, copy->revision});
    if (assistant) {
        state.smart_workers.fetch_add(1);
        try {
            std::thread(smart_matching, std::ref(state), std::ref(shell), std::move(*copy)).detach();
        } catch (const std::system_error&) {
            // No thread to be had: the answer stays the rules' report; the page keeps "pending".
            state.smart_workers.fetch_sub(1);
        }
    }
    return out;
}

// The checking thread: whenever a refresh waits for a newer generation than the last check's, checks
// the session as it then stands and hands the answer to every refresh it covers.
void run_checks(AppState& state) {
    Checks& checks = state.checks;
    std::unique_lock lock(checks.mutex);
    for (;;) {
        checks.asked.wait(lock, [&] { return checks.stopping || checks.wanted > std::max(checks.done, checks.failed); });
        if (checks.stopping) return;
        const uint64_t wanted = checks.wanted;
        app::Shell& shell = *checks.shell;
        lock.unlock();
        std::shared_ptr<const ui::UiReport> answer;
        std::exception_ptr failure;
        try {
            answer = check_now(state, shell);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (answer) {
            checks.done = answer->generation;
            checks.answer = std::move(answer);
        } else {
            checks.failure = failure;
            checks.failed = wanted;
        }
        checks.finished.notify_all();
    }
}

}  // namespace

void store_report(AppState& state, Checked checked) {
    auto lock = state.report.lock();
    if (checked.generation >= lock->generation) *lock = std::move(checked);
}

ui::UiReport refresh(AppState& state, app::Shell& shell) {
    uint64_t generation = 0;
    {
        // Numbered while the session is held, so a newer generation always checks a session at
        // least as new.
        auto lock = state.session.lock();
        generation = state.generation.fetch_add(1) + 1;
        if (!*lock) return ui::build(session::Session::example(default_settings()), model::Report{}, generation, "off");
    }

    // The checking thread checks the session as it stands once it is free: that check, or a newer
    // one, answers.
    Checks& checks = state.checks;
    std::unique_lock lock(checks.mutex);
    checks.wanted = std::max(checks.wanted, generation);
    checks.shell = &shell;
    if (!checks.thread.joinable()) checks.thread = std::thread(run_checks, std::ref(state));
    checks.asked.notify_one();
    checks.finished.wait(lock, [&] { return (checks.answer && checks.done >= generation) || checks.failed >= generation; });
    if (checks.answer && checks.done >= generation) return *checks.answer;
    std::rethrow_exception(checks.failure);
}

void Checks::stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    asked.notify_all();
    if (thread.joinable()) thread.join();
}

settings::Settings settings_for_new(AppState& state) {
    auto lock = state.session.lock();
    settings::Settings s;
    s.today = state.for_new.today;
    s.workdays = state.for_new.workdays;
    s.workdays_chosen = state.for_new.workdays_chosen;
    return s;
}

std::optional<Error> beyond_limits(const session::Session& session, const Limits& limits) {
    if (const auto* file = std::get_if<session::source::File>(&session.source)) {
        if (file->bytes.size() > limits.file) return too_large(file->bytes.size(), limits.file);
        return std::nullopt;
    }
    std::size_t text = 0;
    if (const auto* paste = std::get_if<session::source::Paste>(&session.source)) text = paste->text.size();
    if (const auto* table = std::get_if<session::source::Table>(&session.source)) text = table->text.size();
    if (text <= limits.text) return std::nullopt;
    return Error{fmt::format("the schedule it keeps is {} MB of text, and I read up to {} MB of text", text >> 20,
                             limits.text >> 20)};
}

Outcome<std::optional<ui::UiReport>> open_path(AppState& state, app::Shell& shell, const std::string& path) {
    // Asked before the file is read: a file read and then not opened would waste the user's wait.
    auto agreed = agree_to_replace(state, shell, app::Replacement::Schedule);
    if (auto* error = std::get_if<Error>(&agreed)) return std::move(*error);
    const auto& mark = std::get<std::optional<Mark>>(agreed);
    if (!mark) return std::optional<ui::UiReport>{};
    return open_agreed(state, shell, path, *mark);
}

Outcome<std::optional<ui::UiReport>> open_agreed(AppState& state, app::Shell& shell, const std::string& path,
                                                 Mark agreed) {
    const auto t0 = Clock::now();
    auto read = read_file(path, state.limits.file);
    if (const auto* error = std::get_if<Error>(&read)) return Error{fmt::format("I couldn't open that file ({}).", error->text)};
    std::string bytes = std::move(std::get<std::string>(read));
    std::string name = file_name_text(path);
    if (name.empty()) name = "Schedule";
    const std::string extension = extension_of(name);

    // A saved check comes back as it was saved, or, when its state is refused, as a new schedule of its
    // visible sheets; either way the user is told which.
    auto saved = export_::open_saved_check(bytes);
    std::optional<session::Session> next;
    std::string note;
    if (saved && saved->session) {
        // The session holds the schedule now; the file's bytes are not kept through the check.
        std::string().swap(bytes);
        next = std::move(saved->session);
        note = fmt::format("reopened a saved check (.{})", extension);
        next->reopened_from = std::move(name);
    } else {
        if (saved) state.note("the saved check's state was refused");
        note = fmt::format("opened .{} ({} bytes) in {} ms", extension, bytes.size(), whole_ms_since(t0));
        session::Session fresh;
        fresh.version = 1;
        fresh.source = session::source::File{std::move(name), std::move(bytes)};
        fresh.settings = settings_for_new(state);
        next = std::move(fresh);
    }
    // Only a saved check's file may be larger than a schedule (its state comes on top of its
    // schedule's copy); the schedule it gives, restored or read from its sheets, may not.
    if (auto refused = beyond_limits(*next, state.limits))
        return Error{fmt::format("I couldn't open that file ({}).", refused->text)};
    if (saved) next->notes.push_back(std::move(saved->note));
    // A reopened check is the file as saved, and a new file holds itself: neither is unsaved. The
    // check may have changed while the file was read; then the user is asked again.
    auto put = replace_session(state, shell, std::move(*next), false, app::Replacement::Schedule, agreed);
    if (auto* error = std::get_if<Error>(&put)) return std::move(*error);
    const auto schedule = std::get<std::optional<uint64_t>>(put);
    if (!schedule) {
        state.note("an opened file was not put in place: the check was kept");
        return std::optional<ui::UiReport>{};
    }
    remember_opened_file(state, *schedule, path);
    state.note(note);
    return std::optional<ui::UiReport>(refresh(state, shell));
}

}  // namespace crewlark::commands
