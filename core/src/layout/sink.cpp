// The reading accumulator: how work and status entries, open slots, job labels and blank labels
// filled from above land in a reader's sink, and how each cell moves the two counters.

#include <algorithm>
#include <set>
#include <charconv>
#include <system_error>

#include "crewlark/classify.hpp"
#include "crewlark/dates.hpp"
#include "layout/crew_legend.hpp"
#include "layout/internal.hpp"
#include "crewlark/text.hpp"

namespace crewlark::layout {

namespace {

// Whether a text, trimmed, is a decimal number (sign, digits, fraction, exponent). The spelled-out
// words for infinity and not-a-number do not count: «Nan» and «Inf» are people's names here.
bool is_number_text(std::string_view text) {
    const std::string t = text::clean(text);
    std::string_view s = t;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    if (s.empty()) return false;
    const char first = s.front();
    if (!(first >= '0' && first <= '9') && first != '.') return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // Out-of-range magnitudes still read as numbers; only the grammar matters.
    return end == s.data() + s.size() && (ec == std::errc{} || ec == std::errc::result_out_of_range);
}

// The persons an entry is for: the crew's members when the text names a crew, the name initials
// stand for, else the text cleaned. `bare` is the text without a phone number or a trade beside the
// name, when it has one.
std::vector<std::string> persons_of(const Crews& crews, std::string_view person, const std::optional<std::string>& bare,
                                    bool& named_crew, bool* members = nullptr,
                                    const std::optional<std::string>& remark = std::nullopt,
                                    std::vector<std::string>* left_out = nullptr) {
    if (auto use = crew_people(crews, person, remark)) {
        named_crew = true;
        if (members) *members = use->members;
        if (left_out) *left_out = std::move(use->left_out);
        return std::move(use->people);
    }
    named_crew = false;
    if (members) *members = false;
    if (const auto* name = crews.name_for(person)) return {*name};
    // «Mike B (carp) 555-1234» is Mike B: the phone number and the trade are no part of the name.
    if (bare) return {*bare};
    return {text::clean(person)};
}

// What says a person is outside labour: their own bracket («(sub)»), else what the sheet's key
// says of the name («Gaz | Gaz - Sparkforce agency»).
std::optional<std::string> outside_mark(const Crews& crews, const std::optional<std::string>& own,
                                        const std::string& person) {
    if (own) return own;
    if (const auto* remark = crews.outside_remark(person)) return *remark;
    return std::nullopt;
}

// An entry's times: those of the span, else a start written alone.
void set_times(model::Assignment& a, const std::optional<times::Span>& span, std::optional<uint16_t> lone_start) {
    if (span) {
        a.start = span->start;
        a.end = span->end;
    } else {
        a.start = lone_start;
    }
}

}  // namespace

// «Rob digger», «Bob crane»: a first name and the machine he comes with, as offices call the operator
// hired in with his plant. The name alone is the person, and the entries' note says he is hired in.
void Sink::machine_after_name(std::string_view text, Judged& j) {
    const std::vector<std::string> words = text::tokens(text);
    if (words.size() < 2 || words.size() > 3 || !lexicon::is_first_name(words.front())) return;
    for (std::size_t name_words = 1; name_words < words.size(); ++name_words) {
        std::string machine;
        for (std::size_t i = name_words; i < words.size(); ++i) machine += (machine.empty() ? "" : " ") + words[i];
        if (!lexicon::names_hired_plant(machine)) continue;
        // The written words of the name, as many as the name has.
        std::size_t end = 0;
        for (std::size_t w = 0; w < name_words; ++w) {
            end = text.find_first_not_of(' ', end);
            end = text.find(' ', end == std::string_view::npos ? text.size() : end);
            if (end == std::string_view::npos) end = text.size();
        }
        j.bare_name = text::clean(text.substr(0, end));
        j.outside = "contractor (" + machine + ")";
        return;
    }
}

const Sink::Judged& Sink::judge(std::string_view text) {
    // The same names and jobs come back row after row; each is judged once.
    return judged_.get(text, [](std::string_view t) {
        Judged j;
        j.day = dates::is_day_not_name(t);
        j.number = is_number_text(t);
        j.job_number = j.number && lexicon::is_job_number(text::key(t));
        j.no_word = text::tokens(t).empty();
        j.bare_name = classify::name_without_contact(t);
        // «ClearSky Windows (sub)»: the bracket goes from the name, and stays with the entries as their
        // note, which says the person is not on the staff.
        if (j.bare_name)
            for (std::size_t open = t.find('('); open != std::string_view::npos; open = t.find('(', open + 1)) {
                const std::size_t close = t.find(')', open);
                if (close == std::string_view::npos) break;
                const std::string inside = text::clean(t.substr(open + 1, close - open - 1));
                if (lexicon::marks_outside_worker(text::key(inside))) {
                    j.outside = inside;
                    break;
                }
                // «Rob (digger)»: hired in with his machine, and the entries' note says so.
                if (lexicon::names_hired_plant(text::key(inside))) {
                    j.outside = "contractor (" + inside + ")";
                    break;
                }
            }
        if (!j.outside) machine_after_name(t, j);
        return j;
    });
}

bool Sink::refuses_person(const Judged& j, bool keyed) { return (j.day && !keyed) || j.number || j.no_word; }

// A bare number where a job belongs is the job's number when it is long enough to be one; hours,
// days of the month and decimals are not.
bool Sink::refused_job(std::string_view text) {
    const Judged& j = judge(text);
    return j.day || (j.number && !j.job_number);
}

std::optional<std::string> join_notes(const std::optional<std::string>& a, const std::optional<std::string>& b,
                                      EqualNotes equal) {
    if (a && b) return equal == EqualNotes::Once && *a == *b ? *a : *a + "; " + *b;
    if (a) return a;
    return b;
}

void Sink::work(const Crews& crews, std::string_view person, std::string_view job, Date date, const cells::Item& item,
                const EntryDefaults& defaults, model::CellRef cell) {
    bool named_crew = false;
    const Judged& who = judge(person);
    bool members = false;
    // The cell's reading puts a bracket after the label in the item's note: «B (solo David)».
    std::vector<std::string> left_out;
    std::vector<std::string> persons =
        persons_of(crews, person, who.bare_name, named_crew, &members, item.note, &left_out);
    const bool person_refused = refuses_person(who, named_crew || crews.name_for(person));
    // Set before the checks: the sheet used a crew name even when this entry is refused.
    if (named_crew) crew_expanded = true;
    if (named_crew && !members) crew_adjusted = true;
    for (auto& m : left_out) crew_left_out.push_back(CrewLeftOut{std::move(m), date});
    if (person_refused || refused_job(job)) {
        ++cells_unplaced;
        return;
    }
    const std::string job_text = text::clean(job);
    const EntryDefaults taken = inherit(item, defaults);
    for (auto& p : persons) {
        if (members) crew_bookings.push_back(CrewBooking{p, date, job_text, cell});
        model::Assignment a;
        a.person = std::move(p);
        a.job = job_text;
        a.note = join_notes(outside_mark(crews, who.outside, *a.person), taken.note);
        set_times(a, taken.span, taken.start);
        a.date = date;
        a.cell = cell;
        a.part = taken.part;
        assignments.push_back(std::move(a));
    }
}

void Sink::booked(const Crews& crews, std::string_view person, Date date, const EntryDefaults& hours,
                  model::CellRef cell) {
    bool named_crew = false;
    const Judged& who = judge(person);
    std::vector<std::string> persons = persons_of(crews, person, who.bare_name, named_crew);
    if (named_crew) crew_expanded = true;
    if (refuses_person(who, named_crew || crews.name_for(person))) {
        ++cells_unplaced;
        return;
    }
    for (auto& p : persons) {
        model::Assignment a;
        a.person = std::move(p);
        a.note = join_notes(outside_mark(crews, who.outside, *a.person), hours.note);
        set_times(a, hours.span, hours.start);
        a.date = date;
        a.cell = cell;
        a.part = hours.part;
        assignments.push_back(std::move(a));
    }
}

void Sink::status(const Crews& crews, std::string_view person, Date date, model::Status status,
                  std::optional<model::Part> part, const std::optional<std::string>& note, model::CellRef cell) {
    const Judged& who = judge(person);
    if (who.no_word) return;
    bool named_crew = false;  // a status for a whole crew is no sign of a crew-based sheet
    for (auto& p : persons_of(crews, person, who.bare_name, named_crew)) {
        model::Assignment a;
        a.person = std::move(p);
        a.note = note;
        a.date = date;
        a.cell = cell;
        a.part = part;
        a.status = status;
        assignments.push_back(std::move(a));
    }
}

void Sink::everyone(Date date, model::Status status, std::vector<std::string> except, std::optional<std::string> note,
                    model::CellRef cell, bool idle_only) {
    everyone_days_.push_back({date, status, std::move(except), std::move(note), cell, idle_only, std::nullopt});
}

void Sink::everyone_at(Date date, std::string job, std::vector<std::string> except, model::CellRef cell) {
    EveryoneDay day{date, model::Status::Off, std::move(except), std::nullopt, cell, false, std::nullopt};
    day.job = text::clean(job);
    everyone_days_.push_back(std::move(day));
}

namespace {
// Whether a name left out of a group («Pierre») names the person («Pierre Gagnon»): every word of it
// stands among the person's words.
bool leaves_out(const std::vector<std::string>& except, std::string_view person_key) {
    const std::vector<std::string> words = text::tokens(person_key);
    return std::any_of(except.begin(), except.end(), [&](const std::string& name) {
        if (name == person_key) return true;
        const std::vector<std::string> left = text::tokens(name);
        return !left.empty() && std::all_of(left.begin(), left.end(), [&](const std::string& w) {
            return std::find(words.begin(), words.end(), w) != words.end();
        });
    });
}

// Whether a name is written with initials for one of `names` («J. César Ramírez», «Julio C. Ramírez»
// for «Julio César Ramírez»): as many words, each the same or an initial of the other's.
bool initials_of_one(const std::vector<std::string>& names, std::string_view person_key) {
    const std::vector<std::string> words = text::tokens(person_key);
    const auto initial_of = [](std::string_view a, std::string_view b) {
        if (a.ends_with('.')) a.remove_suffix(1);
        return a.size() == 1 && !b.empty() && b.front() == a.front();
    };
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        const std::vector<std::string> other = text::tokens(name);
        if (other.size() != words.size() || other.size() < 2 || name == person_key) return false;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i] != other[i] && !initial_of(words[i], other[i]) && !initial_of(other[i], words[i])) return false;
        return true;
    });
}
}  // namespace

