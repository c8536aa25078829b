#include "crewlark/dates.hpp"
#include "interpret/dates.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

#include "crewlark/lexicon.hpp"
#include "crewlark/pattern.hpp"
#include "crewlark/text.hpp"

namespace crewlark::dates {

namespace {

// ---- Patterns (always matched against keys, so only lower-case letters occur) ----

const pattern::Regex& iso_pattern() {
    // Year first with dashes, or with slashes or dots as some offices and date pickers write it («2025/03/10»).
    static const pattern::Regex re(R"(^(\d{4})([\-/.])(\d{1,2})\2(\d{1,2})(?:[t ].*)?$)");
    return re;
}

const pattern::Regex& numeric_pattern() {
    static const pattern::Regex re(R"(^(\d{1,2})\s*([/.\-])\s*(\d{1,2})(?:\s*[/.\-]\s*(\d{4}|\d{2}))?$)");
    return re;
}

const pattern::Regex& month_day_pattern() {
    static const pattern::Regex re(R"(^([a-z]{3,10})\.?\s*(\d{1,2})(?:st|nd|rd|th)?(?:\s*,?\s*(\d{4}))?$)");
    return re;
}

const pattern::Regex& day_month_pattern() {
    static const pattern::Regex re(
        R"(^(\d{1,2})(?:st|nd|rd|th)?(?:\s*[\- ]\s*|\s+de\s+)([a-z]{3,10})\.?(?:\s*(?:[\- ,]|\s+de\s+)\s*(\d{4}|\d{2}))?$)");
    return re;
}

// The words of a week title, group 1 of both patterns below, in English, Spanish, French and
// Catalan. «Week ending», «wk ending» and «W/E» name the week's last day; the others a day inside it
// («w/c» and «w/b»: week commencing, week beginning).
#define CREWLARK_WEEK_WORDS                                                                                    \
    R"((week\s*(?:ending|ended|of|starting|beginning|begins|commencing|start(?:ing)?)?|)"                       \
    R"(wk\s*(?:ending|of|commencing|beginning|beg\.?)?|w[/.]?e\.?|w[/.][cb]\.?|w-?[cb](?=[\s:\-]*\d)|)"               \
    R"(semana\s*(?:del?)?|semaine\s*(?:du|de)?|setmana\s*(?:del?)?|for the week of|starting|beginning|commencing))"

// Searched anywhere in the key. A keyword must begin the text or follow a character that is no
// letter or digit: otherwise names such as «Rowe 3/4» would read as "we 3/4", a week title.
const pattern::Regex& week_of_pattern() {
    static const pattern::Regex re(R"((?<![\p{L}\p{Nd}]))" CREWLARK_WEEK_WORDS R"(\s*[:\-]?\s*(.+)$)");
    return re;
}

// A week title whose date stands in the next cell, as printed forms have it («Week of:», «W/E»). A
// bare «week» or «starting» is too common a word to count.
const pattern::Regex& week_label_pattern() {
    static const pattern::Regex re("^" CREWLARK_WEEK_WORDS R"(\s*[:\-]?$)");
    return re;
}

#undef CREWLARK_WEEK_WORDS

// One part of a title that is a week number, with a year before or after it: «week 11», «wk #11»,
// «week no. 11», «semana 11 de 2025», «2025 week 11», «week 11/2025». Nothing else may stand in the
// part: «week 2 of 6» and «week 3 of job» count something else.
const pattern::Regex& week_number_pattern() {
    static const pattern::Regex re(
        R"(^(?:(\d{4})\s*[\-/]?\s*)?(?:week|wk|semana|semaine|setmana|sem)\.?\s*(?:no\.?|nr\.?|num\.?|number|#)?\s*[:\-]?\s*#?\s*)"
        R"((\d{1,2})(?:\s*(?:[\-/]|of|del?)?\s*(\d{4}))?$)");
    return re;
}

// Whether the words of a week title name the week's last day.
bool names_week_end(std::string_view words) {
    return words.find("end") != std::string_view::npos || words.starts_with("w/e") || words.starts_with("w.e") ||
           words == "we";
}

// ---- Small text helpers ----

// text::key, which keys plain ASCII (most cells) in one pass.
std::string key_of(std::string_view text) { return text::key(text); }

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool has_ascii_digit(std::string_view s) { return std::any_of(s.begin(), s.end(), is_ascii_digit); }

// A run of ASCII digits as a number. Digits of other scripts (which the patterns' \d also
// accepts) do not read: such a date is not taken.
std::optional<uint32_t> ascii_number(std::string_view s) {
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), is_ascii_digit)) return std::nullopt;
    uint32_t n = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

// Whether a key that starts with a letter can give a month-word date: three to ten letters, an
// optional dot and spaces, then an ASCII digit (a digit of another script would not read).
bool may_be_month_day(std::string_view k) {
    std::size_t i = 0;
    while (i < k.size() && k[i] >= 'a' && k[i] <= 'z') ++i;
    if (i < 3 || i > 10) return false;
    if (i < k.size() && k[i] == '.') ++i;
    while (i < k.size() && k[i] == ' ') ++i;
    return i < k.size() && is_ascii_digit(k[i]);
}

// Whether a key can give an ISO date: four ASCII digits and a dash, slash or dot. A key that starts
// with four digits of any script and a dash can match no other pattern, so skipping it changes nothing.
bool may_be_iso(std::string_view k) {
    return k.size() >= 8 && std::all_of(k.begin(), k.begin() + 4, is_ascii_digit) &&
           (k[4] == '-' || k[4] == '/' || k[4] == '.');
}

// ---- Weekdays ----

struct WeekdayWord {
    std::string_view word;
    Day day;
};

