#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/headings/headings.hpp"
#include "layout/headings/internal.hpp"
#include "support/layout_grid_test_support.hpp"

using namespace crewlark;
using namespace crewlark::testing_support;
namespace hd = crewlark::layout_headings::detail;

namespace {

// One text per row, as a typed text or a word-processor document reads.
Rows typed(const std::vector<std::string>& lines) {
    Rows rows;
    for (const auto& l : lines) rows.push_back({l});
    return rows;
}

std::vector<std::string> read_headings(const Rows& rows, Date today, std::string name = "Sheet1") {
    auto s = context_of(sheet_of(rows, std::move(name)), today);
    const auto got = layout_headings::read(*s->ctx);
    if (got.empty()) return {"(no reading)"};
    return describe(got.front().assignments);
}

// The entries of one person, each as «job date» or «- date Status», in byte order.
std::vector<std::string> of(const std::vector<std::string>& entries, const std::string& person) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        if (e.starts_with(person + " @ ")) out.push_back(e.substr(person.size() + 3));
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// ---- The day a line leads with ----

TEST(HeadingLead, DaysAtTheStartOfALine) {
    struct Case {
        const char* line;
        bool heading;
        const char* rest;
    };
    const Case cases[] = {
        {"MONDAY 3/10", true, ""},
        {"TUESDAY", true, ""},
        {"Tue 12/31  (half day - done at noon)", true, "half day - done at noon"},
        {"Lunes 9 -> fiesta en Asturias, nadie trabaja", true, "fiesta en Asturias, nadie trabaja"},
        {"MON 06/10  LABOUR DAY - public holiday, no work", true, "LABOUR DAY - public holiday, no work"},
        {"WED 25 DEC - CHRISTMAS DAY", true, "CHRISTMAS DAY"},
        {"Fri: Pete PTO", true, "Pete PTO"},
        {"30/12 - Public holiday", true, "Public holiday"},
        // Addresses and ranges lead with a number or a day but head no day.
        {"14 Rokeby Rd - Dean", false, ""},
        {"1/6 Smith St", false, ""},
        {"Saturday 27 December 2025 to Sunday 4 January 2026", false, ""},
        {"Mon - Fri 7am start", false, ""},
        {"Oak St - Dana, Ray", false, ""},
    };
    for (const auto& c : cases) {
        const auto lead = hd::lead_day(c.line);
        EXPECT_EQ(lead.has_value(), c.heading) << c.line;
        if (lead && c.heading) {
            EXPECT_EQ(lead->rest, c.rest) << c.line;
        }
    }
}

TEST(HeadingLead, ARunOfHeadingsIsDatedAsAWhole) {
    const Date today = ymd(2024, 12, 27);
    auto leads_of = [](std::initializer_list<const char*> lines) {
        std::vector<hd::Lead> out;
        for (const char* l : lines) out.push_back(*hd::lead_day(l));
        return out;
    };
    // Across New Year: yearless dates with weekdays, one heading with no date between.
    auto dated = hd::date_leads(leads_of({"Mon 12/30", "Tue", "Wed 1/1", "Thu 1/2"}), ymd(2024, 12, 30), std::nullopt,
                                today, false);
    ASSERT_TRUE(dated);
    EXPECT_EQ(*dated, (std::vector<Date>{ymd(2024, 12, 30), ymd(2024, 12, 31), ymd(2025, 1, 1), ymd(2025, 1, 2)}));
    // Weekdays alone fall in the week of the anchor; a weekday with its day number in the nearest week it fits.
    dated = hd::date_leads(leads_of({"MONDAY", "TUESDAY", "FRIDAY"}), ymd(2025, 7, 7), std::nullopt, today, false);
    ASSERT_TRUE(dated);
    EXPECT_EQ(*dated, (std::vector<Date>{ymd(2025, 7, 7), ymd(2025, 7, 8), ymd(2025, 7, 11)}));
    dated = hd::date_leads(leads_of({"Lunes 9", "Martes 10", "Viernes 13"}), ymd(2024, 12, 2), std::nullopt, today,
                           false);
    ASSERT_TRUE(dated);
    EXPECT_EQ(dated->front(), ymd(2024, 12, 9));
    // Headings that do not run forward are no week.
    EXPECT_FALSE(hd::date_leads(leads_of({"Wed 3/12", "Mon 3/10"}), ymd(2025, 3, 10), std::nullopt, ymd(2025, 3, 1),
                                false));
}

// ---- Lines ----

TEST(HeadingLines, EntryLinesSplitIntoPeopleAndAJob) {
    struct Case {
        const char* line;
        const char* people;
        const char* job;
    };
    const Case cases[] = {
        {"Oak St - Dana, Ray", "Dana, Ray", "Oak St"},
        {"Dana, Ray - Oak St remodel", "Dana, Ray", "Oak St remodel"},
        {"Subiaco - 14 Rokeby Rd (exterior): Dean, Aaron, Jas", "Dean, Aaron, Jas", "Subiaco - 14 Rokeby Rd (exterior)"},
        {"Xuan y Pelayo -> tejado pizarra C/ Gascona 12", "Xuan y Pelayo", "tejado pizarra C/ Gascona 12"},
        {"Lot 14 - roof trusses delivered 7am - Andy, Sam", "Andy, Sam", "Lot 14 - roof trusses delivered 7am"},
        {"Dee to Montford (demo haul-off)", "Dee", "Montford (demo haul-off)"},
    };
    const hd::KnownPeople none;
    for (const auto& c : cases) {
        const auto split = hd::split_entry(hd::tidy_line(c.line), none);
        ASSERT_TRUE(split) << c.line;
        EXPECT_EQ(split->people, c.people) << c.line;
        EXPECT_EQ(split->job, c.job) << c.line;
    }
    // Dot leaders between the job and the people.
    const auto leader = hd::split_entry(hd::tidy_line("Kurri Kurri L12 Rose St ........ Daz, Mitch, Bodhi"), none);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->job, "Kurri Kurri L12 Rose St");
    EXPECT_EQ(leader->people, "Daz, Mitch, Bodhi");
    // The side the document writes its people on settles a line whose sides read alike.
    const auto last = hd::split_entry("Hove - Baz", none, true);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->people, "Baz");
}

