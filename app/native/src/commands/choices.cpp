// The session-setting commands: days off, working days, and the sheet, layout and column-role
// choices. Each changes the session under its lock, then refreshes; without a session the change
// is dropped and the refresh still answers.

#include "crewlark/app/commands.hpp"

namespace crewlark::commands {

namespace {

template <typename Change>
ui::UiReport change_session(AppState& state, app::Shell& shell, Change change) {
    {
        auto lock = state.session.lock();
        if (*lock) change(**lock);
    }
    return refresh(state, shell);
}

}  // namespace

Outcome<ui::UiReport> toggle_day_off(AppState& state, app::Shell& shell, std::string_view date) {
    const auto day = calendar::parse_iso(date);
    if (!day) return Error{"bad date"};
    return change_session(state, shell, [&](session::Session& s) { s.toggle_day_off(*day); });
}

ui::UiReport set_workdays(AppState& state, app::Shell& shell, const settings::Workdays& days) {
    return change_session(state, shell, [&](session::Session& s) {
        s.settings.workdays = days;
        s.settings.workdays_chosen = true;
    });
}

ui::UiReport set_sheet(AppState& state, app::Shell& shell, const std::string& sheet) {
    return change_session(state, shell, [&](session::Session& s) { s.set_sheet(sheet); });
}

ui::UiReport set_layout(AppState& state, app::Shell& shell, const std::string& layout) {
    return change_session(state, shell, [&](session::Session& s) { s.set_layout(layout); });
}

ui::UiReport set_role(AppState& state, app::Shell& shell, const std::string& header, const std::string& role) {
    return change_session(state, shell, [&](session::Session& s) { s.set_column_role(header, role); });
}

ui::UiReport forget_answer(AppState& state, app::Shell& shell, std::string_view subject) {
    return change_session(state, shell, [&](session::Session& s) { s.answers.forget(subject); });
}

}  // namespace crewlark::commands
