// The day-headings reader: the headings found and dated, each day's block of lines or table rows read
// into entries, repeats of another day copied, absences written anywhere in the document given to
// the days they name, and days that a heading says nobody works given to everyone as a holiday.

#include "layout/headings/headings.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <fmt/format.h>

#include "crewlark/cells.hpp"
#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/times.hpp"
#include "crewlark/unicode.hpp"
#include "layout/headings/internal.hpp"

namespace crewlark::layout_headings {

namespace {

using namespace detail;

// How much better one side of a line must read as people than the other for the line to say plainly
// which side a document writes its people on.
constexpr float kPlainMargin = 0.15f;

// A heading as found: its cell, the day it leads with and the cell's further lines.
struct Found {
    std::size_t row = 0;
    std::size_t column = 0;
    Lead lead;
    std::vector<std::string> lines;
    Date date;
    bool change = false;    // a later message of a chat log heads a day the plan already headed
    bool relative = false;  // a chat message heads its day by the word for today or tomorrow alone
};

// A line's text split at line feeds, first line first.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto lf = text.find('\n', from);
        out.push_back(text.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from));
        if (lf == std::string_view::npos) break;
        from = lf + 1;
    }
    return out;
}

// «Mañana lunes: …», «Tomorrow (Thu) - …», «Tomoz Micky meet them at Aigburth», «Change for tomorrow -
// …», «Cambio hoy: …» in a chat: the day after the word for today or tomorrow, counted from the day
// the message was sent, leads the line. A weekday written after the word must be that day.
// `implied` is set when no weekday is written after the word.
std::optional<Lead> after_relative_day(std::string_view line, Date sent, bool& implied) {
    struct Relative {
        std::string_view word;
        int days;
    };
    static constexpr Relative kRelative[] = {{"manana", 1}, {"tomorrow", 1}, {"tomoz", 1}, {"tmrw", 1}, {"tmw", 1},
                                             {"hoy", 0},    {"today", 0},    {"demain", 1}, {"aujourd'hui", 0},
                                             {"dema", 1},   {"avui", 0}};
    std::string_view t = unicode::trim(line);
    // «Change for tomorrow», «Cambio para mañana», «Cambio hoy»: the word that opens a change first.
    if (const std::string_view after = after_change_word(t); after.size() < t.size()) {
        t = after;
        const std::size_t space = t.find(' ');
        const std::string link = text::key(t.substr(0, space));
        if (space != std::string_view::npos && (link == "for" || link == "para" || link == "pour" || link == "per"))
            t = unicode::trim(t.substr(space));
    }
    std::size_t end = 0;
    while (end < t.size() && t[end] != ' ' && t[end] != ':' && t[end] != ',' && t[end] != '-') ++end;
    const std::string first = text::key(t.substr(0, end));
    const auto* relative = std::find_if(std::begin(kRelative), std::end(kRelative),
                                        [&](const Relative& r) { return r.word == first; });
    if (relative == std::end(kRelative)) return std::nullopt;
    const std::string_view rest = unicode::trim(text::strip(t.substr(end), " ,:-("));
    if (rest.empty()) return std::nullopt;
    const Date day = calendar::add_days(sent, relative->days);
    if (auto lead = lead_day(rest)) {
        if (!lead->weekday || lead->dated || lead->number) return std::nullopt;
        if (dates::number(*lead->weekday) != calendar::weekday(day)) return std::nullopt;
        return lead;
    }
    Lead lead;
    implied = true;
    lead.weekday = dates::day_of_number(calendar::weekday(day));
    lead.rest = std::string(rest);
    return lead;
}

// Rows that hold one filled cell whose first line leads with a day. «Jueves 17 y Viernes 18 —
// Semana Santa» heads two days at once.
std::vector<Found> heading_rows(const grid::Grid& g) {
    std::vector<Found> out;
    // A long list repeats a few hundred texts in its first column: each is read for a day once.
    std::vector<std::optional<std::optional<Lead>>> leads(g.texts().size());
    for (std::size_t r = 0; r < g.rows(); ++r) {
        if (g.filled_counts[r] == 0) continue;
        std::size_t c = 0;
        while (c < g.columns() && !g.is_filled_at(r, c)) ++c;
        if (c == g.columns()) continue;
        const std::string_view text = g.cell(r, c).text;
        auto& known = leads[g.text_id(r, c)];
        if (!known) known = lead_day(text.substr(0, text.find('\n')));
        // A word for today or tomorrow counts from its own message's day, so it is read row by row.
        std::optional<Lead> relative;
        bool implied = false;
        if (!*known && r < g.sent.size() && g.sent[r])
            relative = after_relative_day(text.substr(0, text.find('\n')), *g.sent[r], implied);
        if (!*known && !relative) continue;
        // A typed line split at its commas («TUE 07/10  Oak St ..... Daz, Mitch»): a day with work
        // after it, its further cells the rest of the line. A day alone in a cell with others beside
        // it is a dated row of a table, not a heading.
        auto lead = relative ? relative : *known;
        if (g.filled_counts[r] > 1 && (lead->rest.empty() || text.find('\n') != std::string_view::npos)) continue;
        const auto lines = lines_of(text);
        if (g.filled_counts[r] > 1) {
            for (std::size_t more = c + 1; more < g.columns(); ++more)
                if (g.is_filled_at(r, more)) lead->rest += ", " + std::string(unicode::trim(g.cell(r, more).text));
        }
        std::vector<std::string> more;
        for (std::size_t i = 1; i < lines.size(); ++i) more.emplace_back(lines[i]);
        // A second day joined to the first: «y», «and», «&», «/».
        std::optional<Lead> second;
        const std::string rest_key = text::key(lead->rest);
        for (std::string_view joiner : {"y ", "and ", "& ", "+ ", "/ "})
            if (rest_key.starts_with(joiner)) {
                second = lead_day(std::string_view(lead->rest).substr(joiner.size()));
                break;
            }
        if (second && second->weekday) {
            lead->rest = second->rest;
            out.push_back({r, c, *lead, {}, {}});
            out.push_back({r, c, std::move(*second), std::move(more), {}});
        } else {
            out.push_back({r, c, std::move(*lead), std::move(more), {}, false, implied});
        }
    }
    return out;
}

// The parts of a line between its commas outside brackets.
std::vector<std::string> clauses_of(std::string_view line) {
    std::vector<std::string> out;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size()) {
            if (line[i] == '(' || line[i] == '[') ++depth;
            else if ((line[i] == ')' || line[i] == ']') && depth > 0) --depth;
            if (line[i] != ',' || depth > 0) continue;
        }
        const std::string_view part = unicode::trim(line.substr(from, i - from));
        if (!part.empty()) out.emplace_back(part);
        from = i + 1;
    }
    return out;
}

// A line of nothing but rule marks («------», «=====», «***»).
bool is_rule(std::string_view line) {
    const std::string_view t = unicode::trim(line);
    return t.size() >= 3 && t.find_first_not_of("-=_*~#") == std::string_view::npos;
}

// A line that opens the notes under a plan rather than an entry: «Notes:», «NB», «Nota:», «Ojo:».
bool opens_notes(std::string_view line) {
    static constexpr std::string_view kOpenings[] = {"note:", "notes:", "notes", "note", "nb", "n.b.", "nota:",
                                                     "notas:", "notas",  "ojo:",  "ojo", "ps", "p.s.", "pd:"};
    const std::string k = text::key(line);
    for (std::string_view o : kOpenings)
        if (k == o || (k.starts_with(o) && k.size() > o.size() && (o.back() == ':' || k[o.size()] == ' ' || k[o.size()] == ':')))
            return true;
    return false;
}

// The role of one column of a table under a heading.
enum class ColumnRole : uint8_t { Other, Person, Job, Address, Time, Start, End, Note };

// The role a header names: «Site / task» by its first part; a Job column that names an address or a
// location gives way to a Job, Client or Customer column.
ColumnRole role_of_header(std::string_view header) {
    std::string k = text::key(header);
    if (const auto slash = k.find(" / "); slash != std::string::npos) k.resize(slash);
    else if (const auto bare = k.find('/'); bare != std::string::npos && bare > 0) k.resize(bare);
    const auto role = lexicon::header_role(k);
    if (!role) return ColumnRole::Other;
    using lexicon::HeaderRole;
    switch (*role) {
        case HeaderRole::Person:
        case HeaderRole::Crew: return ColumnRole::Person;
        case HeaderRole::Job: {
            static constexpr std::string_view kPlaces[] = {"address", "direccion", "location", "ubicacion",
                                                           "job address", "job location"};
            const std::string_view s = text::strip(k, " :#.");
            return std::find(std::begin(kPlaces), std::end(kPlaces), s) != std::end(kPlaces) ? ColumnRole::Address
                                                                                              : ColumnRole::Job;
        }
        case HeaderRole::TimeRange:
        case HeaderRole::Hours: return ColumnRole::Time;
        case HeaderRole::Start: return ColumnRole::Start;
        case HeaderRole::End: return ColumnRole::End;
        case HeaderRole::Note: return ColumnRole::Note;
        default: return ColumnRole::Other;
    }
}

// The header of a table under a heading: grid column -> role, with the columns that name the person
// and the job.
struct Table {
    std::size_t header_row = 0;
    std::map<std::size_t, ColumnRole> roles;
    std::optional<std::size_t> person, job;
};

class Reading {
public:
    Reading(const layout::SheetCtx& ctx, const std::vector<Found>& headings, const KnownPeople& known,
            std::optional<bool> people_last, KnownPeople known_jobs = {})
        : ctx_(ctx), g_(ctx.grid), headings_(headings), known_(known), people_last_(people_last),
          known_jobs_(std::move(known_jobs)) {
        for (const Found& h : headings_) schedule_.push_back(h.date);
        std::sort(schedule_.begin(), schedule_.end());
        schedule_.erase(std::unique(schedule_.begin(), schedule_.end()), schedule_.end());
    }

    layout::Candidate read() {
        const std::size_t end = notes_start();
        for (std::size_t i = 0; i < headings_.size(); ++i) block(i, end);
        // «Muchachos, aquí va la semana. Pepe pidió el miércoles»: a word above the plan on a day of it.
        std::size_t first = end;
        for (const Found& h : headings_) first = std::min(first, h.row);
        notes(0, first);
        notes(end);
        for (std::size_t i = 0; i < blocks_.size(); ++i) repeat(i);
        everyone();
        changes();
        alongside();
        others_off();
        several_jobs();
        short_names();
        after_other_jobs();
        closed_days();
        unlisted_days_off();
        give_job_hours();
        mark_outside_workers();
        // Statuses outside the schedule's days are dropped; its days are its headings' dates.
        std::erase_if(sink_.assignments, [&](const model::Assignment& a) {
            return !std::binary_search(schedule_.begin(), schedule_.end(), a.date);
        });
        for (const Date d : schedule_) sink_.dates.insert(d);
        for (const Found& h : headings_)
            if (!h.change) sink_.columns.push_back({text::clean(lines_of(g_.cell(h.row, h.column).text).front()),
                                     "Day " + calendar::format(h.date, "%a %-m/%-d"), g_.column_numbers[h.column]});
        layout::Candidate c;
        static_cast<layout::Gathered&>(c) = std::move(sink_);
        c.arrangement = model::Arrangement::Single;
        c.layout = model::Layout::DayHeadings;
        return c;
    }

