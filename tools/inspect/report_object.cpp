// The report object as the application's page receives it: a fresh application state holding the
// session, refreshed once with no model and no window.

#include "crewlark/app/commands.hpp"
#include "inspect_json.hpp"

namespace crewlark::inspect {

namespace {

// Nothing is shown and nothing is pushed: the refresh has no assistant, so it pushes no events.
class NoWindow final : public app::Shell {
public:
    std::optional<std::string> open_dialog(const app::OpenRequest&) override { return std::nullopt; }
    std::optional<std::string> save_dialog(const app::SaveRequest&) override { return std::nullopt; }
    bool confirm_replace(const std::string&) override { return false; }
    void push_event(const std::string&, const std::string&) override {}
    void exit(int) override {}
};

}  // namespace

std::string report_object_text(session::Session session) {
    commands::AppState state(commands::Clock::now(), std::string());
    *state.session.lock() = std::move(session);
    NoWindow window;
    return ui::json_text(commands::refresh(state, window));
}

}  // namespace crewlark::inspect
