#pragma once
// Dates and day headers: what people write at the head of a day column or in a date cell
// («Mon», «M», «Tue 3/4», «4 de marzo», «2025-03-04», a spreadsheet day number) as a date token,
// and tokens or whole runs of day headers turned into calendar dates. Pure functions; a text that
// is no date gives no token and a token that names no real day gives no date.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "crewlark/calendar.hpp"

namespace crewlark::dates {

// A weekday, numbered 0 to 6 from Monday (the numbering of calendar::weekday).
enum class Day : uint8_t { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// A one-letter weekday as written over a column; some letters stand for two days.
enum class Letter : uint8_t {
    M,   // "m": Monday
    T,   // "t": Tuesday or Thursday
    W,   // "w": Wednesday
    Th,  // "h", "r", "th": Thursday
    F,   // "f": Friday
    S,   // "s": Saturday or Sunday
    Sa,  // "sa": Saturday
    Su,  // "u", "su": Sunday
};

// A day and month with an optional year: «4 mar», «march 4th, 2025», an ISO date, a date cell.
struct Calendar {
    std::optional<int32_t> year;
    uint32_t month = 1;  // 1..12
    uint32_t day = 1;    // 1..31
    std::optional<Day> weekday;  // the weekday written beside the date («Mon 4 mar»), if any
    bool operator==(const Calendar&) const = default;
};

// Two numbers such as «3/4» or «3.4.25»; month-first or day-first is decided only when resolving.
struct NumericPair {
    std::optional<int32_t> year;
    uint32_t first = 0;
    uint32_t second = 0;
    std::optional<Day> weekday;  // the weekday written beside the date («Tue 3/4»), if any
    bool operator==(const NumericPair&) const = default;
};

// A weekday word: "mon", "martes".
struct Weekday {
    Day day = Day::Monday;
    bool operator==(const Weekday&) const = default;
};

// A one-letter weekday: "m", "t", "th".
struct WeekdayLetter {
    Letter code = Letter::M;
    bool operator==(const WeekdayLetter&) const = default;
};

// A whole spreadsheet day number (made only by the grid).
struct SerialDay {
    int64_t days = 0;
    bool operator==(const SerialDay&) const = default;
};

// The date token of one header or date cell.
using DayTok = std::variant<Calendar, NumericPair, Weekday, WeekdayLetter, SerialDay>;

// The weekday number 0..6 of a day, and back (any number is taken modulo 7).
int number(Day d);
Day day_of_number(int weekday_from_monday);
// Whether the token is a Calendar, NumericPair or SerialDay (names a day of the calendar).
bool is_dated(const DayTok& tok);
// Whether the token is a Weekday or WeekdayLetter.
bool is_weekday_kind(const DayTok& tok);
// Whether the token names its year: a date with a year, or a serial day.
bool writes_year(const DayTok& tok);
// The weekday written beside a Calendar or NumericPair date, if any.
std::optional<Day> written_weekday(const DayTok& tok);

// The token of a header or date cell text, or none.
std::optional<DayTok> parse(std::string_view text);
// The weekday a whole weekday word names ("mon", "martes", "wed:"), or none.
std::optional<Day> weekday_word(std::string_view key);
// A weekday word, or a word that names a day only beside a date or a day number («sam 06/02»).
std::optional<Day> weekday_beside_date(std::string_view key);
// Every word weekday_word takes, as its text key holds it (lower case, no accents, no trailing mark).
std::vector<std::string_view> weekday_words();
// The date a Calendar, NumericPair or SerialDay token names; none for weekdays and impossible days.
std::optional<Date> resolve(const DayTok& tok, bool day_first, Date today);
// The month and day in the year before, of or after today that lies nearest today (earlier on a tie).
std::optional<Date> closest_year(uint32_t month, uint32_t day, Date today);
// The date a week title names («Week of 3/4», «Semana del 4 de marzo», «W/E 3-9-25»), as written.
std::optional<Date> week_anchor(std::string_view text, Date today);
// What a week title says: the date it names and whether that date ends the week («W/E 3/14»,
// «Week ending 3/14») rather than lying inside it («Week of 3/10»).
struct WeekTitle {
    Date named;
    bool ending = false;
    bool year_stated = false;  // the title writes its year («Week of 3/3/2025», «Week 11 - 2025»)
    std::optional<int> week = std::nullopt;  // the week number the title writes, when it names its week so
    // A numeric date that reads both ways («W/C 11/01/27»): its day-first reading, which a sheet whose
    // other dates are day first takes instead of `named`.
    std::optional<Date> day_first = std::nullopt;
    bool operator==(const WeekTitle&) const = default;
};
// The week title of a text with its date, or none. A week number («Week 11 - 2025», «Wk 11») names
// the Monday of that week (week_number), but only while that week is taken; a dash pair after a week
// word is a date («Wk 3-10»).
std::optional<WeekTitle> week_title(std::string_view text, Date today);
// A week number is taken without its year only this many weeks either side of today's week.
inline constexpr int kNearWeeks = 8;
// A week number that plainly counts the calendar's weeks: weeks from Monday, week 1 holding 4 January.
struct WeekNumber {
    int week = 0;
    std::optional<int32_t> year;  // as written
    // The Monday of that week: in the written year, else in the year whose week of that number lies
    // nearest today; none when the title writes no year and that week lies more than kNearWeeks from
    // today's week (a sheet's «Week 2» read in week 11 is not the calendar's week 2).
    std::optional<Date> monday;
    bool operator==(const WeekNumber&) const = default;
};
// The week number a text plainly writes, or none: the whole title, or one part of it set off by a
// colon, a bar, a comma, brackets or a spaced dash, is «Week 11», «Wk #11», «Semana 11», with a year
// or the words of a schedule's title beside it («WEEK 11 - 2025», «Crew Schedule - Week 11»). A week
// number that counts something else is none: «Pay week 6», «Week 2 of 6», «Week 3 of job», and a week
// number beside other words unless the title writes its year.
std::optional<WeekNumber> week_number(std::string_view text, Date today);
// What a sheet's name says of its week («Week 11», «Wk 3-10», «3-10-25», «Mar 10»): a week title, or a
// date alone (a tab per week named by its day), taken as a title «week of» that date.
std::optional<WeekTitle> name_title(std::string_view name, Date today);
// The Monday of week `week` of `year` counted as above, or none when the year has no such week.
std::optional<Date> numbered_week(int year, int week);
// Whether a text is a week title whose date stands in the next cell («Week of:», «W/E»); gives
// whether it names the week's last day.
std::optional<bool> week_label(std::string_view text);
// The date a week title's own date token names (a pair over 12 first reads day first).
std::optional<Date> resolve_title_date(const DayTok& tok, Date today);
// The first day of the week a title names: six days before a week-ending date; the Monday of a
// «week of» date from Monday to Friday; a Saturday or Sunday date itself.
Date week_start(const WeekTitle& title);
// The date a week title written without its year names, read so that it falls on one of `fits` (the
// first day of the week of the weekday headers under it, or for a week-ending title the last): the
// year nearest today when it fits, or when the title lies within kNearWeeks of today's week (this
// week's sheet, a Tuesday after a holiday Monday); else the first year that fits in the order of
// weekday_years; else the date as read.
Date fit_title_year(Date named, std::span<const Day> fits, Date today);
// A run of weekday headers read as consecutive days, ambiguous letters decided; none if they don't follow.
std::optional<std::vector<Day>> weekday_sequence(std::span<const DayTok> tokens);
// Each weekday's first date on or after the anchor.
std::vector<Date> weekdays_in_week(std::span<const Day> days, Date anchor);
// A run of day headers dated as a whole (order of numbers, year ends, weekdays in the anchor's week),
// yearless dates moved on by `years` (resolve_moved).
std::optional<std::vector<Date>> resolve_run(std::span<const DayTok> tokens, std::optional<Date> anchor, Date today,
                                             bool day_first, int years = 0);
// Whether a run of dated headers reads day first: numbers over 12 decide; else the order that keeps
// the headers in order; else the order under which its dates lie closer together (closer_order); else
// `day_first`, the sheet's own leaning.
bool run_day_first(std::span<const DayTok> tokens, Date today, bool day_first);
// Whether dates spread over these spans in days read day first: the order other than the leaning
// `day_first` wins only when it puts the dates less than half as far apart.
bool closer_order(long month_first_span, long day_first_span, bool day_first);

// ---- The year of dates written without one ----
// A date written without a year is read in the year that puts it nearest a reference day: a week
// title's own date when the title writes its year, else today (closest_year alone, for a bare «3/4»
// or «June 9»). Weekdays written beside yearless dates may then move them on by whole years.

// The date resolve gives nearest `today`, a yearless one moved on by `years` whole years.
std::optional<Date> resolve_moved(const DayTok& tok, bool day_first, Date today, int years);
// The whole years (at most ten either way) by which yearless dates that write their weekdays move
// from the years nearest today, so that the most written weekdays fall on their dates. Among moves
// that fit as many, none wins, then the nearest, a year ahead counting as two behind: an old file is
// likelier than one planned years ahead. 0 when no yearless date writes its weekday. `as_run`: the
// tokens are one run of headers, read together across the end of a year; else each is read alone.
int weekday_years(std::span<const DayTok> tokens, bool day_first, Date today, bool as_run);
// ---- What a file states of its own time ----

// How much of a date a text states.
enum class Precision : uint8_t { Year, Month, Day };
// A date with its year that a text states.
struct Stated {
    // The day stated; the first of a month stated with its year; for a year alone, 2 July, from which
    // every day of that year lies nearer than the same day of another; for a span of two years
    // («2025-26»), 1 January of the second.
    Date date;
    Precision precision = Precision::Day;
    // A numeric date whose day and month may be read the other way round («02/03/2026»): that reading.
    std::optional<Date> swapped = std::nullopt;
    // A numeric date that reads only one way: whether that is day first («14/04/2025») or month first
    // («3/14/25»); what the file's other numeric dates follow.
    std::optional<bool> only_day_first = std::nullopt;
    bool operator==(const Stated&) const = default;
};
// Each date with its year that a text states, in the order written: whole dates («3/14/25»,
// «2025-03-10», «10-Mar-25», «Monday, July 14, 2025», «27 de diciembre de 2025»), then months with their
// year («March 2026», «mayo de 2026»), and, when `years` is set (a title, a tab's or a file's name),
// years alone or a span of two («2025», «2025-26») that no other number is joined to. A numeric date
// that reads both ways is read day first when `day_first`.
std::vector<Stated> stated_in(std::string_view text, bool day_first, bool years);

// A weekday word and a day of the month («Mon 10», «Monday 10th»): no date on its own, only in a run
// of such headers whose numbers step with their weekdays.
std::optional<std::pair<Day, uint32_t>> weekday_and_day(std::string_view text);
// The day a weekday and a day of the month name that lies nearest `week` (a Monday): that week's day
// when its number fits, else the nearest such day up to half a year away. None when none fits.
std::optional<Date> weekday_and_day_near(Day day, uint32_t number, Date week);
// Whether a text written where a name is expected is really a day («Monday», «M», «3/4»; not «Dom»).
bool is_day_not_name(std::string_view text);

}  // namespace crewlark::dates