// English and Spanish, then French and Catalan as the offices of Quebec and Catalonia write them.
// French «sam» (samedi) is far more often Sam, a name: it names a day only beside a date
// (weekday_beside_date).
constexpr std::array<WeekdayWord, 70> kWeekdayWords = {{
    {"mo", Day::Monday},        {"lu", Day::Monday},       {"mon", Day::Monday},        {"lun", Day::Monday},
    {"lunes", Day::Monday},     {"monday", Day::Monday},   {"tu", Day::Tuesday},        {"ma", Day::Tuesday},
    {"tue", Day::Tuesday},      {"mar", Day::Tuesday},     {"tues", Day::Tuesday},      {"martes", Day::Tuesday},
    {"tuesday", Day::Tuesday},  {"we", Day::Wednesday},    {"mi", Day::Wednesday},      {"wed", Day::Wednesday},
    {"mie", Day::Wednesday},    {"weds", Day::Wednesday},  {"mier", Day::Wednesday},    {"wednesday", Day::Wednesday},
    {"miercoles", Day::Wednesday}, {"ju", Day::Thursday},  {"thu", Day::Thursday},      {"jue", Day::Thursday},
    {"thur", Day::Thursday},    {"thurs", Day::Thursday},  {"jueves", Day::Thursday},   {"thursday", Day::Thursday},
    {"fr", Day::Friday},        {"vi", Day::Friday},       {"fri", Day::Friday},        {"vie", Day::Friday},
    {"friday", Day::Friday},    {"viernes", Day::Friday},  {"sa", Day::Saturday},       {"sat", Day::Saturday},
    {"sab", Day::Saturday},     {"sabado", Day::Saturday}, {"saturday", Day::Saturday}, {"su", Day::Sunday},
    {"do", Day::Sunday},        {"sun", Day::Sunday},      {"dom", Day::Sunday},        {"sunday", Day::Sunday},
    {"domingo", Day::Sunday},
    {"lundi", Day::Monday},     {"mardi", Day::Tuesday},   {"mer", Day::Wednesday},     {"mercredi", Day::Wednesday},
    {"jeu", Day::Thursday},     {"jeudi", Day::Thursday},  {"ven", Day::Friday},        {"vendredi", Day::Friday},
    {"samedi", Day::Saturday},  {"dim", Day::Sunday},      {"dimanche", Day::Sunday},
    {"dl", Day::Monday},        {"dilluns", Day::Monday},  {"dt", Day::Tuesday},        {"dimarts", Day::Tuesday},
    {"dc", Day::Wednesday},     {"dimecres", Day::Wednesday}, {"dj", Day::Thursday},    {"dijous", Day::Thursday},
    {"dv", Day::Friday},        {"divendres", Day::Friday}, {"ds", Day::Saturday},      {"dissabte", Day::Saturday},
    {"dg", Day::Sunday},        {"diumenge", Day::Sunday},
}};

// The full names and English abbreviations: a cell holding one of these where a name belongs is a day.
constexpr std::array<std::string_view, 39> kDayNotName = {
    "mon",    "tue",     "wed",       "thu",      "fri",    "sat",      "sun",     "tues",   "weds",
    "thur",   "thurs",   "monday",    "tuesday",  "wednesday", "thursday", "friday", "saturday", "sunday",
    "lunes",  "martes",  "miercoles", "jueves",   "viernes", "sabado",  "domingo",
    "lundi",  "mardi",   "mercredi",  "jeudi",    "vendredi", "samedi", "dimanche",
    "dilluns", "dimarts", "dimecres", "dijous",   "divendres", "dissabte", "diumenge",
};

// Whether a letter code stands for the day.
bool stands_for(Letter code, Day d) {
    switch (code) {
        case Letter::M: return d == Day::Monday;
        case Letter::T: return d == Day::Tuesday || d == Day::Thursday;
        case Letter::W: return d == Day::Wednesday;
        case Letter::Th: return d == Day::Thursday;
        case Letter::F: return d == Day::Friday;
        case Letter::S: return d == Day::Saturday || d == Day::Sunday;
        case Letter::Sa: return d == Day::Saturday;
        case Letter::Su: return d == Day::Sunday;
    }
    return false;
}

Day next_day(Day d) { return day_of_number(number(d) + 1); }

bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }

// «Lunes / Mon 3/10», «MON-LUN»: a sheet kept in two languages names each weekday twice. When the
// key opens with two weekday words for one day, the key from the second on; else the key unchanged.
std::string_view one_weekday_name(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_ascii_lower(s[i])) ++i;
    if (i < 2 || i == s.size()) return s;
    const auto first = weekday_word(s.substr(0, i));
    if (!first) return s;
    std::size_t j = i;
    if (s[j] == '.') ++j;
    const std::size_t after_word = j;
    while (j < s.size() && s[j] == ' ') ++j;
    if (j < s.size() && (s[j] == '/' || s[j] == '|' || s[j] == '-' || s[j] == ',')) {
        ++j;
        while (j < s.size() && s[j] == ' ') ++j;
    } else if (j == after_word) {
        return s;  // «lunes3/10»: no second word
    }
    std::size_t e = j;
    while (e < s.size() && is_ascii_lower(s[e])) ++e;
    if (e == j) return s;
    const auto second = weekday_word(s.substr(j, e - j));
    return second && *second == *first ? s.substr(j) : s;
}

// ---- Date parts ----

std::optional<DayTok> read_iso(const pattern::Match& m) {
    auto year = ascii_number(m.group(1));
    auto month = ascii_number(m.group(3));
    auto day = ascii_number(m.group(4));
    if (!year || !month || !day) return std::nullopt;
    if (!calendar::make(static_cast<long>(*year), *month, *day)) return std::nullopt;
    return Calendar{static_cast<int32_t>(*year), *month, *day, std::nullopt};
}

// `beside_weekday`: the pair follows or precedes a weekday word («Mon 3-10»), which makes a dash
// pair a month and day whatever its numbers.
std::optional<DayTok> read_numeric(const pattern::Match& m, bool beside_weekday) {
    auto first = ascii_number(m.group(1));
    auto second = ascii_number(m.group(3));
    if (!first || !second) return std::nullopt;
    std::optional<int32_t> year;
    if (m.has(4)) {
        year = year_of(m.group(4));
        if (!year) return std::nullopt;
    }
    if (*first < 1 || *first > 31 || *second < 1 || *second > 31) return std::nullopt;
    if (*first > 12 && *second > 12) return std::nullopt;
    // A bare «3-4» is far more often a time or a count than a date; only a dash pair that cannot
    // be anything else (a month of 10 to 12, or a day past 12) is taken.
    if (m.group(2) == "-" && !year && (*first > 12 || (*first < 10 && *second < 13 && !beside_weekday)))
        return std::nullopt;
    return NumericPair{year, *first, *second, std::nullopt};
}

