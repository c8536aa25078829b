// start and example: the built-in example week, dated by the page's day.

#include "crewlark/app/commands.hpp"
#include "document.hpp"

namespace crewlark::commands {

namespace {

session::Session example_session(Date today) {
    settings::Settings s;
    s.today = today;
    s.workdays = {true, true, true, true, true, true, true};
    return session::Session::example(s);
}

}  // namespace

Date example_date(const AppState& state, std::string_view today_iso) {
    // The self test sees the same week on every run.
    if (state.selftest) return settings::kFallbackToday;
    return calendar::parse_iso(today_iso).value_or(settings::kFallbackToday);
}

ui::UiReport start(AppState& state, app::Shell& shell, std::string_view today_iso) {
    const Date today = example_date(state, today_iso);
    {
        // Tested and stored in one hold, so two overlapping starts make the example once.
        auto lock = state.session.lock();
        // The page's day is the day every schedule opened from now on is read against, also when a
        // file was dropped before the page started.
        state.for_new.today = today;
        if (!*lock) put_locked(state, *lock, example_session(today), false);
    }
    auto report = refresh(state, shell);
    // A page shown afresh (its process ended and it was loaded again) never heard of a drop that
    // the page before it still held back.
    announce_held_drop(state, shell);
    return report;
}

Outcome<std::optional<ui::UiReport>> example(AppState& state, app::Shell& shell, std::string_view today_iso) {
    const Date today = example_date(state, today_iso);
    session::Session next = example_session(today);
    {
        auto lock = state.session.lock();
        state.for_new.today = today;
    }
    // The example as it starts is built in: nothing of it is lost by closing. The check it replaces
    // is given up only as the user answers.
    auto put = replace_session(state, shell, std::move(next), false, app::Replacement::Example, std::nullopt);
    if (auto* error = std::get_if<Error>(&put)) return std::move(*error);
    if (!std::get<std::optional<uint64_t>>(put)) return std::optional<ui::UiReport>{};
    state.note("opened the example");
    return std::optional<ui::UiReport>(refresh(state, shell));
}

}  // namespace crewlark::commands
