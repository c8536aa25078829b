/*
 * Builds the plain-text diagnostics of a session and its report, with placeholders standing in for
 * the schedule's names. text() first numbers the week grid's rows, then body() writes the lines
 * and asks for placeholders as it goes, and replacements() lists the schedule texts that may still
 * stand in free text, for replace_names() to swap in the joined result. All these steps share one
 * Tables object, so a name gets the same placeholder from the same table throughout. The order
 * matters, because the first request for a name fixes its number.
 */
#include "wording/placeholders.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <unordered_set>

#include "crewlark/calendar.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::diagnostics {

namespace {

namespace q = model::question;

constexpr std::string_view kPerson = "Person";
constexpr std::string_view kSite = "Site";
constexpr std::string_view kText = "Text";
// What the schedule's own name (file, table or paste) becomes.
constexpr std::string_view kTheSchedule = "the schedule";
// Indexed by position in the workdays setting, so entry 0 there is read as Monday and entry 6 as
// Sunday.
constexpr std::array<std::string_view, 7> kDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// A placeholder, or nothing for a blank name.
std::string person(Tables& t, std::string_view name) {
    // Asking is what assigns the number: a name with a new key gets the next one, and spellings
    // that share a key share the placeholder. Changing the order of calls therefore renumbers the
    // output.
    return unicode::is_blank(name) ? "" : t.people.get(kPerson, name);
}
std::string site(Tables& t, std::string_view name) { return unicode::is_blank(name) ? "" : t.sites.get(kSite, name); }
std::string other(Tables& t, std::string_view name) { return unicode::is_blank(name) ? "" : t.texts.get(kText, name); }

// Declared ahead because body() calls it, while its definition stands further down.
std::string question(const model::Question& question, Tables& t);

// Whether `placeholder` holds `name` (trimmed, ASCII case ignored) as a whole word.
bool holds_word(const std::string& placeholder, std::string_view name) {
    auto lower = [](std::string_view s) {
        std::string out(unicode::trim(s));
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    };
    // word_matches() compares bytes exactly, so both sides are lowered first: "Text" is found in
    // "Text 4", but "Tex" is not, since a letter follows it.
    return !word_matches(lower(placeholder), lower(name)).empty();
}

// Lines of a text: split at line feeds, a final line feed starting no further line.
std::size_t line_count(std::string_view text) {
    // Empty text has no last character to look at below, so it is answered first. Otherwise "a\nb"
    // has one feed and counts 2 lines, and "a\nb\n" has two feeds and also counts 2.
    if (text.empty()) return 0;
    const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return feeds + (text.back() == '\n' ? 0 : 1);
}

// The place of the last dot that starts an extension: none when there is no dot or the only one is first.
std::optional<std::size_t> extension_dot(std::string_view name) {
    const auto dot = name.rfind('.');
    // rfind gives 0 only if the leading dot is the sole one, so ".plan" has no extension, while
    // "week.xlsx" gives 4 and ".plan.csv" gives 5.
    if (dot == std::string_view::npos || (dot == 0 && name.find('.', 1) == std::string_view::npos)) return std::nullopt;
    return dot;
}

std::string source_description(const session::Source& source) {
    if (const auto* file = std::get_if<session::source::File>(&source)) {
        const auto dot = extension_dot(file->name);
        // Only the lowered extension is shown, without its dot and without the file's name: "Week
        // 12.XLSX" gives "xlsx". A name without an extension gives an empty one.
        const std::string extension = dot ? unicode::to_lower(std::string_view(file->name).substr(*dot + 1)) : "";
        return fmt::format("file (.{}, {} bytes)", extension, file->bytes.size());
    }
    if (const auto* paste = std::get_if<session::source::Paste>(&source))
        return fmt::format("pasted text ({} lines)", line_count(paste->text));
    // std::get throws on a wrong alternative, so this relies on File and Paste having been handled
    // above; a new kind of source needs its own branch before this line.
    return fmt::format("table in the app ({} rows)", line_count(std::get<session::source::Table>(source).text));
}

std::string working_days(const settings::Workdays& workdays) {
    std::vector<std::string_view> days;
    for (std::size_t i = 0; i < workdays.size(); ++i)
        if (workdays[i]) days.push_back(kDayNames[i]);
    // Monday to Friday gives "Mon Tue Wed Thu Fri"; with no working day the result is empty.
    return fmt::format("{}", fmt::join(days, " "));
}

// A picked text as a debug string: quoted, with quotes, backslashes and control characters escaped.
std::string debug_quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    out += fmt::format("\\u{{{:x}}}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    return out + "\"";
}

std::string answer_form(const model::Answer& answer) {
    switch (answer.kind) {
        case model::Answer::Kind::Yes: return "yes";
        case model::Answer::Kind::No: return "no";
        case model::Answer::Kind::Pick: break;
    }
    // The picked text may be the schedule's own wording; it is written as it stands here and goes
    // through the name replacement in text() afterwards.
    return "picked " + debug_quoted(answer.picked);
}

std::string iso_or_empty(const std::vector<Date>& dates, bool last) {
    // front() and back() need at least one date. The list is not sorted here, so the range shown
    // is right only if the dates come in ascending order.
    if (dates.empty()) return "";
    return calendar::iso(last ? dates.back() : dates.front());
}

// The lines of the text, names already turned into placeholders where the lines show them.
std::vector<std::string> body(const session::Session& session, const model::Report& report,
                              const std::vector<std::string>& caller_lines, Tables& t) {
    const auto& reading = report.reading;
    std::vector<std::string> lines = {"Crewlark diagnostics", ""};
    // The caller's lines go in unchanged; names in them are replaced only once the whole text is
    // joined.
    lines.insert(lines.end(), caller_lines.begin(), caller_lines.end());
    lines.emplace_back();
    lines.push_back(fmt::format("Source: {}", source_description(session.source)));
    lines.push_back(fmt::format("Working days: {}; days off for everyone: {}", working_days(session.settings.workdays),
                                session.settings.days_off.size()));
    if (report.error) lines.push_back(fmt::format("Read error: {}", model::debug_name(*report.error)));
    lines.push_back(fmt::format("Layout: {} ({}); sheet {}", model::debug_name(reading.layout),
                                model::debug_name(reading.arrangement), other(t, reading.sheet)));
    // Columns count from 0 in the reading and from 1 in the text. Widening before the addition
    // keeps the largest index of a narrower type from wrapping to 0.
    for (const auto& column : reading.columns)
        lines.push_back(fmt::format("  column {}: {} -> {}", static_cast<uint64_t>(column.column) + 1,
                                    other(t, column.header), column.role));
    // People and jobs are counted from the rows of the week grid, assignments and dates from the
    // reading. Without dates the line ends in "0 dates ( to )".
    lines.push_back(fmt::format("Read {} assignments, {} people, {} jobs, {} dates ({} to {})",
                                reading.assignments.size(), report.week_view.people.size(),
                                report.week_view.jobs.size(), reading.dates.size(), iso_or_empty(reading.dates, false),
                                iso_or_empty(reading.dates, true)));
    lines.emplace_back();

    lines.push_back(fmt::format("Findings: {}", report.flags.size()));
    for (const auto& flag : report.flags) {
        // A finding without a person keeps an empty field here, so the line shows two spaces in a
        // row before the places.
        const std::string who = flag.person ? person(t, *flag.person) : "";
        std::vector<std::string> places;
        for (const auto& s : flag.sites) places.push_back(site(t, s));
        if (flag.job) places.push_back(site(t, *flag.job));
        lines.push_back(fmt::format("  {} {} {} {} chips=[{}]", model::debug_name(flag.kind), calendar::iso(flag.date),
                                    who, fmt::join(places, ", "), fmt::join(flag.merges_used, ", ")));
    }
    lines.push_back(fmt::format("Information: {}", report.infos.size()));
    for (const auto& info : report.infos) {
        const std::string who = person(t, info.person);
        std::vector<std::string> places;
        for (const auto& s : info.sites) places.push_back(site(t, s));
        lines.push_back(fmt::format("  {} {} {} {}", model::debug_name(info.kind), calendar::iso(info.date), who,
                                    fmt::join(places, ", ")));
    }
    lines.push_back(fmt::format("Matches: {}", report.merges.size()));
    for (std::size_t i = 0; i < report.merges.size(); ++i) {
        const auto& merge = report.merges[i];
        const bool job = merge.kind == matching::MergeKind::Job;
        // The names are resolved in separate statements, so the written name is always numbered
        // before the treated one; the order in which function arguments are evaluated is not fixed
        // in C++.
        const std::string written = job ? site(t, merge.written) : person(t, merge.written);
        const std::string treated = job ? site(t, merge.treated) : person(t, merge.treated);
        lines.push_back(
            fmt::format("  [{}] {} as {} ({})", i, written, treated, matching::reason_debug_name(merge.reason)));
    }
    lines.push_back(fmt::format("Open questions: {}", report.questions.size()));
    for (const auto& q : report.questions) lines.push_back("  " + question(q, t));
    lines.push_back(fmt::format("Answers given: {}", session.answers.items.size()));
    for (const auto& [q, a] : session.answers.items)
        lines.push_back(fmt::format("  {} -> {}", question(q, t), answer_form(a)));
    // The heading appears only when there are notes. Their text is free-form, so names in it are
    // left to the later replacement.
    if (!reading.notes.empty()) {
        lines.emplace_back("Reader notes:");
        for (const auto& note : reading.notes) lines.push_back("  " + note);
    }
    return lines;
}

// Every schedule text that may still stand in free text (notes, the caller's lines, picked answers).
std::vector<Replacement> replacements(const session::Session& session, const model::Report& report, Tables& t) {
    // Order counts among names of equal length: replace_names() sorts by length but keeps ties in
    // the order added, and the first entry for a name takes its occurrences. People and sites from
    // the assignments therefore come before the more general "Text" entries.
    const auto& reading = report.reading;
    std::vector<Replacement> list;
    // Every assignment writes its names again. A repeat adds the same entry, which the replacement
    // pass skips unless its placeholder holds the name, so only such repeats are added.
    std::unordered_set<std::string_view> people, sites, notes;
    // The sets hold views into the report's own strings, which outlive them; passing a temporary
    // name would leave a dangling view.
    auto once = [&](std::unordered_set<std::string_view>& seen, const std::string& name, std::string placeholder) {
        if (seen.insert(name).second || holds_word(placeholder, name)) add_replacement(list, name, std::move(placeholder));
    };
    for (const auto& a : reading.assignments) {
        if (a.person) once(people, *a.person, person(t, *a.person));
        if (a.job) once(sites, *a.job, site(t, *a.job));
        if (a.note) once(notes, *a.note, other(t, *a.note));
    }
    if (reading.crew_list)
        for (const auto& name : *reading.crew_list) add_replacement(list, name, person(t, name));
    // These names skip the filter above, so a job already added by an assignment is listed again;
    // replace_names() handles such repeats.
    for (const auto& job : reading.jobs) add_replacement(list, job, site(t, job));
    // Merged names are added as "Text" whatever their kind. One already listed as a person or site
    // keeps that placeholder, since the earlier entry is applied first.
    for (const auto& merge : report.merges) {
        add_replacement(list, merge.written, other(t, merge.written));
        add_replacement(list, merge.treated, other(t, merge.treated));
    }
    // A blank header has an empty placeholder, but add_replacement() drops names shorter than two
    // characters, so nothing is replaced by nothing.
    for (const auto& column : reading.columns) add_replacement(list, column.header, other(t, column.header));
    add_replacement(list, reading.sheet, other(t, reading.sheet));

    if (const auto* file = std::get_if<session::source::File>(&session.source)) {
        add_replacement(list, file->name, std::string(kTheSchedule));
        const auto dot = extension_dot(file->name);
        // The name without its extension is added too, because a note may use it alone. For
        // "week12.xlsx" the full name is longer and goes first, so it becomes "the schedule" and
        // not "the schedule.xlsx". Without an extension both entries are the same.
        add_replacement(list, std::string_view(file->name).substr(0, dot.value_or(file->name.size())),
                        std::string(kTheSchedule));
    } else if (std::holds_alternative<session::source::Paste>(session.source)) {
        add_replacement(list, session::kPastedName, std::string(kTheSchedule));
    } else {
        add_replacement(list, std::get<session::source::Table>(session.source).name, std::string(kTheSchedule));
    }
    return list;
}

// The short form of a question in the lists of open questions and given answers.
std::string question(const model::Question& question, Tables& t) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, q::SamePerson>) {
                // Resolved in its own statement so that the first name is numbered before the
                // second; as two arguments of one call their order would be open.
                auto a = person(t, v.a);
                return fmt::format("same person? {} / {}", a, person(t, v.b));
            } else if constexpr (std::is_same_v<T, q::SameSite>) {
                auto a = site(t, v.a);
                return fmt::format("same job? {} / {}", a, site(t, v.b));
            } else if constexpr (std::is_same_v<T, q::PickSheet>) {
                // Gives only the number of sheets, not their names.
                return fmt::format("which sheet? ({} options)", v.options.size());
            } else if constexpr (std::is_same_v<T, q::PickLayout>) {
                return fmt::format("which layout? {}", fmt::join(v.options, " / "));
            } else if constexpr (std::is_same_v<T, q::WeekdayMismatch>) {
                return fmt::format("weekday contradicts date {}", calendar::iso(v.used));
            } else if constexpr (std::is_same_v<T, q::FillDown>) {
                return fmt::format("fill down under {}?", other(t, v.column));
            } else if constexpr (std::is_same_v<T, q::ColumnRole>) {
                return fmt::format("column role of {}?", other(t, v.header));
            } else if constexpr (std::is_same_v<T, q::CellMeaning>) {
                return fmt::format("cell meaning of {}", other(t, v.text));
            } else {
                // Every type without a branch above ends here, not only PasteAsTable, so a new
                // question type would compile and get this wording unless it is given its own
                // branch.
                return "paste a table instead";
            }
        },
        question.value);
}

}  // namespace

std::string text(const session::Session& session, const model::Report& report,
                 const std::vector<std::string>& caller_lines) {
    Tables t;
    // The week grid's rows are numbered first, so "Person 1" is always its first row.
    for (const auto& row : report.week_view.people) person(t, row.name);
    for (const auto& row : report.week_view.jobs) site(t, row.name);

    // Must run before replacements(): both ask for placeholders in the same tables, and this order
    // lets the numbers follow the visible lines, with names found only in free text numbered after
    // them.
    const auto lines = body(session, report, caller_lines, t);
    std::string joined = fmt::format("{}", fmt::join(lines, "\n"));
    // The replacement works on the joined text, so it reaches the caller's lines, reader notes and
    // picked answers alike.
    std::string out = replace_names(std::move(joined), replacements(session, report, t));
    // fmt::join puts line feeds only between lines, so the last line gets its own here.
    out += '\n';
    // A damaged file's names or cells may hold bytes that are not UTF-8; the text is shown and saved
    // as UTF-8, so they become U+FFFD here.
    return unicode::to_valid_utf8(out);
}

}  // namespace crewlark::diagnostics