// The year of a date with a month word: a year that does not read only goes missing.
std::optional<int32_t> optional_year(const pattern::Match& m, std::size_t group) {
    return m.has(group) ? year_of(m.group(group)) : std::nullopt;
}

std::optional<DayTok> read_month_day(const pattern::Match& m) {
    auto month = lexicon::month_beside_day(m.group(1));
    auto day = ascii_number(m.group(2));
    if (!month || !day || *day < 1 || *day > 31) return std::nullopt;
    return Calendar{optional_year(m, 3), static_cast<unsigned>(*month), *day, std::nullopt};
}

std::optional<DayTok> read_day_month(const pattern::Match& m) {
    auto day = ascii_number(m.group(1));
    auto month = lexicon::month_beside_day(m.group(2));
    if (!month || !day || *day < 1 || *day > 31) return std::nullopt;
    return Calendar{optional_year(m, 3), static_cast<unsigned>(*month), *day, std::nullopt};
}

std::optional<DayTok> with_weekday(std::optional<DayTok> tok, Day d) {
    if (!tok) return tok;
    if (auto* c = std::get_if<Calendar>(&*tok)) c->weekday = d;
    if (auto* p = std::get_if<NumericPair>(&*tok)) p->weekday = d;
    return tok;
}

// ---- Resolving ----

std::optional<Date> make_date(int64_t year, uint32_t month, uint32_t day) {
    return calendar::make(static_cast<long>(year), month, day);
}

bool has_year(const DayTok& tok) {
    if (auto* c = std::get_if<Calendar>(&tok)) return c->year.has_value();
    if (auto* p = std::get_if<NumericPair>(&tok)) return p->year.has_value();
    return true;  // a serial day names one exact date
}

// The same month and day one year later, or the date unchanged when that day does not exist.
Date one_year_later(Date d) {
    auto later = make_date(static_cast<int>(d.year()) + 1, static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return later ? *later : d;
}

bool in_order(const std::vector<Date>& dates) {
    return std::adjacent_find(dates.begin(), dates.end(), [](Date a, Date b) { return !(a < b); }) == dates.end();
}

long span_days(const std::vector<Date>& dates) {
    auto [lo, hi] = std::minmax_element(dates.begin(), dates.end());
    return calendar::days_between(*lo, *hi);
}

// Every token resolved with one day-first flag (yearless ones moved on by `years`), then yearless
// dates moved on a year where the run crosses the end of a year.
std::optional<std::vector<Date>> read_run(std::span<const DayTok> tokens, bool day_first, Date today, int years = 0) {
    std::vector<Date> out;
    out.reserve(tokens.size());
    for (const auto& tok : tokens) {
        auto d = resolve_moved(tok, day_first, today, years);
        if (!d) return std::nullopt;
        out.push_back(*d);
    }
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (!has_year(tokens[i + 1]) && calendar::days_between(out[i + 1], out[i]) > 300)
            out[i + 1] = one_year_later(out[i + 1]);
        if (!has_year(tokens[i]) && calendar::days_between(out[i], out[i + 1]) > 300) out[i] = one_year_later(out[i]);
    }
    return out;
}

// The whole years a yearless date may move from the year nearest today, in the order they are
// tried. Ten years either way: a file kept longer is rare, and the weekdays of a few dates repeat
// within a few years, so a wider search would mostly find the same pattern again. Years are tried
// from the nearest, a year ahead counting as two behind (an old file is likelier than one planned
// years ahead), the earlier first on a tie.
const std::array<int, 20>& year_moves() {
    static const std::array<int, 20> order = [] {
        std::array<int, 20> out{};
        for (int i = 0; i < 10; ++i) {
            out[static_cast<std::size_t>(2 * i)] = -(i + 1);
            out[static_cast<std::size_t>(2 * i + 1)] = i + 1;
        }
        auto cost = [](int k) { return k < 0 ? -2 * k : 4 * k; };
        std::stable_sort(out.begin(), out.end(),
                         [&](int a, int b) { return cost(a) != cost(b) ? cost(a) < cost(b) : a < b; });
        return out;
    }();
    return order;
}

// ---- Week numbers ----

