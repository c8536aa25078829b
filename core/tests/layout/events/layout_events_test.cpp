/*
 * Checks that a list of events exported from a calendar program becomes dated entries of work,
 * leave, holidays and open slots. The tests hand a grid of text rows and a fixed today to
 * read_events, which builds a context, runs the events reader and turns its first reading into
 * sorted lines of text. The lines are compared whole, so an event that should give nothing is
 * tested by its absence. The sheets differ in language, in the order of day and month, and in
 * whether the person stands in an attendee column or in the subject.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/events/events.hpp"
#include "support/layout_grid_test_support.hpp"

using namespace crewlark;
using namespace crewlark::testing_support;

namespace {

// Gives one line per entry: person, job and date, then whatever else was read, with a dash for a
// missing person or job. Hours are minutes after midnight, so 7:00 AM is 420.
std::vector<std::string> read_events(const Rows& rows, Date today) {
    auto s = context_of(sheet_of(rows, "Calendar"), today);
    const auto got = layout_events::read(*s->ctx);
    // A sheet the reader refuses gives this marker, while a reading without entries would give an
    // empty list.
    if (got.empty()) return {"(no reading)"};
    auto out = describe(got.front().assignments);
    // Expected lists must be in byte order too, which puts open slots first, since a dash sorts
    // before letters.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(CalendarExport, OutlookEventsWithAttendeesAndAllDayEnds) {
    // As Outlook exports: all-day events run from midnight to the midnight after their last day, and
    // the grid keeps no «True», so the times tell the all-day events.
    const Rows rows = {
        {"Subject", "Start Date", "Start Time", "End Date", "End Time", "All day event", "Required Attendees",
         "Description", "Show time as"},
        {"PUBLIC HOLIDAY - May Day", "4/05/2026", "12:00:00 AM", "5/05/2026", "12:00:00 AM", "True", "", "", "3"},
        {"Casuarina Square - chiller PM", "5/05/2026", "7:00:00 AM", "5/05/2026", "3:30:00 PM", "False",
         "Ryan Cole;Deb Ng", "247 Trower Rd", "2"},
        {"Kate - A/L", "5/05/2026", "12:00:00 AM", "7/05/2026", "12:00:00 AM", "True", "Kate O'Brien", "", "3"},
        {"Ute 3 - service", "5/05/2026", "12:00:00 AM", "6/05/2026", "12:00:00 AM", "True", "", "", "1"},
        {"Coolalinga - follow up", "6/05/2026", "1:00:00 PM", "6/05/2026", "3:00:00 PM", "False", "", "who?", "2"},
    };
    // Dates are day first, and the end midnight is not worked: leave from 5/05 to 7/05 gives 5 and
    // 6 May. The holiday goes to all three attendees named anywhere in the sheet, and the vehicle
    // service gives no line.
    EXPECT_EQ(read_events(rows, ymd(2026, 5, 1)),
              (std::vector<std::string>{
                  "- @ Coolalinga 2026-05-06 open",
                  "Deb Ng @ - 2026-05-04 Holiday",
                  "Deb Ng @ Casuarina Square 2026-05-05 [chiller PM] 420-930",
                  "Kate O'Brien @ - 2026-05-04 Holiday",
                  "Kate O'Brien @ - 2026-05-05 [Kate - A/L] Vacation",
                  "Kate O'Brien @ - 2026-05-06 [Kate - A/L] Vacation",
                  "Ryan Cole @ - 2026-05-04 Holiday",
                  "Ryan Cole @ Casuarina Square 2026-05-05 [chiller PM] 420-930",
              }));
}

TEST(CalendarExport, NamesInTheSubjectAndSpanishFields) {
    // A calendar kept in another program: no attendees, the person at the head of the subject.
    const Rows google = {
        {"Subject", "Start Date", "Start Time", "End Date", "End Time", "All Day Event", "Description"},
        {"Ramon - PM - Hy-Vee #1412", "09/08/2026", "7:00 AM", "09/08/2026", "3:00 PM", "False", ""},
        {"Kenny/Matt - INSTALL Brookside", "09/08/2026", "7:30 AM", "09/08/2026", "4:00 PM", "False", ""},
        {"ON CALL - Bill", "09/08/2026", "", "09/08/2026", "", "True", ""},
        {"Ramon PTO", "09/09/2026", "", "09/09/2026", "", "True", ""},
        {"Ramon - dentist", "09/10/2026", "8:00 AM", "09/10/2026", "9:30 AM", "False", ""},
        {"NEEDS TECH - Delgado res", "09/10/2026", "9:00 AM", "09/10/2026", "11:00 AM", "False", ""},
    };
    // Here 09/08 is 8 September. The on-call and dentist events give no line, and the visit that
    // needs a technician is an open slot.
    EXPECT_EQ(read_events(google, ymd(2026, 9, 7)),
              (std::vector<std::string>{
                  "- @ Delgado res 2026-09-10 open",
                  "Kenny @ INSTALL Brookside 2026-09-08 450-960",
                  "Matt @ INSTALL Brookside 2026-09-08 450-960",
                  "Ramon @ - 2026-09-09 [Ramon PTO] Pto",
                  "Ramon @ Hy-Vee #1412 2026-09-08 420-900",
              }));

    // The subject's head is the name the office uses for the one attendee it always comes with.
    const Rows spanish = {
        {"Asunto", "Fecha de comienzo", "Hora de comienzo", "Fecha de finalización", "Hora de finalización",
         "Todo el día", "Asistentes obligatorios"},
        {"Loli - Chalet Las Rozas", "25/03/2024", "9:00:00", "25/03/2024", "14:00:00", "Falso", "Dolores Martín Cano"},
        {"Loli - Fin de obra Ibiza 8", "26/03/2024", "9:00:00", "26/03/2024", "14:00:00", "Falso",
         "Dolores Martín Cano"},
        {"Vacaciones Rosi", "25/03/2024", "0:00:00", "27/03/2024", "0:00:00", "Verdadero", "Rosa Gómez"},
        {"Jueves Santo - festivo (cerrado)", "28/03/2024", "0:00:00", "29/03/2024", "0:00:00", "Verdadero", ""},
    };
    // Leave ending at 0:00 on 27 March covers the 25th and 26th. The closed day reaches both
    // attendees, though its own attendee cell is blank.
    EXPECT_EQ(read_events(spanish, ymd(2024, 3, 22)),
              (std::vector<std::string>{
                  "Dolores Martín Cano @ - 2024-03-28 Holiday",
                  "Dolores Martín Cano @ Chalet Las Rozas 2024-03-25 540-840",
                  "Dolores Martín Cano @ Fin de obra Ibiza 8 2024-03-26 540-840",
                  "Rosa Gómez @ - 2024-03-25 [Vacaciones Rosi] Vacation",
                  "Rosa Gómez @ - 2024-03-26 [Vacaciones Rosi] Vacation",
                  "Rosa Gómez @ - 2024-03-28 Holiday",
              }));
}

TEST(CalendarExport, OtherSheetsAreNotExports) {
    EXPECT_EQ(read_events({{"Date", "Name", "Job"}, {"3/10/2025", "Dana", "Oak St"}}, ymd(2025, 3, 10)),
              std::vector<std::string>{"(no reading)"});
    // A subject and a date alone are a list's columns, not an export's.
    EXPECT_EQ(read_events({{"Subject", "Start Date"}, {"Oak St", "3/10/2025"}}, ymd(2025, 3, 10)),
              std::vector<std::string>{"(no reading)"});
}
