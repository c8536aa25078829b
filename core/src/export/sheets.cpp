/*
 * Lays a report and its session out as workbook sheets and sends them through a ZIP writer to a
 * sink or a string. The sheets meant for reading are built whole in memory, one builder each,
 * while the state sheet is generated from the session as it is written. Saving to a sink runs in a
 * fixed order: summarize the state, refuse if it could not be reopened, write, then check the
 * finished size. The summary has to describe the very session being written, because the state
 * sheet's first row records its length and checksum.
 */
#include <algorithm>
#include <numeric>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "crewlark/calendar.hpp"
#include "crewlark/describe.hpp"
#include "export/findings.hpp"
#include "export/package.hpp"
#include "crewlark/view.hpp"
#include "export/sheets.hpp"
#include "export/state.hpp"
#include "export/text.hpp"
#include "export/zip_writer.hpp"

namespace crewlark::export_ {

namespace {

using Row = std::vector<SheetXml::CellXml>;

// Weekday, then month and day without leading zeros, such as "Mon 3/4". There is no year in it;
// the cleaned schedule uses the ISO date instead.
constexpr std::string_view kDayFormat = "%a %-m/%-d";

// A row without cells, used as a gap between two tables on one sheet.
Row blank_row() { return {}; }

// The switch has no default, so a compiler can warn when a new kind is not handled. A value
// outside the listed kinds ends up red.
Style finding_style(model::FlagKind kind) {
    switch (kind) {
        case model::FlagKind::DoubleBooked:
        case model::FlagKind::AssignedWhileOff: return Style::RedFill;
        case model::FlagKind::NotBooked: return Style::AmberFill;
        case model::FlagKind::Unstaffed: return Style::Hatched;
    }
    return Style::RedFill;
}

SheetXml findings_sheet(const model::Report& report) {
    SheetXml sheet{"Findings", {20, 16, 22, 34, 70, 40}, {}, false};
    sheet.header({"Finding", "Date", "Person", "Job", "Details", "Matches used"});
    auto rows = finding_rows(report);
    // Row i is paired with flag i by position, so finding_rows must give the flags' rows first and
    // in the same order. With 3 flags and 5 rows, rows 3 and 4 have no flag and turn grey. Each
    // row needs at least six texts.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& texts = rows[i];
        const Style first = i < report.flags.size() ? finding_style(report.flags[i].kind) : Style::GreyText;
        sheet.rows.push_back({{std::move(texts[0]), first},
                              {std::move(texts[1]), Style::Normal},
                              {std::move(texts[2]), Style::Normal},
                              {std::move(texts[3]), Style::Normal},
                              {std::move(texts[4]), Style::Wrapped},
                              {std::move(texts[5]), Style::Wrapped}});
    }
    // Moving the texts out above leaves the number of rows unchanged, so this test still tells
    // whether there were findings.
    if (rows.empty()) sheet.rows.push_back(Row{{"No problems found", Style::Normal}, {}, {}, {}, {}, {}});