// Words a schedule's title sets beside a week number without making it a count of anything but the
// calendar's weeks («Crew Schedule - Week 11», «Week 11 schedule»). Any other word does: «Pay week 6»,
// «Job week 3».
bool is_title_word(std::string_view w) {
    static constexpr std::string_view kWords[] = {
        "schedule", "schedules",  "sched",    "crew",  "crews",  "work",     "weekly", "horario",
        "calendar", "calendario", "dispatch", "board", "plan",   "planning", "roster", "staff",
        "staffing", "field",      "team",     "labor", "labour", "manpower", "for",    "the",
        "de",       "del",        "la",       "el",    "semanal"};
    return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

// Whether the key before position `at` ends with a week word and what may follow one before its
// number («week», «wk.», «week no.», «semana #»): a colon or dash there belongs to the number.
bool after_week_word(std::string_view key, std::size_t at) {
    std::string_view before = text::strip_back(key.substr(0, at), " .#");
    for (const std::string_view label : {"no", "nr", "num", "number"})
        if (before.ends_with(label)) {
            before = text::strip_back(before.substr(0, before.size() - label.size()), " .");
            break;
        }
    for (const std::string_view word : {"week", "wk", "semana", "sem"}) {
        if (!before.ends_with(word)) continue;
        const std::size_t start = before.size() - word.size();
        if (start == 0 || !is_ascii_lower(before[start - 1])) return true;
    }
    return false;
}

// The parts of a title key, cut where a title sets parts apart: a colon, a bar, a comma, brackets,
// a long dash, a hyphen with a space beside it. «Week 11 - 2025» is two parts, «week 11-2025» and
// «Week: 11» one.
std::vector<std::string_view> title_parts(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    auto cut = [&](std::size_t at, std::size_t width) {
        parts.push_back(key.substr(from, at - from));
        from = at + width;
    };
    for (std::size_t i = 0; i < key.size();) {
        const char c = key[i];
        if ((c == ':' || c == '-') && after_week_word(key, i)) {
            ++i;
        } else if (c == ':' || c == '|' || c == ',' || c == '(' || c == ')' || c == '[' || c == ']') {
            cut(i, 1);
            i = from;
        } else if (c == '-' && ((i > 0 && key[i - 1] == ' ') || (i + 1 < key.size() && key[i + 1] == ' '))) {
            cut(i, 1);
            i = from;
        } else if (key.substr(i, 3) == "\u2013" || key.substr(i, 3) == "\u2014") {
            cut(i, 3);
            i = from;
        } else {
            ++i;
        }
    }
    parts.push_back(key.substr(from));
    for (auto& p : parts) p = text::strip(p, " ");
    return parts;
}

// A part with the title words at either end dropped («crew schedule week 11» → «week 11»).
std::string_view without_title_words(std::string_view part) {
    for (;;) {
        const std::size_t space = part.find(' ');
        if (space == std::string_view::npos || !is_title_word(part.substr(0, space))) break;
        part = text::strip(part.substr(space), " ");
    }
    for (;;) {
        const std::size_t space = part.rfind(' ');
        if (space == std::string_view::npos || !is_title_word(part.substr(space + 1))) break;
        part = text::strip(part.substr(0, space), " ");
    }
    return is_title_word(part) ? std::string_view{} : part;
}

// A week number as a title writes it, before it is placed in the calendar.
struct WrittenWeek {
    int week = 0;
    std::optional<int32_t> year;
};

// The week number a title key plainly writes: one part of the title is a week number (with or
// without its year), and every other part is title words or a year, or the title writes its year
// (a week number beside a year counts the calendar's weeks, whatever else the title says).
std::optional<WrittenWeek> written_week(std::string_view key) {
    std::optional<WrittenWeek> found;
    std::optional<int32_t> year_part;
    bool other_words = false;
    for (const std::string_view part : title_parts(key)) {
        const std::string_view rest = without_title_words(part);
        if (rest.empty()) continue;
        if (!found) {
            if (auto m = week_number_pattern().find(rest)) {
                const auto week = ascii_number(m->group(2));
                if (!week) return std::nullopt;
                std::optional<int32_t> year;
                for (const std::size_t g : {std::size_t{1}, std::size_t{3}}) {
                    if (!m->has(g)) continue;
                    year = year_of(m->group(g));
                    if (!year || m->group(g).size() != 4) return std::nullopt;
                }
                found = WrittenWeek{static_cast<int>(*week), year};
                continue;
            }
        }
        if (rest.size() == 4 && std::all_of(rest.begin(), rest.end(), is_ascii_digit))
            if (const auto year = year_of(rest)) {
                year_part = year;
                continue;
            }
        // The week's days beside its number («Week 11 (3/10 - 3/14)»).
        if (const auto tok = parse(rest); tok && is_dated(*tok)) continue;
        other_words = true;
    }
    if (!found) return std::nullopt;
    if (!found->year) found->year = year_part;
    if (other_words && !found->year) return std::nullopt;
    if (found->week < 1 || found->week > 53) return std::nullopt;
    return found;
}

// Whether a date lies within kNearWeeks of today's Monday-to-Sunday week.
bool near_this_week(Date d, Date today) {
    return std::abs(calendar::days_between(calendar::monday_of(today), calendar::monday_of(d))) <= 7 * kNearWeeks;
}

// The week number of a key, placed in the calendar.
std::optional<WeekNumber> week_number_of_key(std::string_view key, Date today) {
    const auto written = written_week(key);
    if (!written) return std::nullopt;
    WeekNumber out{written->week, written->year, std::nullopt};
    if (written->year) {
        out.monday = numbered_week(*written->year, written->week);
        return out.monday ? std::optional<WeekNumber>(out) : std::nullopt;
    }
    // Without a year: the year whose week of that number lies nearest today, the earlier on a tie.
    std::optional<Date> best;
    const int this_year = static_cast<int>(today.year());
    for (int y = this_year - 1; y <= this_year + 1; ++y) {
        const auto monday = numbered_week(y, written->week);
        if (!monday) continue;
        if (!best || std::abs(calendar::days_between(today, *monday)) < std::abs(calendar::days_between(today, *best)))
            best = monday;
    }
    if (!best) return std::nullopt;
    // Week 2 of a sheet that names no year, read in week 11, is more likely the second week of a job
    // or a pay period than a week two months gone: only a week near this one is taken.
    if (near_this_week(*best, today)) out.monday = best;
    return out;
}

// Whether a key may write a week number: a week word and an ASCII digit.
bool may_write_week_number(std::string_view key) {
    return has_ascii_digit(key) &&
           (key.find("we") != std::string_view::npos || key.find("wk") != std::string_view::npos ||
            key.find("sem") != std::string_view::npos || key.find("setmana") != std::string_view::npos);
}

}  // namespace

// ---- Token kinds ----

int number(Day d) { return static_cast<int>(d); }

Day day_of_number(int n) { return static_cast<Day>(((n % 7) + 7) % 7); }

bool is_dated(const DayTok& tok) {
    return std::holds_alternative<Calendar>(tok) || std::holds_alternative<NumericPair>(tok) ||
           std::holds_alternative<SerialDay>(tok);
}

bool is_weekday_kind(const DayTok& tok) {
    return std::holds_alternative<Weekday>(tok) || std::holds_alternative<WeekdayLetter>(tok);
}

bool writes_year(const DayTok& tok) { return is_dated(tok) && has_year(tok); }

std::optional<Day> written_weekday(const DayTok& tok) {
    if (auto* c = std::get_if<Calendar>(&tok)) return c->weekday;
    if (auto* p = std::get_if<NumericPair>(&tok)) return p->weekday;
    return std::nullopt;
}

// ---- Reading ----

