// Absence statements: reading them from a text, and giving them to the people of a reading.

#include "layout/absence.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
#include "layout/crew_legend.hpp"
#include "layout/internal.hpp"

namespace crewlark::layout {

namespace {

using model::Status;

template <std::size_t N>
bool one_of(const std::string_view (&words)[N], std::string_view w) {
    return std::find(std::begin(words), std::end(words), w) != std::end(words);
}

// Status words that are a status only as a whole cell: in a sentence they are a mark, a word of
// another meaning («personal phone», «na»), or part of a name.
constexpr std::string_view kOnlyWhole[] = {"-", "--", "x", "xx", "na", "n/a", "\u2014", "\u2013", "personal", "ill", "libre"};
// Status words that name a status in a sentence only at its start or its end («Out Mon 12/29»,
// «Leave approved: Tran ...»), not inside it («leave site at 2», «way out»).
constexpr std::string_view kAtAnEnd[] = {"out", "away", "leave"};

// Leave as offices abbreviate it, and in the languages the status words do not cover yet.
struct Named {
    std::string_view key;
    Status status;
};
constexpr Named kLeaveWords[] = {
    {"a/l", Status::Vacation},     {"a.l", Status::Vacation},
    {"s/l", Status::Sick},         {"hols", Status::Holiday},     {"vacances", Status::Vacation},
    {"conge", Status::Off},        {"conges", Status::Vacation},  {"malade", Status::Sick},
    {"maladie", Status::Sick},     {"ferie", Status::Holiday},    {"baja", Status::Sick},
    {"sickness", Status::Sick},    {"illness", Status::Sick},     {"holidays", Status::Holiday},
    {"vacations", Status::Vacation}, {"day off", Status::Off},   {"days off", Status::Off},
    {"time off", Status::Off},     {"rdo", Status::Off},          {"off", Status::Off},
    // People released for a day they were on call for.
    {"stood down", Status::Off},   {"stand down", Status::Off},   {"stood-down", Status::Off}};
// A text that says when someone comes back («back Jan 3», «de retour le 2 juillet») names the days
// they work again, not the days they are away.
constexpr std::string_view kReturnWords[] = {"back", "returns", "return", "returning", "retour", "regresa",
                                             "vuelve", "reincorpora", "alta", "until", "hasta", "desde", "since"};
// A text that says someone works («Jorge on call», «covers for Quique», «de guardia») names who
// works on a day off for the others, not who is off.
constexpr std::string_view kWorkWords[] = {"on call", "works", "working", "cover", "covers", "covering",
                                           "cubre", "guardia", "de guardia", "emergencies", "emergencias"};
// An appointment takes the day only where the text says the whole day.
constexpr std::string_view kAppointments[] = {"appt", "appointment", "dentist", "doctor", "doctors", "dr",
                                              "hospital", "court", "medical", "medico", "cita", "juzgado",
                                              "rdv", "clinic"};
constexpr std::string_view kWholeDay[] = {"all day", "whole day", "full day", "todo el dia", "dia completo",
                                          "toute la journee"};
// A course someone is sent on takes them off the tools for the day; offices name the course rather
// than write «training» («Tyler - CSCS course», «F-Gas refresher Mon», «curso PRL jueves»). Only a
// statement naming its person reads these, never a cell alone, where «course» is a place.
constexpr std::string_view kCourseWords[] = {"course", "courses", "refresher", "cursillo"};

// Weekday words of French, which the date reader does not know; three letters at least, and
// not «sam» and «dim», which are names and words.
struct Weekday {
    std::string_view key;
    dates::Day day;
};
constexpr Weekday kMoreWeekdays[] = {
    {"lundi", dates::Day::Monday},   {"mardi", dates::Day::Tuesday},    {"mercredi", dates::Day::Wednesday},
    {"mer", dates::Day::Wednesday},  {"jeudi", dates::Day::Thursday},   {"jeu", dates::Day::Thursday},
    {"vendredi", dates::Day::Friday}, {"ven", dates::Day::Friday},      {"samedi", dates::Day::Saturday},
    {"dimanche", dates::Day::Sunday}};

// Words that join the two ends of a run, and words and marks that join the items of a list.
constexpr std::string_view kRunWords[] = {"-", "\u2013", "\u2014", "to", "thru", "through", "al", "au"};
constexpr std::string_view kListWords[] = {"&", ",", "y", "and", "et", "e", "/", "+"};

// Words of a part of the day: the statement is about part of it.
constexpr std::string_view kPartWords[] = {"am", "pm", "a.m", "p.m", "morning", "afternoon", "half",
                                           "medio", "tarde", "lunch", "early", "late", "leaving", "finish"};

std::vector<std::string> words_of(std::string_view key);

bool names_a_course(std::string_view key) {
    if (key.find("course") == std::string_view::npos && key.find("refresher") == std::string_view::npos &&
        key.find("cursillo") == std::string_view::npos)
        return false;
    const auto words = words_of(key);
    return std::any_of(words.begin(), words.end(), [](const std::string& w) { return one_of(kCourseWords, w); });
}

std::optional<Status> leave_word(std::string_view phrase) {
    for (const auto& w : kLeaveWords)
        if (w.key == phrase) return w.status;
    return std::nullopt;
}

std::optional<dates::Day> weekday_of(std::string_view w) {
    if (w.size() < 3) return std::nullopt;
    if (auto d = dates::weekday_word(w)) return d;
    for (const auto& d : kMoreWeekdays)
        if (d.key == w) return d.day;
    // «Thursdays off»: every Thursday of the week shown.
    if (w.size() > 6 && w.back() == 's')
        if (auto d = dates::weekday_word(w.substr(0, w.size() - 1))) return d;
    return std::nullopt;
}

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<unsigned> number_of(std::string_view s) {
    if (!all_digits(s) || s.size() > 4) return std::nullopt;
    unsigned n = 0;
    for (char c : s) n = n * 10 + static_cast<unsigned>(c - '0');
    return n;
}

// «1st», «22nd», «17th», «3rd»: a day of the month.
std::optional<unsigned> ordinal_of(std::string_view s) {
    if (s.size() < 3 || s.size() > 4) return std::nullopt;
    const std::string_view suffix = s.substr(s.size() - 2);
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") return std::nullopt;
    const auto n = number_of(s.substr(0, s.size() - 2));
    if (!n || *n < 1 || *n > 31) return std::nullopt;
    return n;
}

// A clock time: «2pm», «10am», «1:30», «10:00», «9h».
bool clock_time(std::string_view s) {
    if (s.empty() || !(s.front() >= '0' && s.front() <= '9')) return false;
    if (s.find(':') != std::string_view::npos) return true;
    for (std::string_view suffix : {"am", "pm", "a", "p", "h", "hrs"})
        if (s.size() > suffix.size() && s.ends_with(suffix) && all_digits(s.substr(0, s.size() - suffix.size())))
            return true;
    return false;
}

// Whether the «-» at `at` joins two words of letters into one («haul-off», «drop-off»): glued on both
// sides, and neither side a weekday or a month («Mon-Thu», «Jan-Feb» are runs) nor the pair a
// leave phrase («day-off»).
bool glued_compound(std::string_view key, std::size_t at, std::string_view before) {
    auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (before.empty() || !letter(before.back()) || at + 1 >= key.size() || !letter(key[at + 1])) return false;
    std::size_t end = at + 1;
    while (end < key.size() && letter(key[end])) ++end;
    const std::string_view after = key.substr(at + 1, end - at - 1);
    if (weekday_of(before) || weekday_of(after) || lexicon::is_month_word(before) || lexicon::is_month_word(after))
        return false;
    const std::string spaced = std::string(before) + " " + std::string(after);
    return !leave_word(spaced) && !lexicon::status_word(spaced);
}

// The words of a key for a statement: white space, brackets and most punctuation part them;
// «-», «&», «,» and «/» between words stand as words of their own, «/» inside a numeric date or an
// abbreviation («9/6», «a/l») stays.
std::vector<std::string> words_of(std::string_view key) {
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        // A possessive «Tran's» is the name.
        if (word.size() > 2 && (word.ends_with("'s") || word.ends_with("\u2019s")))
            word.resize(word.size() - (word.ends_with("'s") ? 2 : 4));
        while (!word.empty() && (word.back() == '.' || word.back() == '\'')) word.pop_back();
        if (!word.empty()) out.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < key.size();) {
        const auto d = unicode::decode_at(key, i);
        const char c = d.len == 1 ? key[i] : '\0';
        const std::string_view piece = key.substr(i, d.len);
        if (d.len == 1 && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';' || c == ':' || c == '(' ||
                           c == ')' || c == '[' || c == ']' || c == '"' || c == '!' || c == '?' || c == '*')) {
            flush();
        } else if (d.len == 1 && (c == ',' || c == '&' || c == '+')) {
            flush();
            out.emplace_back(1, c);
        } else if (d.len == 1 && c == '-' && glued_compound(key, i, word)) {
            // «haul-off», «drop-off», «sign-off»: one word, no leave.
            word += c;
        } else if (d.len == 1 && c == '-') {
            flush();
            out.emplace_back("-");
        } else if (piece == "\u2013" || piece == "\u2014") {
            flush();
            out.emplace_back("-");
        } else if (piece == "\u00ab" || piece == "\u00bb" || piece == "\u201c" || piece == "\u201d") {
            flush();
        } else if (d.len == 1 && c == '/') {
            // Between letters a list («Thu/Fri»), inside numbers or a short abbreviation a word.
            const bool letters_before = !word.empty() && !all_digits(word) && word.size() > 2;
            std::size_t j = i + 1;
            while (j < key.size() && key[j] >= 'a' && key[j] <= 'z') ++j;
            const bool letters_after = j - i - 1 > 2;
            if (word.empty() || (letters_before && letters_after)) {
                flush();
                out.emplace_back("/");
            } else {
                word += c;
            }
        } else {
            word.append(piece);
        }
        i += d.len;
    }
    flush();
    return out;
}