void Sink::give_everyone(const Crews& crews) {
    if (everyone_days_.empty()) return;
    std::vector<std::string> people, keys;
    std::set<std::pair<std::string, Date>> busy;
    std::set<Date> worked;
    for (const auto& a : assignments) {
        if (!a.person) continue;
        if (!a.status) worked.insert(a.date);
        std::string key = text::key(*a.person);
        busy.emplace(key, a.date);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        people.push_back(*a.person);
        keys.push_back(std::move(key));
    }
    for (const EveryoneDay& day : everyone_days_) {
        if (day.idle_only && worked.contains(day.date)) continue;
        // Busy that day under a shorter spelling: «Lonnie» on a job is «Lonnie Pierce» of the crew list.
        std::vector<std::string> that_day;
        for (const auto& [key, d] : busy)
            if (d == day.date) that_day.push_back(key);
        for (std::size_t i = 0; i < people.size(); ++i)
            if (!busy.contains({keys[i], day.date}) && !leaves_out(that_day, keys[i]) &&
                !initials_of_one(that_day, keys[i]) && !leaves_out(day.except, keys[i])) {
                if (!day.job) {
                    status(crews, people[i], day.date, day.status, std::nullopt, day.note, day.cell);
                    continue;
                }
                model::Assignment a;
                a.person = people[i];
                a.job = day.job;
                a.date = day.date;
                a.cell = day.cell;
                assignments.push_back(std::move(a));
            }
    }
    everyone_days_.clear();
}