    // The later tables share the first one's column widths. Their long texts therefore sit in the
    // fifth and sixth cells, the wide wrapped columns, and the cells between stay empty.
    if (!report.questions.empty()) {
        sheet.rows.push_back(blank_row());
        sheet.header({"Still open", "", "", "", "Question", "Reading used for now"});
        for (const auto& question : report.questions) {
            const auto view = describe::question(question);
            const auto kind = question.kind();
            // A current reading wins. Without one, only the two "same" questions have a default
            // worth stating; other kinds leave the cell blank.
            std::string used = view.current ? *view.current
                               : kind == model::QuestionKind::SamePerson || kind == model::QuestionKind::SameSite
                                   ? "kept apart"
                                   : "";
            sheet.rows.push_back(Row{{"Question", Style::Normal},
                                     {},
                                     {},
                                     {},
                                     {view.text, Style::Wrapped},
                                     {std::move(used), Style::Wrapped}});
        }
    }
    if (!report.reading.notes.empty()) {
        sheet.rows.push_back(blank_row());
        sheet.header({"Notes", "", "", "", "Note"});
        for (const auto& note : report.reading.notes)
            sheet.rows.push_back(Row{{"Note", Style::Normal}, {}, {}, {}, {note, Style::Wrapped}});
    }
    return sheet;
}

SheetXml week_sheet(const view::WeekView& week) {
    SheetXml sheet{"Week grid", {24}, {}, false};
    // The first width is for the names and every date adds one of 22, so seven dates give eight
    // widths.
    sheet.widths.resize(1 + week.dates.size(), 22);
    Row header{{"Person", Style::Header}};
    // Stops at the shorter of the two lists, so that working is never read past its end.
    for (std::size_t i = 0; i < week.dates.size() && i < week.working.size(); ++i)
        header.emplace_back(calendar::format(week.dates[i], kDayFormat) + (week.working[i] ? "" : " (day off)"),
                            Style::Header);
    sheet.rows.push_back(std::move(header));
    for (const auto& person : week.people) {
        Row row{{person.name, Style::Normal}};
        for (const auto& cell : person.cells) {
            // The mark is optional and is tested before it is read; any mark other than red shows
            // as amber.
            const Style style = !cell.mark                      ? Style::Wrapped
                                : *cell.mark == view::Mark::Red ? Style::RedFill
                                                                : Style::AmberFill;
            row.emplace_back(fmt::format("{}", fmt::join(cell.items, "\n")), style);
        }
        sheet.rows.push_back(std::move(row));
    }
    // The jobs table reuses the date columns of the people table above, so a date stays in the
    // same column in both.
    if (!week.jobs.empty()) {
        sheet.rows.push_back(blank_row());
        Row jobs_header{{"Job", Style::Header}};
        for (const auto date : week.dates) jobs_header.emplace_back(calendar::format(date, kDayFormat), Style::Header);
        sheet.rows.push_back(std::move(jobs_header));
        for (const auto& job : week.jobs) {
            Row row{{job.name, Style::Normal}};
            for (const auto& cell : job.cells) {
                // Unstaffed takes precedence: the cell's people and needed count are not shown
                // then.
                if (cell.unstaffed) {
                    row.emplace_back("Nobody on it", Style::Hatched);
                    continue;
                }
                // One name a line: «Okafor, Bill» is one person.
                std::string text = fmt::format("{}", fmt::join(cell.people, "\n"));
                // The line break is added only after names: two names and 1 needed give three
                // lines, while no names give just "+1 needed".
                if (cell.needed > 0) text += fmt::format("{}+{} needed", text.empty() ? "" : "\n", cell.needed);
                row.emplace_back(std::move(text), Style::Wrapped);
            }
            sheet.rows.push_back(std::move(row));
        }
    }
    return sheet;
}

std::string_view part_word(model::Part part) {
    switch (part) {
        case model::Part::Am: return "AM";
        case model::Part::Pm: return "PM";
        case model::Part::HalfDay: return "Half day";
    }
    return "AM";
}

// Splits a count of minutes into hours and minutes: 545 gives 9 and 5, so "09:05". No time gives
// an empty text, and the range is not checked, so 1440 gives "24:00".
std::string clock(std::optional<uint16_t> minutes) {
    if (!minutes) return {};
    return fmt::format("{:02}:{:02}", *minutes / 60, *minutes % 60);
}

SheetXml matches_sheet(const session::Session& session, const model::Report& report) {
    SheetXml sheet{"Name and site matches", {10, 30, 30, 34}, {}, false};
    sheet.header({"Kind", "Written as", "Treated as", "Why"});
    for (const auto& merge : report.merges)
        sheet.rows.push_back(Row{{merge.kind == matching::MergeKind::Person ? "Person" : "Job", Style::Normal},
                                 {merge.written, Style::Normal},
                                 {merge.treated, Style::Normal},
                                 {std::string(matching::reason_label(merge.reason)), Style::Normal}});
    if (report.merges.empty()) sheet.rows.push_back(Row{{}, {"No names or jobs were matched.", Style::Normal}, {}, {}});
    // Answers go under the columns of the matches table: the question below "Written as", the
    // answer below "Treated as".
    if (!session.answers.items.empty()) {
        sheet.rows.push_back(blank_row());
        sheet.header({"Your answers", "Question", "Answer", ""});
        for (const auto& [question, answer] : session.answers.items)
            sheet.rows.push_back(Row{{},
                                     {describe::question(question).text, Style::Wrapped},
                                     {describe::answer(answer), Style::Normal},
                                     {}});
    }
    return sheet;
}

}  // namespace