// Whether `text` holds `words` whole, from a word's start to a word's end.
bool writes_words(std::string_view text, std::string_view words) {
    if (words.size() < 4) return false;
    for (std::size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        const std::size_t end = at + words.size();
        if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' ')) return true;
    }
    return false;
}

bool is_run_word(std::string_view w) { return one_of(kRunWords, w); }
bool is_list_word(std::string_view w) { return one_of(kListWords, w); }

// A numeric date «9/6», «12/29», «07/07/2026» as its two numbers.
std::optional<std::pair<unsigned, unsigned>> numeric_date(std::string_view w) {
    const std::size_t slash = w.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto a = number_of(w.substr(0, slash));
    std::string_view rest = w.substr(slash + 1);
    const std::size_t second = rest.find('/');
    const auto b = number_of(rest.substr(0, second));
    if (second != std::string_view::npos && !number_of(rest.substr(second + 1))) return std::nullopt;
    if (!a || !b || *a < 1 || *b < 1 || *a > 31 || *b > 31) return std::nullopt;
    return std::pair{*a, *b};
}

std::optional<DayMonth> day_month(std::string_view w, bool day_first) {
    const auto pair = numeric_date(w);
    if (!pair) return std::nullopt;
    DayMonth dm = day_first ? DayMonth{pair->second, pair->first} : DayMonth{pair->first, pair->second};
    if (dm.month < 1 || dm.month > 12) std::swap(dm.month, dm.day);
    if (dm.month < 1 || dm.month > 12 || dm.day > 31) return std::nullopt;
    return dm;
}