void Sink::note(std::string text) {
    if (note_set_.insert(text).second) notes.push_back(std::move(text));
}

void Sink::grid_job(std::string_view job) {
    // Labels appended to `jobs` directly are keyed here too, so the test sees every label.
    for (; job_keys_seen_ < jobs.size(); ++job_keys_seen_) job_keys_.insert(text::key(jobs[job_keys_seen_]));
    std::string cleaned = text::clean(job);
    if (!job_keys_.insert(text::key(cleaned)).second) return;
    jobs.push_back(std::move(cleaned));
    job_keys_seen_ = jobs.size();
}

void Sink::open_slot(std::string_view job, Date date, model::CellRef cell) {
    model::Assignment slot;
    slot.job = text::clean(job);
    slot.date = date;
    slot.cell = cell;
    slot.unstaffed = true;
    assignments.push_back(std::move(slot));
}

void Sink::nobody_on(std::string_view job, Date date, model::CellRef cell) {
    if (refused_job(job)) {
        ++cells_unplaced;
        return;
    }
    model::Assignment a;
    a.job = text::clean(job);
    a.date = date;
    a.cell = cell;
    assignments.push_back(std::move(a));
}

void Sink::cover_dates() {
    if (assignments.empty()) return;
    const auto [lo, hi] = std::minmax_element(
            assignments.begin(), assignments.end(),
            [](const model::Assignment& a, const model::Assignment& b) { return a.date < b.date; });
    const long days = calendar::days_between(lo->date, hi->date);
    if (days > kMaxCoveredDays) {
        for (const auto& a : assignments) dates.insert(a.date);
        return;
    }
    for (long d = 0; d <= days; ++d) dates.insert(calendar::add_days(lo->date, d));
}