    // The people named on the people side of the lines read, by key.
    // A name the lines plainly write as a job is no person («Kemp Town - Nige am, Hove pm» beside «Hove - Baz»).
    KnownPeople people() const {
        KnownPeople out;
        for (const auto& k : people_)
            if (!job_keys_.contains(k)) out.insert(k);
        return out;
    }
    // The keys of the jobs the lines plainly name.
    const KnownPeople& jobs() const { return job_keys_; }
    // The side the lines plainly write their people on, when most of them agree: true after the job.
    std::optional<bool> people_side() const {
        if (last_votes_ > 2 * first_votes_) return true;
        if (first_votes_ > 2 * last_votes_) return false;
        return std::nullopt;
    }

private:
    // What one day's block gathered.
    struct Block {
        std::size_t first = 0, end = 0;  // its entries in sink_.assignments
        Date date;
        bool work = false;                     // some line put someone to work
        bool relative = false;                 // a chat message's «tomorrow»: it moves only people already known
        std::optional<bool> no_work;           // a remark says nobody works: true when a holiday or a closure
        std::optional<Repeat> repeat;          // «same as Mon»
        model::CellRef repeat_ref;
        std::set<std::string> own;             // keys of the people its own lines name
        std::vector<std::size_t> copied;       // entries copied in from the day it repeats
    };

    // The row after the last block: the first row after a blank line, a rule or a notes opening below
    // the last heading. Rows from there on are notes, read only for absences.
    std::size_t notes_start() const {
        const std::size_t last = headings_.back().row;
        for (std::size_t r = last + 1; r < g_.rows(); ++r) {
            if (g_.row_numbers[r] > g_.row_numbers[r - 1] + 1) return r;
            if (g_.filled_counts[r] == 1) {
                const std::string& t = first_text(r);
                if (is_rule(t) || opens_notes(t) || status_title(t)) return r;
            }
        }
        return g_.rows();
    }

    const std::string& first_text(std::size_t r) const {
        for (std::size_t c = 0; c < g_.columns(); ++c)
            if (g_.is_filled_at(r, c)) return g_.cell(r, c).text;
        return kEmpty;
    }

    // A line that is only a status word, as a title over lines of people away: «HOLIDAYS», «Leave:».
    static bool status_title(std::string_view line) {
        const std::string k(text::strip(text::key(line), " :"));
        return !k.empty() && lexicon::status_word(k).has_value() && k.size() > 2;
    }

    void block(std::size_t i, std::size_t notes_row) {
        const Found& h = headings_[i];
        Block b;
        b.date = h.date;
        b.relative = h.relative && h.change;
        b.first = sink_.assignments.size();
        current_ = &b;
        const model::CellRef ref = g_.cell_ref(h.row, h.column);
        if (const std::string_view rest = after_change_word(h.lead.rest); !rest.empty()) {
            bool holiday = false;
            // «TUE 31 DEC (Hogmanay - finish by 2pm)»: a bracket after the day is a remark on the day,
            // which may close it but books nobody.
            const std::string& heading = g_.cell(h.row, h.column).text;
            const bool bracketed = rest.find_first_of("()") == std::string_view::npos &&
                                   heading.find("(" + std::string(rest) + ")") != std::string::npos;
            if (says_no_work(rest, &holiday) && (bracketed || !split_entry(tidy_line(rest), known_))) b.no_work = holiday;
            else if (!bracketed) line(rest, ref);
        }
        for (const auto& l : h.lines) line(l, ref);
        const std::size_t next = i + 1 < headings_.size() ? headings_[i + 1].row : notes_row;
        // Two days headed in one row share the rows below; the first of them reads none.
        const bool shares = i + 1 < headings_.size() && headings_[i + 1].row == h.row;
        table_.reset();
        if (!shares)
            for (std::size_t r = h.row + 1; r < std::min(next, notes_row); ++r) row(r);
        b.end = sink_.assignments.size();
        // A heading with a remark and nothing under it («Jueves 17 y Viernes 18 — JUEVES Y VIERNES SANTO»)
        // names a day nobody works.
        // A later message's change that reads as nothing says no such thing.
        if (!h.lead.rest.empty() && b.first == b.end && !b.repeat && !shares && !b.no_work && !h.change && !h.relative)
            b.no_work = true;
        current_ = nullptr;
        blocks_.push_back(std::move(b));
    }

    void row(std::size_t r) {
        std::vector<std::size_t> filled;
        for (std::size_t c = 0; c < g_.columns(); ++c)
            if (g_.is_filled_at(r, c) && !ctx_.is_used(r, c)) filled.push_back(c);
        if (filled.empty()) return;
        if (filled.size() == 1) {
            const model::CellRef ref = g_.cell_ref(r, filled.front());
            for (const auto l : lines_of(g_.cell(r, filled.front()).text)) line(l, ref);
            return;
        }
        table_row(r, filled);
    }

    // ---- Lines ----

    void line(std::string_view raw, model::CellRef ref) {
        const std::string t = tidy_line(raw);
        if (t.empty() || is_rule(t) || layout::is_title_text(t, ctx_.today)) return;
        Block& b = *current_;
        if (auto rep = repeat_of(t)) {
            b.repeat = rep;
            b.repeat_ref = ref;
            if (!rep->except.empty()) line(rep->except, ref);
            ++sink_.cells_read;
            return;
        }
        // «Steve invoices us per room», «Anyone not listed is off» among the lines: said of the whole plan.
        if (outside_workers(t)) return;
        if (says_unlisted_are_off(t)) {
            unlisted_off_ = ref;
            return;
        }
        // A line that names other days speaks of them: only its absences are read. Its sentences, and
        // the clauses after an entry, that name no day are the day's own work: «Flaco a Reforma. Lalo
        // al Tule. Pedro pidió el viernes», «todos a la iglesia, hay que acabar antes del viernes».
        const Named named = days_named(t, schedule_, b.date, ctx_.day_first);
        if (opens_notes(t)) {
            absences(t, b.date, ref);  // a note otherwise, which no layout reads
            return;
        }
        if (named.any) {
            if (asked_slot(t, named.days, ref)) return;
            if (!g_.sent.empty()) goes_alongside(t, ref);
            if (dated_apart(t, ref) || absences(t, b.date, ref) > 0) return;
            // «Toñito el viernes se va … a la Central de Abastos» under Friday: a line that names only
            // the day it is read under is that day's work.
            // It must put people the document already knows to a job.
            if (named.days.size() == 1 && named.days.front() == b.date && !status_phrase(t)) {
                const std::string rest = tidy_line(without_day_words(t));
                if (rest.empty() || rest.size() >= t.size() || days_named(rest, schedule_, b.date, ctx_.day_first).any) return;
                auto split = split_entry(rest, known_, people_last_);
                if (!split) split = goes_to(rest);
                if (!split) return;
                const cells::Parsed who = layout::people_in(ctx_, split->people);
                const bool known = !who.items.empty() && std::all_of(who.items.begin(), who.items.end(), [&](const cells::Item& p) {
                    return known_.contains(text::key(p.text));
                });
                if (known) entry(split->people, split->job, ref, false);
            }
            return;
        }
        // «ok Saúl. Güicho solo a Mesquite entonces»: in a chat, a reply that agrees to the message before
        // it answers that message; it puts nobody to work on the day headed above, only its absences count.
        if (!g_.sent.empty() && !b.relative && opens_with_assent(t)) {
            absences(t, b.date, ref);
            return;
        }
        // «Dale, Tucker: Pine St. Jo + Reggie: 88th & Q»: sentences that are each an entry are read apart.
        if (const auto parts = sentences_of(t); parts.size() > 1) {
            const auto entries = std::count_if(parts.begin(), parts.end(), [&](const std::string& p) {
                return split_entry(tidy_line(p), known_, people_last_).has_value();
            });
            if (entries >= 2) {
                for (const auto& p : parts) line(p, ref);
                return;
            }
        }
        // «Lalo y Toñito al hotel, los demás descansan»: the others are off that day; the clauses
        // before say who works.
        if (const auto clauses = clauses_of(t); clauses.size() > 1) {
            const std::string last = text::key(clauses.back());
            for (std::string_view rest : {"los demas ", "las demas ", "el resto ", "the rest ", "everyone else ",
                                          "the others ", "les autres ", "els altres "})
                if (last.starts_with(rest)) {
                    const std::string_view said = std::string_view(last).substr(rest.size());
                    const bool off = rests(said) || status_phrase(said).has_value();
                    if (!off) break;
                    const std::size_t cut = t.rfind(',');
                    line(t.substr(0, cut), ref);
                    others_off_.push_back({b.date, status_phrase(said).value_or(model::Status::Off), ref});
                    return;
                }
        }
        // «Chepe y Yoni a Plano, Güicho a Mesquite (leak, Mr. Obi)»: clauses that each put names first
        // and a place after them are read apart.
        if (const auto clauses = clauses_of(t); clauses.size() > 1) {
            // «…, luego al hotel», «…, then Hove»: a clause that opens with «then» goes on with the one before.
            const bool each = std::all_of(clauses.begin(), clauses.end(), [&](const std::string& c) {
                if (opens_with_sequence(c)) return false;
                const auto split = split_entry(tidy_line(c), known_, people_last_);
                return split && !split->people_last && split->people.find(',') == std::string::npos;
            });
            if (each) {
                for (const auto& c : clauses) line(c, ref);
                return;
            }
        }
        if (everyone_line(t, ref)) return;
        if (open_slot_line(t, ref) || asked_slot(t, {b.date}, ref)) return;
        // «OFF: Tadhg (hospital appt - all day)», «Sick: Mia»: a status label before a colon heads the
        // people it is given to; a dash in their note splits no job from them.
        if (const auto colon = t.find(':'); colon != std::string::npos && colon < 20 &&
                                             lexicon::status_word(text::key(unicode::trim(std::string_view(t).substr(0, colon)))) &&
                                             absences(t, b.date, ref) > 0)
            return;
        const auto split = split_entry(t, known_, people_last_);
        if (split && split->margin >= kPlainMargin) ++(split->people_last ? last_votes_ : first_votes_);
        bool holiday = false;
        // «NEW YEAR'S DAY - public holiday, no works»: a remark, unless it names someone we know.
        if (says_no_work(t, &holiday) && (!split || people_likeness(split->people, known_) < 0.9f)) {
            if (!b.no_work || holiday) b.no_work = holiday;
            ++sink_.cells_read;
            return;
        }
        if (b.relative) {
            moved(t, ref);
            return;
        }
        if (split) {
            entry(split->people, split->job, ref, split->margin >= kPlainMargin);
            return;
        }
        if (absences(t, b.date, ref) > 0) return;
        // A remark in a sentence is a note, which no layout reads; a short line is a cell left unread.
        if (!layout::is_footer_text(t)) ++sink_.cells_unplaced;
    }

