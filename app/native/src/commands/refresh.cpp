// The refresh cycle: every change of the document ends in one refresh, numbered by the generation
// counter, and a file becomes the current session through open_path.

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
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

// Checks the copy again with the assistant; applies the result only if no newer refresh began.
void smart_matching(AppState& state, app::Shell& shell, session::Session copy, uint64_t generation) {
    const auto t0 = Clock::now();
    const matching::NoModel no_model;
    const matching::Tiebreaker* assistant = model::ENGINE.get();
    model::Report report = check(copy, assistant ? *assistant : no_model);
    if (state.generation.load() == generation) {
        state.note(fmt::format("model: {} findings, {} questions in {} ms", report.flags.size(),
                               report.questions.size(), whole_ms_since(t0)));
        const std::string payload = ui::json_text(ui::build(copy, report, generation, "done"));
        *state.report.lock() = std::move(report);
        shell.push_event("report", payload);
    }
    state.smart_workers.fetch_sub(1);
}

// The system's words for an errno, as the open error shows them.
std::string os_error(int error) {
    return fmt::format("{} (os error {})", std::system_category().message(error), error);
}

// The whole file, or the sentence for the slot of "I couldn't open that file ({})." The size is
// looked at on the open file itself, so nothing past the limit is ever read into memory.
std::variant<std::string, std::string> read_file(const std::string& path) {
    using Result = std::variant<std::string, std::string>;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Result(std::in_place_index<1>, os_error(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Result(std::in_place_index<1>, os_error(errno));
    if (S_ISDIR(info.st_mode)) return Result(std::in_place_index<1>, os_error(EISDIR));
    if (S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) > kFileLimit)
        return Result(std::in_place_index<1>, fmt::format("it is too large to be a schedule: {} MB, and I read "
                                                          "files of up to {} MB",
                                                          static_cast<uint64_t>(info.st_size) >> 20, kFileLimit >> 20));
    std::string bytes;
    if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Result(std::in_place_index<1>, os_error(errno));
        }
        if (n == 0) break;
        // A pipe or device gives no size up front; it is cut off at the same limit.
        if (bytes.size() + static_cast<std::size_t>(n) > kFileLimit)
            return Result(std::in_place_index<1>,
                          fmt::format("it is too large to be a schedule, and I read files of up to {} MB",
                                      kFileLimit >> 20));
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return Result(std::in_place_index<0>, std::move(bytes));
}

}  // namespace

ui::UiReport refresh(AppState& state, app::Shell& shell) {
    const uint64_t generation = state.generation.fetch_add(1) + 1;
    std::optional<session::Session> copy;
    {
        auto lock = state.session.lock();
        if (*lock) copy = lock->value().clone();
    }
    if (!copy) return ui::build(session::Session::example(default_settings()), model::Report{}, generation, "off");

    const auto t0 = Clock::now();
    model::Report report = check(*copy, matching::NoModel{});
    state.note(fmt::format("rules: {} findings, {} questions in {} ms", report.flags.size(), report.questions.size(),
                           whole_ms_since(t0)));
    const bool assistant = model::ENGINE.filled();
    ui::UiReport out = ui::build(*copy, report, generation, assistant ? "pending" : "off");
    *state.report.lock() = std::move(report);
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
    if (!*lock) return default_settings();
    settings::Settings s;
    s.today = (*lock)->settings.today;
    s.workdays = (*lock)->settings.workdays;
    return s;
}

Outcome<ui::UiReport> open_path(AppState& state, app::Shell& shell, const std::string& path) {
    const auto t0 = Clock::now();
    auto read = read_file(path);
    if (read.index() == 1) return Error{fmt::format("I couldn't open that file ({}).", std::get<1>(read))};
    std::string bytes = std::move(std::get<0>(read));
    std::string name = file_name_text(path);
    if (name.empty()) name = "Schedule";
    const std::string extension = extension_of(name);

    // A saved check comes back as it was saved, or, when its state is refused, as a new schedule of its
    // visible sheets; either way the user is told which.
    auto saved = export_::open_saved_check(bytes);
    std::optional<session::Session> next;
    if (saved && saved->session) {
        next = std::move(saved->session);
        state.note(fmt::format("reopened a saved check (.{})", extension));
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
    *state.session.lock() = std::move(next);
    return refresh(state, shell);
}

}  // namespace crewlark::commands
