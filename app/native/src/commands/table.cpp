// paste, table and set_table: the schedule as pasted text and as a grid of cells.

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/unicode.hpp"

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

Outcome<ui::UiReport> paste(AppState& state, app::Shell& shell, const std::string& text) {
    if (text.size() > kTextLimit) return Error{std::string(kPasteTooLarge)};
    if (unicode::is_blank(text)) return Error{"There was nothing to paste."};
    session::Session next;
    next.version = 1;
    next.settings = settings_for_new(state);
    next.source = session::source::Paste{text};
    state.note(fmt::format("pasted {} lines", count_lines(text)));
    *state.session.lock() = std::move(next);
    return refresh(state, shell);
}

Table table(AppState& state) {
    std::optional<session::Session> session;
    {
        auto lock = state.session.lock();
        if (*lock) session = (*lock)->clone();
    }
    std::string sheet = state.report.lock()->reading.sheet;
    if (session)
        if (auto rows = session->table(sheet)) return Table{std::move(rows), std::nullopt};
    return Table{std::nullopt, no_table_message()};
}

Outcome<ui::UiReport> set_table(AppState& state, app::Shell& shell, const session::Rows& rows) {
    if (text_size(rows) > kTextLimit) return Error{std::string(kTableTooLarge)};
    {
        auto lock = state.session.lock();
        if (*lock) (*lock)->set_table(rows);
    }
    return refresh(state, shell);
}

}  // namespace crewlark::commands