TEST(HeadingLines, RepeatsStatusesAndDaysNamed) {
    const auto same = hd::repeat_of("same as Mon");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->day, dates::Day::Monday);
    const auto except = hd::repeat_of("as per Tue, except Bodhi - TAFE (Tighes Hill)");
    ASSERT_TRUE(except);
    EXPECT_EQ(except->day, dates::Day::Tuesday);
    EXPECT_EQ(except->except, "Bodhi - TAFE (Tighes Hill)");
    EXPECT_EQ(hd::repeat_of("Same as Monday, except Dee to Montford")->except, "Dee to Montford");
    EXPECT_FALSE(hd::repeat_of("Asbury Park - Dana"));

    EXPECT_EQ(hd::status_phrase("Pete off (dentist)"), model::Status::Off);
    EXPECT_EQ(hd::status_phrase("Aaron - A/L Fri 3/10"), model::Status::Vacation);
    EXPECT_EQ(hd::status_phrase("Xuan tiene médico todo el día"), model::Status::Out);
    EXPECT_FALSE(hd::status_phrase("yard, load out for Cambridge"));

    bool holiday = false;
    EXPECT_TRUE(hd::says_no_work("LABOUR DAY - public holiday, no work", &holiday));
    EXPECT_TRUE(holiday);
    EXPECT_TRUE(hd::says_no_work("CHRISTMAS DAY", &holiday));
    EXPECT_TRUE(holiday);
    EXPECT_TRUE(hd::says_no_work("nothing, rain forecast", &holiday));
    EXPECT_FALSE(holiday);
    EXPECT_FALSE(hd::says_no_work("half day - done at noon"));

    const std::vector<Date> week = {ymd(2024, 12, 30), ymd(2024, 12, 31), ymd(2025, 1, 2), ymd(2025, 1, 3)};
    EXPECT_EQ(hd::days_named("Rosie away Thu & Fri", week, week.front(), true).days,
              (std::vector<Date>{ymd(2025, 1, 2), ymd(2025, 1, 3)}));
    EXPECT_EQ(hd::days_named("Joanne   30th Dec - 2nd Jan", week, week.front(), true).days,
              (std::vector<Date>{ymd(2024, 12, 30), ymd(2024, 12, 31), ymd(2025, 1, 2)}));
    EXPECT_EQ(hd::days_named("Jeff is back from vacation Thu.", week, week.front(), false).days,
              (std::vector<Date>{ymd(2024, 12, 30), ymd(2024, 12, 31)}));
    EXPECT_FALSE(hd::days_named("Van 2 rego due soon", week, week.front(), false).any);
    // Read under a later day's lines, a return speaks of the days before it from the schedule's start.
    for (const Date under : {ymd(2025, 1, 2), ymd(2025, 1, 3)})
        EXPECT_EQ(hd::days_named("Jeff is back from vacation Thu.", week, under, false).days,
                  (std::vector<Date>{ymd(2024, 12, 30), ymd(2024, 12, 31)}));
    EXPECT_EQ(hd::days_named("Ana back Fri", week, ymd(2024, 12, 31), false).days,
              (std::vector<Date>{ymd(2024, 12, 31), ymd(2025, 1, 2)}));
}

