// The session-setting commands: days off, working days, and the sheet, layout and column-role
// choices. Each changes the session under its lock, then refreshes; without a session the change
// is dropped and the refresh still answers.

#include "crewlark/app/commands.hpp"
#include "document.hpp"

namespace crewlark::commands {

namespace {

template <typename Change>
ui::UiReport change_and_refresh(AppState& state, app::Shell& shell, Change change) {
    change_session(state, change);
    return refresh(state, shell);
}

}  // namespace

Outcome<ui::UiReport> toggle_day_off(AppState& state, app::Shell& shell, std::string_view date) {
    const auto day = calendar::parse_iso(date);
    if (!day) return Error{"bad date"};
    return change_and_refresh(state, shell, [&](session::Session& s) { s.toggle_day_off(*day); });
}

ui::UiReport set_workdays(AppState& state, app::Shell& shell, const settings::Workdays& days) {
    {
        // The user's working days go on to the schedules opened after this one too. Choosing them,
        // even the days already shown, is a choice the check keeps: a quiet weekend then counts.
        auto lock = state.session.lock();
        state.for_new.workdays = days;
        state.for_new.workdays_chosen = true;
        if (*lock && ((*lock)->settings.workdays != days || !(*lock)->settings.workdays_chosen)) {
            (*lock)->settings.workdays = days;
            (*lock)->settings.workdays_chosen = true;
            ++state.revision;
        }
    }
    return refresh(state, shell);
}

ui::UiReport set_sheet(AppState& state, app::Shell& shell, const std::string& sheet) {
    return change_and_refresh(state, shell, [&](session::Session& s) { s.set_sheet(sheet); });
}

ui::UiReport set_layout(AppState& state, app::Shell& shell, const std::string& layout) {
    return change_and_refresh(state, shell, [&](session::Session& s) { s.set_layout(layout); });
}

ui::UiReport set_role(AppState& state, app::Shell& shell, const std::string& header, const std::string& role) {
    return change_and_refresh(state, shell, [&](session::Session& s) { s.set_column_role(header, role); });
}

ui::UiReport forget_answer(AppState& state, app::Shell& shell, std::string_view subject) {
    return change_and_refresh(state, shell, [&](session::Session& s) {
        const std::size_t before = s.answers.items.size();
        s.answers.forget(subject);
        return s.answers.items.size() != before;
    });
}

}  // namespace crewlark::commands
