// Absences written in words beside a schedule: which texts state one, what status and which days
// they name, and which schedule dates those are.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "layout/absence.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::ymd;
using dates::Day;
using layout::DayMonth;
using model::Status;

namespace {

struct Said {
    std::string text;
    Status status;
    std::vector<Day> weekdays;
    std::vector<std::pair<DayMonth, DayMonth>> runs;
    bool operator==(const Said&) const = default;
};

std::vector<Said> said(std::string_view text, bool day_first = false) {
    std::vector<Said> out;
    for (const auto& s : layout::absence_statements(text, day_first))
        out.push_back({s.text, s.status, s.days.weekdays, s.days.runs});
    return out;
}

DayMonth dm(unsigned month, unsigned day) { return DayMonth{month, day}; }

}  // namespace

TEST(AbsenceWords, StatusAmongOtherWords) {
    const std::vector<std::pair<std::string_view, std::optional<Status>>> cases = {
        {"pto", Status::Pto},
        {"annual leave", Status::Vacation},
        {"time off: carlos - thursday", Status::Off},
        {"rhys - a/l thu/fri", Status::Vacation},
        {"sickness", Status::Sick},
        {"out mon 12/29", Status::Out},
        {"vacances / vacation : olivier 2-3 juillet", Status::Vacation},
        // Words that are a status alone, or only at an end, say nothing inside a sentence.
        {"bring x2 ladders", std::nullopt},
        {"leave site at 2 for the inspection", std::nullopt},
        {"personal phone 555-0142", std::nullopt},
        // Someone working on a day the others are off.
        {"works nyd (holiday pay)", std::nullopt},
        {"7/5/27 = july 4th holiday (observed) - jorge on call", std::nullopt},
    };
    for (const auto& [key, want] : cases) EXPECT_EQ(layout::status_in_words(key), want) << key;
    EXPECT_EQ(layout::status_first("time off - pto"), Status::Off);
    EXPECT_EQ(layout::status_first("annual leave"), Status::Vacation);
    EXPECT_FALSE(layout::status_first("sick cover - am only"));  // a half day beside a job
    EXPECT_FALSE(layout::status_first("ppm - filters"));
}