// ---- Whole readings ----

TEST(HeadingsReader, ATypedWeekWithRepeatsHolidaysAndAbsences) {
    const Rows rows = typed({
        "Crew - week of 3/10/25",
        "MON 3/10",
        "Oak St - Dana, Ray",
        "Pine Rd - Sam",
        "TUE 3/11",
        "same as Mon, except Ray - dentist, off",
        "WED 3/12 - PUBLIC HOLIDAY, no work",
        "THU 3/13",
        "Dana, Ray -> Oak St",
        "Pine Rd: Sam + Lee",
        "Cedar Ct - ??",
    });
    const auto got = read_headings(rows, ymd(2025, 3, 7));
    EXPECT_EQ(of(got, "Dana"), (std::vector<std::string>{"- 2025-03-12 Holiday", "Oak St 2025-03-10",
                                                         "Oak St 2025-03-11", "Oak St 2025-03-13"}));
    EXPECT_EQ(of(got, "Ray"), (std::vector<std::string>{"- 2025-03-11 [dentist, off] Off", "- 2025-03-12 Holiday",
                                                        "Oak St 2025-03-10", "Oak St 2025-03-13"}));
    EXPECT_EQ(of(got, "Sam"), (std::vector<std::string>{"- 2025-03-12 Holiday", "Pine Rd 2025-03-10",
                                                        "Pine Rd 2025-03-11", "Pine Rd 2025-03-13"}));
    EXPECT_NE(std::find(got.begin(), got.end(), "- @ Cedar Ct 2025-03-13 open"), got.end());
}

TEST(HeadingsReader, NotesBelowThePlanGiveAbsencesOnTheDaysTheyName) {
    const Rows rows = typed({
        "Jobs w/c 07/07/25",
        "MONDAY",
        "Hove - Baz, Shaz",
        "Kemp Town - Nige + Ollie",
        "TUESDAY",
        "as Mon",
        "WEDNESDAY",
        "Hove - Baz, Shaz",
        "Kemp Town - Nige, Ollie",
        "---",
        "Shaz away Tue & Wed (wedding)",
        "If it rains Hove lot go to Kemp Town",
    });
    const auto got = read_headings(rows, ymd(2025, 7, 4));
    EXPECT_EQ(of(got, "Shaz"), (std::vector<std::string>{"- 2025-07-08 [Shaz away Tue & Wed (wedding)] Out",
                                                         "- 2025-07-09 [Shaz away Tue & Wed (wedding)] Out",
                                                         "Hove 2025-07-07", "Hove 2025-07-08", "Hove 2025-07-09"}));
    EXPECT_EQ(of(got, "Nige").size(), 3u);
    EXPECT_TRUE(of(got, "Hove").empty());  // the side the document writes its people on settles «Hove - Baz»
}

