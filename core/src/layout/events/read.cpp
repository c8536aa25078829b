// The calendar-export reader: the export's header found by its field names, then each event read
// into work, a status, an open slot or a day nobody works.

#include "layout/events/events.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "crewlark/cells.hpp"
#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"
#include "layout/headings/internal.hpp"

namespace crewlark::layout_events {

namespace {

namespace lines = layout_headings::detail;

// The fields of a calendar export that the reader uses.
enum class Field : uint8_t { Subject, StartDate, StartTime, EndDate, EndTime, AllDay, Attendees, Location, Description,
                             Category, ShowAs };

// The names calendar programs give their export's fields, in English and Spanish, by key.
std::optional<Field> field_of(std::string_view header) {
    struct Name {
        std::string_view key;
        Field field;
    };
    static constexpr Name kNames[] = {
        {"subject", Field::Subject},          {"asunto", Field::Subject},
        {"title", Field::Subject},            {"titulo", Field::Subject},
        {"event title", Field::Subject},      {"summary", Field::Subject},
        {"start date", Field::StartDate},     {"fecha de comienzo", Field::StartDate},
        {"fecha de inicio", Field::StartDate}, {"fecha inicio", Field::StartDate},
        {"start time", Field::StartTime},     {"hora de comienzo", Field::StartTime},
        {"hora de inicio", Field::StartTime}, {"hora inicio", Field::StartTime},
        {"end date", Field::EndDate},         {"fecha de finalizacion", Field::EndDate},
        {"fecha de fin", Field::EndDate},     {"fecha fin", Field::EndDate},
        {"end time", Field::EndTime},         {"hora de finalizacion", Field::EndTime},
        {"hora de fin", Field::EndTime},      {"hora fin", Field::EndTime},
        {"all day event", Field::AllDay},     {"all day", Field::AllDay},
        {"all-day", Field::AllDay},           {"todo el dia", Field::AllDay},
        {"evento de todo el dia", Field::AllDay},
        {"required attendees", Field::Attendees}, {"attendees", Field::Attendees},
        {"asistentes obligatorios", Field::Attendees}, {"asistentes", Field::Attendees},
        {"participantes", Field::Attendees},  {"invitados", Field::Attendees},
        {"location", Field::Location},        {"ubicacion", Field::Location},
        {"description", Field::Description},  {"descripcion", Field::Description},
        {"categories", Field::Category},      {"categorias", Field::Category},
        {"category", Field::Category},        {"categoria", Field::Category},
        {"show time as", Field::ShowAs},      {"mostrar hora como", Field::ShowAs},
    };
    const std::string k(text::strip(text::key(header), " :*"));
    for (const Name& n : kNames)
        if (n.key == k) return n.field;
    return std::nullopt;
}

// Rows looked at for the export's header.
constexpr std::size_t kHeaderRows = 10;
// «Show time as» of an event that takes the person out of the office.
constexpr std::string_view kOutOfOffice = "3";

// A yes of a true-or-false field: «True», «Verdadero», «Yes», «Sí», «1», «x».
bool yes(std::string_view value) {
    const std::string k = text::key(value);
    return k == "true" || k == "verdadero" || k == "yes" || k == "si" || k == "1" || k == "x" || k == "vrai" || k == "y";
}

// A time of day as exports write it, seconds and all: «7:00:00 AM», «17:00:00».
std::optional<uint16_t> time_of(std::string_view value) {
    std::string t(unicode::trim(value));
    if (t.empty()) return std::nullopt;
    // «7:00:00 AM»: the seconds go.
    const auto first = t.find(':');
    if (first != std::string::npos) {
        const auto second = t.find(':', first + 1);
        if (second != std::string::npos && second == first + 3) t.erase(second, 3);
    }
    return times::parse_single(t);
}

// The names of an attendees field: «Ryan Cole;Deb Ng».
std::vector<std::string> attendees_of(std::string_view value) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= value.size()) {
        std::size_t end = value.find(';', from);
        if (end == std::string_view::npos) end = value.size();
        std::string name = text::clean(value.substr(from, end - from));
        if (!name.empty()) out.push_back(std::move(name));
        from = end + 1;
    }
    return out;
}

// Whether an event is an on-call mark, which is no work and no absence: «ON CALL - Bill», «Guardia».
bool on_call(std::string_view subject) {
    const std::string k = text::key(subject);
    for (std::string_view w : {"on call", "on-call", "oncall", "guardia", "standby", "stand-by"})
        if (k.find(w) != std::string::npos) return true;
    return false;
}

// The words a people text is made of, by key: «Kenny/Matt» gives «kenny», «matt».
std::vector<std::string> name_keys(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& item : cells::parse_cell(text, cells::Mode::People).items) out.push_back(text::key(item.text));
    return out;
}