std::optional<unsigned> month_of(std::string_view w) {
    if (w.size() < 3) return std::nullopt;
    if (const auto m = lexicon::is_month_word(w)) return static_cast<unsigned>(*m);
    static constexpr std::pair<std::string_view, unsigned> kFrench[] = {
        {"janvier", 1}, {"fevrier", 2}, {"mars", 3}, {"avril", 4}, {"mai", 5}, {"juin", 6}, {"juillet", 7},
        {"aout", 8}, {"septembre", 9}, {"octobre", 10}, {"novembre", 11}, {"decembre", 12}};
    for (const auto& [word, month] : kFrench)
        if (word == w) return month;
    return std::nullopt;
}

// What the days of a statement come from, word by word.
struct Atom {
    enum Kind : uint8_t { Other, Weekday, Month, Number, Ordinal, Date, Run, List, Of, From } kind = Other;
    dates::Day day{};
    unsigned value = 0;  // the month, the number or the day of the month
    DayMonth date;
};

std::vector<Atom> atoms_of(const std::vector<std::string>& words, bool day_first) {
    // A statement's own numeric dates tell their order when one of their numbers passes 12
    // («del 26/12 al 02/01» is day first whatever the sheet's other dates say).
    for (const auto& w : words)
        if (const auto pair = numeric_date(w)) {
            if (pair->first > 12) day_first = true;
            else if (pair->second > 12) day_first = false;
            else continue;
            break;
        }
    std::vector<Atom> out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        Atom a;
        // A word both a weekday and a month («mar») after a day of the month is the month: «9-11 Mar».
        const bool month_after_day = i > 0 && !out.empty() &&
                                     (out.back().kind == Atom::Number || out.back().kind == Atom::Ordinal) &&
                                     month_of(w).has_value();
        if (is_run_word(w)) a.kind = Atom::Run;
        else if (is_list_word(w)) a.kind = Atom::List;
        else if (w == "de" || w == "of") a.kind = Atom::Of;  // «22 al 24 de abril», «the 3rd of May»
        else if (w == "del" || w == "du") a.kind = Atom::From;  // «del 18 al 22», «du 3 au 7»
        else if (const auto d = weekday_of(w); d && !month_after_day) {
            a.kind = Atom::Weekday;
            a.day = *d;
        } else if (const auto m = month_of(w)) {
            a.kind = Atom::Month;
            a.value = *m;
        } else if (const auto o = ordinal_of(w)) {
            a.kind = Atom::Ordinal;
            a.value = *o;
        } else if (const auto n = number_of(w); n && *n >= 1 && *n <= 31) {
            a.kind = Atom::Number;
            a.value = *n;
        } else if (const auto dm = day_month(w, day_first)) {
            a.kind = Atom::Date;
            a.date = *dm;
        }
        out.push_back(a);
    }
    return out;
}

// The days named by a statement's atoms.
NamedDays named_days(const std::vector<Atom>& atoms) {
    NamedDays out;
    const std::size_t n = atoms.size();
    std::vector<char> used(n, 0);
    auto is = [&](std::size_t i, Atom::Kind k) { return i < n && atoms[i].kind == k; };
    auto day_number = [&](std::size_t i) { return is(i, Atom::Number) || is(i, Atom::Ordinal); };
    // The month a run of day numbers takes from a month word or a numeric date after it («2-3
    // juillet», «19 y 20/03»), or before it («July 2-3», «Oct 20, 21»).
    auto month_after = [&](std::size_t i) -> unsigned {
        for (std::size_t j = i; j < n; ++j) {
            if (atoms[j].kind == Atom::Month) return atoms[j].value;
            if (atoms[j].kind == Atom::Date) return atoms[j].date.month;
            if (!day_number(j) && atoms[j].kind != Atom::Run && atoms[j].kind != Atom::List && atoms[j].kind != Atom::Of)
                return 0;
        }
        return 0;
    };
    auto add_run = [&](DayMonth a, DayMonth b) { out.runs.emplace_back(a, b); };
    unsigned month = 0;  // a month word just before: «July 2-3», «Oct 20, 21»
    for (std::size_t i = 0; i < n; ++i) {
        const Atom& a = atoms[i];
        switch (a.kind) {
            case Atom::Weekday:
                month = 0;
                // «Wed 1st», «Thurs 17th», «Tue 12/8»: the date says which day; «Thu-Fri» is a run.
                if (day_number(i + 1) || is(i + 1, Atom::Date)) break;
                if (is(i + 1, Atom::Run) && is(i + 2, Atom::Weekday) &&
                    dates::number(atoms[i + 2].day) > dates::number(a.day)) {
                    for (int d = dates::number(a.day); d <= dates::number(atoms[i + 2].day); ++d)
                        out.weekdays.push_back(dates::day_of_number(d));
                    i += 2;
                    break;
                }
                out.weekdays.push_back(a.day);
                break;
            case Atom::Month:
                month = a.value;
                break;
            case Atom::Date:
                month = 0;
                if (is(i + 1, Atom::Run) && is(i + 2, Atom::Date)) {
                    add_run(a.date, atoms[i + 2].date);
                    i += 2;
                } else if (is(i + 1, Atom::Run) && day_number(i + 2) && atoms[i + 2].value > a.date.day) {
                    add_run(a.date, DayMonth{a.date.month, atoms[i + 2].value});
                    i += 2;
                } else {
                    add_run(a.date, a.date);
                }
                break;
            case Atom::Number:
            case Atom::Ordinal: {
                // A bare number is a day only beside a weekday, a month or another day.
                // So is each end of a run of days opened by its word («del 18 al 22»: the days of the
                // schedule's own month).
                const bool opened = i > 0 && atoms[i - 1].kind == Atom::From && is(i + 1, Atom::Run) &&
                                    day_number(i + 2) && atoms[i + 2].value > a.value;
                const bool beside = (i > 0 && (atoms[i - 1].kind == Atom::Weekday || atoms[i - 1].kind == Atom::Month)) ||
                                    a.kind == Atom::Ordinal || month != 0 || month_after(i + 1) != 0 || opened;
                if (!beside) break;
                const unsigned m = month != 0 ? month : month_after(i + 1);
                if (is(i + 1, Atom::Run) && day_number(i + 2) && atoms[i + 2].value > a.value) {
                    add_run(DayMonth{m, a.value}, DayMonth{m, atoms[i + 2].value});
                    i += 2;
                } else {
                    add_run(DayMonth{m, a.value}, DayMonth{m, a.value});
                }
                break;
            }
            case Atom::Run:
            case Atom::List:
            case Atom::Of:
            case Atom::From: break;
            case Atom::Other: month = 0; break;
        }
    }
    std::sort(out.weekdays.begin(), out.weekdays.end(),
              [](dates::Day x, dates::Day y) { return dates::number(x) < dates::number(y); });
    out.weekdays.erase(std::unique(out.weekdays.begin(), out.weekdays.end()), out.weekdays.end());
    return out;
}