TEST(HeadingsReader, AWordAboveThePlanGivesAbsencesOnTheDaysItNames) {
    const Rows rows = typed({
        "PINTURAS TENA - Programa del 14 al 16 de abril 2025",
        "Muchachos, aquí va la semana. Pepe pidió el miércoles para ir a Uruapan. Cualquier cosa me hablan.",
        "Lunes 14",
        "Pepe y Nico - Hotel Posada Guadiana",
        "Martes 15",
        "Pepe y Nico - Hotel Posada Guadiana",
        "Miércoles 16",
        "Pepe y Nico - Hotel Posada Guadiana",
    });
    const auto got = read_headings(rows, ymd(2025, 4, 11));
    EXPECT_EQ(of(got, "Pepe"), (std::vector<std::string>{
                                   "- 2025-04-16 [Pepe pidió el miércoles para ir a Uruapan] Pto",
                                   "Hotel Posada Guadiana 2025-04-14", "Hotel Posada Guadiana 2025-04-15",
                                   "Hotel Posada Guadiana 2025-04-16"}));
    EXPECT_EQ(of(got, "Nico").size(), 3u);
}

TEST(HeadingsReader, WorkNotedAsAfterAnotherJobFollowsIt) {
    const Rows rows = typed({
        "Programa del 14 al 15 de abril 2025",
        "Lunes 14",
        "Rubén - Salón Las Camelias",
        "Rubén - Consultorio Dr. Pardo, al salir de Las Camelias",
        "Martes 15",
        "Rubén - Salón Las Camelias",
        "Rubén - Consultorio Dr. Pardo, al salir de la Casa Villicaña",
    });
    const auto got = read_headings(rows, ymd(2025, 4, 11));
    // The job it follows is the morning's; a job the note does not name is left as written.
    EXPECT_EQ(of(got, "Rubén"), (std::vector<std::string>{
                                    "Consultorio Dr. Pardo 2025-04-14 [al salir de Las Camelias]",
                                    "Consultorio Dr. Pardo 2025-04-15",
                                    "Salón Las Camelias 2025-04-14 am", "Salón Las Camelias 2025-04-15"}));
}

TEST(HeadingsReader, JobsNamedAmongThePeopleAndNotesBesideThem) {
    const Rows rows = typed({
        "Decorating jobs w/c 07/07/25",
        "MONDAY",
        "Hove - 14 Wilbury Rd (exterior) - Baz, Shaz",
        "Kemp Town - Nige + Ollie",
        "TUESDAY",
        "Hove - Baz, Shaz (am, finish gloss)",
        "Kemp Town - Nige, Ollie, Shaz",
        "WEDNESDAY",
        "Hove - Baz, Shaz",
        "Kemp Town - Nige am, Hove pm",
        "Ollie college",
    });
    const auto got = read_headings(rows, ymd(2025, 7, 4));
    // A bracket after the names is their note: Hove stays the job. The part of the day it opens with is
    // the last name's: Shaz is at Hove in the morning and at Kemp Town for the rest of Tuesday. The
    // job's own bracket («(exterior)») stays beside its dash note.
    EXPECT_EQ(of(got, "Baz"), (std::vector<std::string>{"Hove 2025-07-07 [14 Wilbury Rd; exterior]", "Hove 2025-07-08 [finish gloss]",
                                                        "Hove 2025-07-09"}));
    EXPECT_EQ(of(got, "Shaz"), (std::vector<std::string>{"Hove 2025-07-07 [14 Wilbury Rd; exterior]", "Hove 2025-07-08 [finish gloss] am",
                                                         "Hove 2025-07-09", "Kemp Town 2025-07-08"}));
    // A name the document writes as a job is, among the people, their next job.
    EXPECT_EQ(of(got, "Nige"), (std::vector<std::string>{"Hove 2025-07-09 pm", "Kemp Town 2025-07-07",
                                                         "Kemp Town 2025-07-08", "Kemp Town 2025-07-09 am"}));
    EXPECT_TRUE(of(got, "Hove").empty());
    EXPECT_EQ(of(got, "Ollie").front(), "- 2025-07-09 [Ollie college] Out");
}

TEST(HeadingsReader, ABracketAfterTheDayIsARemarkThatBooksNobody) {
    const Rows rows = typed({
        "Festive cover 2024-25",
        "MON 30 DEC",
        "  South Gyle .................... Kirsty, Amir",
        "TUE 31 DEC (Hogmanay - finish by 2pm)",
        "  South Gyle .................... Kirsty, Amir",
        "WED 1 JAN - Amir: South Gyle",
    });
    const auto got = read_headings(rows, ymd(2024, 12, 20));
    EXPECT_TRUE(of(got, "Hogmanay").empty());
    EXPECT_EQ(of(got, "Kirsty"), (std::vector<std::string>{"South Gyle 2024-12-30", "South Gyle 2024-12-31"}));
    // A remark set apart by a dash still books the people it names.
    EXPECT_EQ(of(got, "Amir").back(), "South Gyle 2025-01-01");
}