class Export {
public:
    Export(const layout::SheetCtx& ctx, std::size_t header, std::map<Field, std::size_t> columns)
        : ctx_(ctx), g_(ctx.grid), header_(header), columns_(std::move(columns)) {}

    layout::Candidate read() {
        day_first_ = date_order();
        known_people();
        for (std::size_t r = header_ + 1; r < g_.rows(); ++r) event(r);
        closed_days();
        sink_.cover_dates();
        for (const auto& [field, c] : columns_) {
            const char* role = field == Field::Subject     ? "Job"
                               : field == Field::StartDate ? "Date"
                               : field == Field::StartTime ? "Start time"
                               : field == Field::EndTime   ? "End time"
                               : field == Field::Attendees ? "Person"
                                                           : nullptr;
            if (role) sink_.columns.push_back({text::clean(g_.text_or_empty(header_, c)), role, g_.column_numbers[c]});
        }
        layout::Candidate out;
        static_cast<layout::Gathered&>(out) = std::move(sink_);
        out.arrangement = model::Arrangement::Single;
        out.layout = model::Layout::LongList;
        return out;
    }

private:
    const std::string& field(std::size_t r, Field f) const {
        const auto it = columns_.find(f);
        return it == columns_.end() ? kEmpty : g_.text_or_empty(r, it->second);
    }

    // Whether the export writes its dates day first, from the start dates as a run.
    bool date_order() const {
        std::vector<dates::DayTok> tokens;
        const std::size_t c = columns_.at(Field::StartDate);
        for (std::size_t r = header_ + 1; r < g_.rows(); ++r)
            if (const auto& t = g_.day_token(r, c); t && dates::is_dated(*t)) tokens.push_back(*t);
        if (tokens.empty()) return ctx_.day_first;
        return dates::run_day_first(tokens, ctx_.today, ctx_.day_first);
    }

    std::optional<Date> date_at(std::size_t r, Field f) const {
        const auto it = columns_.find(f);
        if (it == columns_.end()) return std::nullopt;
        const auto& tok = g_.day_token(r, it->second);
        if (!tok || !dates::is_dated(*tok)) return std::nullopt;
        return dates::resolve(*tok, day_first_, ctx_.today);
    }

    // The attendees of every event and the names they go by, so that a subject's «Kate - A/L» is
    // known to name a person. A subject that begins with the same word whenever one attendee is
    // booked, and only then («Loli - ...» for Dolores Martín Cano), begins with that attendee's name.
    void known_people() {
        std::map<std::string, std::optional<std::string>> head_attendee;  // head key -> its one attendee
        for (std::size_t r = header_ + 1; r < g_.rows(); ++r) {
            const auto attendees = attendees_of(field(r, Field::Attendees));
            for (const auto& name : attendees) {
                const std::string k = text::key(name);
                known_.insert(k);
                known_.insert(k.substr(0, k.find(' ')));
            }
            const std::string head = subject_head(field(r, Field::Subject));
            if (head.empty()) continue;
            const std::optional<std::string> one =
                attendees.size() == 1 ? std::optional(text::key(attendees.front())) : std::nullopt;
            const auto [it, added] = head_attendee.try_emplace(head, one);
            if (!added && it->second != one) it->second.reset();
        }
        for (const auto& [head, attendee] : head_attendee)
            if (attendee) known_.insert(head);
    }

    // The key of what a subject writes before its first separator («Loli» of «Loli - Chalet»).
    static std::string subject_head(std::string_view subject) {
        const auto at = subject.find(" - ");
        if (at == std::string_view::npos) return {};
        return text::key(unicode::trim(subject.substr(0, at)));
    }

    // The subject without the people or crew it begins with («Kate - A/L», «Crew A - Maint Rt 1»).
    std::string without_who(const std::string& subject) const {
        for (std::string_view sep : {" - ", ": ", " \u2013 ", " \u2014 "}) {
            const auto at = subject.find(sep);
            if (at == std::string::npos) continue;
            const std::string_view head = unicode::trim(std::string_view(subject).substr(0, at));
            const std::string head_key = text::key(head);
            const auto keys = name_keys(head);
            const bool names = known_.contains(head_key) ||
                               (!keys.empty() && std::all_of(keys.begin(), keys.end(), [&](const std::string& k) {
                                   return known_.contains(k) || lexicon::is_first_name(k);
                               }));
            if (lexicon::crew_name(head_key) || names || lexicon::is_unstaffed_marker(head_key))
                return std::string(unicode::trim(std::string_view(subject).substr(at + sep.size())));
            break;
        }
        return subject;
    }