std::optional<DayTok> parse(std::string_view text) {
    const std::string k = key_of(text);
    const std::string_view s = one_weekday_name(text::strip(k, " *:"));
    if (s.empty() || s.size() > 40) return std::nullopt;
    if (auto d = weekday_word(s)) return Weekday{*d};
    if (auto code = letter(s)) return WeekdayLetter{*code};
    // Every date form needs an ASCII digit; most cells (names, sites, words) stop here.
    if (!has_ascii_digit(s)) return std::nullopt;
    if (auto tok = parse_date_part(s)) return tok;

    // Only the first and the last word matter (words are cut at spaces, commas and dashes); with
    // fewer than two words there is nothing more to try.
    constexpr std::string_view cuts = " ,-";
    const std::size_t first_begin = s.find_first_not_of(cuts);
    if (first_begin == std::string_view::npos) return std::nullopt;
    const std::size_t first_end = std::min(s.find_first_of(cuts, first_begin), s.size());
    const std::size_t last_end = s.find_last_not_of(cuts) + 1;
    const std::size_t last_cut = s.find_last_of(cuts, last_end - 1);
    const std::size_t last_begin = last_cut == std::string_view::npos ? 0 : last_cut + 1;
    if (last_begin < first_end) return std::nullopt;  // one word
    const std::string_view first = s.substr(first_begin, first_end - first_begin);
    const std::string_view last = s.substr(last_begin, last_end - last_begin);
    const std::string_view after_first = text::strip_front(s.substr(first_end), " ,-.");
    if (auto d = weekday_beside_date(first)) {
        // «Mon (3/10)»: the date in brackets after its weekday.
        if (auto tok = date_part(text::strip(after_first, "()[] "), true)) return with_weekday(tok, *d);
    }
    if (letter(first)) {
        if (auto tok = parse_date_part(after_first)) return tok;
    }
    if (auto d = weekday_beside_date(last)) {
        const std::string_view before_last = text::strip_back(s.substr(0, last_begin), " ,-");
        if (auto tok = date_part(text::strip(before_last, "()[] "), true)) return with_weekday(tok, *d);
    }
    return std::nullopt;
}

std::optional<DayTok> parse_date_part(std::string_view key) { return date_part(key, false); }

std::optional<std::pair<Day, uint32_t>> weekday_and_day(std::string_view text) {
    const std::string k = key_of(text);
    const std::string_view s = text::strip(k, " *:.");
    const std::size_t space = s.find_first_of(" ,");
    if (space == std::string_view::npos) return std::nullopt;
    const auto d = weekday_beside_date(s.substr(0, space));
    if (!d) return std::nullopt;
    std::string_view number = text::strip(s.substr(space), " ,.");
    for (std::string_view suffix : {"st", "nd", "rd", "th"})
        if (number.ends_with(suffix)) number.remove_suffix(suffix.size());
    if (number.empty() || number.size() > 2) return std::nullopt;
    const auto n = ascii_number(number);
    if (!n || *n < 1 || *n > 31) return std::nullopt;
    return std::pair{*d, *n};
}

std::optional<Date> weekday_and_day_near(Day day, uint32_t number, Date week) {
    const Date first = calendar::add_days(calendar::monday_of(week), dates::number(day));
    for (int i = 0; i <= 52; ++i) {
        const int weeks = (i % 2 == 0) ? i / 2 : -(i + 1) / 2;  // 0, -1, 1, -2, 2, ...
        const Date d = calendar::add_days(first, 7L * weeks);
        if (static_cast<unsigned>(d.day()) == number) return d;
    }
    return std::nullopt;
}

std::optional<DayTok> date_part(std::string_view key, bool beside_weekday) {
    // Each pattern holds a group that must be ASCII digits: without any there is no date. Cheap
    // tests of the key's shape then rule out the patterns that cannot give a token, so that most
    // keys never reach a regex.
    if (key.empty() || !has_ascii_digit(key)) return std::nullopt;
    const char c = key.front();
    if (c >= 'a' && c <= 'z') {
        if (!may_be_month_day(key)) return std::nullopt;
        if (auto m = month_day_pattern().find(key)) return read_month_day(*m);
        return std::nullopt;
    }
    if (!is_ascii_digit(c)) return std::nullopt;  // digits of other scripts never read
    if (may_be_iso(key)) {
        if (auto m = iso_pattern().find(key)) return read_iso(*m);
    }
    if (key.find_first_of("/.-") != std::string_view::npos) {
        if (auto m = numeric_pattern().find(key)) return read_numeric(*m, beside_weekday);
    }
    // A day before a month name has one or two digits: a house number («1473 oak st») has more.
    const bool long_number = key.size() >= 3 && is_ascii_digit(key[1]) && is_ascii_digit(key[2]);
    if (!long_number && std::any_of(key.begin(), key.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; })) {
        if (auto m = day_month_pattern().find(key)) return read_day_month(*m);
    }
    return std::nullopt;
}

std::optional<int32_t> year_of(std::string_view digits) {
    if (digits.size() != 4 && digits.size() != 2) return std::nullopt;
    auto n = ascii_number(digits);
    if (!n) return std::nullopt;
    if (digits.size() == 2) return static_cast<int32_t>(2000 + *n);
    if (*n < 1990 || *n > 2100) return std::nullopt;
    return static_cast<int32_t>(*n);
}

std::optional<Day> weekday_word(std::string_view key) {
    const std::string_view s = text::strip_back(key, ":,.");
    if (s.size() < 2 || s.size() > 9) return std::nullopt;
    // Every word starts with one of these letters; a date or a name mostly does not.
    constexpr std::string_view kFirstLetters = "dfjlmstvw";
    if (kFirstLetters.find(s.front()) == std::string_view::npos) return std::nullopt;
    for (const auto& w : kWeekdayWords)
        if (w.word == s) return w.day;
    return std::nullopt;
}

// A weekday word, or one that names a day only with a date beside it («sam 06/02», «Sam. 6»).
std::optional<Day> weekday_beside_date(std::string_view key) {
    if (text::strip_back(key, ":,.") == "sam") return Day::Saturday;
    return weekday_word(key);
}

std::vector<std::string_view> weekday_words() {
    std::vector<std::string_view> out;
    out.reserve(kWeekdayWords.size());
    for (const auto& w : kWeekdayWords) out.push_back(w.word);
    return out;
}

std::optional<Letter> letter(std::string_view key) {
    const std::string_view s = text::strip_back(key, ".");
    if (s.size() == 2) {
        if (s == "th") return Letter::Th;
        if (s == "sa") return Letter::Sa;
        if (s == "su") return Letter::Su;
        return std::nullopt;
    }
    if (s.size() != 1) return std::nullopt;
    switch (s.front()) {
        case 'm': return Letter::M;
        case 't': return Letter::T;
        case 'w': return Letter::W;
        case 'h':
        case 'r': return Letter::Th;
        case 'f': return Letter::F;
        case 's': return Letter::S;
        case 'u': return Letter::Su;
        default: return std::nullopt;
    }
}

