#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "crewlark/app/ui.hpp"
#include "crewlark/export.hpp"
#include "crewlark/text.hpp"

namespace crewlark::ui {

namespace {

constexpr std::string_view kFlagLabels[] = {"Double-booked", "Assigned while off", "Not booked", "Unstaffed"};
constexpr std::string_view kInfoLabels[] = {"Listed twice", "Split day", "Shop and a job", "Subcontractor at two jobs"};
constexpr std::string_view kErrorMessages[] = {
    "That file is empty.",
    "I couldn't find a schedule in that file: no column or row of dates or weekdays next to names. If it's a "
    "picture or a PDF, copy the cells from the spreadsheet instead and paste them here.",
    "I can't read that file. Save it from your spreadsheet as .xlsx or .csv, or copy the cells and paste them here.",
};
// A file with no schedule in it, where its cells tell what it lacks (by `model::Unread`).
constexpr std::string_view kUnreadMessages[] = {
    "I found names and days in that file, but no job or status in any of their cells, so there is nothing to check.",
    "I found the headers of a schedule in that file, but no rows under them, so there is nothing to check.",
};

std::string source_name(const session::Source& source) {
    if (const auto* file = std::get_if<session::source::File>(&source)) return file->name;
    if (const auto* table = std::get_if<session::source::Table>(&source)) return table->name;
    return "Pasted schedule";
}

// A reopened check names the workbook the user opened as well as the schedule it keeps.
std::string schedule_name(const session::Session& session) {
    std::string name = source_name(session.source);
    if (session.reopened_from && !session.reopened_from->empty() && *session.reopened_from != name)
        return fmt::format("{} (saved check of {})", *session.reopened_from, name);
    return name;
}

// A choice recorded by set_layout or set_role (no options offered) is not an answer to show.
bool is_setting_choice(const model::Question& q) {
    if (const auto* layout = q.as<model::question::PickLayout>()) return layout->options.empty();
    if (const auto* role = q.as<model::question::ColumnRole>()) return role->options.empty();
    return false;
}

// The latest answer of every subject, ordered by where that answer stands in the session.
// The answer as it stands: a picked sheet that is not the one read (it holds no schedule, or is
// gone) says which one is checked instead.
std::string answer_text(const model::Question& question, const model::Answer& answer, const std::string& sheet_read) {
    std::string text = describe::answer(answer);
    if (question.as<model::question::PickSheet>() && answer.kind == model::Answer::Kind::Pick && !sheet_read.empty() &&
        text::key(answer.picked) != text::key(sheet_read))
        return fmt::format("{} (not read: I'm checking {})", text, sheet_read);
    return text;
}

std::vector<UiAnswered> answered(const model::Answers& answers, const std::vector<model::Question>& open,
                                 const std::string& sheet_read) {
    std::set<std::string> open_subjects;
    for (const auto& q : open) open_subjects.insert(q.subject());
    std::set<std::string> seen;
    std::vector<UiAnswered> out;
    std::string scratch;
    for (std::size_t i = answers.items.size(); i-- > 0;) {
        const auto& [question, answer] = answers.items[i];
        std::string subject(answers.subject_of(i, scratch));
        if (!seen.insert(subject).second || is_setting_choice(question)) continue;
        const bool pair_kind = question.kind() == model::QuestionKind::SamePerson ||
                               question.kind() == model::QuestionKind::SameSite;
        const bool undid_chip =
            pair_kind && answer.kind == model::Answer::Kind::No && !open_subjects.contains(subject);
        out.push_back(UiAnswered{std::move(subject), describe::question(question).text,
                                 answer_text(question, answer, sheet_read), undid_chip});
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// The columns whose role the user chose, each with its latest choice, in the order first chosen.
std::vector<UiColumn> chosen_columns(const model::Answers& answers) {
    std::vector<UiColumn> out;
    std::vector<std::string> subjects;
    for (const auto& [question, answer] : answers.items) {
        const auto* role = question.as<model::question::ColumnRole>();
        if (!role || !role->options.empty() || answer.kind != model::Answer::Kind::Pick) continue;
        const std::string subject = question.subject();
        const auto at = std::find(subjects.begin(), subjects.end(), subject);
        if (at == subjects.end()) {
            subjects.push_back(subject);
            out.push_back(UiColumn{role->header, answer.picked});
        } else {
            out[static_cast<std::size_t>(at - subjects.begin())].role = answer.picked;
        }
    }
    return out;
}

UiReading reading(const model::Report& report, const model::Answers& answers) {
    const auto& r = report.reading;
    UiReading out;
    out.sheet = r.sheet;
    if (r.layout) out.layout = std::string(model::layout_label(*r.layout));
    out.layout_options = r.layout_options;
    out.columns.reserve(r.columns.size());
    for (const auto& c : r.columns) out.columns.push_back(UiColumn{c.header, c.role});
    out.roles_editable = r.layout == model::Layout::LongList;
    // A role the user chose can leave nothing to read (the names' column set to Ignore); the columns
    // they set keep their pickers then, so that the choice can be undone where it was made.
    if (report.error && out.columns.empty()) {
        out.columns = chosen_columns(answers);
        out.roles_editable = !out.columns.empty();
    }
    out.roles.assign(std::begin(kRoles), std::end(kRoles));
    for (const auto& q : report.questions) {
        if (const auto* pick = q.as<model::question::PickSheet>()) {
            out.sheets = pick->options;
            break;
        }
    }
    // Without a question the workbook's sheets are still offered, so the page names the one read.
    if (out.sheets.empty()) out.sheets = r.sheets;
    return out;
}

// The grid the page draws; the per-assignment names stay with the engine's report.
view::WeekView week(const view::WeekView& v) {
    view::WeekView out;
    out.dates = v.dates;
    out.working = v.working;
    out.people = v.people;
    out.jobs = v.jobs;
    return out;
}

}  // namespace

std::string_view flag_label(model::FlagKind kind) { return kFlagLabels[static_cast<std::size_t>(kind)]; }
std::string_view info_label(model::InfoKind kind) { return kInfoLabels[static_cast<std::size_t>(kind)]; }
std::string_view error_message(model::ReadError error, std::optional<model::Unread> unread) {
    if (error == model::ReadError::NotASchedule && unread) return kUnreadMessages[static_cast<std::size_t>(*unread)];
    return kErrorMessages[static_cast<std::size_t>(error)];
}

UiReport build(const session::Session& session, const model::Report& report, uint64_t generation,
               std::string_view smart) {
    UiReport out;
    out.generation = generation;
    out.smart = std::string(smart);
    out.status_line = std::string(kStatusLine);
    out.name = schedule_name(session);
    if (report.error) out.error = std::string(error_message(*report.error, report.unread));
    out.notes = session.notes;
    out.notes.insert(out.notes.end(), report.reading.notes.begin(), report.reading.notes.end());

    out.flags.reserve(report.flags.size());
    for (const auto& f : report.flags)
        out.flags.push_back(UiFlag{f.kind, std::string(flag_label(f.kind)), f.date, f.message, f.person, f.job, f.sites,
                                   std::vector<uint64_t>(f.merges_used.begin(), f.merges_used.end())});
    out.info.reserve(report.infos.size());
    for (const auto& i : report.infos) out.info.push_back(UiInfo{std::string(info_label(i.kind)), i.date, i.message});
    out.chips.reserve(report.merges.size());
    for (std::size_t i = 0; i < report.merges.size(); ++i) {
        const auto& m = report.merges[i];
        out.chips.push_back(UiChip{i, m.kind == matching::MergeKind::Job ? "site" : "person",
                                   fmt::format("Treating {} as {}", m.written, m.treated),
                                   std::string(matching::reason_label(m.reason)),
                                   describe::undo_question(m).subject()});
    }
    out.answered = answered(session.answers, report.questions, report.reading.sheet);
    // The engine keeps raising some questions after they are answered (so that the answer still
    // applies on the next run); one the user has answered is shown among the answers only.
    std::set<std::string_view> answered_subjects;
    for (const auto& a : out.answered) answered_subjects.insert(a.subject);
    out.questions.reserve(report.questions.size());
    for (const auto& q : report.questions) {
        auto view = describe::question(q);
        if (!answered_subjects.contains(view.subject)) out.questions.push_back(std::move(view));
    }
    out.week = week(report.week_view);
    out.reading = reading(report, session.answers);
    out.workdays = session.settings.workdays;
    out.days_off.assign(session.settings.days_off.begin(), session.settings.days_off.end());
    out.save_name = export_::default_name(report, session.settings);
    out.editable = !report.error && report.reading.assignments.size() <= kEditableAssignments;
    out.savable = read_something(report);
    return out;
}

bool read_something(const model::Report& report) {
    return !report.error && (!report.reading.assignments.empty() || !report.reading.jobs.empty());
}

void mark_unsaved(UiReport& report, bool unsaved) {
    report.unsaved = unsaved;
    report.savable = report.savable || unsaved;
}

}  // namespace crewlark::ui