TEST(HeadingsReader, LinesThatNameADayStillGiveTheWorkOfTheirOtherParts) {
    const Rows rows = typed({
        "Programa semana 2 al 6 de noviembre 2026",
        "Lunes 2: Pedro y el Flaco al Hotel Casa Antequera. Lalo y Toñito al Tule",
        "Martes 3: Flaco a la Reforma 9am, luego al Tule. Lalo al Tule. Pedro pidió el martes",
        "Toñito el martes se va por material a la Central de Abastos",
        "Miércoles 4: Flaco y Toñito a la Escuela Juárez, hay que acabar antes del viernes",
        "Lalo y Pedro al Tule",
        "Jueves 5 - Crosby tiling, Pedro off",
    });
    const auto got = read_headings(rows, ymd(2026, 11, 1));
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Pedro @ Hotel Casa Antequera 2026-11-02",
                       "Flaco @ Hotel Casa Antequera 2026-11-02",  // «el Flaco» is the Flaco of the later lines
                       "Lalo @ Tule 2026-11-02",
                       "Toñito @ Tule 2026-11-02",
                       // one job, then another: a split day, not two at once
                       "Flaco @ Reforma 2026-11-03 am",
                       "Flaco @ Tule 2026-11-03 pm",
                       "Lalo @ Tule 2026-11-03",
                       "Pedro @ - 2026-11-03 [Pedro pidió el martes] Pto",
                       "Toñito @ Central de Abastos 2026-11-03",  // a line that names its own day
                       // the clause that names Friday does not take the day's work with it
                       "Flaco @ Escuela Juárez 2026-11-04",
                       "Toñito @ Escuela Juárez 2026-11-04",
                       "Lalo @ Tule 2026-11-04",
                       "Pedro @ Tule 2026-11-04",
                       "Pedro @ - 2026-11-05 [Crosby tiling, Pedro off] Off",
                   }));
}

TEST(HeadingsReader, AJobThatAsksForSomeoneHasNobodyYet) {
    const Rows rows = typed({
        "Semana 9-13 diciembre 2024",
        "Martes 10",
        "Xuan y Pelayo -> Gascona 12",
        "Nave Llanera -> hay que mandar a alguien!!",
        "Miércoles 11",
        "Xuan -> Gascona 12",
        "Colegio: hay que volver el miércoles a terminar, ¿quién puede?",
        "Jueves 12",
        "Xuan y Pelayo -> Gascona 12",
        "Llanera - Pelayo, ¿quién más?",
    });
    const auto got = read_headings(rows, ymd(2024, 12, 5));
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Xuan @ Gascona 12 2024-12-10", "Pelayo @ Gascona 12 2024-12-10",
                       "- @ Nave Llanera 2024-12-10 open", "Xuan @ Gascona 12 2024-12-11",
                       "- @ Colegio 2024-12-11 open", "Xuan @ Gascona 12 2024-12-12", "Pelayo @ Gascona 12 2024-12-12",
                       // a line that names someone the document knows is theirs, whatever it asks
                       "Pelayo @ Llanera 2024-12-12"}));
}

TEST(HeadingsReader, ATableUnderEachHeading) {
    const Rows rows = {
        {"WORK SHEET - w/c Monday 8th March 2027"},
        {"Monday 8th"},
        {"Time", "Engineer", "Customer", "Address", "Job"},
        {"08:00", "Rob", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom refit"},
        {"13:00", "Rob", "Oldfield Park Lettings", "19 Moorland Rd", "Tap + trap"},
        {"Tuesday 9th"},
        {"Time", "Engineer", "Customer", "Address", "Job"},
        {"All day", "Rob", "-", "-", "HOLIDAY"},
        {"10:00", "TBC", "Mrs Oduya", "3 Newbridge Hill", "Leaking cylinder"},
    };
    const auto got = read_headings(rows, ymd(2027, 3, 5));
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Rob @ Mr & Mrs Hale 2027-03-08 [Bathroom refit]",
                       "Rob @ Oldfield Park Lettings 2027-03-08 [Tap + trap]",
                       "Rob @ - 2027-03-09 [HOLIDAY] Holiday",
                       "- @ Mrs Oduya 2027-03-09 open",
                   }));
}

