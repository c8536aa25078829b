// The session-setting commands: days off, working days, and the sheet, layout and column-role
// choices. Each changes the session under its lock, then refreshes; without a session the change
// is dropped and the refresh still answers; once the schedule the user acted on was replaced, the
// change is dropped and the user is told.

#include "crewlark/app/commands.hpp"
#include "document.hpp"

namespace crewlark::commands {

namespace {

template <typename Change>
Outcome<ui::UiReport> change_and_refresh(AppState& state, app::Shell& shell, uint64_t generation, Change change) {
    if (change_session(state, generation, change) == Changed::Stale) return Error{std::string(kChangedMeanwhile)};
    return refresh(state, shell);
}

}  // namespace

Outcome<ui::UiReport> toggle_day_off(AppState& state, app::Shell& shell, uint64_t generation, std::string_view date) {
    const auto day = calendar::parse_iso(date);
    if (!day) return Error{"bad date"};
    return change_and_refresh(state, shell, generation, [&](session::Session& s) { s.toggle_day_off(*day); });
}

Outcome<ui::UiReport> set_workdays(AppState& state, app::Shell& shell, uint64_t generation,
                                   const settings::Workdays& days) {
    {
        auto lock = state.session.lock();
        if (*lock && !current_locked(state, generation)) return Error{std::string(kChangedMeanwhile)};
        // The user's working days go on to the schedules opened after this one too. Choosing them,
        // even the days already shown, is a choice the check keeps: a quiet weekend then counts.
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

Outcome<ui::UiReport> set_sheet(AppState& state, app::Shell& shell, uint64_t generation, const std::string& sheet) {
    return change_and_refresh(state, shell, generation, [&](session::Session& s) { s.set_sheet(sheet); });
}

Outcome<ui::UiReport> set_layout(AppState& state, app::Shell& shell, uint64_t generation, const std::string& layout) {
    return change_and_refresh(state, shell, generation, [&](session::Session& s) { s.set_layout(layout); });
}

Outcome<ui::UiReport> set_role(AppState& state, app::Shell& shell, uint64_t generation, const std::string& header,
                               const std::string& role) {
    return change_and_refresh(state, shell, generation,
                              [&](session::Session& s) { s.set_column_role(header, role); });
}

}  // namespace crewlark::commands