    // A message that moves the crew for today or tomorrow («Jonno go Aigburth with me, Micky go with Carl
    // to Crosby», «Tino se va conmigo a Frisco»): each clause that opens with a person the plan knows
    // sends that person to its place; anything else in it is talk, or an absence.
    void moved(std::string_view t, model::CellRef ref) {
        const auto all_known = [&](const Split& s) {
            const cells::Parsed who = layout::people_in(ctx_, s.people);
            return !who.items.empty() && std::all_of(who.items.begin(), who.items.end(), [&](const cells::Item& p) {
                return knows(text::key(p.text));
            });
        };
        const auto opens_with_known = [&](std::string_view c) {
            const std::size_t space = c.find(' ');
            return space != std::string_view::npos && knows(text::key(text::strip(c.substr(0, space), ",:;")));
        };
        bool any = false;
        for (const auto& sentence : sentences_of(t)) {
            const std::string whole = tidy_line(sentence);
            if (!opens_with_known(whole)) continue;
            if (const auto split = split_entry(whole, known_, people_last_); split && all_known(*split)) {
                entry(split->people, split->job, ref, false);
                any = true;
                continue;
            }
            for (const auto& clause : clauses_of(whole)) {
                const std::string c = tidy_line(clause);
                if (!opens_with_known(c)) continue;
                auto split = split_entry(c, known_, people_last_);
                if (!split || !all_known(*split)) split = goes_to(c);
                if (!split || !all_known(*split)) continue;
                entry(split->people, split->job, ref, false);
                any = true;
            }
        }
        if (!any) absences(t, current_->date, ref);
    }

    // «Reggie go w/ Dale Tue», «Luis starts Fri - put him w Dale», «Chepe con Lalo el jueves» in a
    // chat: the first person goes where the second works on the days the sentence names, in place of
    // his own plan for them (alongside, after the plan's repeats and changes are in).
    void goes_alongside(std::string_view t, model::CellRef ref) {
        static constexpr std::string_view kWith[] = {"w/", "w", "with", "con", "avec"};
        for (const std::string& s : sentences_of(t)) {
            const auto words = text::tokens(s);
            if (words.size() < 3 || words.size() > 14) continue;
            // The one who goes opens the sentence: a person the plan knows, or a first name written so.
            const std::string who = words.front();
            const bool named_first = knows(who) || (lexicon::is_first_name(who) && !s.empty() && s.front() >= 'A' &&
                                                    s.front() <= 'Z' && !dates::weekday_word(who));
            if (!named_first) continue;
            for (std::size_t i = 1; i + 1 < words.size(); ++i) {
                if (std::find(std::begin(kWith), std::end(kWith), words[i]) == std::end(kWith)) continue;
                const std::string partner(text::strip(words[i + 1], ".,;:!"));
                if (partner == who || !knows(partner)) break;
                const Named named = days_named(s, schedule_, current_->date, ctx_.day_first);
                for (const Date d : named.days) alongside_.push_back({who, partner, d, ref});
                break;
            }
        }
    }

    // The moves goes_alongside found: each person to the jobs his partner works that day. A job every
    // person planned on it has left, by these moves or by time off granted in the chat, is worked with
    // nobody on it.
    void alongside() {
        for (const Alongside& m : alongside_) {
            std::vector<std::string> jobs;
            for (const auto& a : sink_.assignments)
                if (a.date == m.date && !a.status && a.job && a.person && text::key(*a.person) == m.partner)
                    jobs.push_back(*a.job);
            if (jobs.empty()) continue;
            std::vector<std::string> left;
            std::string name;
            std::erase_if(sink_.assignments, [&](const model::Assignment& a) {
                if (a.date != m.date || a.status || !a.person || text::key(*a.person) != m.person) return false;
                if (a.cell.row >= m.ref.row) return false;
                if (a.job) left.push_back(*a.job);
                name = *a.person;
                return true;
            });
            if (name.empty()) name = written_name(m.person);
            for (const auto& job : jobs)
                sink_.work(ctx_.crews, name, job, m.date, cells::Item{job, {}, {}, {}}, {}, m.ref);
            for (const auto& job : left) {
                const bool still_worked = std::any_of(sink_.assignments.begin(), sink_.assignments.end(), [&](const model::Assignment& a) {
                    return a.date == m.date && a.person && !a.status && a.job && text::key(*a.job) == text::key(job);
                });
                if (!still_worked) sink_.nobody_on(job, m.date, m.ref);
            }
        }
    }

    // A person's name as the lines write it, by its key.
    std::string written_name(const std::string& key) const {
        for (const auto& a : sink_.assignments)
            if (a.person && text::key(*a.person) == key) return *a.person;
        std::string out = key;
        if (!out.empty() && out.front() >= 'a' && out.front() <= 'z') out.front() = static_cast<char>(out.front() - 'a' + 'A');
        return out;
    }

    // «Toñito se va por material a la Central de Abastos», «Dale heads over to the Vogel job»: the name
    // it opens with goes to the place after its last «a la», «al», «to the».
    static std::optional<Split> goes_to(std::string_view t) {
        const std::size_t space = t.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        for (std::string_view to : {" a la ", " al ", " a ", " to the ", " to "}) {
            const auto at = t.rfind(to);
            if (at == std::string_view::npos || at < space) continue;
            const std::string_view place = unicode::trim(t.substr(at + to.size()));
            if (place.empty()) continue;
            Split out;
            out.people = std::string(t.substr(0, space));
            out.job = std::string(place);
            return out;
        }
        return std::nullopt;
    }

    // A line with its weekday words and dates taken out, with the article or preposition before each
    // («el viernes», «on Fri»).
    static std::string without_day_words(std::string_view t) {
        std::vector<std::string> kept;
        for (std::size_t from = 0; from < t.size();) {
            std::size_t end = t.find(' ', from);
            if (end == std::string_view::npos) end = t.size();
            const std::string_view word = t.substr(from, end - from);
            from = end + 1;
            if (word.empty()) continue;
            const std::string k(text::strip(text::key(word), ".,;:"));
            if (dates::weekday_word(k) || (dates::parse(k) && dates::is_dated(*dates::parse(k)))) {
                if (!kept.empty()) {
                    const std::string before = text::key(kept.back());
                    if (before == "el" || before == "on" || before == "este" || before == "this" || before == "le")
                        kept.pop_back();
                }
                continue;
            }
            kept.emplace_back(word);
        }
        std::string out;
        for (const auto& w : kept) out += (out.empty() ? "" : " ") + w;
        return out;
    }

    // Whether a clause opens with a word that puts it after the one before: «then», «luego», «después».
    static bool opens_with_sequence(std::string_view clause) {
        const std::string k = text::key(clause);
        for (std::string_view w : {"then ", "and then ", "after that ", "afterwards ", "luego ", "y luego ", "despues ",
                                   "y despues ", "puis ", "ensuite "})
            if (k.starts_with(w)) return true;
        return false;
    }

    // A line that names some day, read apart: each sentence on its own when some of them name no day,
    // else the entry its first clauses make before the clause that names a day. False when it holds
    // no such part, and is read whole.
    bool dated_apart(std::string_view t, model::CellRef ref) {
        const auto names_day = [&](std::string_view part) {
            return days_named(part, schedule_, current_->date, ctx_.day_first).any;
        };
        if (const auto parts = sentences_of(t); parts.size() > 1) {
            if (std::all_of(parts.begin(), parts.end(), names_day)) return false;
            for (const auto& p : parts) line(p, ref);
            return true;
        }
        const auto clauses = clauses_of(t);
        std::size_t first_dated = 0;
        while (first_dated < clauses.size() && !names_day(clauses[first_dated])) ++first_dated;
        if (first_dated == 0 || first_dated == clauses.size()) return false;
        std::string entry = clauses.front();
        for (std::size_t i = 1; i < first_dated; ++i) entry += ", " + clauses[i];
        const std::string head = text::key(entry.substr(0, entry.find(' ')));
        // «Sallins Rd kerbs - NEED 2, confirm Wed»: a job still to staff is said of the day it names.
        const auto split = split_entry(tidy_line(entry), known_, people_last_);
        if (!names_everyone(head) && (!split || lexicon::is_unstaffed_marker(text::key(split->people)))) return false;
        std::string said = clauses[first_dated];
        for (std::size_t i = first_dated + 1; i < clauses.size(); ++i) said += ", " + clauses[i];
        line(entry, ref);
        absences(said, current_->date, ref);
        return true;
    }

    // «todos al taller», «All - shop»: everyone on the schedule at one job, given out once the people
    // are known.
    bool everyone_line(std::string_view t, model::CellRef ref) {
        const std::string k = text::key(t);
        std::size_t at = k.find(' ');
        for (std::string_view sep : {" - ", ": ", " -> ", " \u2192 "})
            if (const auto s = t.find(sep); s != std::string_view::npos && names_everyone(t.substr(0, s))) {
                pending_all_.push_back({std::string(unicode::trim(t.substr(s + sep.size()))), current_->date, ref});
                current_->work = true;
                ++sink_.cells_read;
                return true;
            }
        if (at == std::string::npos || !names_everyone(k.substr(0, at))) return false;
        // «todos al taller de Lugones», «everyone to the yard»: the place after the preposition.
        std::string_view rest = unicode::trim(t.substr(std::min(t.size(), t.find(' ') + 1)));
        for (std::string_view prep : {"al ", "a la ", "a ", "en ", "to the ", "to ", "at the ", "at ", "@ "}) {
            if (text::key(rest).starts_with(prep)) {
                rest = unicode::trim(rest.substr(prep.size()));
                break;
            }
        }
        if (rest.empty()) return false;
        pending_all_.push_back({std::string(rest), current_->date, ref});
        current_->work = true;
        ++sink_.cells_read;
        return true;
    }

    // «Colegio San Lázaro goteras -> hay que mandar a alguien!!», «Colegio: hay que volver, ¿quién
    // puede?»: a job, then words that ask for someone and name nobody the document knows. The job is
    // what stands before the first separator; the job has nobody yet on each of `days`.
    bool asked_slot(std::string_view t, const std::vector<Date>& days, model::CellRef ref) {
        if (days.empty() || !asks_for_someone(t)) return false;
        std::size_t at = std::string_view::npos, width = 0;
        for (std::string_view sep : {" -> ", " \u2192 ", ": ", " - ", " \u2013 ", " \u2014 "})
            if (const auto found = t.find(sep); found < at) {
                at = found;
                width = sep.size();
            }
        if (at == std::string_view::npos) return false;
        const std::string_view job = unicode::trim(t.substr(0, at));
        const std::string_view asked = t.substr(at + width);
        if (!has_letter(job) || !asks_for_someone(asked) || people_likeness(job, known_) >= 0.5f) return false;
        std::string asked_key = " ";
        for (const std::string& word : text::tokens(asked)) asked_key += word + " ";
        for (const std::string& person : known_)
            if (asked_key.find(" " + person + " ") != std::string::npos) return false;
        const cells::Parsed site = cells::parse_cell(job, cells::Mode::Sites);
        const std::string name = site.items.empty() ? text::clean(job) : site.items.front().text;
        for (const Date d : days) sink_.open_slot(name, d, ref);
        ++sink_.cells_read;
        return true;
    }

