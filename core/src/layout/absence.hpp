#pragma once
// Absences written in words beside a schedule rather than in its cells: a Notes or Out cell of a
// person's row («PTO Fri (approved)», «Rhys - AL Thu/Fri»), a line above or below the table
// («Time off: Carlos - Thursday (dentist)», «Fri: Pete PTO», «Vacation Oct 20-24», «Holidays: Sue -
// Wed 1st & Thu 2nd»). A statement names a status word and the days it covers, and usually the
// person; free text that names no day stays a note. The statements of a sheet are found with its
// context; once a reader has read the sheet, those that name a person of the reading give that
// person the status on those days.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/model.hpp"

namespace crewlark::layout {

struct Candidate;
struct SheetCtx;

// The status a text's words name: the whole key a status word, else a status word or phrase among
// its words («annual leave», «sick day», «PTO», «A/L»). Words that are a status only when they stand
// alone («x», «na», «personal») count only as the whole key.
std::optional<model::Status> status_in_words(std::string_view key);
// Whether a text may state an absence: it names a status, or an appointment taking the whole day
// («Hospital appt Tue 07/07 (all day)»).
bool may_state_absence(std::string_view key);
// Whether a text as written holds «AL», annual leave in capitals, as a word of its own.
bool writes_annual_leave_capitals(std::string_view text);

// The status a text opens with («TIME OFF - PTO», «Annual Leave», «Sickness - waiting on
// fit note»): its first one to three words a status word, and no part of the day or clock time
// anywhere («Sick - am only» is a half day). None for any other text.
std::optional<model::Status> status_first(std::string_view key);

// A day and month as a statement writes them; month 0 when it gives only the day of the month
// («Wed 1st»).
struct DayMonth {
    unsigned month = 0;
    unsigned day = 0;
    bool operator==(const DayMonth&) const = default;
};

// The days an absence statement names: weekdays («Thu & Fri», «Thursday», «Tue-Wed») and runs of
// dates («Oct 20-24», «2-3 juillet», «9/6 to 12/6», «19 y 20/03»; a single date is a run of one).
struct NamedDays {
    std::vector<dates::Day> weekdays;                       // in the order written
    std::vector<std::pair<DayMonth, DayMonth>> runs;        // first and last day, both included
    std::vector<unsigned> months;  // months named alone after «from», «in», «until»: the period spoken of
    bool empty() const { return weekdays.empty() && runs.empty(); }
    bool operator==(const NamedDays&) const = default;
};

// One absence read from a text: its words (without what stands in brackets, where the names are
// looked for), the status and the days.
struct AbsenceStatement {
    std::string text;
    model::Status status = model::Status::Off;
    NamedDays days;
    bool operator==(const AbsenceStatement&) const = default;
};

// Reads the absence statements of one text: each line, each part between «;» or «. », and each
// part between commas that has a status and days of its own holds one. `day_first` says how «9/6»
// reads. A part with a part of the day or a clock time («dentist 2pm», «am only») is a late start or
// an early finish, no day off, and gives none; so does a part that names no day.
std::vector<AbsenceStatement> absence_statements(std::string_view text, bool day_first);

// The days a text names in words or dates, whatever else it says («Jueves 15: Ray también va a OAK»).
NamedDays days_in_words(std::string_view text, bool day_first);

// A note in a row that is one day («Ollie A/L», «Tyler - CSCS course» in the Notes column of a
// board with the days down) names no day: it speaks of its row's. The statement of such a text, one
// part naming a status and no day, its days left empty; none for any other text.
std::optional<AbsenceStatement> dayless_statement(std::string_view text);

// The schedule dates a statement's days name: weekdays among `week` (the week the statement
// stands beside), runs among `dates` (every date of the reading). Ascending, each once.
std::vector<Date> dates_named(const NamedDays& days, const std::vector<Date>& week, const std::vector<Date>& dates);

// Gives the people of a reading the absences its sheet writes in words: for each statement of the
// sheet context, the person it names (or, in a person's row, that person), on each day it names
// that the reading holds, unless the reading already gives them a status that day. A statement with
// no days names the day of its own row, when every entry of that row is on one date.
// `elsewhere`: the context is another tab's (a crew list with its time off): only statements that
// name their person count there, the rows of that tab being none of the reading's.
void add_absences(Candidate& reading, const SheetCtx& ctx, bool elsewhere = false);

}  // namespace crewlark::layout