// The sheet "Cleaned schedule": every assignment, by date and source cell, with display names.
SheetXml cleaned_sheet(const model::Report& report) {
    // Widths, headings and the cells appended per row are three lists of twelve in the same order;
    // a new column has to go into all of them at the same place.
    SheetXml sheet{"Cleaned schedule", {12, 6, 22, 30, 10, 10, 8, 8, 30, 10, 22, 30}, {}, false};
    sheet.header({"Date", "Day", "Person", "Job", "Status", "Part of day", "Start", "End", "Note", "Unstaffed",
                  "Person as written", "Job as written"});
    const auto& assignments = report.reading.assignments;
    const auto& names = report.week_view.assignment_names;
    std::vector<std::size_t> order(assignments.size());
    // Sorts indexes instead of the assignments, because the display names are matched to
    // assignments by their original index.
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Being stable, the sort keeps assignments from the same date and cell in the order they were
    // read.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = assignments[a];
        const auto& y = assignments[b];
        return x.date != y.date ? x.date < y.date : x.cell < y.cell;
    });
    sheet.rows.reserve(sheet.rows.size() + order.size());
    for (const std::size_t i : order) {
        const auto& a = assignments[i];
        // An assignment beyond the end of the names falls back to its written person and job. One
        // that has an entry with no value gets a blank cell, not the written name.
        const auto* named = i < names.size() ? &names[i] : nullptr;
        std::string person = named ? named->first.value_or("") : a.person.value_or("");
        std::string job = named ? named->second.value_or("") : a.job.value_or("");
        Row row;
        row.reserve(12);
        row.emplace_back(calendar::iso(a.date), Style::Normal);
        row.emplace_back(calendar::format(a.date, "%a"), Style::Normal);
        row.emplace_back(std::move(person), Style::Normal);
        row.emplace_back(std::move(job), Style::Normal);
        row.emplace_back(a.status ? std::string(view::status_label(*a.status)) : std::string(), Style::Normal);
        row.emplace_back(a.part ? std::string(part_word(*a.part)) : std::string(), Style::Normal);
        row.emplace_back(clock(a.start), Style::Normal);
        row.emplace_back(clock(a.end), Style::Normal);
        row.emplace_back(a.note.value_or(""), Style::Normal);
        row.emplace_back(a.unstaffed ? "Yes" : "", Style::Normal);
        row.emplace_back(a.person.value_or(""), Style::Normal);
        row.emplace_back(a.job.value_or(""), Style::Normal);
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

namespace {

// Rounds up, so a size just over a whole megabyte doesn't read as that megabyte: 1,048,577 bytes
// give 2.
std::string megabytes(std::size_t bytes) { return fmt::format("{}", (bytes + (std::size_t{1} << 20) - 1) >> 20); }

void write_saved_check(const session::Session& session, const model::Report& report, const StateSummary& state,
                       ZipWriter& zip) {
    const SheetXml findings = findings_sheet(report);
    const SheetXml week = week_sheet(report.week_view);
    const SheetXml cleaned = cleaned_sheet(report);
    const SheetXml matches = matches_sheet(session, report);
    // The part's writer keeps a reference to the sheet, not a copy, so it may run only while the
    // sheets above still exist, that is, before this function returns.
    const auto visible = [](const SheetXml& sheet) {
        return SheetPart{sheet.name, false, [&sheet](ZipWriter& z) { write_worksheet(z, sheet); }, false};
    };
    write_package(zip, {visible(findings), visible(week), visible(cleaned), visible(matches),
                        SheetPart{"CrewlarkState", true, [&](ZipWriter& z) { write_state_sheet(z, session, state); },
                                  true}});
}

}  // namespace

// Returns nothing on success and otherwise the message for the user. The state is checked before
// writing starts, but the file's size is known only afterwards, so after a size refusal the sink
// may already hold output that the caller must not keep as a saved check.
std::optional<std::string> write_workbook(const session::Session& session, const model::Report& report, Sink& out) {
    const StateSummary state = summarize_state(session);
    if (auto refused = reopen_refusal(state)) return refused;
    ZipWriter zip(out);
    write_saved_check(session, report, state, zip);
    if (zip.too_large() || zip.written() > kLargestSavedCheck)
        return fmt::format("I didn't save this check as a workbook: it would come to {} MB, more than a saved check "
                           "can be (I open saved checks of up to {} MB), so it could not be opened again. The "
                           "findings alone can still be saved as CSV.",
                           megabytes(zip.written()), megabytes(kLargestSavedCheck));
    return std::nullopt;
}

// Builds the same package in memory but applies neither the reopen check nor the size limit, so it
// can return a workbook that write_workbook would refuse.
std::string workbook(const session::Session& session, const model::Report& report) {
    StringSink out;
    ZipWriter zip(out);
    write_saved_check(session, report, summarize_state(session), zip);
    // A member of a local is not moved on return by itself; without std::move the whole workbook
    // would be copied.
    return std::move(out.bytes);
}

}  // namespace crewlark::export_