    // A job with nobody yet: «Haywood Rd duplex - punch list, need 1», «Oak St - ??», «Oak St: TBC».
    bool open_slot_line(std::string_view t, model::CellRef ref) {
        const std::string_view trimmed = unicode::trim(text::strip(unicode::trim(t), " ?"));
        const bool question = trimmed.size() < unicode::trim(t).size() && t.find("??") != std::string_view::npos;
        std::string_view job = trimmed;
        bool marker = false;
        for (std::string_view sep : {" - ", ": ", ", ", " \u2013 ", " \u2014 ", " \u2026 "}) {
            const auto at = trimmed.rfind(sep);
            if (at == std::string_view::npos) continue;
            const std::string_view tail = unicode::trim(trimmed.substr(at + sep.size()));
            std::string tail_key = text::key(tail);
            std::string inside;
            if (const auto paren = tail_key.find(" ("); paren != std::string::npos) {
                inside = std::string(text::strip(std::string_view(tail_key).substr(paren), " ()"));
                tail_key.resize(paren);
            }
            if (lexicon::is_unstaffed_marker(tail_key) || lexicon::is_unstaffed_marker(text::key(tail)) ||
                (!inside.empty() && lexicon::is_unstaffed_marker(inside))) {
                job = unicode::trim(trimmed.substr(0, at));
                marker = true;
                break;
            }
        }
        if (!marker && !question) return false;
        if (question) {
            // «Oak St - ??»: the job before the last separator.
            for (std::string_view sep : {" - ", ": ", " \u2013 ", " \u2014 "})
                if (job.ends_with(text::strip_back(sep, " "))) job = unicode::trim(job.substr(0, job.size() - 1));
        }
        if (!has_letter(job)) return false;
        const cells::Parsed site = cells::parse_cell(job, cells::Mode::Sites);
        const std::string name = site.items.empty() ? text::clean(job) : site.items.front().text;
        sink_.open_slot(name, current_->date, ref);
        ++sink_.cells_read;
        return true;
    }

    // One job of a job side, with the time of day it starts when its text writes one («Oak St 7am»).
    struct Job {
        cells::Item item;
        std::optional<uint16_t> start;
        bool own_part = false;  // written among the people with its own part of the day («Nige am, Hove pm»)
    };