bool has_phrase(const std::vector<std::string>& words, std::string_view phrase) {
    // Every phrase looked for is one to three plain words, compared part by part at each start with
    // no list of its parts made: each distinct text of a sheet is weighed against a dozen phrases.
    const auto starts_here = [&](std::size_t i) {
        for (std::size_t from = 0; from < phrase.size(); ++i) {
            const std::size_t space = std::min(phrase.find(' ', from), phrase.size());
            if (i >= words.size() || words[i] != phrase.substr(from, space - from)) return false;
            from = space + 1;
        }
        return true;
    };
    if (phrase.empty()) return false;
    const std::string_view first = phrase.substr(0, phrase.find(' '));
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == first && starts_here(i)) return true;
    return false;
}

// The status a statement's words name, an appointment counting when the text says the whole day.
std::optional<Status> statement_status(const std::vector<std::string>& words, const std::vector<std::string>& inside) {
    std::string joined;
    for (const auto& w : words) {
        if (!joined.empty()) joined += ' ';
        joined += w;
    }
    if (auto s = status_in_words(joined)) return s;
    for (const auto& w : words)
        if (one_of(kCourseWords, w)) return Status::Out;
    const bool whole_day = std::any_of(std::begin(kWholeDay), std::end(kWholeDay), [&](std::string_view p) {
        return has_phrase(words, p) || has_phrase(inside, p);
    });
    if (whole_day)
        for (const auto& w : words)
            if (one_of(kAppointments, w)) return Status::Out;
    return std::nullopt;
}

// Whether the words tell a part of the day or a time: a late start or an early finish.
bool partial_day(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (clock_time(w) || one_of(kPartWords, w) || w == "half day") return true;
        // «1/2» is half a day, except after a weekday, where it is the date («Fri 1/2»).
        if (w == "1/2" && !(i > 0 && weekday_of(words[i - 1]))) return true;
    }
    return false;
}

// The text of a part without what stands in brackets, and what stands in them.
std::pair<std::string, std::string> outside_and_inside(std::string_view part) {
    std::string outside, inside;
    int depth = 0;
    for (char c : part) {
        if (c == '(' || c == '[') {
            ++depth;
            outside += ' ';
            continue;
        }
        if ((c == ')' || c == ']') && depth > 0) {
            --depth;
            inside += ' ';
            continue;
        }
        (depth > 0 ? inside : outside) += c;
    }
    return {outside, inside};
}

// `without_days`: a statement that names no day is kept, with no days (dayless_statement).
// The half-day phrases that say how long a day is («Sábado 9 medio día», «Sat half day»).
constexpr std::string_view kShortDayPhrases[] = {"medio dia", "media jornada", "half day", "half-day", "1/2 day",
                                                 "demi-journee", "demi journee", "mig dia"};

// «Sábado 9 medio día: descansan Bernardo, Ciro»: a short working day named with its day before a
// colon says how long that day is for those who work it; the absence after the colon is the whole
// of it. The part with that phrase left out; the part as it is otherwise.
std::string without_short_day(std::string_view part) {
    const std::size_t colon = part.find(':');
    if (colon == std::string_view::npos || colon + 1 >= part.size()) return std::string(part);
    std::string head = text::key(part.substr(0, colon));
    bool cut = false;
    for (const std::string_view phrase : kShortDayPhrases)
        if (const std::size_t at = head.find(phrase); at != std::string::npos) {
            head.erase(at, phrase.size());
            cut = true;
        }
    if (!cut || named_days(atoms_of(words_of(head), false)).empty()) return std::string(part);
    return head + ":" + std::string(part.substr(colon + 1));
}