// ---- Resolving ----

std::optional<Date> resolve(const DayTok& tok, bool day_first, Date today) {
    if (auto* c = std::get_if<Calendar>(&tok)) {
        if (c->year) return make_date(*c->year, c->month, c->day);
        return closest_year(c->month, c->day, today);
    }
    if (auto* p = std::get_if<NumericPair>(&tok)) {
        const uint32_t month = day_first ? p->second : p->first;
        const uint32_t day = day_first ? p->first : p->second;
        if (p->year) return make_date(*p->year, month, day);
        return closest_year(month, day, today);
    }
    if (auto* n = std::get_if<SerialDay>(&tok)) {
        // Spreadsheet day 1 is 31 December 1899; the last one is 31 December 9999.
        if (n->days < 1 || n->days > 2958465) return std::nullopt;
        static const Date epoch{std::chrono::year{1899}, std::chrono::December, std::chrono::day{30}};
        return calendar::add_days(epoch, static_cast<long>(n->days));
    }
    return std::nullopt;
}

std::optional<Date> closest_year(uint32_t month, uint32_t day, Date today) {
    if (month > 12 || day > 31) return std::nullopt;
    const int year = static_cast<int>(today.year());
    std::optional<Date> best;
    long best_distance = 0;
    for (int y = year - 1; y <= year + 1; ++y) {
        auto d = make_date(y, month, day);
        if (!d) continue;
        const long distance = std::abs(calendar::days_between(today, *d));
        if (!best || distance < best_distance) {
            best = d;
            best_distance = distance;
        }
    }
    return best;
}

std::optional<Date> week_anchor(std::string_view text, Date today) {
    auto title = week_title(text, today);
    return title ? std::optional<Date>(title->named) : std::nullopt;
}

namespace {

// A week title's date with its year that reads both ways («w/c 02/03/2026»): the reading that falls
// on the day such a title names, when only one does: a Monday for a week commencing, the week's last
// working day or its end (Friday to Sunday) for a week ending.
std::optional<Date> on_week_edge(const DayTok& tok, bool ending, Date today) {
    const auto* pair = std::get_if<NumericPair>(&tok);
    // Without its year a date's weekday is only the year's guess: the headers under it decide.
    if (!pair || !pair->year || pair->first > 12 || pair->second > 12 || pair->first == pair->second)
        return std::nullopt;
    auto edge = [&](Date d) {
        const int wd = calendar::weekday(d);
        return ending ? wd >= 4 : wd == 0;
    };
    const auto month_first = resolve(tok, false, today), day_first = resolve(tok, true, today);
    if (!month_first || !day_first) return std::nullopt;
    if (edge(*month_first) == edge(*day_first)) return std::nullopt;
    return edge(*month_first) ? month_first : day_first;
}

}  // namespace

std::optional<WeekTitle> week_title(std::string_view text, Date today) {
    // A title names its date in ASCII digits, which keying neither adds nor removes: most cells stop here.
    if (!has_ascii_digit(text)) return std::nullopt;
    // Each wording of the pattern holds one of these (week, wk, w/e, we, semana, semaine, setmana,
    // starting, beginning),
    // and keying an ASCII text changes only its case and its white space, which none of them holds:
    // an ASCII text without any of them, in any case, needs no key. One pass over the text decides.
    {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        auto word_at = [&](std::size_t i, std::string_view word) {
            if (i + word.size() > text.size()) return false;
            for (std::size_t j = 0; j < word.size(); ++j)
                if (lower(text[i + j]) != word[j]) return false;
            return true;
        };
        bool may_hold = false;
        for (std::size_t i = 0; i < text.size() && !may_hold; ++i) {
            const char c = lower(text[i]);
            if (static_cast<unsigned char>(c) >= 0x80) may_hold = true;  // not ASCII: key it
            else if (c == 'w')
                may_hold = word_at(i, "we") || word_at(i, "wk") || word_at(i, "w/") || word_at(i, "w.") ||
                           word_at(i, "wc") || word_at(i, "wb") || word_at(i, "w-");
            else if (c == 's') may_hold = word_at(i, "sem") || word_at(i, "setmana") || word_at(i, "starting");
            else if (c == 'b') may_hold = word_at(i, "beginning");
            else if (c == 'c') may_hold = word_at(i, "commencing");
        }
        if (!may_hold) return std::nullopt;
    }
    const std::string k = key_of(text);
    // Each wording of the pattern holds a "w" or one of these words; most dated cells have none.
    if (k.find('w') == std::string::npos && k.find("sem") == std::string::npos &&
        k.find("setmana") == std::string::npos && k.find("starting") == std::string::npos &&
        k.find("beginning") == std::string::npos && k.find("commencing") == std::string::npos)
        return std::nullopt;
    if (may_write_week_number(k))
        if (auto numbered = week_number_of_key(k, today)) {
            // A week number too far from this week to be taken names no date.
            if (!numbered->monday) return std::nullopt;
            return WeekTitle{*numbered->monday, false, numbered->year.has_value(), numbered->week};
        }
    auto m = week_of_pattern().find(k);
    if (!m) return std::nullopt;
    const bool ending = names_week_end(m->group(1));
    const std::string_view rest = text::strip(m->group(2), " ");

    auto up_to = [&](std::string_view stop) {
        auto at = rest.find(stop);
        return at == std::string_view::npos ? rest : rest.substr(0, at);
    };
    std::string_view first_word = rest;
    for (std::string_view stop : {" ", "\u2013", "\u2014"}) {
        auto at = first_word.find(stop);
        if (at != std::string_view::npos) first_word = first_word.substr(0, at);
    }
    // A span of days before its month («Week 9-13 Mar 2026») names the first of them in that month,
    // not the dash pair as a month and a day.
    // The title may go on after a dash («Semana 9-13 diciembre 2024 - Cubiertas Naranco»).
    std::string span_start;
    if (const auto dash = first_word.find('-'); dash != std::string_view::npos)
        for (const std::string_view whole : {rest, up_to(" - ")}) {
            if (first_word.size() >= whole.size()) continue;
            std::string candidate = std::string(first_word.substr(0, dash)) + std::string(whole.substr(first_word.size()));
            if (const auto tok = parse(text::strip_back(candidate, ":,.")); tok && std::holds_alternative<Calendar>(*tok)) {
                span_start = std::move(candidate);
                break;
            }
        }
    const std::array<std::string_view, 5> pieces = {span_start.empty() ? rest : std::string_view(span_start), rest,
                                                    first_word, up_to(" - "), up_to(" to ")};
    for (std::string_view piece : pieces) {
        const std::string_view stripped = text::strip_back(piece, ":,.");
        auto tok = parse(stripped);
        // After a week word two numbers with a dash are a date («Wk 3-10»), as a tab's name must write
        // one: a sheet's name may hold no slash.
        if (!tok) tok = date_part(stripped, true);
        if (!tok || !is_dated(*tok)) continue;
        auto named = resolve_title_date(*tok, today);
        if (!named) return std::nullopt;
        if (const auto opening = on_week_edge(*tok, ending, today)) return WeekTitle{*opening, ending, has_year(*tok)};
        // Else month first, and a sheet whose other dates are day first takes the day-first reading.
        std::optional<Date> day_first;
        if (const auto* pair = std::get_if<NumericPair>(&*tok); pair && pair->first <= 12 && pair->second <= 12)
            if (const auto other = resolve(*tok, true, today); other && *other != *named) day_first = other;
        return WeekTitle{*named, ending, has_year(*tok), std::nullopt, day_first};
    }
    // A title in two languages writes its week words twice («Semaine du / Week of 2026-06-29»).
    if (rest.starts_with('/') || rest.starts_with('|')) return week_title(rest.substr(1), today);
    return std::nullopt;
}