    // A time of day written inside a job's text («Ofic. Yucatan Tours 7am», «Consultorio – 4 pm»):
    // taken out of the text, with the «at» or «a las» before it.
    static std::optional<uint16_t> take_time(std::string& text) {
        const std::string& t = text;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9' || (i > 0 && std::isalnum(static_cast<unsigned char>(t[i - 1])))) continue;
            std::size_t j = i;
            while (j < t.size() && ((t[j] >= '0' && t[j] <= '9') || t[j] == ':' || t[j] == '.')) ++j;
            std::size_t k = j;
            while (k < t.size() && t[k] == ' ') ++k;
            std::size_t end = j;
            for (std::string_view mark : {"a.m.", "p.m.", "am", "pm", "AM", "PM", "a.m", "p.m", "hrs", "hs"})
                if (t.compare(k, mark.size(), mark) == 0 &&
                    (k + mark.size() == t.size() || !std::isalpha(static_cast<unsigned char>(t[k + mark.size()])))) {
                    end = k + mark.size();
                    break;
                }
            const std::string_view digits(t.data() + i, j - i);
            if (end == j && digits.find(':') == std::string_view::npos) continue;  // «204», «12B», «3»: no time
            const auto minutes = times::parse_single(std::string_view(t.data() + i, end - i));
            if (!minutes) continue;
            std::size_t from = i;
            std::string before = text::key(std::string_view(t).substr(0, from));
            for (std::string_view lead : {" a las ", " at ", " @ ", " from ", " desde las ", " desde "})
                if (before.ends_with(lead) && before.size() == from) {
                    from -= lead.size() - 1;
                    break;
                }
            std::string rest = t.substr(0, from) + t.substr(end);
            text = std::string(unicode::trim(text::strip(unicode::trim(text::clean(rest)), " ,-:\u2013\u2014")));
            return minutes;
        }
        return std::nullopt;
    }

    // The jobs of a job side: one job, or several done one after another («yard, then Cambridge»,
    // «Kemp Town -> Hove»). A comma inside a job is part of its name or address («Docklands office,
    // 700 Bourke St»), so each part is one job with its times, part of the day and note.
    // «Kemp Town - Nige am, Hove pm»: a name the document writes as a job, among the people of a line
    // that has a job, is the people's next job.
    void jobs_among_people(std::vector<cells::Item>& people, std::vector<Job>& jobs) const {
        if (known_jobs_.empty() || people.size() <= 1) return;
        std::vector<cells::Item> kept;
        std::vector<Job> more;
        for (cells::Item& p : people) {
            const std::string k = text::key(p.text);
            if (known_jobs_.contains(k) && !known_.contains(k)) more.push_back({p, std::nullopt, true});
            else kept.push_back(std::move(p));
        }
        if (!kept.empty() && !more.empty() && !jobs.empty()) {
            for (Job& j : more) jobs.push_back(std::move(j));
        } else {
            for (Job& j : more) kept.push_back(std::move(j.item));
        }
        people = std::move(kept);
    }

    static std::vector<Job> jobs_of(std::string_view side, std::optional<model::Status>* status = nullptr) {
        std::vector<Job> out;
        std::vector<std::string_view> parts;
        std::string_view rest = unicode::trim(side);
        for (;;) {
            const std::string k = text::key(rest);
            const bool aligned = k.size() == rest.size();
            std::size_t best = std::string_view::npos, len = 0;
            for (std::string_view sep : {", then ", " then ", " luego ", ", luego ", " y luego ", " -> ", " \u2192 "}) {
                const auto at = aligned ? k.find(sep) : rest.find(sep);
                if (at != std::string_view::npos && at < best) {
                    best = at;
                    len = sep.size();
                }
            }
            if (best == std::string_view::npos) break;
            parts.push_back(unicode::trim(rest.substr(0, best)));
            rest = unicode::trim(rest.substr(best + len));
        }
        parts.push_back(rest);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::string_view part = parts[i];
            // «…, luego al hotel», «then to the yard»: the place after its preposition.
            for (std::string_view to : {"al ", "a la ", "a ", "to the ", "to "})
                if (i > 0 && text::key(part).starts_with(to) && part.size() > to.size()) {
                    part = unicode::trim(part.substr(to.size()));
                    break;
                }
            if (part.empty()) continue;
            std::string text(part);
            if (status && parts.size() == 1 && (rests(text::key(text)) || only_status(text))) {
                *status = rests(text::key(text)) ? model::Status::Off : *status_phrase(text);
                continue;
            }
            const auto start = take_time(text);
            cells::Parsed p = cells::parse_cell(text, cells::Mode::Sites);
            if (p.items.empty()) {
                if (status && parts.size() == 1 && p.status) *status = p.status->status;
                continue;
            }
            cells::Item one = p.items.front();
            one.span = one.span ? one.span : p.span;
            one.part = one.part ? one.part : p.part;
            if (!one.note) one.note = p.note;
            out.push_back({std::move(one), one.span ? std::nullopt : start});
        }
        // «estimates am, then Maplewood B», «Sra. Ramírez 9am, luego al hotel»: two jobs done one after
        // the other share the day, the first in the morning and the second after, where neither says when.
        if (parts.size() == 2 && out.size() == 2) {
            auto untimed = [](const Job& j) { return !j.item.span && !j.item.part; };
            if (untimed(out[0]) && out[1].item.part != model::Part::Am && !out[1].start) out[0].item.part = model::Part::Am;
            if (untimed(out[1]) && out[0].item.part != model::Part::Pm && (!out[0].start || *out[0].start < 12 * 60))
                out[1].item.part = model::Part::Pm;
        }
        return out;
    }

    // Whether a text says only that the person is away: status words and appointments and nothing else
    // («dentist, off», «off (PTO)»).
    static bool only_status(std::string_view t) {
        if (!status_phrase(t)) return false;
        for (const auto& w : text::tokens(t)) {
            if (lexicon::status_word(w) || lexicon::is_appointment(w) || lexicon::part_word(w)) continue;
            return false;
        }
        return true;
    }

    static bool has_letter(std::string_view s) {
        return std::any_of(s.begin(), s.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
        });
    }

    // The people of a people side, without a status written after them («Tomas off», «Pete PTO»).
    struct People {
        std::string text;
        std::optional<model::Status> status;
        std::optional<std::string> note;
    };
    static People people_of(std::string_view side) {
        People p{std::string(unicode::trim(side)), std::nullopt, std::nullopt};
        // «Dee (clean up, load trailer)»: a bracket that lists things is a note on the names, not more names.
        for (std::size_t open = p.text.find('('); open != std::string::npos; open = p.text.find('(', open + 1)) {
            const std::size_t close = p.text.find(')', open);
            if (close == std::string::npos) break;
            const std::string inside = p.text.substr(open + 1, close - open - 1);
            if (inside.find(',') == std::string::npos) continue;
            // «(am, finish gloss)» opens with a part of the day: the cell reader takes both.
            if (lexicon::part_word(text::key(inside.substr(0, inside.find(','))))) continue;
            p.note = layout::join_notes(p.note, text::clean(inside));
            p.text = text::clean(p.text.substr(0, open) + p.text.substr(close + 1));
            open = 0;
        }
        // A bracket after the names is their note: «Mitch, Shaz (am)» keeps its part through the cell reader.
        for (int words = 2; words >= 1; --words) {
            std::size_t at = p.text.size();
            for (int w = 0; w < words && at != std::string::npos; ++w) at = p.text.rfind(' ', at - 1);
            if (at == std::string::npos || at == 0) continue;
            const std::string tail = text::key(std::string_view(p.text).substr(at + 1));
            auto status = lexicon::status_word(std::string(text::strip(tail, " .,;:")));
            if (!status && rests(tail)) status = model::Status::Off;
            if (!status || tail == "-" || tail == "x") continue;
            p.status = status;
            p.note = std::string(unicode::trim(std::string_view(p.text).substr(at + 1)));
            p.text = std::string(unicode::trim(std::string_view(p.text).substr(0, at)));
            break;
        }
        return p;
    }

    // `plain`: the line says plainly which side names the people, so they are people the document knows.
    void entry(std::string_view people_text, std::string_view job_text, model::CellRef ref, bool plain) {
        Block& b = *current_;
        // «Cambridge deer fence w/ Rob (digger)»: Rob is with them.
        std::string job(unicode::trim(job_text));
        std::string people_all(people_text);
        for (std::string_view with : {" w/ ", " with ", " con "}) {
            const auto at = job.find(with);
            if (at == std::string::npos) continue;
            const std::string extra(unicode::trim(std::string_view(job).substr(at + with.size())));
            if (people_likeness(extra, known_) < 0.35f) continue;
            people_all += ", " + extra;
            job.resize(at);
            break;
        }
        const People who = people_of(people_all);
        cells::Parsed people = layout::people_in(ctx_, who.text);
        // «Baz, Shaz (am, finish gloss)»: a part of the day in a bracket after the names is the last one's.
        if (people.part && !people.items.empty() && !who.text.empty() && who.text.back() == ')')
            if (cells::Item& last = people.items.back(); !last.part && !last.span) last.part = people.part;
        // «el Flaco», «la Güera»: a nickname with its article is the nickname, written bare elsewhere.
        // Both spellings are the document's people.
        for (cells::Item& p : people.items)
            for (std::string_view article : {"el ", "la ", "El ", "La "})
                if (p.text.size() > article.size() + 1 && p.text.starts_with(article) &&
                    std::isupper(static_cast<unsigned char>(p.text[article.size()]))) {
                    if (plain) people_.insert(text::key(p.text));
                    p.text.erase(0, article.size());
                }
        // «Llanera - Pelayo, ¿quién más?», «Oak St - Dana + someone»: a part that asks for someone names
        // nobody; with nobody else named, the job has nobody yet.
        if (std::erase_if(people.items, [](const cells::Item& p) { return asks_for_someone(p.text); }) > 0 &&
            people.items.empty())
            people.open_slot = true;
        // «Rob - not needed»: nothing for them that day.
        if (bool holiday = false; !who.status && says_no_work(job, &holiday) && !holiday) {
            ++sink_.cells_read;
            return;
        }
        std::optional<model::Status> job_status;
        std::vector<Job> jobs = jobs_of(job, &job_status);
        jobs_among_people(people.items, jobs);
        if (people.items.empty()) {
            if (people.open_slot && !jobs.empty()) {
                for (const Job& j : jobs) sink_.open_slot(j.item.text, b.date, ref);
                ++sink_.cells_read;
                return;
            }
            ++sink_.cells_unplaced;
            return;
        }
        for (const cells::Item& p : people.items) {
            const std::string k = text::key(p.text);
            b.own.insert(k);
            if (plain) people_.insert(k);
        }
        // «Tomas off - worked nights», «Tito - dentist, off», «Bodhi - TAFE»: the people are away.
        const std::optional<model::Status> status = who.status ? who.status : job_status;
        if (status) {
            const std::optional<std::string> note = text::clean(job);
            for (const cells::Item& p : people.items)
                sink_.status(ctx_.crews, p.text, b.date, *status, p.part, note, ref);
            ++sink_.cells_read;
            return;
        }
        if (jobs.empty()) {
            ++sink_.cells_unplaced;
            return;
        }
        if (plain)
            for (const Job& j : jobs) job_keys_.insert(text::key(j.item.text));
        for (const Job& j : jobs)
            for (const cells::Item& p : people.items) {
                layout::EntryDefaults taken = layout::inherit(p, j.item, layout::NoteRule::OwnFirst);
                if (j.own_part && j.item.part) taken.part = j.item.part;
                if (!who.status) taken.note = layout::join_notes(taken.note, who.note);
                if (!taken.span) taken.start = j.start;
                const cells::Item item{p.text, taken.note, taken.span, taken.part};
                sink_.work(ctx_.crews, p.text, j.item.text, b.date, item, taken, ref);
            }
        if (people.open_slot)
            for (const Job& j : jobs) sink_.open_slot(j.item.text, b.date, ref);
        b.work = true;
        ++sink_.cells_read;
    }

    // ---- Absences ----

    // The statuses a line states for people it names, on the days it names (or `date`, the day of
    // its block, when it names none and lies in one). Returns how many it gave.
    std::size_t absences(std::string_view t, std::optional<Date> date, model::CellRef ref) {
        std::size_t given = 0;
        for (const std::string& s : sentences_of(t)) {
            auto status = status_phrase(s);
            // «Shaz away Tue & Wed», «Ollie out Fri»: a word that is a status only right after a name.
            if (!status) {
                const auto words = text::tokens(s);
                if (words.size() >= 2 && knows(words[0])) status = lexicon::status_word(words[1]);
                if (status && (words[1] == "x" || words[1] == "na" || words[1] == "no" || words[1] == "none")) status.reset();
            }
            if (!status && asks_for_day(s)) status = model::Status::Pto;
            if (!status) continue;
            if (of_another_month(s)) continue;
            // An appointment at a time of day takes an hour, not the day.
            if (!lexicon_status_in(s) && has_clock_time(s)) continue;
            const std::vector<std::string> who = people_in_sentence(s);
            if (who.empty()) continue;
            const Named named = days_named(s, schedule_, date.value_or(schedule_.front()), ctx_.day_first);
            std::vector<Date> days = named.days;
            if (!named.any) {
                if (!date) continue;  // a note that names no day stays a note
                days = {*date};
            }
            const std::string note = text::clean(s);
            // In a chat, time off the office grants («ok Jo off Tue») takes the person off that day's plan.
            const bool granted = !g_.sent.empty() && opens_with_assent(s);
            for (const auto& person : who)
                for (const Date d : days) {
                    sink_.status(ctx_.crews, person, d, *status, std::nullopt, note, ref);
                    if (granted) granted_.push_back({text::key(person), d, ref.row});
                    ++given;
                }
        }
        if (given > 0) ++sink_.cells_read;
        return given;
    }

    // Whether a sentence places itself in a month the schedule does not reach: «Ewan - college is
    // Thursdays from April», «Dana's leave is in August».
    bool of_another_month(std::string_view s) const {
        static constexpr std::string_view kBefore[] = {"from", "in", "until", "till", "since", "after", "before",
                                                       "desde", "en", "hasta", "de"};
        const auto words = text::tokens(s);
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (std::find(std::begin(kBefore), std::end(kBefore), words[i - 1]) == std::end(kBefore)) continue;
            const auto month = lexicon::is_month_word(text::strip(words[i], ".,;:"));
            if (!month) continue;
            if (std::none_of(schedule_.begin(), schedule_.end(), [&](Date d) { return d.month() == *month; })) return true;
        }
        return false;
    }

    // Whether a sentence asks for a day off by asking for the day: «Pedro pidió el viernes», «Jo
    // requested Fri», «asked for Monday».
    static bool asks_for_day(std::string_view s) {
        static constexpr std::string_view kAsks[] = {"pidio", "pide", "pidieron", "piden", "solicito", "solicita",
                                                     "requested", "requests", "asked", "asks", "booked"};
        static constexpr std::string_view kBetween[] = {"el", "la", "for", "the", "off", "on"};
        const auto words = text::tokens(s);
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (std::find(std::begin(kAsks), std::end(kAsks), words[i]) == std::end(kAsks)) continue;
            std::size_t j = i + 1;
            while (j < words.size() && std::find(std::begin(kBetween), std::end(kBetween), words[j]) != std::end(kBetween)) ++j;
            if (j < words.size() && dates::weekday_word(std::string(text::strip(words[j], ".,;:")))) return true;
        }
        return false;
    }

    // Whether a text holds a time of day: «2pm», «1:30», «10 am», «9-11».
    static bool has_clock_time(std::string_view s) {
        if (times::find_range(s)) return true;
        const std::string k = text::key(s);
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (k[i] < '0' || k[i] > '9') continue;
            std::size_t j = i;
            while (j < k.size() && k[j] >= '0' && k[j] <= '9') ++j;
            if (j < k.size() && k[j] == ':' && j + 1 < k.size() && k[j + 1] >= '0' && k[j + 1] <= '9') return true;
            std::size_t m = j;
            while (m < k.size() && k[m] == ' ') ++m;
            if (k.compare(m, 2, "am") == 0 || k.compare(m, 2, "pm") == 0 || k.compare(m, 3, "a.m") == 0 ||
                k.compare(m, 3, "p.m") == 0 || k.compare(m, 2, "hs") == 0 || k.compare(m, 1, "h") == 0)
                if (m + 2 >= k.size() || !std::isalpha(static_cast<unsigned char>(k[m + 2]))) return true;
            i = j;
        }
        return false;
    }

    // Whether a sentence states a status word itself, not only an appointment.
    static bool lexicon_status_in(std::string_view s) {
        const auto words = text::tokens(s);
        for (std::size_t n = 1; n <= 3; ++n)
            for (std::size_t i = 0; i + n <= words.size(); ++i) {
                std::string w = words[i];
                for (std::size_t j = 1; j < n; ++j) w += " " + words[i + j];
                if (w.size() > 1 && w != "out" && w != "personal" && lexicon::status_word(w)) return true;
            }
        const std::string k = text::key(s);
        return k.find('/') != std::string::npos && status_phrase(s) && !std::any_of(words.begin(), words.end(), [](const std::string& w) {
                   return lexicon::is_appointment(w);
               });
    }

    // Whether a key names someone the document names: known before this reading, or read in it so far.
    bool knows(const std::string& key) {
        if (known_.contains(key)) return true;
        for (; read_up_to_ < sink_.assignments.size(); ++read_up_to_)
            if (const auto& p = sink_.assignments[read_up_to_].person) read_people_.insert(text::key(*p));
        return read_people_.contains(key);
    }

    // The people a sentence names: the known people whose names it holds, else the name it begins
    // with after a label («Leave: Mia - TAFE Thurs»).
    std::vector<std::string> people_in_sentence(std::string_view s) {
        std::vector<std::string> out;
        const auto words = text::tokens(s);
        std::set<std::string> seen;
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Two words first: «Maria Santos» before «Maria».
            if (i + 1 < words.size() && knows(words[i] + " " + words[i + 1])) {
                if (seen.insert(words[i] + " " + words[i + 1]).second) out.push_back(original(s, words[i] + " " + words[i + 1]));
                ++i;
                continue;
            }
            if (knows(words[i]) && seen.insert(words[i]).second) out.push_back(original(s, words[i]));
        }
        if (!out.empty()) return out;
        std::string_view rest = unicode::trim(s);
        if (const auto colon = rest.find(':'); colon != std::string_view::npos && colon < 20)
            rest = unicode::trim(rest.substr(colon + 1));
        const std::string_view first = rest.substr(0, rest.find_first_of(" ,-("));
        if (first.size() < 2 || !(first.front() >= 'A' && first.front() <= 'Z')) return out;
        const std::string k = text::key(first);
        if (dates::weekday_word(k) || lexicon::status_word(k) || !lexicon::is_first_name(k)) return out;
        out.emplace_back(first);
        return out;
    }

    // The words of a key as the sentence writes them («maria santos» -> «Maria Santos»).
    static std::string original(std::string_view s, const std::string& key) {
        const std::string k = text::key(s);
        const auto at = k.find(key);
        // Keys fold accents and case only, so their bytes rarely line up with the text's; the cleaned
        // key is the name when they do not.
        if (at != std::string::npos && k.size() == text::clean(s).size()) return std::string(text::clean(s).substr(at, key.size()));
        // Else the written word whose key it is: «Pedro» in «Pedro pidió el viernes».
        for (std::size_t from = 0; from < s.size();) {
            std::size_t end = s.find(' ', from);
            if (end == std::string_view::npos) end = s.size();
            const std::string_view word = text::strip(s.substr(from, end - from), ".,;:()");
            if (!word.empty() && text::key(word) == key) return std::string(word);
            from = end + 1;
        }
        return key;
    }

    // Lines below the last block (or between `from` and `to`): absences on the days they name.
    void notes(std::size_t from, std::optional<std::size_t> to = std::nullopt) {
        std::optional<model::Status> title_status;
        for (std::size_t r = from; r < to.value_or(g_.rows()); ++r) {
            bool hours_row = false;  // a cell before in the row opened a line of job hours
            for (std::size_t c = 0; c < g_.columns(); ++c) {
                if (!g_.is_filled_at(r, c) || ctx_.is_used(r, c)) continue;
                const model::CellRef ref = g_.cell_ref(r, c);
                for (const auto l : lines_of(g_.cell(r, c).text)) {
                    const std::string t = tidy_line(l);
                    if (t.empty()) continue;
                    if (status_title(t)) {
                        title_status = lexicon::status_word(std::string(text::strip(text::key(t), " :")));
                        continue;
                    }
                    if (outside_workers(t)) continue;
                    if (auto hours = job_hours_line(t, hours_row); !hours.empty()) {
                        for (auto& h : hours) job_hours_.push_back(std::move(h));
                        hours_row = true;
                        continue;
                    }
                    if (says_unlisted_are_off(t)) {
                        unlisted_off_ = ref;
                        continue;
                    }
                    if (absences(t, std::nullopt, ref) > 0) continue;
                    // Under a title such as «HOLIDAYS»: «Joanne   30th Dec - 3rd Jan».
                    if (title_status) titled_absence(t, *title_status, ref);
                }
            }
        }
    }

    // «Steve invoices us per room» below the plan: the people it names bill the office for their work,
    // so they are not on the staff. Whether the line said so.
    bool outside_workers(std::string_view t) {
        bool said = false;
        for (const std::string& s : sentences_of(t)) {
            if (!bills_the_office(s)) continue;
            for (const auto& person : people_in_sentence(s)) outside_.insert(text::key(person));
            said = true;
        }
        return said;
    }

    // The entries of the people the notes call outside workers say so, as a bracket beside a name would.
    void mark_outside_workers() {
        if (outside_.empty()) return;
        static const std::optional<std::string> kSelfEmployed = std::string("self-employed");
        for (model::Assignment& a : sink_.assignments)
            if (a.person && outside_.contains(text::key(*a.person))) a.note = layout::join_notes(kSelfEmployed, a.note);
    }

    void titled_absence(std::string_view t, model::Status status, model::CellRef ref) {
        const Named named = days_named(t, schedule_, schedule_.front(), ctx_.day_first);
        if (named.days.empty() || of_another_month(t)) return;
        const auto who = people_in_sentence(t);
        for (const auto& person : who)
            for (const Date d : named.days) sink_.status(ctx_.crews, person, d, status, std::nullopt, text::clean(t), ref);
        if (!who.empty()) ++sink_.cells_read;
    }

    // ---- Tables under a heading ----

    void table_row(std::size_t r, const std::vector<std::size_t>& filled) {
        if (header_like(r, filled)) {
            Table t;
            t.header_row = r;
            for (const std::size_t c : filled) t.roles[c] = role_of_header(g_.cell(r, c).text);
            settle_columns(t, r);
            table_ = std::move(t);
            last_table_ = table_;
            return;
        }
        if (!table_ && last_table_) table_ = last_table_;
        if (!table_ || !table_->person) {
            // A row with no header over it: its cells read as one line, as a typed line split at commas would be.
            std::string joined;
            for (const std::size_t c : filled) joined += (joined.empty() ? "" : ", ") + g_.cell(r, c).text;
            line(joined, g_.cell_ref(r, filled.front()));
            return;
        }
        table_entry(r);
    }

    // A row of at least two cells of which at least two name a column role.
    bool header_like(std::size_t r, const std::vector<std::size_t>& filled) const {
        std::size_t named = 0;
        for (const std::size_t c : filled)
            if (role_of_header(g_.cell(r, c).text) != ColumnRole::Other) ++named;
        return named >= 2;
    }

    // The person column: the one a header names, else the one whose cells below read most as people;
    // the job column: the first Job, Client or Customer column, else the first address column.
    void settle_columns(Table& t, std::size_t header) const {
        for (const auto& [c, role] : t.roles)
            if (role == ColumnRole::Person && !t.person) t.person = c;
        for (const auto& [c, role] : t.roles)
            if (role == ColumnRole::Job && !t.job) t.job = c;
        if (!t.job)
            for (const auto& [c, role] : t.roles)
                if (role == ColumnRole::Address && !t.job) t.job = c;
        if (t.person) return;
        float best = 0.45f;
        for (const auto& [c, role] : t.roles) {
            if (role != ColumnRole::Other) continue;
            float sum = 0;
            std::size_t n = 0;
            for (std::size_t r = header + 1; r < g_.rows() && g_.filled_counts[r] > 1; ++r) {
                const std::string& text = g_.text_or_empty(r, c);
                if (text.empty()) continue;
                sum += people_likeness(text, known_);
                ++n;
            }
            if (n > 0 && sum / static_cast<float>(n) > best) {
                best = sum / static_cast<float>(n);
                t.person = c;
            }
        }
    }

    void table_entry(std::size_t r) {
        const Table& t = *table_;
        Block& b = *current_;
        const std::string& who_text = g_.text_or_empty(r, *t.person);
        const model::CellRef ref = g_.cell_ref(r, *t.person);
        if (row_called_off(t, r)) {
            ++sink_.cells_read;
            return;
        }
        std::optional<times::Span> span;
        std::optional<uint16_t> start;
        std::optional<std::string> note;
        std::optional<model::Status> status;
        std::string start_text, end_text;
        std::map<std::string, times::Span> own_spans;  // «Hoang/Ivana 8am-2pm, Carmen 4pm-8pm»
        for (const auto& [c, role] : t.roles) {
            const std::string& text = g_.text_or_empty(r, c);
            if (text.empty()) continue;
            switch (role) {
                case ColumnRole::Time:
                    if (auto s = times::parse_range(text)) span = s;
                    else if (auto one = times::parse_single(text)) start = one;
                    else if (auto found = times::find_range(text)) {
                        own_spans = spans_by_person(text);
                        if (own_spans.empty()) span = found->span();
                    }
                    break;
                case ColumnRole::Start: start_text = text; break;
                case ColumnRole::End: end_text = text; break;
                case ColumnRole::Note: note = text::clean(text); break;
                default: break;
            }
            // A second job or address column describes the job: its note.
            if (c != *t.person && t.job && c != *t.job && role == ColumnRole::Job)
                note = layout::join_notes(note, text::clean(text));
            // «HOLIDAY» in a job or note column: the people are away. A dash is a blank.
            const std::string mark = text::key(text);
            if (mark == "-" || mark == "\u2013" || mark == "\u2014" || mark == "--") continue;
            if (c != *t.person && (role == ColumnRole::Job || role == ColumnRole::Note || role == ColumnRole::Other) &&
                !status) {
                const cells::Parsed p = cells::parse_cell(text, cells::Mode::Sites);
                if (p.status && p.items.empty()) status = p.status->status;
            }
        }
        if (!start_text.empty() && !end_text.empty()) span = times::from_pair(start_text, end_text);
        else if (!start_text.empty()) start = times::parse_single(start_text);

        const People who = people_of(who_text);
        cells::Parsed people = layout::people_in(ctx_, who.text);
        // «el Flaco», «la Güera»: a nickname with its article is the nickname, written bare elsewhere.
        // Both spellings are the document's people.
        for (cells::Item& p : people.items)
            for (std::string_view article : {"el ", "la ", "El ", "La "})
                if (p.text.size() > article.size() + 1 && p.text.starts_with(article) &&
                    std::isupper(static_cast<unsigned char>(p.text[article.size()]))) {
                    people_.insert(text::key(p.text));
                    p.text.erase(0, article.size());
                }
        std::string job = t.job ? text::clean(g_.text_or_empty(r, *t.job)) : std::string();
        if (text::key(job) == "-" || text::key(job) == "\u2013") job.clear();
        // With the job column left blank, the next job column names the work («-» | «Gas Safe assessment»).
        if (job.empty())
            for (const auto& [c, role] : t.roles)
                if (role == ColumnRole::Job && c != *t.job) {
                    const std::string other = text::clean(g_.text_or_empty(r, c));
                    if (!other.empty() && text::key(other) != "-") {
                        job = other;
                        break;
                    }
                }
        std::optional<model::Status> job_status;
        std::vector<Job> jobs = jobs_of(job, &job_status);
        jobs_among_people(people.items, jobs);
        if (who.status) status = who.status;
        if (!status) status = job_status;
        if (people.items.empty()) {
            if ((people.open_slot || lexicon::is_unstaffed_marker(text::key(who_text))) && !jobs.empty()) {
                for (const Job& j : jobs) sink_.open_slot(j.item.text, b.date, ref);
                ++sink_.cells_read;
            } else {
                ++sink_.cells_unplaced;
            }
            return;
        }
        for (const cells::Item& p : people.items) {
            const std::string k = text::key(p.text);
            b.own.insert(k);
            people_.insert(k);
        }
        if (status) {
            for (const cells::Item& p : people.items) sink_.status(ctx_.crews, p.text, b.date, *status, p.part, note, ref);
            ++sink_.cells_read;
            return;
        }
        if (jobs.empty()) {
            ++sink_.cells_unplaced;
            return;
        }
        for (const Job& j : jobs)
            for (const cells::Item& p : people.items) {
                layout::EntryDefaults taken = layout::inherit(p, j.item, layout::NoteRule::OwnFirst);
                taken.note = layout::join_notes(taken.note, note);
                if (!taken.span) taken.span = span;
                if (const auto own = own_spans.find(text::key(p.text)); own != own_spans.end()) taken.span = own->second;
                if (!taken.span) taken.start = j.start ? j.start : start;
                const cells::Item item{p.text, taken.note, taken.span, taken.part};
                sink_.work(ctx_.crews, p.text, j.item.text, b.date, item, taken, ref);
            }
        b.work = true;
        ++sink_.cells_read;
    }

    // «CXL - tip shut Wed», «cancelado» in a task or note cell: the row's work is not done that day, so
    // its people are neither booked there nor missing from it. The person and site cells are names.
    bool row_called_off(const Table& t, std::size_t r) const {
        for (const auto& [c, role] : t.roles) {
            if (c == *t.person || (t.job && c == *t.job)) continue;
            if (role == ColumnRole::Time || role == ColumnRole::Start || role == ColumnRole::End) continue;
            const std::string& text = g_.text_or_empty(r, c);
            if (!text.empty() && lexicon::is_called_off(text::key(text))) return true;
        }
        return false;
    }

    // The hours a time cell gives each person it names, by the key of the name: «Hoang/Ivana 8am-2pm,
    // Carmen 4pm-8pm». Empty when it names nobody before its spans.
    static std::map<std::string, times::Span> spans_by_person(std::string_view text) {
        std::map<std::string, times::Span> out;
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find_first_of(",;", from);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view part = unicode::trim(text.substr(from, end - from));
            from = end + 1;
            const auto found = times::find_range(part);
            if (!found || found->from == 0) continue;
            const cells::Parsed names = cells::parse_cell(unicode::trim(part.substr(0, found->from)), cells::Mode::People);
            for (const cells::Item& n : names.items) out[text::key(n.text)] = found->span();
        }
        return out;
    }

    // ---- After the blocks ----

    // «same as Mon»: the work of the latest day before with that weekday, for everyone the day's own
    // lines do not name.
    void repeat(std::size_t i) {
        Block& b = blocks_[i];
        if (!b.repeat) return;
        const Block* source = nullptr;
        for (std::size_t j = i; j-- > 0;)
            if (b.repeat->previous ? blocks_[j].date < b.date
                                   : calendar::weekday(blocks_[j].date) == dates::number(b.repeat->day)) {
                source = &blocks_[j];
                break;
            }
        if (!source) return;
        std::vector<std::size_t> from;
        for (std::size_t k = source->first; k < source->end; ++k) from.push_back(k);
        from.insert(from.end(), source->copied.begin(), source->copied.end());
        for (const std::size_t k : from) {
            model::Assignment copy = sink_.assignments[k];  // a copy: the push below may move the entries
            if (copy.status) continue;
            if (copy.person && b.own.contains(text::key(*copy.person))) continue;
            copy.date = b.date;
            copy.cell = b.repeat_ref;
            b.copied.push_back(sink_.assignments.size());
            sink_.assignments.push_back(std::move(copy));
        }
        if (!b.copied.empty()) b.work = true;
    }

    // The keys of the jobs the entries name, each once.
    std::set<std::string> job_keys() const {
        std::set<std::string> out;
        for (const auto& a : sink_.assignments)
            if (a.job && !a.status) out.insert(text::key(*a.job));
        return out;
    }

    // Whether `key` begins with `prefix` and a word ends there.
    static bool begins_with_words(std::string_view key, std::string_view prefix) {
        if (prefix.empty() || key.size() <= prefix.size() || !key.starts_with(prefix)) return false;
        const char next = key[prefix.size()];
        return next == ' ' || next == ',' || next == '(' || next == '-' || next == '.' || next == ':' || next == ';';
    }

    // «Consultorio – 4 pm, al salir de Las Camelias», «Oak St after Hove»: work whose note puts it after
    // another job of the same person that day follows it, and that job is the morning's.
    void after_other_jobs() {
        static constexpr std::string_view kAfter[] = {"al salir de ", "al salir del ", "despues de ", "despues del ",
                                                      "tras ", "after "};
        for (const auto& a : sink_.assignments) {
            if (!a.note || !a.person || !a.job || a.status) continue;
            const std::string note = text::key(*a.note);
            std::string place;
            for (std::string_view w : kAfter)
                if (const auto at = note.find(w); at != std::string::npos && (at == 0 || note[at - 1] == ' ' || note[at - 1] == ',')) {
                    place = std::string(text::strip(std::string_view(note).substr(at + w.size()), " .,;"));
                    break;
                }
            if (place.empty()) continue;
            const std::string person = text::key(*a.person);
            for (auto& b : sink_.assignments) {
                if (&b == &a || b.date != a.date || !b.person || !b.job || b.status || b.start || b.end || b.part) continue;
                if (text::key(*b.person) != person) continue;
                const std::string job = " " + text::key(*b.job) + " ";
                if (job.find(" " + place + " ") != std::string::npos) b.part = model::Part::Am;
            }
        }
    }

    // «Tom - Cambridge, Ohaupo»: a job text whose parts each name a job written elsewhere is those jobs.
    void several_jobs() {
        const std::set<std::string> keys = job_keys();
        auto names_job = [&](std::string_view part, std::string_view whole) {
            for (const auto& k : keys)
                if (k != whole && (k == part || begins_with_words(k, part))) return true;
            return false;
        };
        std::vector<model::Assignment> added;
        for (auto& a : sink_.assignments) {
            if (!a.job || a.status) continue;
            const std::string whole = text::key(*a.job);
            std::vector<std::string> parts;
            std::size_t from = 0;
            const std::string& t = *a.job;
            for (std::size_t i = 0; i <= t.size(); ++i) {
                const bool cut = i == t.size() || t.compare(i, 2, ", ") == 0 || t.compare(i, 3, " & ") == 0 ||
                                 t.compare(i, 3, " / ") == 0;
                if (!cut) continue;
                parts.emplace_back(unicode::trim(std::string_view(t).substr(from, i - from)));
                from = i + (i == t.size() ? 0 : t.compare(i, 2, ", ") == 0 ? 2 : 3);
            }
            if (parts.size() < 2) continue;
            if (!std::all_of(parts.begin(), parts.end(),
                             [&](const std::string& p) { return !p.empty() && names_job(text::key(p), whole); }))
                continue;
            a.job = parts.front();
            for (std::size_t i = 1; i < parts.size(); ++i) {
                model::Assignment more = a;
                more.job = parts[i];
                added.push_back(std::move(more));
            }
        }
        for (auto& a : added) sink_.assignments.push_back(std::move(a));
    }

    // «Te Rapa finish off» beside «Te Rapa»: a job written as another job's whole name and more is
    // that job, the rest its note.
    void short_names() {
        const std::set<std::string> keys = job_keys();
        std::map<std::string, std::string> text_of;  // key -> the text first written
        for (const auto& a : sink_.assignments)
            if (a.job && !a.status) text_of.try_emplace(text::key(*a.job), *a.job);
        std::map<std::string, std::string> shortest;  // key -> the key of the shortest job it begins with
        for (const auto& k : keys)
            for (const auto& other : keys)
                if (begins_with_words(k, other) && (!shortest.contains(k) || other.size() < shortest[k].size()))
                    shortest[k] = other;
        if (shortest.empty()) return;
        for (auto& a : sink_.assignments) {
            if (!a.job || a.status) continue;
            const auto it = shortest.find(text::key(*a.job));
            if (it == shortest.end()) continue;
            const std::string& name = text_of[it->second];
            const std::string_view rest = unicode::trim(text::strip(
                unicode::trim(std::string_view(*a.job).substr(std::min(a.job->size(), name.size()))), " ,-.:;"));
            // The words go before the entry's note, but after a mark that says who the person is
            // («contractor (digger)»), which is read first.
            if (!rest.empty())
                a.note = a.note && lexicon::marks_outside_worker(text::key(*a.note))
                             ? layout::join_notes(a.note, std::string(rest))
                             : layout::join_notes(std::string(rest), a.note);
            a.job = name;
        }
    }

    // A later message of a chat log that heads a day again changes the plan of that day: what it gives
    // a person replaces what the messages before it gave them that day, and a day it says nobody works
    // replaces the whole day's plan.
    void changes() {
        for (const Granted& off : granted_)
            std::erase_if(sink_.assignments, [&](const model::Assignment& a) {
                return a.date == off.date && !a.status && a.cell.row < off.row && a.person &&
                       text::key(*a.person) == off.person;
            });
        for (std::size_t i = 0; i < headings_.size(); ++i) {
            const Found& h = headings_[i];
            if (!h.change) continue;
            const uint32_t from = g_.own_row(h.row);
            const Date day = h.date;
            const bool closed = blocks_[i].no_work.has_value();
            std::set<std::string> who;
            for (const auto& a : sink_.assignments)
                if (a.date == day && a.cell.row >= from && a.person) who.insert(text::key(*a.person));
            std::erase_if(sink_.assignments, [&](const model::Assignment& a) {
                return a.date == day && a.cell.row < from &&
                       (closed || (a.person && who.contains(text::key(*a.person))) || (!a.person && closed));
            });
            // The plan's own mark that nobody works that day gives way as well.
            if (!closed)
                for (std::size_t j = 0; j < i; ++j)
                    if (blocks_[j].date == day && !who.empty()) blocks_[j].no_work.reset();
        }
    }

    // The people with nothing that day are off on the days a line said «the others are off».
    void others_off() {
        const auto people = people_of_reading();
        for (const OthersOff& o : others_off_) {
            std::set<std::string> busy;
            for (const auto& a : sink_.assignments)
                if (a.person && a.date == o.date) busy.insert(text::key(*a.person));
            for (const auto& person : people)
                if (!busy.contains(text::key(person)))
                    sink_.status(ctx_.crews, person, o.date, o.status, std::nullopt, std::nullopt, o.ref);
        }
    }

    // «Anyone not listed on a day is off» in the notes: on each day of the plan, the people with nothing
    // that day are off (after closed_days, which gives a holiday to those a closed day leaves out).
    void unlisted_days_off() {
        if (!unlisted_off_) return;
        const auto people = people_of_reading();
        std::set<std::pair<std::string, Date>> busy;
        for (const auto& a : sink_.assignments)
            if (a.person) busy.insert({text::key(*a.person), a.date});
        for (const Date d : schedule_)
            for (const auto& person : people)
                if (!busy.contains({text::key(person), d}))
                    sink_.status(ctx_.crews, person, d, model::Status::Off, std::nullopt, std::nullopt, *unlisted_off_);
    }

    // «Shifts: South Gyle = earlies 6-9, ...» once for the document: the work at each job so named
    // takes its hours, unless its own line wrote others or a part of the day. A job that two of the
    // named jobs both fit takes neither's.
    void give_job_hours() {
        if (job_hours_.empty()) return;
        for (model::Assignment& a : sink_.assignments) {
            if (!a.job || a.status || a.start || a.end || a.part) continue;
            const auto words = text::tokens(text::key(*a.job));
            const JobHours* fits = nullptr;
            std::size_t fitting = 0;
            for (const JobHours& h : job_hours_)
                if (std::all_of(h.words.begin(), h.words.end(), [&](const std::string& w) {
                        return std::find(words.begin(), words.end(), w) != words.end();
                    })) {
                    fits = &h;
                    ++fitting;
                }
            if (fitting != 1) continue;
            a.start = fits->span.start;
            a.end = fits->span.end;
        }
    }

    // Everyone's entries for the lines that name everyone, once the people are known.
    void everyone() {
        if (pending_all_.empty()) return;
        const auto people = people_of_reading();
        for (const auto& p : pending_all_) {
            for (const Job& j : jobs_of(p.job))
                for (const auto& person : people) {
                    const cells::Item item{person, j.item.note, j.item.span, j.item.part};
                    layout::EntryDefaults defaults;
                    defaults.start = j.start;
                    sink_.work(ctx_.crews, person, j.item.text, p.date, item, defaults, p.ref);
                }
        }
    }

    // The people of the reading as first written, in order of first appearance.
    std::vector<std::string> people_of_reading() const {
        std::vector<std::string> out;
        std::set<std::string> seen;
        for (const auto& a : sink_.assignments)
            if (a.person && seen.insert(text::key(*a.person)).second) out.push_back(*a.person);
        return out;
    }

    // A day a heading or a line says nobody works: everyone without work that day is off for it, on
    // holiday when it names a holiday or a closure. A holiday on which some still work («South Gyle
    // - Amir» on Christmas Day) is a holiday for the others.
    void closed_days() {
        const auto people = people_of_reading();
        for (const Block& b : blocks_) {
            if (!b.no_work) continue;
            // «Sat - nobody»: an empty weekend day needs no one; an empty weekday is a day off for all.
            if (!*b.no_work && (b.work || calendar::weekday(b.date) >= 5)) continue;
            std::set<std::string> busy;
            for (const auto& a : sink_.assignments)
                if (a.person && a.date == b.date) busy.insert(text::key(*a.person));
            const std::optional<std::string> note;
            for (const auto& person : people)
                if (!busy.contains(text::key(person)))
                    sink_.status(ctx_.crews, person, b.date, model::Status::Holiday, std::nullopt, note, model::CellRef{});
        }
    }

    // Time off granted in a later message of a chat: whom, which day, and the row it was granted on.
    struct Granted {
        std::string person;
        Date date;
        uint32_t row = 0;
    };
    std::vector<Granted> granted_;
    // «Reggie go w/ Dale Tue»: who (by key) goes where whom works, on which day, from which message.
    struct Alongside {
        std::string person;
        std::string partner;
        Date date;
        model::CellRef ref;
    };
    std::vector<Alongside> alongside_;
    // The keys of the people the notes say bill the office for their work (outside_workers).
    std::unordered_set<std::string> outside_;
    // The line that says whoever a day leaves out is off, when the notes hold one (unlisted_days_off).
    std::optional<model::CellRef> unlisted_off_;
    // The hours the notes give named jobs for the whole document (give_job_hours).
    std::vector<JobHours> job_hours_;
    struct OthersOff {
        Date date;
        model::Status status = model::Status::Off;
        model::CellRef ref;
    };
    std::vector<OthersOff> others_off_;

    struct PendingAll {
        std::string job;
        Date date;
        model::CellRef ref;
    };

    static inline const std::string kEmpty;

    const layout::SheetCtx& ctx_;
    const grid::Grid& g_;
    const std::vector<Found>& headings_;
    const KnownPeople& known_;
    std::optional<bool> people_last_;
    std::size_t last_votes_ = 0, first_votes_ = 0;
    std::vector<Date> schedule_;
    layout::Sink sink_;
    std::vector<Block> blocks_;
    Block* current_ = nullptr;
    std::optional<Table> table_, last_table_;
    std::vector<PendingAll> pending_all_;
    KnownPeople people_;
    KnownPeople job_keys_;         // the jobs of the lines that say plainly which side names the people
    KnownPeople known_jobs_;       // the jobs the reading before this one found
    KnownPeople read_people_;      // the keys of the people of sink_.assignments[0 .. read_up_to_)
    std::size_t read_up_to_ = 0;
};