TEST(HeadingsReader, SheetsWithoutARunOfHeadingsAreNotRead) {
    // A list whose title names a day, and a grid whose first column holds days, have no headings of their own.
    EXPECT_EQ(read_headings({{"Mon 3/10"}, {"Name", "Job"}, {"Dana", "Oak St"}}, ymd(2025, 3, 10)),
              std::vector<std::string>{"(no reading)"});
    EXPECT_EQ(read_headings({{"Day", "Dana", "Ray"}, {"Mon 3/10", "Oak St", "Pine Rd"}, {"Tue 3/11", "Oak St", "Pine Rd"}},
                            ymd(2025, 3, 10)),
              std::vector<std::string>{"(no reading)"});
}

TEST(HeadingsReader, TypedLinesSplitAtTheirCommas) {
    // A typed week read as comma-separated text: a heading line with its first entry after the day
    // comes apart at the commas between the names, and still heads its day.
    const Rows rows = {
        {"HUNTER SPARKS - WEEK OF 06/10/25"},
        {"MON 06/10  LABOUR DAY - public holiday", " no work"},
        {"TUE 07/10  Rose St - rough-in ........ Daz", " Mitch"},
        {"           Office / quotes ........... Shaz"},
        {"WED 08/10  Rose St ................... Daz"},
        {"           Office / quotes ........... Shaz", " Mitch"},
    };
    for (const Date today : {ymd(2025, 10, 3), ymd(2027, 1, 10)}) {
        const auto got = read_headings(rows, today);
        EXPECT_EQ(of(got, "Mitch"), (std::vector<std::string>{"- 2025-10-06 Holiday", "Office 2025-10-08",
                                                              "Rose St 2025-10-07 [rough-in]"}));
        EXPECT_EQ(of(got, "Daz"), (std::vector<std::string>{"- 2025-10-06 Holiday", "Rose St 2025-10-07 [rough-in]",
                                                            "Rose St 2025-10-08"}));
    }
}

// ---- Sentences, places after names, and ditto marks ----

TEST(HeadingSentences, ASentenceEndsAtAWeekdayButNotInsideBrackets) {
    struct Case {
        const char* line;
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {"ok Jo off Tue. Reggie go w/ Dale Tue", {"ok Jo off Tue", "Reggie go w/ Dale Tue"}},
        {"Pete off Mon. Tue. Wed.", {"Pete off Mon. Tue. Wed."}},
        {"Plano (Mrs. Carter, 4107 Springbrook Dr). Saúl y Tino a Garland",
         {"Plano (Mrs. Carter, 4107 Springbrook Dr)", "Saúl y Tino a Garland"}},
        {"Dr. Kim at 3", {"Dr. Kim at 3"}},
    };
    for (const auto& c : cases) EXPECT_EQ(hd::sentences_of(c.line), c.sentences) << c.line;
}

TEST(HeadingEntry, NamesThenAPlace) {
    struct Case {
        const char* line;
        const char* people;
        const char* job;
    };
    const Case cases[] = {
        {"Lalo y el Flaco al hotel", "Lalo y el Flaco", "hotel"},
        {"Pedro y Toñito a la casa de la Sra. Ramírez", "Pedro y Toñito", "casa de la Sra. Ramírez"},
        {"Rafa a Nave Store", "Rafa", "Nave Store"},
        // No mark between the names and the place: the names end one word after the last joiner.
        {"Carl and Jonno Crosby", "Carl and Jonno", "Crosby"},
        {"Steve and Micky Aigburth chimney", "Steve and Micky", "Aigburth chimney"},
    };
    const hd::KnownPeople none;
    EXPECT_FALSE(hd::split_entry("Fish and Chips", none));
    EXPECT_FALSE(hd::split_entry("tiling and felt Crosby", none));
    for (const auto& c : cases) {
        const auto s = hd::split_entry(c.line, none);
        ASSERT_TRUE(s) << c.line;
        EXPECT_EQ(s->people, c.people) << c.line;
        EXPECT_EQ(s->job, c.job) << c.line;
    }
}