    void event(std::size_t r) {
        const std::string subject = lines::tidy_line(field(r, Field::Subject));
        if (subject.empty()) return;
        const model::CellRef ref = g_.cell_ref(r, columns_.at(Field::Subject));
        const auto start = date_at(r, Field::StartDate);
        if (!start) {
            ++sink_.cells_unplaced;
            return;
        }
        const auto end = date_at(r, Field::EndDate);
        const auto from = time_of(field(r, Field::StartTime));
        const auto to = time_of(field(r, Field::EndTime));
        // The grid keeps no true-or-false word, so an export's «True» may be gone: an event from midnight
        // to midnight, or with no times at all, is an all-day event too.
        const bool all_day = yes(field(r, Field::AllDay)) || (!from && !to) || (from == 0 && to == 0);
        std::vector<Date> days;
        if (all_day && end && *start < *end) {
            // An all-day event ends at midnight: its end date is the day after its last.
            for (Date d = *start; d < *end && days.size() < 62; d = calendar::add_days(d, 1)) days.push_back(d);
        } else if (!all_day && end && *start < *end) {
            for (Date d = *start; !(*end < d) && days.size() < 62; d = calendar::add_days(d, 1)) days.push_back(d);
        } else {
            days.push_back(*start);
        }
        if (on_call(subject)) {
            ++sink_.cells_read;
            return;
        }

        std::vector<std::string> people = attendees_of(field(r, Field::Attendees));
        const auto split = lines::split_entry(subject, known_);
        std::string job = people.empty() ? subject : without_who(subject);
        if (people.empty() && split && lines::people_likeness(split->people, known_) >= 0.5f &&
            !lexicon::is_unstaffed_marker(text::key(split->people))) {
            for (const auto& item : layout::people_in(ctx_, split->people).items) people.push_back(item.text);
            job = split->job;
        }
        const std::string category = text::key(field(r, Field::Category));
        const bool out_of_office = unicode::trim(field(r, Field::ShowAs)) == kOutOfOffice;

        // A day off: a status word in the subject, or the export marking the person out of the office.
        std::optional<model::Status> status = lines::status_phrase(people.empty() ? subject : job);
        if (!status && lines::rests(text::key(job))) status = model::Status::Off;
        if (!status && out_of_office) status = model::Status::Out;
        if (people.empty() && status && !lines::says_no_work(subject)) {
            // «Ramon PTO», «Vacaciones Rosi»: the name beside the status.
            if (auto who = name_beside_status(subject)) people.push_back(*who);
        }

        if (people.empty()) {
            bool holiday = false;
            if (all_day && lines::says_no_work(subject, &holiday) && (holiday || out_of_office)) {
                for (const Date d : days) closed_.insert(d);
                ++sink_.cells_read;
                return;
            }
            if (unstaffed(subject) || unstaffed(field(r, Field::Description))) {
                const std::string job_name = open_job(subject);
                const cells::Parsed open = cells::parse_cell(job_name, cells::Mode::Sites);
                const std::string name = open.items.empty() ? job_name : open.items.front().text;
                for (const Date d : days) sink_.open_slot(name, d, ref);
                ++sink_.cells_read;
                return;
            }
            // A vehicle's service, a reminder: no one's work.
            ++sink_.cells_read;
            return;
        }

        if (status) {
            // A timed appointment («Dentista Marisa» 17:00-18:00) takes an hour, not the day.
            if (!all_day && !out_of_office) {
                ++sink_.cells_read;
                return;
            }
            for (const auto& person : people)
                for (const Date d : days)
                    sink_.status(ctx_.crews, person, d, *status, std::nullopt, text::clean(subject), ref);
            ++sink_.cells_read;
            return;
        }
        (void)category;

        const cells::Parsed site = cells::parse_cell(job, cells::Mode::Sites);
        if (site.items.empty()) {
            ++sink_.cells_unplaced;
            return;
        }
        // One event is one job: its subject's first job, with the event's own times.
        const cells::Item& first = site.items.front();
        const std::string name = first.text;
        layout::EntryDefaults defaults;
        if (!all_day && from && to && *from != *to) defaults.span = times::Span{*from, *to};
        else if (!all_day && from) defaults.start = from;
        defaults.note = layout::join_notes(first.note, site.note);
        for (const auto& person : people)
            for (const Date d : days) {
                const cells::Item item{person, std::nullopt, std::nullopt, first.part};
                sink_.work(ctx_.crews, person, name, d, item, defaults, ref);
            }
        ++sink_.cells_read;
    }