// The words of a text's key split at white space, with the commas and brackets around them gone;
// «07/07/25» stays one word.
std::vector<std::string> key_split(std::string_view t) {
    std::vector<std::string> out;
    const std::string k = text::key(t);
    std::size_t from = 0;
    while (from < k.size()) {
        std::size_t end = k.find(' ', from);
        if (end == std::string::npos) end = k.size();
        const std::string_view w = text::strip(std::string_view(k).substr(from, end - from), ",;()[]");
        if (!w.empty()) out.emplace_back(w);
        from = end + 1;
    }
    return out;
}

// The date of a full date with its year written above the first heading («Date: Fri, Dec 27, 2024»,
// «Issued 29/05/2026»): the year yearless headings lie nearest, when no week title writes one.
std::optional<Date> dated_above(const layout::SheetCtx& ctx, std::size_t first_heading_row) {
    const grid::Grid& g = ctx.grid;
    std::optional<Date> found;
    for (std::size_t r = 0; r < first_heading_row; ++r)
        for (std::size_t c = 0; c < g.columns(); ++c) {
            if (!g.is_filled_at(r, c)) continue;
            const auto& tok = g.day_token(r, c);
            if (tok && dates::writes_year(*tok)) {
                if (auto d = dates::resolve(*tok, ctx.day_first, ctx.today)) found = d;
                continue;
            }
            // A date inside a line: the longest run of words that reads as a date with its year.
            std::vector<std::string> words;
            for (const auto& w : key_split(g.cell(r, c).text)) words.push_back(w);
            for (std::size_t i = 0; i < words.size(); ++i)
                for (std::size_t k = std::min<std::size_t>(4, words.size() - i); k >= 1; --k) {
                    std::string window = words[i];
                    for (std::size_t j = 1; j < k; ++j) window += " " + words[i + j];
                    const auto t = dates::parse(window);
                    if (!t || !dates::is_dated(*t) || !dates::writes_year(*t)) continue;
                    if (auto d = dates::resolve(*t, ctx.day_first, ctx.today)) found = d;
                    i += k - 1;
                    break;
                }
        }
    return found;
}