std::optional<AbsenceStatement> one_statement(std::string_view raw, bool day_first, bool without_days = false) {
    const std::string part = without_short_day(raw);
    const auto [outside, inside] = outside_and_inside(part);
    const auto out_words = words_of(text::key(outside));
    const auto in_words = words_of(text::key(inside));
    if (out_words.empty() || partial_day(out_words) || partial_day(in_words)) return std::nullopt;
    // A day back in brackets beside the days away («vacation 8/26-8/28 (back Mon 8/31)») only
    // completes them; a day back alone names no day away.
    auto says_return = [](const std::vector<std::string>& words) {
        return std::any_of(words.begin(), words.end(), [](const std::string& w) { return one_of(kReturnWords, w); });
    };
    if (says_return(out_words) ||
        (says_return(in_words) && named_days(atoms_of(out_words, day_first)).empty()))
        return std::nullopt;
    for (const auto* words : {&out_words, &in_words})
        if (std::any_of(std::begin(kWorkWords), std::end(kWorkWords), [&](std::string_view p) { return has_phrase(*words, p); }))
            return std::nullopt;
    auto status = statement_status(out_words, in_words);
    if (!status) status = statement_status(in_words, out_words);
    if (!status && writes_annual_leave_capitals(outside)) status = Status::Vacation;
    if (!status) return std::nullopt;
    NamedDays days = named_days(atoms_of(out_words, day_first));
    if (days.empty()) days = named_days(atoms_of(in_words, day_first));
    if (days.empty() && !without_days) return std::nullopt;
    // «college is Thursdays from April»: the weekdays of another period, when the schedule is not in it.
    static constexpr std::string_view kBefore[] = {"from", "in", "until", "till", "since", "desde", "en", "hasta"};
    for (std::size_t i = 1; i < out_words.size(); ++i)
        if (one_of(kBefore, out_words[i - 1]))
            if (const auto m = month_of(out_words[i]); m && !(i + 1 < out_words.size() && number_of(out_words[i + 1])))
                days.months.push_back(*m);
    return AbsenceStatement{text::clean(outside), *status, std::move(days)};
}

// The parts of a text that may each hold a statement: lines, «;», and «. » between sentences.
std::vector<std::string_view> parts_of(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    // A middle dot or a bullet between spaces parts a line as a semicolon does («Gaby - vacation
    // 2/15 - 2/19  ·  Teams: Lupe & Irma»).
    static constexpr std::string_view kDots[] = {" \u00b7 ", " \u2022 "};
    for (std::size_t i = 0; i <= text.size(); ++i) {
        std::size_t width = 1;
        bool end = i == text.size() || text[i] == '\n' || text[i] == ';' ||
                   (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' '));
        for (const std::string_view dot : kDots)
            if (!end && text.substr(i, dot.size()) == dot) {
                end = true;
                width = dot.size();
            }
        if (!end) continue;
        if (const auto p = unicode::trim(text.substr(from, i - from)); !p.empty()) out.push_back(p);
        from = i + width;
        i = from - 1;
    }
    return out;
}

}  // namespace

// «AL» for annual leave is told from «al», a word of Spanish, by its capitals: a word of its own.
bool writes_annual_leave_capitals(std::string_view text) {
    for (std::size_t at = text.find("AL"); at != std::string::npos; at = text.find("AL", at + 2)) {
        const bool starts = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        const bool ends = at + 2 == text.size() || !std::isalnum(static_cast<unsigned char>(text[at + 2]));
        if (starts && ends) return true;
    }
    return false;
}

bool may_state_absence(std::string_view key) {
    if (status_in_words(key)) return true;
    if (names_a_course(key)) return true;
    // Every whole-day phrase holds one of these words: most texts are turned away by them.
    if (key.find("day") == std::string_view::npos && key.find("dia") == std::string_view::npos &&
        key.find("journee") == std::string_view::npos)
        return false;
    if (std::none_of(std::begin(kWholeDay), std::end(kWholeDay),
                     [&](std::string_view p) { return key.find(p) != std::string_view::npos; }))
        return false;
    const auto words = words_of(key);
    return std::any_of(words.begin(), words.end(), [](const std::string& w) { return one_of(kAppointments, w); });
}

std::optional<model::Status> status_in_words(std::string_view key) {
    if (key.empty()) return std::nullopt;
    if (const auto s = lexicon::status_word(key)) return s;
    const auto words = words_of(key);
    // «works NYD (holiday pay)», «Jorge on call»: about someone working.
    if (std::any_of(std::begin(kWorkWords), std::end(kWorkWords), [&](std::string_view p) { return has_phrase(words, p); }))
        return std::nullopt;
    const std::size_t n = words.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::string phrase;
        for (std::size_t len = 1; len <= 3 && i + len <= n; ++len) {
            if (len > 1) phrase += ' ';
            phrase += words[i + len - 1];
            if (len == 1 && one_of(kOnlyWhole, phrase)) break;
            // At the start only before the days or a word of approval («Out Mon 12/29», «Leave
            // approved: ...»), not before what is left («leave site at 2»).
            if (len == 1 && one_of(kAtAnEnd, phrase) && i + 1 != n &&
                (i != 0 || !(weekday_of(words[1]) || std::isdigit(static_cast<unsigned char>(words[1][0])) ||
                             words[1] == "-" || words[1] == "approved" || words[1] == "booked")))
                continue;
            if (auto s = leave_word(phrase)) return s;
            if (auto s = lexicon::status_word(phrase)) return s;
        }
    }
    return std::nullopt;
}