TEST(AbsenceWords, StatementsNameAStatusAndDays) {
    using V = std::vector<Said>;
    auto one = [](std::string text, Status s, std::vector<Day> w, std::vector<std::pair<DayMonth, DayMonth>> r = {}) {
        return V{{std::move(text), s, std::move(w), std::move(r)}};
    };
    EXPECT_EQ(said("Time off: Carlos - Thursday (dentist)").size(), 1u);
    EXPECT_EQ(said("Time off: Carlos - Thursday (dentist)")[0].weekdays, std::vector<Day>{Day::Thursday});
    const auto pto = said("Omar - PTO Thu & Fri");
    ASSERT_EQ(pto.size(), 1u);
    EXPECT_EQ(pto[0].status, Status::Pto);
    EXPECT_EQ(pto[0].weekdays, (std::vector<Day>{Day::Thursday, Day::Friday}));
    EXPECT_EQ(said("Fri: Pete PTO")[0].weekdays, std::vector<Day>{Day::Friday});
    EXPECT_EQ(said("Lewis hol Thu-Fri")[0].weekdays, (std::vector<Day>{Day::Thursday, Day::Friday}));
    EXPECT_EQ(said("Rhys - AL Thu/Fri (approved 14/08)")[0].weekdays, (std::vector<Day>{Day::Thursday, Day::Friday}));
    EXPECT_EQ(said("Thursdays off")[0].weekdays, std::vector<Day>{Day::Thursday});
    // «Mar» after a day of the month is March, not the Spanish Tuesday.
    EXPECT_EQ(said("Ash - A/L 9-11 Mar"), one("Ash - A/L 9-11 Mar", Status::Vacation, {}, {{dm(3, 9), dm(3, 11)}}));
    EXPECT_EQ(said("Fern A/L Mon-Thu")[0].weekdays,
              (std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday}));
    // Dates: a run under a month word, day first from a number over 12, across the year end.
    EXPECT_EQ(said("Vacation Oct 20-24"), one("Vacation Oct 20-24", Status::Vacation, {}, {{dm(10, 20), dm(10, 24)}}));
    EXPECT_EQ(said("Vacaciones: José Manuel del 26/12 al 02/01")[0].runs,
              (std::vector<std::pair<DayMonth, DayMonth>>{{dm(12, 26), dm(1, 2)}}));
    EXPECT_EQ(said("Leave approved: Tran - A/L 9/6 to 12/6 (incl)", true)[0].runs,
              (std::vector<std::pair<DayMonth, DayMonth>>{{dm(6, 9), dm(6, 12)}}));
    EXPECT_EQ(said("Vacances / Vacation : Olivier 2-3 juillet")[0].runs,
              (std::vector<std::pair<DayMonth, DayMonth>>{{dm(7, 2), dm(7, 3)}}));
    EXPECT_EQ(said("Las vacaciones de Brenda (19 y 20/03)", true)[0].runs,
              (std::vector<std::pair<DayMonth, DayMonth>>{{dm(3, 19), dm(3, 19)}, {dm(3, 20), dm(3, 20)}}));
    // A weekday with its day of the month is that one day.
    const auto sue = said("Holidays: Sue - Wed 1st & Thu 2nd");
    ASSERT_EQ(sue.size(), 1u);
    EXPECT_TRUE(sue[0].weekdays.empty());
    EXPECT_EQ(sue[0].runs, (std::vector<std::pair<DayMonth, DayMonth>>{{dm(0, 1), dm(0, 1)}, {dm(0, 2), dm(0, 2)}}));
    EXPECT_EQ(said("Vacaciones: Carmen del 18 al 22"),
              one("Vacaciones: Carmen del 18 al 22", Status::Vacation, {}, {{dm(0, 18), dm(0, 22)}}));
    // A middle dot parts a line as a semicolon does: the statement is the part naming the leave.
    EXPECT_EQ(said("Gaby \u2013 vacation 2/15 \u2013 2/19 (Ju\u00e1rez)  \u00b7  Teams: Lupe & Irma \u00b7 Paty & Gaby"),
              one("Gaby \u2013 vacation 2/15 \u2013 2/19", Status::Vacation, {}, {{dm(2, 15), dm(2, 19)}}));
    EXPECT_EQ(said("Vacaciones 22 al 24 de abril")[0].runs, (std::vector<std::pair<DayMonth, DayMonth>>{{dm(4, 22), dm(4, 24)}}));
    // A day back in brackets beside the days away only completes them.
    EXPECT_EQ(said("Sal - vacation 8/26-8/28 (back Mon 8/31)"),
              one("Sal - vacation 8/26-8/28", Status::Vacation, {}, {{dm(8, 26), dm(8, 28)}}));
    // Two statements in one line, between commas.
    EXPECT_EQ(said("Leave: Mia TAFE Thu, Aaron A/L Fri").size(), 2u);
    // An appointment takes the day only when the text says the whole day.
    EXPECT_EQ(said("Hospital appt Tue 07/07 (all day)", true).size(), 1u);
    // «1/2» after a weekday is its date, not half a day.
    EXPECT_EQ(said("PTO: Luis Gómez Fri 1/2").size(), 1u);
    EXPECT_TRUE(said("Hospital appt Tue 07/07").empty());
}

// A short working day named before the colon («Sábado 9 medio día:») is how long the day is for
// those who work it: the people resting after the colon are off the whole of it.
TEST(AbsenceWords, RestOnAShortWorkingDay) {
    for (const std::string_view text : {"Sábado 9 medio día: descansan Bernardo, Ciro, Fausto, Hilario.",
                                        "Sat half day: Pete, Wayne off"}) {
        const auto s = said(text, true);
        ASSERT_EQ(s.size(), 1u) << text;
        EXPECT_EQ(s[0].status, Status::Off) << text;
        EXPECT_FALSE(s[0].weekdays.empty() && s[0].runs.empty()) << text;
    }
    // Half a day off stays a part of the day.
    EXPECT_TRUE(said("Pete - half day off Sat", true).empty());
}