// How far from the day a message was sent the days it heads lie: a plan for the days ahead, or a
// word on the last few days.
constexpr long kSentBefore = 7;
constexpr long kSentAfter = 21;

// The dates of the headings of a chat log, each by the day its message was sent: a weekday alone is
// the next such day from then, a weekday with its day of the month or a date the one nearest it. A
// heading that lies far from its message («10-4» as a reply) heads nothing; one that heads a day again
// is a change to the plan. False when fewer than two headings are left.
bool log_dates(const layout::SheetCtx& ctx, std::vector<Found>& headings, std::optional<Date> titled) {
    const grid::Grid& g = ctx.grid;
    std::vector<Found> kept;
    std::set<Date> headed;
    for (Found& h : headings) {
        const Date sent = h.row < g.sent.size() && g.sent[h.row] ? *g.sent[h.row] : ctx.today;
        std::optional<Date> date;
        if (!h.lead.dated && !h.lead.number && h.lead.weekday) {
            const int ahead = (dates::number(*h.lead.weekday) - calendar::weekday(sent) + 7) % 7;
            date = calendar::add_days(sent, ahead);
        } else {
            const auto one = date_leads({h.lead}, layout::default_monday(sent), titled.value_or(sent), ctx.today,
                                        ctx.day_first);
            if (one && !one->empty()) date = one->front();
        }
        if (!date) continue;
        const long off = calendar::days_between(sent, *date);
        if (off < -kSentBefore || off > kSentAfter) continue;
        h.date = *date;
        h.change = !headed.insert(*date).second;
        kept.push_back(std::move(h));
    }
    headings = std::move(kept);
    return headings.size() >= 2;
}