std::optional<model::Status> status_first(std::string_view key) {
    if (key.empty() || key.size() > 200) return std::nullopt;
    if (const auto s = lexicon::status_word(key)) return s;
    const auto words = words_of(key);
    if (words.empty() || partial_day(words)) return std::nullopt;
    std::string phrase;
    for (std::size_t len = 1; len <= 3 && len <= words.size(); ++len) {
        if (len > 1) phrase += ' ';
        phrase += words[len - 1];
        if (len == 1 && one_of(kOnlyWhole, phrase)) return std::nullopt;
        if (auto s = leave_word(phrase)) return s;
        if (auto s = lexicon::status_word(phrase)) return s;
    }
    return std::nullopt;
}

std::vector<AbsenceStatement> absence_statements(std::string_view text, bool day_first) {
    std::vector<AbsenceStatement> out;
    if (text.size() > 1000) return out;
    for (const std::string_view part : parts_of(text)) {
        // «Leave: Mia TAFE Thu, Aaron A/L Fri»: pieces between commas that each say a status and
        // days are statements of their own.
        std::vector<std::string_view> pieces;
        for (std::size_t from = 0; from <= part.size();) {
            const std::size_t comma = std::min(part.find(',', from), part.size());
            pieces.push_back(part.substr(from, comma - from));
            from = comma + 1;
        }
        std::vector<AbsenceStatement> own;
        if (pieces.size() > 1)
            for (const auto piece : pieces)
                if (auto s = one_statement(piece, day_first)) own.push_back(std::move(*s));
        if (own.size() >= 2) {
            for (auto& s : own) out.push_back(std::move(s));
            continue;
        }
        if (auto s = one_statement(part, day_first)) out.push_back(std::move(*s));
    }
    return out;
}

NamedDays days_in_words(std::string_view text, bool day_first) {
    return named_days(atoms_of(words_of(text::key(text)), day_first));
}

std::optional<AbsenceStatement> dayless_statement(std::string_view text) {
    if (text.size() > 120) return std::nullopt;
    const auto parts = parts_of(text);
    if (parts.size() != 1) return std::nullopt;
    auto s = one_statement(parts.front(), false, true);
    if (!s || !s->days.empty()) return std::nullopt;
    return s;
}

std::vector<Date> dates_named(const NamedDays& days, const std::vector<Date>& week, const std::vector<Date>& dates) {
    if (!days.months.empty() && std::none_of(dates.begin(), dates.end(), [&](Date d) {
            return std::find(days.months.begin(), days.months.end(), static_cast<unsigned>(d.month())) != days.months.end();
        }))
        return {};
    std::set<Date> out;
    for (const Date d : week)
        for (const dates::Day day : days.weekdays)
            if (calendar::weekday(d) == dates::number(day)) out.insert(d);
    for (const auto& [first, last] : days.runs) {
        for (const Date d : dates) {
            const unsigned m = static_cast<unsigned>(d.month());
            const unsigned day = static_cast<unsigned>(d.day());
            if (first.month == 0 || last.month == 0) {
                if (day >= first.day && day <= last.day) out.insert(d);
                continue;
            }
            const auto key = std::pair{m, day};
            const auto from = std::pair{first.month, first.day};
            const auto to = std::pair{last.month, last.day};
            // A run across the year end («28/12 to 3/1») holds the days after its first or before its last.
            const bool inside = from <= to ? (from <= key && key <= to) : (from <= key || key <= to);
            if (inside) out.insert(d);
        }
    }
    return {out.begin(), out.end()};
}

