// The report object as the application's page receives it: a fresh application state holding the
// session, refreshed once with no model and no window (a refresh without an assistant pushes no
// events).

#include "crewlark/app/commands.hpp"
#include "crewlark/app/no_window.hpp"
#include "inspect_json.hpp"

namespace crewlark::inspect {

std::string report_object_text(session::Session session) {
    commands::AppState state(commands::Clock::now(), std::string());
    *state.session.lock() = std::move(session);
    app::NoWindow window;
    return ui::json_text(commands::refresh(state, window));
}

}  // namespace crewlark::inspect
