// paste, table and set_table: the schedule as pasted text and as a grid of cells.

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/unicode.hpp"
#include "document.hpp"

namespace crewlark::commands {

namespace {

std::string no_table_message() {
    return fmt::format(
        "This schedule is too big to edit here (over {} rows or {} columns). Edit it in your spreadsheet and open it "
        "again.",
        session::kMaxTableRows, session::kMaxTableColumns);
}

std::size_t text_size(const session::Rows& rows) {
    std::size_t size = 0;
    for (const auto& row : rows)
        for (const auto& cell : row) size += cell.size() + 1;
    return size;
}

}  // namespace

std::size_t count_lines(std::string_view text) {
    std::size_t lines = 0;
    for (const char c : text)
        if (c == '\n') ++lines;
    if (!text.empty() && text.back() != '\n') ++lines;
    return lines;
}

Outcome<std::optional<ui::UiReport>> paste(AppState& state, app::Shell& shell, const std::string& text) {
    if (text.size() > kTextLimit) return Error{std::string(kPasteTooLarge)};
    if (unicode::is_blank(text)) return Error{"There was nothing to paste."};
    session::Session next;
    next.version = 1;
    next.settings = settings_for_new(state);
    next.source = session::source::Paste{text};
    // Pasted text is in no file: closing now would lose it. A check with unsaved work is replaced
    // only as the user answers.
    auto put = replace_session(state, shell, std::move(next), true, app::Replacement::Schedule, std::nullopt);
    if (auto* error = std::get_if<Error>(&put)) return std::move(*error);
    if (!std::get<std::optional<uint64_t>>(put)) return std::optional<ui::UiReport>{};
    state.note(fmt::format("pasted {} lines", count_lines(text)));
    return std::optional<ui::UiReport>(refresh(state, shell));
}

Table table(AppState& state, app::Shell& shell, uint64_t generation) {
    const bool session = state.session.lock()->has_value();
    if (session && !shows_current_schedule(state, generation)) return Table{std::nullopt, std::string(kChangedMeanwhile)};
    // The sheet is the one the report of this very session copy read.
    if (const auto pair = current_pair(state, shell))
        if (auto rows = pair->session.table(pair->report->reading.sheet)) return Table{std::move(rows), std::nullopt};
    return Table{std::nullopt, no_table_message()};
}

Outcome<ui::UiReport> set_table(AppState& state, app::Shell& shell, uint64_t generation, const session::Rows& rows) {
    if (text_size(rows) > kTextLimit) return Error{std::string(kTableTooLarge)};
    if (change_session(state, generation, [&](session::Session& s) { s.set_table(rows); }) == Changed::Stale)
        return Error{std::string(kChangedMeanwhile)};
    return refresh(state, shell);
}

}  // namespace crewlark::commands
