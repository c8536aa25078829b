#include "score.hpp"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "crewlark/text.hpp"

namespace crewlark::score {

namespace {

// The words of a name in order, for spellings that differ only in order or punctuation
// («Brennan, Mike» and «Mike Brennan»).
std::string word_set(std::string_view s) {
    auto words = text::tokens(s);
    std::sort(words.begin(), words.end());
    std::string out;
    for (const auto& w : words) out += w + ' ';
    return out;
}

// Looks up the truth's name of a person or job the check shows: by its key among every written
// spelling, then by its words in any order, then (jobs only) by the spelling whose words hold or are
// held by the shown name's, the most words shared winning. Empty when nothing fits.
class Names {
public:
    void add(const std::string& name, const std::vector<std::string>& written) {
        entries_.push_back(name);
        for (const auto& s : written) add_spelling(name, s);
        add_spelling(name, name);
    }
    // Another spelling of a name already added, taken only where no spelling of any name has it.
    void add_alias(const std::string& name, const std::string& alias) {
        if (text::key(alias).empty() || by_key_.count(text::key(alias))) return;
        add_spelling(name, alias);
    }
    std::string find(const std::string& shown, bool loose) const {
        if (auto it = by_key_.find(text::key(shown)); it != by_key_.end()) return it->second;
        if (auto it = by_words_.find(word_set(shown)); it != by_words_.end()) return it->second;
        if (!loose) return {};
        const auto shown_words = text::tokens(shown);
        const std::set<std::string> shown_set(shown_words.begin(), shown_words.end());
        std::string best;
        std::size_t best_shared = 0;
        for (const auto& [words, name] : spellings_) {
            std::size_t shared = 0;
            for (const auto& w : words) shared += shown_set.count(w);
            const bool holds = shared == words.size() || shared == shown_set.size();
            if (holds && shared > best_shared) {
                best = name;
                best_shared = shared;
            }
        }
        return best;
    }

private:
    void add_spelling(const std::string& name, const std::string& s) {
        by_key_.emplace(text::key(s), name);
        by_words_.emplace(word_set(s), name);
        const auto words = text::tokens(s);
        if (!words.empty()) spellings_.emplace_back(std::set<std::string>(words.begin(), words.end()), name);
    }
    std::vector<std::string> entries_;
    std::map<std::string, std::string> by_key_, by_words_;
    std::vector<std::pair<std::set<std::string>, std::string>> spellings_;
};

struct Lookup {
    Names people, jobs;
    std::map<std::string, const Person*> person;
};

// A name without what stands in brackets («Phil (sub - leadwork)»): a note beside the name, which
// a reader may keep in the name shown, or leave out of it.
std::string without_brackets(const std::string& s) {
    std::string out;
    int depth = 0;
    for (char c : s) {
        if (c == '(' || c == '[') ++depth;
        else if ((c == ')' || c == ']') && depth > 0) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

Lookup lookup_of(const Truth& truth) {
    Lookup l;
    for (const auto& p : truth.people) {
        l.people.add(p.name, p.written);
        l.person[p.name] = &p;
    }
    // «Ramón (ETT)» shown as «Ramón»: the bracket set aside on the truth's side too, where no other
    // person is spelled so.
    for (const auto& p : truth.people) {
        l.people.add_alias(p.name, without_brackets(p.name));
        for (const auto& s : p.written) l.people.add_alias(p.name, without_brackets(s));
    }
    for (const auto& j : truth.jobs) l.jobs.add(j.name, j.written);
    return l;
}

// The truth's name of a shown person, or the shown name marked as no person of the truth.
std::string person_name(const Lookup& l, const std::string& shown) {
    auto name = l.people.find(shown, false);
    if (name.empty()) name = l.people.find(without_brackets(shown), false);
    return name.empty() ? "?" + shown : name;
}
std::string job_name(const Lookup& l, const std::string& shown) {
    auto name = l.jobs.find(shown, true);
    return name.empty() ? "?" + shown : name;
}

std::string_view kind_of(model::FlagKind k) {
    switch (k) {
        case model::FlagKind::DoubleBooked: return "double_booked";
        case model::FlagKind::AssignedWhileOff: return "assigned_while_off";
        case model::FlagKind::NotBooked: return "not_booked";
        case model::FlagKind::Unstaffed: return "unstaffed";
    }
    return "?";
}

// What the check says each person does on each date, in the truth's names.
std::map<std::pair<std::string, Date>, Day> days_read(const Lookup& l, const model::Report& report) {
    std::map<std::pair<std::string, Date>, Day> out;
    const auto& names = report.week_view.assignment_names;
    for (std::size_t i = 0; i < report.reading.assignments.size(); ++i) {
        const auto& a = report.reading.assignments[i];
        const auto& person = i < names.size() && names[i].first ? names[i].first : a.person;
        const auto& job = i < names.size() && names[i].second ? names[i].second : a.job;
        if (!person || a.unstaffed) continue;
        Day& day = out[{person_name(l, *person), a.date}];
        if (job) day.jobs.insert(job_name(l, *job));
        if (a.status) day.off = true;
    }
    return out;
}

std::set<Finding> findings_read(const Lookup& l, const model::Report& report) {
    std::set<Finding> out;
    for (const auto& f : report.flags) {
        Finding finding{std::string(kind_of(f.kind)), f.date, {}};
        if (f.kind == model::FlagKind::Unstaffed) finding.who = job_name(l, f.job.value_or(""));
        else finding.who = person_name(l, f.person.value_or(""));
        out.insert(std::move(finding));
    }
    return out;
}

std::string day_text(const Day& d) {
    std::string out;
    for (const auto& j : d.jobs) out += (out.empty() ? "" : ", ") + j;
    if (d.off) out += out.empty() ? "off" : " (off)";
    return out.empty() ? "nothing" : out;
}

std::string finding_text(const Finding& f) { return fmt::format("{} {} {}", f.kind, calendar::iso(f.date), f.who); }

// Whether a question of the check is one the truth says a careful reader would ask.
bool fair(const Truth& truth, const model::Question& q) {
    std::string kind = q.subject();
    kind = kind.substr(0, kind.find(':'));
    for (const auto& f : truth.fair_questions) {
        if (f.kind != kind) continue;
        const auto* person = std::get_if<model::question::SamePerson>(&q.value);
        const auto* site = std::get_if<model::question::SameSite>(&q.value);
        if (!person && !site) return true;
        if (f.names.size() != 2) return true;
        const std::string a = text::key(person ? person->a : site->a), b = text::key(person ? person->b : site->b);
        const std::string x = text::key(f.names[0]), y = text::key(f.names[1]);
        if ((a == x && b == y) || (a == y && b == x)) return true;
    }
    return false;
}

}  // namespace

std::string_view verdict_name(Verdict v) {
    switch (v) {
        case Verdict::Right: return "right";
        case Verdict::Partly: return "partly";
        case Verdict::Wrong: return "wrong";
    }
    return "?";
}

std::vector<std::string> digest(const Truth& truth, const model::Report& report) {
    std::vector<std::string> out;
    if (report.error) return {std::string(model::debug_name(*report.error))};
    const Lookup l = lookup_of(truth);
    for (const auto& d : report.reading.dates) out.push_back("date " + calendar::iso(d));
    for (const auto& [key, day] : days_read(l, report))
        out.push_back(fmt::format("{} {}: {}", key.first, calendar::iso(key.second), day_text(day)));
    for (const auto& f : findings_read(l, report)) out.push_back(finding_text(f));
    return out;
}

CaseScore compare(const Truth& truth, const model::Report& report) {
    CaseScore s;
    // Each person's days that the truth fills; those the reading fills join them below.
    std::set<std::pair<std::string, Date>> keys;
    for (const auto& p : truth.people)
        if (p.kind != "placeholder")
            for (const auto& [date, day] : p.days)
                if (!day.jobs.empty() || day.off) keys.insert({p.name, date});
    if (report.error) {
        s.details.push_back(fmt::format("read error {}", model::debug_name(*report.error)));
        s.person_days = static_cast<int>(keys.size());
        s.missed = static_cast<int>(truth.findings.size());
        return s;
    }
    s.read = true;
    const Lookup l = lookup_of(truth);
    const auto read = days_read(l, report);

    // Dates that hold something, both ways. As for a person's day, on a date the office does not work
    // being off and having nothing written are one: a holiday everyone is off on holds nothing.
    std::set<Date> truth_dates, read_dates;
    for (const auto& p : truth.people)
        for (const auto& [date, day] : p.days)
            if (!day.jobs.empty() || (day.off && !truth.non_working.count(date))) truth_dates.insert(date);
    for (const auto& [key, day] : read)
        if (!day.jobs.empty() || !truth.non_working.count(key.second)) read_dates.insert(key.second);
    s.dates_right = truth_dates == read_dates;
    if (!s.dates_right) {
        std::string extra, lacking;
        for (const auto& d : read_dates)
            if (!truth_dates.count(d)) extra += " " + calendar::iso(d);
        for (const auto& d : truth_dates)
            if (!read_dates.count(d)) lacking += " " + calendar::iso(d);
        if (!extra.empty()) s.details.push_back("dates read that the schedule does not have:" + extra);
        if (!lacking.empty()) s.details.push_back("dates of the schedule not read:" + lacking);
    }

    std::set<std::string> phantoms;
    for (const auto& [key, day] : read) {
        if (key.first.starts_with("?")) {
            phantoms.insert(key.first);
            continue;
        }
        const auto it = l.person.find(key.first);
        if (it != l.person.end() && it->second->kind != "placeholder") keys.insert(key);
    }
    for (const auto& key : keys) {
        const auto& person = *l.person.at(key.first);
        const auto t = person.days.find(key.second);
        const Day want = t == person.days.end() ? Day{} : t->second;
        const auto r = read.find(key);
        const Day got = r == read.end() ? Day{} : r->second;
        ++s.person_days;
        // On a day the office does not work, being off and having nothing written are one.
        const bool closed = truth.non_working.count(key.second) && want.jobs.empty() && got.jobs.empty();
        if (want == got || closed) ++s.person_days_right;
        else s.details.push_back(fmt::format("{} on {}: {} read as {}", key.first, calendar::iso(key.second),
                                             day_text(want), day_text(got)));
    }
    s.phantom_people = static_cast<int>(phantoms.size());
    for (const auto& p : phantoms) s.details.push_back(fmt::format("read as a person: {}", p.substr(1)));

    // Findings.
    const auto raised = findings_read(l, report);
    for (const auto& f : truth.findings) {
        if (raised.count(f)) ++s.found;
        else {
            ++s.missed;
            s.details.push_back("missed: " + finding_text(f));
        }
    }
    for (const auto& f : raised)
        if (!truth.findings.count(f) && !truth.arguable.count(f)) {
            ++s.false_findings;
            s.details.push_back("false: " + finding_text(f));
        }

    for (const auto& q : report.questions)
        if (!fair(truth, q)) {
            ++s.needless_questions;
            s.details.push_back("needless question: " + q.subject());
        }
    judge(s);
    return s;
}

void judge(CaseScore& s) {
    const double share = s.person_days ? double(s.person_days_right) / s.person_days : 1.0;
    if (!s.read || share < 0.5) s.verdict = Verdict::Wrong;
    else if (s.dates_right && share >= 0.95 && s.missed == 0 && s.false_findings == 0 && !s.day_changes)
        s.verdict = Verdict::Right;
    else s.verdict = Verdict::Partly;
}

}  // namespace crewlark::score