TEST(HeadingEntry, KnownNamesAfterTheBracketThatClosesTheJob) {
    const hd::KnownPeople known = {"col", "steve", "rosie"};
    struct Case {
        const char* line;
        const char* people;  // empty: not split after the bracket
        const char* job;
    };
    const Case cases[] = {
        {"Maitland Hospital - theatre 3 (after hours) Col", "Col", "Maitland Hospital - theatre 3 (after hours)"},
        {"Ward 4 (nights) Col, Rosie", "Col, Rosie", "Ward 4 (nights)"},
        // A bracket after a name is the name's note; a name nobody wrote plainly is no known person.
        {"Preston Park - lounge paper - Steve (paperhanger) Rosie", "", ""},
        {"Ward 4 (nights) Dermot", "", ""},
    };
    for (const auto& c : cases) {
        const auto s = hd::split_entry(c.line, known);
        if (*c.people == '\0') {
            EXPECT_FALSE(s && s->job.ends_with(")")) << c.line;
            continue;
        }
        ASSERT_TRUE(s) << c.line;
        EXPECT_EQ(s->people, c.people) << c.line;
        EXPECT_EQ(s->job, c.job) << c.line;
    }
}

// «same» or «lo mismo» alone under a heading repeats the day headed before; sentences of a line that
// are each an entry are each read.
TEST(HeadingRepeat, ADittoMarkAloneRepeatsTheDayBefore) {
    const auto got = read_headings(typed({"Week 9-13 December 2024", "Lunes 9", "Xuan y Pelayo: Gascona 12 (tejado). Nel: Llanera",
                                          "Martes 10 - lo mismo", "Miércoles 11", "Nel: Gascona 12", "Jueves 12: same"}),
                                   ymd(2024, 12, 5));
    EXPECT_EQ(of(got, "Nel"), (std::vector<std::string>{"Gascona 12 2024-12-11", "Gascona 12 2024-12-12",
                                                         "Llanera 2024-12-09", "Llanera 2024-12-10"}));
    EXPECT_EQ(of(got, "Pelayo"), (std::vector<std::string>{"Gascona 12 2024-12-09 [tejado]",
                                                            "Gascona 12 2024-12-10 [tejado]"}));
}

// Clauses between commas that each put names before a place are each an entry; «a las 15:00» is a
// time, never a place after names.
TEST(HeadingEntry, ClausesOfNamesAndPlacesAreReadApart) {
    const auto got = read_headings(typed({"Semana 19-23 octubre 2026", "Lunes 19",
                                          "Chepe y Yoni a Plano, Güicho a Mesquite (leak, Mr. Obi)", "Martes 20",
                                          "Juanma + Dani: Colegio, cambio de cuadros a las 15:00"}),
                                   ymd(2026, 10, 16));
    EXPECT_EQ(of(got, "Chepe"), (std::vector<std::string>{"Plano 2026-10-19"}));
    EXPECT_EQ(of(got, "Güicho"), (std::vector<std::string>{"Mesquite 2026-10-19 [leak, Mr. Obi]"}));
    EXPECT_TRUE(of(got, "cambio de cuadros").empty());
    ASSERT_EQ(of(got, "Dani").size(), 1u);
    EXPECT_TRUE(of(got, "Dani").front().starts_with("Colegio")) << of(got, "Dani").front();
}

// «…, los demás descansan»: whoever the lines before it put to work works; everyone else is off.
TEST(HeadingEntry, TheOthersRestOnADayTheLineSaysSo) {
    const auto got = read_headings(typed({"Semana 2 al 7 de noviembre 2026", "Viernes 6", "Pedro y Lalo al hotel",
                                          "Flaco: escuela", "Sábado 7", "Lalo al hotel, los demás descansan"}),
                                   ymd(2026, 11, 5));
    EXPECT_EQ(of(got, "Lalo"), (std::vector<std::string>{"hotel 2026-11-06", "hotel 2026-11-07"}));
    EXPECT_EQ(of(got, "Pedro"), (std::vector<std::string>{"- 2026-11-07 Off", "hotel 2026-11-06"}));
    EXPECT_EQ(of(got, "Flaco"), (std::vector<std::string>{"- 2026-11-07 Off", "escuela 2026-11-06"}));
}

