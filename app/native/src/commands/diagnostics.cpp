// The diagnostics command: the engine's diagnostics text with the application's own lines.

#include <sys/resource.h>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/app/system.hpp"
#include "crewlark/diagnostics.hpp"

namespace crewlark::commands {

namespace {

// The peak resident memory of this process in bytes; 0 when the system cannot tell.
long long peak_bytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Linux reports the peak in KiB.
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

}  // namespace

std::string model_line(const model::ModelStatus& status) {
    const std::string message = status.message.empty() ? std::string() : fmt::format(" ({})", status.message);
    const std::string load = status.load_seconds ? fmt::format(", loaded in {:.1f} s", *status.load_seconds) : "";
    const std::string device = status.device ? fmt::format(" on {}", *status.device) : "";
    return fmt::format("Model: variant {}, {}{}{}{}", "off", model::debug_name(status.state), message, load, device);
}

std::string peak_memory_line(long long bytes) {
    return fmt::format("Peak memory: {:.0f} MB", static_cast<double>(bytes < 0 ? 0 : bytes) / 1048576.0);
}

std::vector<std::string> diagnostics_lines(AppState& state) {
    std::vector<std::string> lines{
        fmt::format("Version {}", kVersion),
        fmt::format("System: {} {}", app::system_os(), app::system_arch()),
        model_line(model::status()),
        peak_memory_line(peak_bytes()),
        "",
        "Log:",
    };
    auto log = state.note_lines();
    lines.insert(lines.end(), std::make_move_iterator(log.begin()), std::make_move_iterator(log.end()));
    return lines;
}

std::string diagnostics(AppState& state) {
    std::optional<session::Session> session;
    {
        auto lock = state.session.lock();
        session = *lock ? (*lock)->clone() : session::Session::example(default_settings());
    }
    const std::shared_ptr<const model::Report> report = state.report.lock()->report;
    // The status is read with no state lock held, as diagnostics_lines does.
    return diagnostics::text(*session, *report, diagnostics_lines(state));
}

}  // namespace crewlark::commands