void add_absences(Candidate& reading, const SheetCtx& ctx, bool elsewhere) {
    if (ctx.absences.empty() || reading.assignments.empty()) return;
    const grid::Grid& g = ctx.grid;

    // The entries the reader made of each statement's cell itself. A cell read already speaks only
    // through statements that name their days: a note without one there («sick» in a list's Notes
    // column) is the entry's own, and a reading with nothing else to hear is left as it is.
    struct RefHash {
        std::size_t operator()(const model::CellRef& c) const {
            return std::hash<uint64_t>{}((uint64_t{c.row} << 32 | c.column) ^ (uint64_t{c.sheet} << 20));
        }
    };
    std::unordered_map<model::CellRef, std::vector<std::size_t>, RefHash> own_of;
    for (const AbsenceCell& cell : ctx.absences) own_of.try_emplace(g.cell_ref(cell.row, cell.column));
    for (std::size_t i = 0; i < reading.assignments.size(); ++i)
        if (const auto& a = reading.assignments[i]; a.person)
            if (const auto it = own_of.find(a.cell); it != own_of.end()) it->second.push_back(i);
    if (std::none_of(ctx.absences.begin(), ctx.absences.end(), [&](const AbsenceCell& cell) {
            const bool read = !own_of.at(g.cell_ref(cell.row, cell.column)).empty();
            return std::any_of(cell.statements.begin(), cell.statements.end(),
                               [&](const AbsenceStatement& s) { return !read || !s.days.empty(); });
        }))
        return;

    // The people of the reading, their words, the days each already has a status, and the dates
    // the reading holds something on.
    std::vector<std::string> people;
    std::unordered_map<std::string, std::size_t> index;
    std::set<std::pair<std::size_t, Date>> with_status;
    std::set<Date> held;
    // Per sheet row: the people of its entries and one of its dates.
    std::map<uint32_t, std::pair<std::set<std::size_t>, Date>> rows;
    std::set<uint32_t> rows_of_several_dates;
    for (const auto& a : reading.assignments) {
        held.insert(a.date);
        if (!a.person) continue;
        const auto [it, added] = index.try_emplace(*a.person, people.size());
        if (added) people.push_back(*a.person);
        if (a.status) with_status.emplace(it->second, a.date);
        auto& row = rows.try_emplace(a.cell.row, std::set<std::size_t>{}, a.date).first->second;
        row.first.insert(it->second);
        if (row.second != a.date) rows_of_several_dates.insert(a.cell.row);
    }
    if (people.empty()) return;
    std::vector<std::vector<std::string>> words(people.size());
    std::map<std::string, std::size_t> word_count;  // in how many people's names each word stands
    for (std::size_t p = 0; p < people.size(); ++p) {
        words[p] = text::tokens(people[p]);
        std::sort(words[p].begin(), words[p].end());
        words[p].erase(std::unique(words[p].begin(), words[p].end()), words[p].end());
        for (const auto& w : words[p]) ++word_count[w];
    }
    const std::vector<Date> all_dates(held.begin(), held.end());
    // A label of several people («Crew 1 - Carlos, Ben») is no one person a statement can name.
    std::vector<char> one_person(people.size());
    for (std::size_t p = 0; p < people.size(); ++p)
        one_person[p] = people[p].find(" - ") == std::string::npos &&
                        std::count(people[p].begin(), people[p].end(), ',') <= 1 &&
                        people[p].find('+') == std::string::npos && people[p].find('&') == std::string::npos;

    // The person a statement names: one whose every word it writes, else the one person with a word
    // of their own that it writes («Carlos» for Carlos Mendez).
    auto named = [&](const AbsenceStatement& s) -> std::optional<std::size_t> {
        auto said = text::tokens(s.text);
        std::sort(said.begin(), said.end());
        std::optional<std::size_t> whole, own;
        bool whole_twice = false, own_twice = false;
        for (std::size_t p = 0; p < people.size(); ++p) {
            if (!one_person[p]) continue;
            const bool all = std::all_of(words[p].begin(), words[p].end(),
                                         [&](const std::string& w) { return std::binary_search(said.begin(), said.end(), w); });
            const bool some = std::any_of(words[p].begin(), words[p].end(), [&](const std::string& w) {
                // Not a small word that writes the days («del 18 al 22» names nobody «Del»).
                return w.size() >= 2 && word_count[w] == 1 && !dates::weekday_word(w) && !is_run_word(w) &&
                       !is_list_word(w) && w != "del" && w != "du" && w != "de" && w != "of" &&
                       std::binary_search(said.begin(), said.end(), w);
            });
            if (all && !words[p].empty()) {
                whole_twice = whole_twice || whole.has_value();
                whole = p;
            } else if (some) {
                own_twice = own_twice || own.has_value();
                own = p;
            }
        }
        if (whole) return whole_twice ? std::nullopt : whole;
        return own_twice ? std::nullopt : own;
    };
    // The people a statement lists after its status and days, each by a word of their own alone
    // between commas («STOOD DOWN Thu: Lapointe, Brooks, Cyr», brackets too: «crew 3 (Lavoie, Reid)»):
    // none unless it names two or more so. `said` is the statement's whole text.
    auto listed = [&](std::string_view said) {
        std::vector<std::size_t> out;
        if (said.find(',') == std::string_view::npos) return out;
        std::vector<std::string> pieces;
        for (std::size_t from = 0; from <= said.size();) {
            const std::size_t comma = std::min(said.find_first_of(",:()", from), said.size());
            auto words = text::tokens(said.substr(from, comma - from));
            // The status word may open the list («...: descansan Bernardo, Ciro, Fausto»).
            if (words.size() == 2 && status_in_words(words.front())) words.erase(words.begin());
            if (words.size() == 1) pieces.push_back(std::move(words.front()));
            from = comma + 1;
        }
        std::sort(pieces.begin(), pieces.end());
        for (std::size_t p = 0; p < people.size(); ++p)
            if (one_person[p] && std::any_of(words[p].begin(), words[p].end(), [&](const std::string& w) {
                    return w.size() >= 2 && word_count[w] == 1 && std::binary_search(pieces.begin(), pieces.end(), w);
                }))
                out.push_back(p);
        if (out.size() < 2) out.clear();
        return out;
    };

    // Heard from another tab, a note in a person's row («PTO / vacaciones (Wed & Thu)» in Memo's row)
    // speaks of the one person of the reading another cell of that row writes whole.
    auto written_in_row = [&](std::size_t r, std::size_t column) -> std::optional<std::size_t> {
        std::optional<std::size_t> found;
        for (std::size_t c = 0; c < g.columns(); ++c) {
            if (c == column) continue;
            const std::string_view t = g.text_or_empty(r, c);
            if (t.empty()) continue;
            auto have = text::tokens(t);
            std::sort(have.begin(), have.end());
            have.erase(std::unique(have.begin(), have.end()), have.end());
            for (std::size_t p = 0; p < people.size(); ++p) {
                if (!one_person[p] || words[p] != have) continue;
                if (found && *found != p) return std::nullopt;
                found = p;
            }
        }
        return found;
    };

    std::vector<model::Assignment> added;
    // Person `p` off on `d` as statement `s` in cell `ref` says.
    auto add_status = [&](std::size_t p, Date d, const AbsenceStatement& s, const model::CellRef& ref) {
        model::Assignment a;
        a.person = people[p];
        a.date = d;
        a.status = s.status;
        a.note = s.text;
        a.cell = ref;
        added.push_back(std::move(a));
    };
    std::set<std::size_t> dropped;  // entries of a statement's own cell that its status replaces
    for (const AbsenceCell& cell : ctx.absences) {
        const model::CellRef ref = g.cell_ref(cell.row, cell.column);
        // The entries the reader made of the cell itself: the cell is then part of the schedule,
        // and a statement in it speaks of the person those entries are about.
        const std::vector<std::size_t>& own_entries = own_of.at(ref);
        std::set<std::size_t> cell_people;
        for (const std::size_t i : own_entries) cell_people.insert(index.at(*reading.assignments[i].person));
        // The entries of the cell's own row, else of the nearest row that has some: they give the
        // week its weekdays fall in, and the person of a note in a person's row.
        const auto own_row = elsewhere ? rows.end() : rows.find(ref.row);
        auto near = own_row;
        if (near == rows.end()) {
            const auto below = rows.lower_bound(ref.row);
            near = below;
            if (below == rows.end() || (below != rows.begin() && ref.row - std::prev(below)->first <= below->first - ref.row))
                near = std::prev(below);
        }
        const Date monday = calendar::monday_of(near->second.second);
        std::vector<Date> week;
        for (const Date d : all_dates)
            if (calendar::monday_of(d) == monday) week.push_back(d);
        for (const AbsenceStatement& s : cell.statements) {
            if (s.days.empty()) {
                // A note of its own in a row of one day: the person it names is off that day.
                if (elsewhere || !own_entries.empty() || own_row == rows.end() ||
                    rows_of_several_dates.contains(ref.row))
                    continue;
                const auto person = named(s);
                const Date day = own_row->second.second;
                if (!person || !with_status.emplace(*person, day).second) continue;
                add_status(*person, day, s, ref);
                continue;
            }
            std::optional<std::size_t> person = named(s);
            if (!own_entries.empty()) {
                // Read by a reader already: a cell of one person speaks of that person only; a cell
                // of several (a day box's lines, «Ash - A/L 9-11 Oct» among the crews) of the one
                // person a statement names.
                if (cell_people.size() == 1) {
                    if (person && *person != *cell_people.begin()) continue;
                    person = *cell_people.begin();
                }
                if (!person) continue;
            } else if (!person && own_row != rows.end() && own_row->second.first.size() == 1) {
                person = *own_row->second.first.begin();
            } else if (!person && elsewhere) {
                // A note in a person's row of a tab that states its day: that day's week is the one
                // its weekdays fall in.
                person = written_in_row(cell.row, cell.column);
                if (person && ctx.today != ctx.check_day) {
                    week.clear();
                    for (const Date d : all_dates)
                        if (calendar::monday_of(d) == calendar::monday_of(ctx.today)) week.push_back(d);
                }
            }
            if (!person && own_entries.empty()) {
                // A cell that is one statement and nothing more lists its people in its brackets too.
                const std::string_view own = g.text_or_empty(cell.row, cell.column);
                const bool one_part = cell.statements.size() == 1 && own.find(". ") == std::string_view::npos &&
                                      own.find(';') == std::string_view::npos && own.find('\n') == std::string_view::npos;
                const std::string_view whole = one_part ? own : std::string_view(s.text);
                for (const std::size_t p : listed(whole))
                    for (const Date d : dates_named(s.days, week, all_dates)) {
                        if (!with_status.emplace(p, d).second) continue;
                        add_status(p, d, s, ref);
                    }
                continue;
            }
            if (!person) continue;
            const std::string said = text::key(s.text);
            for (const Date d : dates_named(s.days, week, all_dates)) {
                // The cell's own work entry that day, or a job of the person's row that day named
                // by the statement's very words, is the absence misread as a job.
                // In a cell of several people only an entry whose job is itself written as leave
                // («annual leave Oct») is; the person's other lines there are their work that day.
                for (const std::size_t i : own_entries)
                    if (const auto& a = reading.assignments[i];
                        a.date == d && !a.status && a.job && a.person == people[*person] &&
                        (cell_people.size() == 1 || status_in_words(text::key(*a.job))))
                        dropped.insert(i);
                if (own_row != rows.end())
                    for (std::size_t i = 0; i < reading.assignments.size(); ++i)
                        if (const auto& a = reading.assignments[i];
                            a.cell.row == ref.row && a.date == d && !a.status && a.job && a.person == people[*person] &&
                            text::key(*a.job) == said)
                            dropped.insert(i);
                // The course or errand the statement names, written as the person's work that day
                // («Polytech block course» in their cell, «Kahu - Polytech block course Tue/Wed»
                // below), is the same absence and no work.
                for (std::size_t i = 0; i < reading.assignments.size(); ++i)
                    if (const auto& a = reading.assignments[i];
                        a.date == d && !a.status && a.job && a.person == people[*person] &&
                        writes_words(said, text::key(*a.job)))
                        dropped.insert(i);
                if (!with_status.emplace(*person, d).second) continue;
                add_status(*person, d, s, ref);
            }
        }
    }
    if (!dropped.empty()) {
        std::vector<model::Assignment> kept;
        kept.reserve(reading.assignments.size());
        for (std::size_t i = 0; i < reading.assignments.size(); ++i)
            if (!dropped.contains(i)) kept.push_back(std::move(reading.assignments[i]));
        reading.assignments = std::move(kept);
    }
    if (added.empty()) return;
    for (auto& a : added) reading.assignments.push_back(std::move(a));
    // Time off written beside a table whose cells never adjust a crew («Time off: Carlos - Thursday»
    // over «Crew 1 - Carlos, Ben») takes the member off his crew's job that day, as the grid's own
    // words would. A sheet that adjusts its crews in the cells and leaves one whole that day meant it.
    if (!reading.crew_adjusted) settle_crews(reading);
}

}  // namespace crewlark::layout
