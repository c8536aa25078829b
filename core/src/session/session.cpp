#include "crewlark/session.hpp"
#include "session/tsv.hpp"

#include <algorithm>

#include "crewlark/example.hpp"
#include "crewlark/read.hpp"

namespace crewlark::session {

namespace {
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

Session Session::example(settings::Settings settings) {
    Session s;
    s.source = source::Table{std::string(kExampleName), example::text(settings.today)};
    s.settings = std::move(settings);
    return s;
}

model::Input Session::input() const {
    return std::visit(Overloaded{
                          [](const source::File& f) -> model::Input { return model::FileInput{f.name, f.bytes}; },
                          [](const source::Paste& p) -> model::Input { return model::TextInput{p.text}; },
                          [](const source::Table& t) -> model::Input { return model::TextInput{t.text}; },
                      },
                      source);
}

std::optional<Rows> Session::table(std::string_view sheet_name) const {
    auto result = read::read(input());
    auto* workbook = std::get_if<read::Workbook>(&result);
    if (!workbook || workbook->sheets.empty()) return std::nullopt;

    const auto& sheets = workbook->sheets;
    auto it = std::find_if(sheets.begin(), sheets.end(), [&](const read::Sheet& s) { return s.name == sheet_name; });
    // A schedule read from several tabs is named by them all («Mon + Tue»): its first tab is shown.
    if (it == sheets.end())
        it = std::find_if(sheets.begin(), sheets.end(), [&](const read::Sheet& s) {
            return sheet_name.size() > s.name.size() + 3 && sheet_name.starts_with(s.name) &&
                   sheet_name.substr(s.name.size(), 3) == " + ";
        });
    const read::Sheet& sheet = it != sheets.end() ? *it : sheets.front();

    if (sheet.rows.size() > kMaxTableRows) return std::nullopt;
    std::size_t width = 0;
    for (const auto& row : sheet.rows) width = std::max(width, row.size());
    if (width > kMaxTableColumns) return std::nullopt;

    Rows rows(sheet.rows.size(), std::vector<std::string>(width));
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) rows[r][c] = sheet.rows[r][c].text;
    return rows;
}

// The question keeps a copy of the choice and the answer takes the original; the copy is made first
// because the order in which call arguments are built is unspecified.
void Session::set_sheet(std::string sheet) {
    model::Question question = model::question::PickSheet{{}, sheet};
    answers.push(std::move(question), model::Answer::pick(std::move(sheet)));
}

void Session::set_layout(std::string layout) {
    model::Question question = model::question::PickLayout{{}, layout};
    answers.push(std::move(question), model::Answer::pick(std::move(layout)));
}

void Session::set_column_role(std::string header, std::string role) {
    model::Question question = model::question::ColumnRole{std::move(header), {}, role};
    answers.push(std::move(question), model::Answer::pick(std::move(role)));
}

void Session::toggle_day_off(Date date) {
    if (!settings.days_off.erase(date)) settings.days_off.insert(date);
}

namespace {

// The table name an edit of `current` gets: "{file name} (edited)", "Pasted schedule (edited)", or a
// table's own name unchanged.
std::string edited_name(const Source& current) {
    return std::visit(Overloaded{
                          [](const source::File& f) { return f.name + " (edited)"; },
                          [](const source::Paste&) { return std::string(kPastedName) + " (edited)"; },
                          // A table is already the user's own: an edit keeps its name, without a second mark.
                          [](const source::Table& t) { return t.name; },
                      },
                      current);
}

}  // namespace

void Session::set_table(const Rows& rows) { source = source::Table{edited_name(source), to_tsv(rows)}; }

std::string Session::to_json() const { return session::to_json(*this); }

std::optional<Session> Session::from_json(std::string_view text) { return session::from_json(text); }

}  // namespace crewlark::session