// «Thurs: Sallins Rd kerbs - NEED 2, confirm Wed» at the foot of a sheet whose every day heading
// writes its full date: a look ahead to a day after the sheet, written by its weekday alone with
// nothing under it. It heads no day of this sheet.
void drop_look_ahead(const grid::Grid& g, std::vector<Found>& headings) {
    if (headings.size() < 3) return;
    const Found& last = headings.back();
    if (last.lead.dated || last.lead.number || !last.lead.weekday || !last.lines.empty()) return;
    for (std::size_t i = 0; i + 1 < headings.size(); ++i)
        if (!headings[i].lead.dated) return;
    for (std::size_t r = last.row + 1; r < g.rows(); ++r)
        if (g.filled_counts[r] > 0) return;
    headings.pop_back();
}

}  // namespace

std::vector<layout::Candidate> read(const layout::SheetCtx& ctx) {
    const grid::Grid& g = ctx.grid;
    if (g.rows() < 3 || g.columns() == 0) return {};
    std::vector<Found> headings = heading_rows(g);
    if (headings.size() < 2) return {};

    // The week the headings lie in: the title over them, else the sheet's (or file's) own name.
    const std::size_t first = headings.front().row;
    std::optional<Date> anchor = ctx.anchor_for(first, 0, g.columns());
    std::optional<Date> titled = ctx.titled_for(first, 0, g.columns());
    if (!anchor)
        if (const auto title = dates::week_title(g.name, ctx.today)) {
            anchor = dates::week_start(*title);
            if (title->year_stated) titled = title->named;
        }
    // A chat log's plan is for the week its message was sent in, or the next when sent at a weekend.
    if (!anchor && !g.is_transposed && first < g.sent.size() && g.sent[first])
        anchor = layout::default_monday(*g.sent[first]);
    if (!titled) titled = dated_above(ctx, first);
    // «Date: Fri, Dec 27, 2024» above undated headings: their week is the one that follows it.
    if (!anchor && titled) anchor = titled;

    if (!g.sent.empty()) {
        if (!log_dates(ctx, headings, titled)) return {};
    } else {
        drop_look_ahead(g, headings);
        std::vector<Lead> leads;
        leads.reserve(headings.size());
        for (const Found& h : headings) leads.push_back(h.lead);
        const auto dated = date_leads(leads, anchor.value_or(layout::default_monday(ctx.today)), titled, ctx.today,
                                      ctx.day_first);
        if (!dated) return {};
        for (std::size_t i = 0; i < headings.size(); ++i) headings[i].date = (*dated)[i];
    }

    // Twice: the people the first reading finds help the second tell names from jobs.
    const KnownPeople none;
    Reading first_pass(ctx, headings, none, std::nullopt);
    layout::Candidate c = first_pass.read();
    KnownPeople known = first_pass.people();
    for (const auto& [key, crew] : ctx.crews.by_key)
        for (const auto& m : crew.members) known.insert(text::key(m));
    for (const auto& [key, name] : ctx.crews.initials) known.insert(text::key(name));
    if (!known.empty() || first_pass.people_side()) {
        Reading second(ctx, headings, known, first_pass.people_side(), first_pass.jobs());
        c = second.read();
    }
    if (c.assignments.empty()) return {};
    std::vector<layout::Candidate> out;
    out.push_back(std::move(c));
    return out;
}

}  // namespace crewlark::layout_headings