namespace {
// A text before a remark that wants hands is a person from this likeness on: a first name, or a
// surname on its own («Tillman - need 1 more»), and not a piece of work («inventory count»).
constexpr float kNamedBesideWant = 0.45f;

bool hands_wanted(std::string_view note) { return lexicon::says_hands_wanted(text::key(note)); }

// «sin colegio (jornada de puertas abiertas)», «without the van»: a part of a job's cell that opens
// with a word for "without" says what the day lacks, and names nobody.
bool says_without(std::string_view item) {
    static constexpr std::string_view kWithout[] = {"sin ", "without ", "sans ", "sense ", "w/o "};
    std::string head(item.substr(0, 8));
    for (char& c : head) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return std::any_of(std::begin(kWithout), std::end(kWithout), [&](std::string_view w) { return head.starts_with(w); });
}
}  // namespace

void job_cell(Sink& sink, const Crews& crews, std::string_view job, Date date, const cells::Parsed& cell,
              const EntryDefaults& defaults, model::CellRef ref) {
    const EntryDefaults own = inherit(cell, defaults);
    const bool has_items = !cell.items.empty();
    if (cell.status && has_items) {
        // A status cell names who is off: those people are out, whatever else the cell says.
        for (const auto& item : cell.items)
            sink.status(crews, item.text, date, cell.status->status, cell.status->part, item.note, ref);
        ++sink.cells_read;
        return;
    }
    int wanted = std::max<int>(cell.open_slot, cell.open_slots);
    if (!cell.status && has_items)
        for (const auto& item : cell.items) {
            // «boiler startup - NEED 2» among a job's people: the work of the day and the hands it
            // still wants. What stands before the remark is a person only when it reads as a name.
            if (says_without(item.text)) continue;
            if (item.note && hands_wanted(*item.note)) {
                ++wanted;
                if (classify::person_score(item.text) < kNamedBesideWant) continue;
            }
            sink.work(crews, item.text, job, date, item, own, ref);
        }
    // Each open slot of the cell is one more person the job needs.
    for (int i = 0; i < wanted; ++i) sink.open_slot(job, date, ref);
    if (cell.inactive && !has_items) sink.inactive_days.emplace_back(text::clean(job), date);

    if (has_items || cell.open_slot || cell.inactive)
        ++sink.cells_read;
    else if (cell.status)
        ++sink.cells_unplaced;  // a status word with nobody to give it to
}

std::vector<std::size_t> fill_down_sources(const std::vector<FillSlot>& slots, std::string_view column, Sink& sink,
                                           uint32_t block_row, const model::Answers& answers) {
    std::vector<std::size_t> sources(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) sources[i] = i;
    model::Question question = model::question::FillDown{std::string(column), block_row};
    if (const auto* answer = answers.get(question); answer && answer->kind == model::Answer::Kind::No) {
        model::push_question(sink.questions, std::move(question));
        return sources;
    }
    if (slots.size() < 2) return sources;

    std::size_t runs = 0;
    bool in_run = false;
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        const FillSlot& next = slots[i + 1];
        const bool continues = next.blank && next.fillable && (!slots[i].blank || in_run);
        if (continues && !in_run) ++runs;
        in_run = continues;
    }
    if (runs == 0) return sources;

    // A filled blank takes the label written above it, never one filled in itself.
    std::optional<std::size_t> recent;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].blank)
            recent = i;
        else if (slots[i].fillable && recent)
            sources[i] = *recent;
    }
    if (runs == 1) model::push_question(sink.questions, std::move(question));
    return sources;
}

void fill_down_labels(std::vector<LabelEntry>& labels, std::string_view column, Sink& sink, uint32_t block_row,
                      const model::Answers& answers) {
    std::vector<FillSlot> slots;
    slots.reserve(labels.size());
    for (const LabelEntry& label : labels) slots.push_back({label.text.empty(), label.fillable});
    const std::vector<std::size_t> sources = fill_down_sources(slots, column, sink, block_row, answers);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (sources[i] != i) labels[i].text = labels[sources[i]].text;
}

}  // namespace crewlark::layout