TEST(HeadingNotes, SentencesThatSpeakForTheWholePlan) {
    struct Said {
        const char* sentence;
        bool bills;
        bool unlisted_off;
    };
    const std::vector<Said> cases = {
        {"Steve invoices us per room", true, false},
        {"Kath is on price work", true, false},
        {"Rafa nos factura por metro", true, false},
        {"Dana bills us weekly", true, false},
        {"Anyone not listed on a day is off.", false, true},
        {"If you're not on here you're off", false, true},
        {"El que no aparece descansa", false, true},
        {"Sam invoiced the client on Friday", false, false},  // the firm's own invoice, not his
        {"Anyone not listed ring me", false, false},          // not listed, but nobody is put off
        {"Rosie away Thu & Fri", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hd::bills_the_office(c.sentence), c.bills) << c.sentence;
        EXPECT_EQ(hd::says_unlisted_are_off(c.sentence), c.unlisted_off) << c.sentence;
    }
}

TEST(HeadingNotes, ALineOfHoursGivesEachJobItsHours) {
    const auto hours = hd::job_hours_line("Shifts: South Gyle = earlies 6-9, Caledonian changeovers = 10-3, "
                                          "everything else = evenings 5-8");
    ASSERT_EQ(hours.size(), 2u);  // the rest of the jobs are left to their entries
    EXPECT_EQ(hours[0].words, (std::vector<std::string>{"south", "gyle"}));
    EXPECT_EQ(hours[0].span, (times::Span{360, 540}));
    EXPECT_EQ(hours[1].words, (std::vector<std::string>{"caledonian", "changeovers"}));
    EXPECT_EQ(hours[1].span, (times::Span{600, 900}));
    // Split at its comma, the line goes on in the next cell.
    EXPECT_EQ(hd::job_hours_line("Yard 7-4", true).size(), 1u);
    for (const char* other : {"Yard 7-4", "Hours vary, ring me", "Mon - Oak St 7-3"})
        EXPECT_TRUE(hd::job_hours_line(other).empty()) << other;
}

TEST(HeadingsReader, NotesThatSpeakForTheWholePlan) {
    const Rows rows = typed({
        "Cover w/c 3 March 2025",
        "Site hours: Harbour Mall = 6-9, Dock offices = 10-2",
        "MON 3 MAR",
        "Harbour Mall - Pia, Lou",
        "Dock offices - Lou",
        "Gallery - Jem",
        "TUE 4 MAR",
        "Harbour Mall - Pia",
        "Gallery - Jem, Lou",
        "Anyone not on the list on a day is off.",
        "Jem invoices us per visit",
    });
    const auto got = read_headings(rows, ymd(2025, 2, 28));
    // Lou's two jobs keep their own hours, which do not meet.
    EXPECT_EQ(of(got, "Lou"), (std::vector<std::string>{"Dock offices 2025-03-03 600-840", "Gallery 2025-03-04",
                                                        "Harbour Mall 2025-03-03 360-540"}));
    EXPECT_EQ(of(got, "Pia"), (std::vector<std::string>{"Harbour Mall 2025-03-03 360-540",
                                                        "Harbour Mall 2025-03-04 360-540"}));
    // Jem bills the office: his entries say he is not on the staff.
    EXPECT_EQ(of(got, "Jem"), (std::vector<std::string>{"Gallery 2025-03-03 [self-employed]",
                                                        "Gallery 2025-03-04 [self-employed]"}));
}

TEST(HeadingsReader, WhoeverADayLeavesOutIsOffWhenTheNotesSaySo) {
    const Rows rows = typed({
        "Rota w/c 3 March 2025",
        "MON 3 MAR",
        "Harbour Mall - Pia, Lou",
        "TUE 4 MAR",
        "Harbour Mall - Pia",
        "Anyone not listed on a day is off.",
    });
    const auto got = read_headings(rows, ymd(2025, 2, 28));
    EXPECT_EQ(of(got, "Lou"), (std::vector<std::string>{"- 2025-03-04 Off", "Harbour Mall 2025-03-03"}));
    EXPECT_EQ(of(got, "Pia").size(), 2u);
}
