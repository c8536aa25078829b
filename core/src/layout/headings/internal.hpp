#pragma once
// What the files of the day-headings reader share: the day a line leads with and the dating of a
// run of headings (days.cpp), the days a sentence names (mentions.cpp), and the reading of one
// line into people, a job, a status or a repeat of another day (lines.cpp).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/model.hpp"
#include "crewlark/times.hpp"

namespace crewlark::layout_headings::detail {

// ---- Headings (days.cpp) ----

// The day a line begins with and what the line says after it: a date («Mon 2/3», «23 Dec»), a
// weekday with a day of the month («Lunes 9», «Monday 8th»), or a weekday alone («TUESDAY»).
struct Lead {
    std::optional<dates::DayTok> dated;  // a date, with its weekday when one is written
    std::optional<dates::Day> weekday;   // the weekday written, dated or not
    std::optional<uint32_t> number;      // the day of the month beside a weekday that has no month
    std::string rest;                    // the line after the day, separators and brackets trimmed
};

// The day a line leads with, or none. A line that begins with a date and no weekday is a heading
// only when nothing but a remark follows it: «14 Rokeby Rd» and «1/6 Smith St» are addresses.
std::optional<Lead> lead_day(std::string_view line);

// The dates of a run of headings in order: dated ones read as a run (their year from `titled`, a
// title that writes its year, else from their written weekdays, else nearest `today`), weekday-only
// ones the next such weekday after the heading before them (or in the week of `anchor` when none
// comes before), a weekday with a day number the first such day after the one before. None when
// the dates do not run forward or span more than nine weeks.
std::optional<std::vector<Date>> date_leads(const std::vector<Lead>& leads, Date anchor, std::optional<Date> titled,
                                            Date today, bool day_first);

// ---- Days named in a sentence (mentions.cpp) ----

// The schedule's days a sentence names: weekdays («Thu & Fri», «Mon-Wed»), dates («31/12 - 2/01»,
// «30th Dec - 3rd Jan», «el 4 de enero») and ranges between two of them. A return («back Thu»,
// «regresa el 4») names the days before it, from a day named before it or from `from` (from the
// schedule's start when `from` is not before the return).
// `schedule` is the run of dated headings, ascending; days outside it are left out.
struct Named {
    std::vector<Date> days;  // ascending, each once
    bool any = false;        // the sentence names some day, in the schedule or not
};
Named days_named(std::string_view sentence, const std::vector<Date>& schedule, Date from, bool day_first);

// ---- Lines (lines.cpp) ----

// The people a reader knows by the key of their names: the people of the lines read so far.
using KnownPeople = std::unordered_set<std::string>;

// A line with its bullet, its dot leaders and its surrounding white space tidied: «- Oak St: Dana»
// is «Oak St: Dana», «Oak St ...... Dana» keeps one leader mark between the two.
std::string tidy_line(std::string_view line);

// How well a text reads as a list of people («Dana, Ray + Sam»): the mean person likeness of its
// names, a known person counting fully and a name of many words or with digits hardly at all.
float people_likeness(std::string_view text, const KnownPeople& known);

// An entry line split at the separator that leaves a list of people on one side and the job on the
// other («Oak St - Dana, Ray», «Dana y Ray -> Oak St», «Oak St ..... Dana», «Dee to Montford»).
// `people_last`, when given, is the side the document writes its people on (after the job or before
// it): it settles a line whose two sides read alike («Hove - Baz» beside «Oak St - Dana, Ray»).
struct Split {
    std::string people;
    std::string job;
    bool people_last = false;  // the people stand after the job
    float margin = 0;          // how much better the people read as people than the job does
};
std::optional<Split> split_entry(std::string_view line, const KnownPeople& known,
                                 std::optional<bool> people_last = std::nullopt);

// A line that repeats another day («same as Mon», «as per Tue, except Bodhi - TAFE», «igual que el
// lunes», or «same» alone for the day before): the weekday repeated and what follows an «except», to
// read as a line of its own.
struct Repeat {
    dates::Day day = dates::Day::Monday;
    std::string except;
    bool previous = false;  // a ditto mark alone («same», «lo mismo»): the day headed before, whatever it is
};
std::optional<Repeat> repeat_of(std::string_view line);

// The status a sentence states in a word or a phrase of up to three words («off», «PTO», «A/L»,
// «annual leave», «vacaciones»), an appointment that takes the person out («dentist», «médico»)
// counting as out; none when it states none.
std::optional<model::Status> status_phrase(std::string_view sentence);

// Whether a key is a verb of resting that takes the day off («descansa», «descansan»).
bool rests(std::string_view key);

// Whether a remark says nobody works that day: a holiday («public holiday», «festivo»), a closure
// («shop closed», «cerrado»), no work («no work», «nobody», «nadie trabaja»). `holiday` is set when
// it names a holiday or a closure rather than only an empty day.
bool says_no_work(std::string_view remark, bool* holiday = nullptr);

// A remark with the word that opens a change to a plan taken off its front («change - Sam: Oak St»,
// «cambio: Rafa a Store», «update»): what follows it, or the remark itself when it opens with no such word.
std::string_view after_change_word(std::string_view remark);

// Whether a text asks for a person it does not name: «hay que mandar a alguien», «need someone»,
// «¿quién puede?», «who's free?».
bool asks_for_someone(std::string_view text);

// Whether a sentence opens by agreeing to what was asked («ok Jo off Tue», «no worries», «vale»): in a
// chat, the office granting it.
bool opens_with_assent(std::string_view sentence);

// Whether a sentence says someone bills the office for the work rather than drawing a wage: «Steve
// invoices us per room», «Kath is on price work», «Rafa nos factura por metro».
bool bills_the_office(std::string_view sentence);

// Whether a sentence says that whoever the plan leaves out of a day is off it: «Anyone not listed on
// a day is off», «si no apareces, descansas», «ceux qui ne sont pas sur la liste sont en repos».
bool says_unlisted_are_off(std::string_view sentence);

// The hours a line above or below the plan gives each job once for the whole document: «Shifts:
// South Gyle = earlies 6-9, Caledonian changeovers = 10-3». Each job by the words of its name, which
// a job of the plan holds all of («Caledonian Apts changeovers»). Empty for any other line, and a
// clause for the rest of the jobs («everything else = evenings 5-8») is left out.
struct JobHours {
    std::vector<std::string> words;
    times::Span span;
};
// `continued`: the line goes on from one that opened so («Shifts: South Gyle = 6-9» split from
// «Caledonian changeovers = 10-3» at its comma), and needs no opening word.
std::vector<JobHours> job_hours_line(std::string_view line, bool continued = false);

// Whether a people text stands for everyone on the schedule («all», «everyone», «todos»).
bool names_everyone(std::string_view text);

// The sentences of a line: split at «. » before a capital, and at «;».
std::vector<std::string> sentences_of(std::string_view line);

}  // namespace crewlark::layout_headings::detail