std::optional<WeekNumber> week_number(std::string_view text, Date today) {
    if (!has_ascii_digit(text) || text.size() > 80) return std::nullopt;
    const std::string k = key_of(text);
    if (!may_write_week_number(k)) return std::nullopt;
    return week_number_of_key(k, today);
}

std::optional<WeekTitle> name_title(std::string_view name, Date today) {
    if (auto title = week_title(name, today)) return title;
    // A tab named by its day: «3-10», «3.10.25», «Mar 10», or a span «3-10 to 3-14».
    if (!has_ascii_digit(name)) return std::nullopt;
    const std::string k = key_of(name);
    std::string_view rest = text::strip(k, " ");
    for (std::string_view stop : {" to ", " - ", "\u2013", "\u2014"})
        if (const auto at = rest.find(stop); at != std::string_view::npos) rest = text::strip(rest.substr(0, at), " ");
    // The date alone first: «Mar 10-14» is the 10th to the 14th of March, not a Spanish Tuesday (mar)
    // and 14 October.
    auto tok = date_part(rest, true);
    if (const auto dash = rest.find('-'); !tok && dash != std::string_view::npos)
        tok = date_part(text::strip(rest.substr(0, dash), " "), true);
    if (!tok) tok = parse(rest);
    if (!tok || !is_dated(*tok) || std::holds_alternative<SerialDay>(*tok)) return std::nullopt;
    const auto named = resolve_title_date(*tok, today);
    if (!named) return std::nullopt;
    return WeekTitle{*named, false, has_year(*tok), std::nullopt};
}

std::optional<Date> numbered_week(int year, int week) {
    if (week < 1 || week > 53) return std::nullopt;
    const auto jan4 = calendar::make(year, 1, 4);
    if (!jan4) return std::nullopt;
    const Date monday = calendar::add_days(calendar::monday_of(*jan4), 7L * (week - 1));
    // A week belongs to the year that holds its Thursday: week 53 exists only in some years.
    if (calendar::add_days(monday, 3).year() != std::chrono::year{year}) return std::nullopt;
    return monday;
}

std::optional<bool> week_label(std::string_view text) {
    // Every wording is short and holds a "w" or begins with "semana"; an ASCII text without either,
    // in any case, needs no key (most cells of a sheet).
    if (text.size() > 24) return std::nullopt;
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string_view trimmed = text::strip(text, " ");
    const bool may_be_semana = !trimmed.empty() && (trimmed.front() == 's' || trimmed.front() == 'S');
    if (ascii && text.find_first_of("wW") == std::string_view::npos && !may_be_semana) return std::nullopt;
    const std::string k = key_of(text);
    if (k.find('w') == std::string::npos && k.find("semana") == std::string::npos) return std::nullopt;
    auto m = week_label_pattern().find(k);
    if (!m) return std::nullopt;
    const std::string_view words = text::strip(m->group(1), " ");
    // «Week», «starting» and «beginning» alone head too many other things.
    if (words == "week" || words == "semana" || words == "starting" || words == "beginning") return std::nullopt;
    return names_week_end(words);
}

std::optional<Date> resolve_title_date(const DayTok& tok, Date today) {
    if (!is_dated(tok)) return std::nullopt;
    const auto* pair = std::get_if<NumericPair>(&tok);
    const bool day_first = pair && pair->first > 12 && pair->second <= 12;
    return resolve(tok, day_first, today);
}

Date week_start(const WeekTitle& title) {
    // A week ends on its named day, so the seven days that end there are its week, whichever day
    // the office starts its weeks on.
    if (title.ending) return calendar::add_days(title.named, -6);
    // «Week of» a Monday to Friday names a day inside a Monday-to-Sunday week (a Tuesday after a
    // holiday Monday); a Saturday or a Sunday opens the week that follows it.
    const int wd = calendar::weekday(title.named);
    return wd <= 4 ? calendar::add_days(title.named, -wd) : title.named;
}

Date fit_title_year(Date named, std::span<const Day> fits, Date today) {
    auto fits_day = [&](Date d) {
        return std::any_of(fits.begin(), fits.end(), [&](Day day) { return number(day) == calendar::weekday(d); });
    };
    // A title near this week is this week's sheet, whatever day its date falls on («Week of 3/11», a
    // Tuesday after a holiday Monday).
    if (fits.empty() || fits_day(named) || near_this_week(named, today)) return named;
    const auto month = static_cast<unsigned>(named.month()), day = static_cast<unsigned>(named.day());
    for (const int k : year_moves())
        if (const auto d = make_date(static_cast<int>(named.year()) + k, month, day); d && fits_day(*d)) return *d;
    return named;
}