TEST(AbsenceWords, TextsThatStateNoAbsence) {
    for (const std::string_view text : {
             "Jarrod - doctor Fri 2pm, leaving site 1:30",  // a late start or an early finish
             "Kev half day - dentist Wed",                   // a part of the day
             "Kev PTO 1/2 Wed",                              // half a day
             "TIME OFF: vacation (back Jan 3)",               // the day back, no day away
             "Quique de baja desde el 17, alta prevista el 21/12.",
             "de retour le 2 juillet",
             "Sat = overtime, let Gary know by Thurs",       // no status
             "PTO",                                          // no day
             "Dumpster swap Tue AM",
             "Ute 5 - service 22-24",                        // numbers that name no day
             "Same as Monday, except Dee to Montford (demo haul-off)",  // «off» inside a word
             "Dee - trailer drop-off Mon",
         })
        EXPECT_TRUE(said(text, true).empty()) << text;
}

// A course named in place of «training» takes its person out for the days named, in a statement;
// a place called a course, with no person's status around it, says nothing.
TEST(AbsenceWords, ACourseNamedInAStatement) {
    const struct {
        std::string_view text;
        std::vector<Day> weekdays;
    } cases[] = {
        {"Tomás - F-Gas refresher Mon (Carlow)", {Day::Monday}},
        {"Dale - first aid course Tue/Wed", {Day::Tuesday, Day::Wednesday}},
        {"Iván: cursillo de carretillero jueves", {Day::Thursday}},
    };
    for (const auto& c : cases) {
        const auto s = said(c.text, true);
        ASSERT_EQ(s.size(), 1u) << c.text;
        EXPECT_EQ(s[0].status, Status::Out) << c.text;
        EXPECT_EQ(s[0].weekdays, c.weekdays) << c.text;
    }
    EXPECT_TRUE(layout::may_state_absence("tyler - cscs course"));
    EXPECT_FALSE(layout::status_in_words("oak hills golf course"));  // a job's name in a cell
}

// A note in a day's row names no day: it is kept with no days for the row to give it one. A text
// with a day, several sentences, a part of the day or no status is no such note.
TEST(AbsenceWords, ANoteWithoutADay) {
    const struct {
        std::string_view text;
        std::optional<Status> status;
    } cases[] = {
        {"Ollie A/L", Status::Vacation},
        {"Tyler - CSCS course", Status::Out},
        {"Jordan - college (day release)", Status::Out},
        {"Marisol de vacaciones", Status::Vacation},
        {"Lou malade", Status::Sick},
        {"Ollie A/L Thu", std::nullopt},                       // a statement with its day
        {"Skip exchange", std::nullopt},                       // no status
        {"Kev - dentist 2pm", std::nullopt},                   // part of a day
        {"Ollie A/L. Skip exchange Fri", std::nullopt},        // two sentences
        {"Kev covers for Dan off", std::nullopt},              // someone working
    };
    for (const auto& c : cases) {
        const auto s = layout::dayless_statement(c.text);
        EXPECT_EQ(s ? std::optional<Status>(s->status) : std::nullopt, c.status) << c.text;
        if (s) {
            EXPECT_TRUE(s->days.empty()) << c.text;
        }
    }
}

TEST(AbsenceWords, DatesNamedAmongTheSchedulesDates) {
    std::vector<Date> dates;
    for (unsigned d = 29; d <= 31; ++d) dates.push_back(ymd(2025, 12, d));
    for (unsigned d = 1; d <= 9; ++d) dates.push_back(ymd(2026, 1, d));
    const std::vector<Date> week(dates.begin() + 7, dates.end());  // Mon 5 to Fri 9 January
    layout::NamedDays days;
    days.weekdays = {Day::Thursday};
    days.runs = {{dm(12, 30), dm(1, 2)}, {dm(0, 9), dm(0, 9)}};
    EXPECT_EQ(layout::dates_named(days, week, dates),
              (std::vector<Date>{ymd(2025, 12, 30), ymd(2025, 12, 31), ymd(2026, 1, 1), ymd(2026, 1, 2),
                                 ymd(2026, 1, 8), ymd(2026, 1, 9)}));
    // «college is Thursdays from April»: weekdays of a period the schedule does not reach name none of its days;
    // «in January» is this schedule's own period.
    const struct {
        const char* text;
        std::size_t days;
    } periods[] = {{"Ewan - college is Thursdays from April, not yet.", 0}, {"Ewan - college Thursdays in January", 1},
                   {"Ewan - college Thursdays", 1}};
    for (const auto& [text, want] : periods) {
        const auto statements = layout::absence_statements(text, true);
        ASSERT_EQ(statements.size(), 1u) << text;
        EXPECT_EQ(layout::dates_named(statements.front().days, week, dates).size(), want) << text;
    }
}