    // The name written before or after a status in a subject with no separator: «Ramon PTO»,
    // «Vacaciones Rosi».
    std::optional<std::string> name_beside_status(const std::string& subject) const {
        const auto space = subject.find(' ');
        const auto last_space = subject.rfind(' ');
        if (space == std::string::npos) return std::nullopt;
        const std::string first = subject.substr(0, space);
        const std::string last = subject.substr(last_space + 1);
        auto is_name = [&](const std::string& w) {
            const std::string k = text::key(w);
            return !lexicon::status_word(k) && (known_.contains(k) || lexicon::is_first_name(k));
        };
        if (is_name(first) && lines::status_phrase(subject.substr(space + 1))) return first;
        if (is_name(last) && lines::status_phrase(subject.substr(0, last_space))) return last;
        return std::nullopt;
    }

    // Whether a text says the event still needs someone: «NEEDS TECH - ...», «- NEED CREW», «who?».
    static bool unstaffed(std::string_view text) {
        const std::string k = text::key(text);
        if (k.empty()) return false;
        if (lexicon::is_unstaffed_marker(k)) return true;
        for (std::string_view sep : {" - ", ": ", ", ", " ("}) {
            std::size_t from = 0;
            for (;;) {
                const auto at = k.find(sep, from);
                const std::string_view part =
                    text::strip(std::string_view(k).substr(from, at == std::string::npos ? std::string::npos : at - from), " ()");
                if (lexicon::is_unstaffed_marker(part)) return true;
                if (at == std::string::npos) break;
                from = at + sep.size();
            }
        }
        for (std::string_view ask : {"who?", "quien?", "anyone?"})
            if (k.find(ask) != std::string::npos) return true;
        return false;
    }

    // The job of an event that still needs someone: the subject without the marker.
    static std::string open_job(const std::string& subject) {
        std::string best = subject;
        for (std::string_view sep : {" - ", ": "}) {
            std::vector<std::string> parts;
            std::size_t from = 0;
            for (;;) {
                const auto at = subject.find(sep, from);
                parts.emplace_back(unicode::trim(std::string_view(subject).substr(from, at == std::string::npos ? std::string::npos : at - from)));
                if (at == std::string::npos) break;
                from = at + sep.size();
            }
            if (parts.size() < 2) continue;
            std::string kept;
            for (const auto& p : parts)
                if (!lexicon::is_unstaffed_marker(text::key(p))) kept += (kept.empty() ? "" : std::string(sep)) + p;
            if (!kept.empty() && kept.size() < best.size()) best = kept;
        }
        return best;
    }

    // Days the export marks closed for everyone («PUBLIC HOLIDAY - May Day», «Jueves Santo - festivo»):
    // a holiday for everyone without work that day.
    void closed_days() {
        if (closed_.empty()) return;
        std::vector<std::string> people;
        std::set<std::string> seen;
        for (const auto& a : sink_.assignments)
            if (a.person && seen.insert(text::key(*a.person)).second) people.push_back(*a.person);
        for (const Date d : closed_) {
            std::set<std::string> busy;
            for (const auto& a : sink_.assignments)
                if (a.person && a.date == d && !a.status) busy.insert(text::key(*a.person));
            for (const auto& person : people)
                if (!busy.contains(text::key(person)))
                    sink_.status(ctx_.crews, person, d, model::Status::Holiday, std::nullopt, std::nullopt, model::CellRef{});
        }
    }

    static inline const std::string kEmpty;

    const layout::SheetCtx& ctx_;
    const grid::Grid& g_;
    std::size_t header_;
    std::map<Field, std::size_t> columns_;
    bool day_first_ = false;
    lines::KnownPeople known_;
    std::set<Date> closed_;
    layout::Sink sink_;
};

}  // namespace

std::vector<layout::Candidate> read(const layout::SheetCtx& ctx) {
    const grid::Grid& g = ctx.grid;
    for (std::size_t r = 0; r < std::min(g.rows(), kHeaderRows); ++r) {
        std::map<Field, std::size_t> columns;
        for (std::size_t c = 0; c < g.columns(); ++c) {
            const std::string& t = g.text_or_empty(r, c);
            if (t.empty() || t.size() > 40) continue;
            if (const auto f = field_of(t)) columns.try_emplace(*f, c);
        }
        // A calendar export names at least its subject, its start date and one more of its fields.
        if (!columns.contains(Field::Subject) || !columns.contains(Field::StartDate) || columns.size() < 4) continue;
        Export reading(ctx, r, std::move(columns));
        layout::Candidate c = reading.read();
        if (c.assignments.empty()) return {};
        std::vector<layout::Candidate> out;
        out.push_back(std::move(c));
        return out;
    }
    return {};
}

}  // namespace crewlark::layout_events