std::optional<std::vector<Day>> weekday_sequence(std::span<const DayTok> tokens) {
    if (tokens.empty() || !is_weekday_kind(tokens.front())) return std::nullopt;

    std::vector<Day> starts;
    if (auto* w = std::get_if<Weekday>(&tokens.front())) {
        starts.push_back(w->day);
    } else {
        const Letter code = std::get<WeekdayLetter>(tokens.front()).code;
        for (int i = 0; i < 7; ++i)
            if (stands_for(code, day_of_number(i))) starts.push_back(day_of_number(i));
    }
    // A week most often starts on Monday, else on Sunday: «s» is tried as Sunday first.
    auto preference = [](Day d) { return d == Day::Monday ? 0 : d == Day::Sunday ? 1 : 2; };
    std::stable_sort(starts.begin(), starts.end(), [&](Day a, Day b) { return preference(a) < preference(b); });

    for (Day start : starts) {
        std::vector<Day> seq{start};
        seq.reserve(tokens.size());
        bool ok = true;
        for (std::size_t i = 1; ok && i < tokens.size(); ++i) {
            const Day last = seq.back();
            const Day next = next_day(last);
            if (auto* l = std::get_if<WeekdayLetter>(&tokens[i])) {
                ok = stands_for(l->code, next);
                if (ok) seq.push_back(next);
            } else if (auto* w = std::get_if<Weekday>(&tokens[i])) {
                // A weekday word may skip days, but only forward inside one Monday-to-Sunday week.
                ok = w->day == next || number(w->day) > number(last);
                if (ok) seq.push_back(w->day);
            } else {
                ok = false;
            }
        }
        if (ok) return seq;
    }
    return std::nullopt;
}

std::vector<Date> weekdays_in_week(std::span<const Day> days, Date anchor) {
    const int anchor_day = calendar::weekday(anchor);
    std::vector<Date> out;
    out.reserve(days.size());
    for (Day d : days) {
        int diff = number(d) - anchor_day;
        if (diff < 0) diff += 7;
        out.push_back(calendar::add_days(anchor, diff));
    }
    return out;
}

bool run_day_first(std::span<const DayTok> tokens, Date today, bool day_first) {
    bool first_above_12 = false, second_above_12 = false;
    for (const auto& tok : tokens) {
        if (auto* p = std::get_if<NumericPair>(&tok)) {
            first_above_12 = first_above_12 || p->first > 12;
            second_above_12 = second_above_12 || p->second > 12;
        }
    }
    if (second_above_12) return false;
    if (first_above_12) return true;
    // Neither order is forced: «03/03 04/03 05/03» are three days of March day first and three months
    // month first. Headers run forward, so an order that puts them out of order loses; else the days
    // of one schedule lie together, so the other order wins over the sheet's leaning when it puts the
    // dates less than half as far apart.
    const auto month_first = read_run(tokens, false, today);
    const auto day_first_reading = read_run(tokens, true, today);
    if (!month_first || !day_first_reading) return day_first_reading ? true : month_first ? false : day_first;
    const bool month_first_forward = in_order(*month_first), day_first_forward = in_order(*day_first_reading);
    if (month_first_forward != day_first_forward) return day_first_forward;
    return closer_order(span_days(*month_first), span_days(*day_first_reading), day_first);
}

bool closer_order(long month_first_span, long day_first_span, bool day_first) {
    if (day_first) return !(2 * month_first_span < day_first_span);
    return 2 * day_first_span < month_first_span;
}

std::optional<std::vector<Date>> resolve_run(std::span<const DayTok> tokens, std::optional<Date> anchor, Date today,
                                             bool day_first, int years) {
    if (tokens.empty()) return std::nullopt;
    const auto dated = static_cast<std::size_t>(std::count_if(tokens.begin(), tokens.end(), is_dated));

    if (dated == tokens.size()) return read_run(tokens, run_day_first(tokens, today, day_first), today, years);
    if (dated > 0) return std::nullopt;

    auto seq = weekday_sequence(tokens);
    if (!seq || !anchor) return std::nullopt;
    return weekdays_in_week(*seq, *anchor);
}

std::optional<Date> resolve_moved(const DayTok& tok, bool day_first, Date today, int years) {
    if (years == 0 || !is_dated(tok) || has_year(tok)) return resolve(tok, day_first, today);
    uint32_t month = 0, day = 0;
    if (auto* c = std::get_if<Calendar>(&tok)) {
        month = c->month;
        day = c->day;
    } else if (auto* p = std::get_if<NumericPair>(&tok)) {
        month = day_first ? p->second : p->first;
        day = day_first ? p->first : p->second;
    }
    // 29 February takes the year 28 February would: the nearest leap year may lie farther off.
    const auto nearest = closest_year(month, month == 2 && day == 29 ? 28 : day, today);
    if (!nearest) return std::nullopt;
    return make_date(static_cast<int>(nearest->year()) + years, month, day);
}

int weekday_years(std::span<const DayTok> tokens, bool day_first, Date today, bool as_run) {
    auto counts = [](const DayTok& tok) { return !has_year(tok) && written_weekday(tok).has_value(); };
    if (std::none_of(tokens.begin(), tokens.end(), counts)) return 0;
    auto fits = [&](int years) {
        std::size_t n = 0;
        std::optional<std::vector<Date>> run;
        if (as_run) run = read_run(tokens, day_first, today, years);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (!counts(tokens[i])) continue;
            const auto d = run ? std::optional<Date>((*run)[i]) : resolve_moved(tokens[i], day_first, today, years);
            if (d && calendar::weekday(*d) == number(*written_weekday(tokens[i]))) ++n;
        }
        return n;
    };
    // A later year in the order must fit more weekdays to win.
    std::size_t best = fits(0);
    int chosen = 0;
    for (int k : year_moves())
        if (const std::size_t n = fits(k); n > best) {
            best = n;
            chosen = k;
        }
    return chosen;
}

bool is_day_not_name(std::string_view text) {
    auto tok = parse(text);
    if (!tok) return false;
    if (!std::holds_alternative<Weekday>(*tok)) return true;
    const std::string k = key_of(text);
    const std::string_view s = text::strip(k, " *.:");
    return std::find(kDayNotName.begin(), kDayNotName.end(), s) != kDayNotName.end();
}

}  // namespace crewlark::dates
