/*
 * Checks how a week's reading and its findings become a grid of people rows and job rows, and how
 * that grid is written as JSON. Most tests build a reading from hand-made entries, match its
 * names, pass it to view::build with findings and compare the rows, cells and marks that result.
 * Findings come either from the real check or from hand-made flags, so marking can be tested apart
 * from analysis. Dates are March 2025 days from mar(), so a cell's index is the position of its
 * day in the reading's date list.
 */
#include <gtest/gtest.h>

#include "view/view.hpp"
#include "support/week_support.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using model::FlagKind;
using model::Part;
using model::Status;
using view::Mark;
using view::PersonKind;

namespace {

using Strings = std::vector<std::string>;

// Matches the reading with no answers and no model, then builds the grid from exactly the findings
// given. The check is not run here, so without `flags` no finding reaches the grid. The matching
// uses the same reading that is built, because its names belong to that reading's entries.
view::WeekView grid(const model::Reading& r, const std::vector<model::Flag>& flags = {},
                    const settings::Settings& s = {}) {
    return view::build(r, s, match(r), flags);
}

// Fills only the fields the grid tests place a finding by: kind, day, person and job. The message
// stays at its default, so these findings suit grid tests and not comparisons of messages.
model::Flag finding(FlagKind kind, Date date, std::optional<std::string> person, std::optional<std::string> job = {}) {
    model::Flag f;
    f.kind = kind;
    f.date = date;
    f.person = std::move(person);
    f.job = std::move(job);
    return f;
}

// The names come out in grid order, so comparing with a list checks the row order as well as which
// rows exist.
Strings row_names(const view::WeekView& v) {
    Strings out;
    for (const auto& p : v.people) out.push_back(p.name);
    return out;
}

Strings job_names(const view::WeekView& v) {
    Strings out;
    for (const auto& j : v.jobs) out.push_back(j.name);
    return out;
}

}  // namespace

// Pins the text forms by themselves, without building a grid: first clock times, then the item
// text of single entries.
TEST(ViewText, TimesAndItems) {
    struct Case {
        uint16_t minutes;
        const char* shown;
    };
    // The cases sit on the edges of the 12-hour clock: minute 0 is 12a and 720 is 12p, not 0a or
    // 0p. Whole hours drop their minutes, while 785 (13 * 60 + 5) keeps two digits as 1:05p. 1439
    // is the last minute of a day.
    for (const auto& c : std::vector<Case>{{0, "12a"}, {30, "12:30a"}, {420, "7a"}, {450, "7:30a"}, {720, "12p"},
                                           {750, "12:30p"}, {785, "1:05p"}, {930, "3:30p"}, {1439, "11:59p"}})
        EXPECT_EQ(view::time_text(c.minutes), c.shown) << c.minutes;

    // The site name is passed separately from the entry: the entry says "Oak", but the text shows
    // the "Oak St" it was given.
    const Date d = mar(10);
    EXPECT_EQ(view::item_text(Entry("A", "Oak", d).times(420, 930), "Oak St"), "Oak St 7a\u20133:30p");
    EXPECT_EQ(view::item_text(Entry("A", {}, d).status(Status::Pto).part(Part::Am), std::nullopt), "PTO (AM)");
    // A status replaces the site: the name is passed but does not appear.
    EXPECT_EQ(view::item_text(Entry("A", "Oak", d).status(Status::Off), "Oak St"), "Off");
    // With no site name the time keeps its leading space, so the expected text starts with a
    // blank.
    EXPECT_EQ(view::item_text(Entry("A", {}, d).times(720, 1020), std::nullopt), " 12p\u20135p");
    // Start 0 is midnight and counts as a real time, not as a missing one. A full range also wins
    // over the part of the day, so Pm is not shown.
    EXPECT_EQ(view::item_text(Entry("A", "Oak", d).times(0, 30).part(Part::Pm), "Oak St"), "Oak St 12a\u201312:30a");
    // With only a start, the part of the day wins and 420 is not shown; the "from" form below
    // appears when there is no part.
    EXPECT_EQ(view::item_text(Entry("A", "Oak", d).start(420).part(Part::HalfDay), "Oak St"), "Oak St (half day)");
    EXPECT_EQ(view::item_text(Entry("A", {}, d), std::nullopt), "");
    // A start with no end is shown as the start.
    EXPECT_EQ(view::item_text(Entry("A", "Oak", d).start(450), "Oak St"), "Oak St from 7:30a");
    EXPECT_EQ(view::item_text(Entry("A", {}, d).start(780), std::nullopt), " from 1p");
    const std::vector<std::pair<Status, const char*>> words = {{Status::Off, "Off"},      {Status::Pto, "PTO"},
                                                               {Status::Vacation, "Vacation"}, {Status::Sick, "Sick"},
                                                               {Status::Holiday, "Holiday"},   {Status::Out, "Out"}};
    for (const auto& [status, word] : words) EXPECT_EQ(view::item_text(Entry("A", {}, d).status(status), {}), word);
}

// Runs the whole path, from reading through matching and check to grid and JSON, so the marks come
// from real findings.
TEST(ViewBuild, WeekGridWithMarksAndJson) {
    // Sat 3/15 is not a working day; Ana is double-booked Monday, Ben is sick with work on Tuesday.
    // Cedar Ln, on nobody that week, lacks people every working day; Oak St, worked Monday, does not.
    const std::vector<Date> dates = {mar(10), mar(11), mar(15)};
    // The order matters below: assignment_names is read by position, where 4 is Ben's sick entry
    // and 5 the open place at Elm St.
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)).times(420, 930),
                         Entry("Ana Ruiz", "Elm St", mar(10)).times(480, 720), Entry("Ben Carter", "Oak St", mar(10)),
                         Entry("Ben Carter", "Elm St", mar(11)).times(420, 900),
                         Entry("Ben Carter", {}, mar(11)).status(Status::Sick), Entry({}, "Elm St", mar(15)).open()},
                        dates);
    // Cedar Ln is listed first here but comes last in the grid: jobs found in entries take the
    // first rows, and labels without entries follow.
    r.jobs = {"Cedar Ln", "Oak St"};
    settings::Settings s = in_the_week();
    // The list starts on Monday, so the last two values make the weekend days off. That is why
    // 3/15 shows false under "working", and why neither Ana nor Cedar Ln is reported missing that
    // day.
    s.workdays = {true, true, true, true, true, false, false};
    const auto m = match(r);
    const auto checked = analyze::analyze(r, s, m);
    const auto v = view::build(r, s, m, checked.flags);

    // Optional keys appear only when they say something: a cell without a mark has no "mark", and
    // "needed" is written only for the open place at Elm St. Cedar Ln is unstaffed on Monday
    // without a count, because no entry asks for anyone there. Ana's Monday ranges, 420 to 930 and
    // 480 to 720, overlap, which gives the red mark; her empty Tuesday is amber.
    EXPECT_EQ(view::json_text(v),
              R"({"dates":["2025-03-10","2025-03-11","2025-03-15"],"working":[true,true,false],"people":[)"
              R"({"name":"Ana Ruiz","kind":"employee","cells":[{"items":["Oak St 7a–3:30p","Elm St 8a–12p"],"mark":"red"},)"
              R"({"items":[],"mark":"amber"},{"items":[]}]},)"
              R"({"name":"Ben Carter","kind":"employee","cells":[{"items":["Oak St"]},{"items":["Elm St 7a–3p","Sick"],"mark":"red"},{"items":[]}]}],)"
              R"("jobs":[{"name":"Oak St","cells":[{"people":["Ana Ruiz","Ben Carter"],"unstaffed":false},{"people":[],"unstaffed":false},{"people":[],"unstaffed":false}]},)"
              R"({"name":"Elm St","cells":[{"people":["Ana Ruiz"],"unstaffed":false},{"people":["Ben Carter"],"unstaffed":false},{"people":[],"unstaffed":true,"needed":1}]},)"
              R"({"name":"Cedar Ln","cells":[{"people":[],"unstaffed":true},{"people":[],"unstaffed":true},{"people":[],"unstaffed":false}]}]})");
    // Every mark comes from a finding.
    EXPECT_EQ(messages(checked.flags),
              (Strings{"Ana Ruiz is at Oak St and Elm St on Mon 3/10.", "Nobody is on Cedar Ln on Mon 3/10.",
                       "Ben Carter is out sick on Tue 3/11 but is also on Elm St.", "Ana Ruiz has nothing on Tue 3/11.",
                       "Nobody is on Cedar Ln on Tue 3/11.", "Elm St still needs someone on Sat 3/15."}));
    // One pair of names per entry, at the entry's own index, with an empty half where the entry
    // has no person or no job.
    ASSERT_EQ(v.assignment_names.size(), r.assignments.size());
    EXPECT_EQ(v.assignment_names[4], (std::pair<std::optional<std::string>, std::optional<std::string>>{"Ben Carter", {}}));
    EXPECT_EQ(v.assignment_names[5], (std::pair<std::optional<std::string>, std::optional<std::string>>{{}, "Elm St"}));
}

// One numbering made from the matching can feed both the check and the grid, and must give the
// same result as passing the matching to each.
TEST(ViewBuild, OneNumberingServesTheCheckAndTheGrid) {
    // Two spellings of one person and of one site, entries without a person or a job, a crew list,
    // job labels with the shop, and a day said to have no work.
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)).times(420, 930),
                         Entry("ana ruiz.", "Oak Street", mar(10)).times(480, 720),
                         Entry("Ben Carter", {}, mar(11)).status(Status::Sick), Entry({}, "Elm St", mar(12)).open(),
                         Entry("Cal Dunn", "Shop", mar(12))});
    r.crew_list = Strings{"Ben Carter", "Ana Ruiz", "Dee Lo"};
    r.jobs = {"Cedar Ln", "Shop", "Oak St"};
    r.inactive_days = {{"Cedar Ln", mar(13)}};
    const auto m = match(r);
    auto numbering = matching::number_names(r, m);
    constexpr auto kNone = matching::Numbering::kNone;
    // The expected list reuses the numbering's own values, so it pins which entries share a number
    // and where kNone stands, not what the numbers are. Entries 0 and 1 are two spellings of Ana
    // and share one; entry 3 has no person.
    EXPECT_EQ(numbering.people, (std::vector<uint32_t>{numbering.people[0], numbering.people[0], numbering.people[2],
                                                       kNone, numbering.people[4]}));
    EXPECT_EQ(numbering.sites, (std::vector<uint32_t>{numbering.sites[0], numbering.sites[0], kNone,
                                                      numbering.sites[3], numbering.sites[4]}));
    // The crew list has its own order, Ben before Ana, so its first name must carry the number of
    // entry 2.
    EXPECT_EQ(numbering.crew[0], numbering.people[2]);
    EXPECT_EQ(numbering.crew[1], numbering.people[0]);
    // Labels share numbers with the entries' sites: Shop with entry 4 and Oak St with entry 0.
    // Cedar Ln is in no entry, and its day without work must point to the same number as its
    // label.
    EXPECT_EQ(numbering.jobs, (std::vector<uint32_t>{numbering.jobs[0], numbering.sites[4], numbering.sites[0]}));
    EXPECT_EQ(numbering.no_work, std::vector<uint32_t>{numbering.jobs[0]});

    // The check and the grid through one numbering say exactly what each says with its own.
    const auto shared = analyze::analyze(r, in_the_week(), numbering);
    const auto alone = analyze::analyze(r, in_the_week(), m);
    // Without this, two empty lists of findings would also compare equal and prove nothing.
    EXPECT_FALSE(shared.flags.empty());
    EXPECT_EQ(messages(shared.flags), messages(alone.flags));
    EXPECT_EQ(messages(shared.infos), messages(alone.infos));
    const auto v = view::build(r, {}, numbering, shared.flags);
    const auto own = view::build(r, {}, m, alone.flags);
    EXPECT_EQ(view::json_text(v), view::json_text(own));
    EXPECT_EQ(v.assignment_names, own.assignment_names);
}

TEST(ViewBuild, WithoutDatesOnlyRowsRemain) {
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10))}, {});
    // reading_of fills an empty date list with 3/10 to 3/14, so the dates have to be cleared
    // afterwards.
    r.dates.clear();
    r.crew_list = Strings{"Cal Dunn"};
    r.jobs = {"Cedar Ln"};
    // The finding names a person who has a row but a day that has no column; it must be dropped
    // without adding a cell.
    const auto v = grid(r, {finding(FlagKind::NotBooked, mar(10), "Cal Dunn")});
    EXPECT_TRUE(v.dates.empty());
    EXPECT_TRUE(v.working.empty());
    // Ana's entry falls on no shown day, so she and Oak St get no rows. The crew list and the job
    // labels give rows without any entry.
    EXPECT_EQ(row_names(v), Strings{"Cal Dunn"});
    EXPECT_EQ(job_names(v), Strings{"Cedar Ln"});
    EXPECT_TRUE(v.people[0].cells.empty());
    EXPECT_TRUE(v.jobs[0].cells.empty());
    ASSERT_EQ(v.assignment_names.size(), 1u);
    EXPECT_EQ(v.assignment_names[0].first, "Ana Ruiz");
    EXPECT_EQ(view::json_text(v),
              R"({"dates":[],"working":[],"people":[{"name":"Cal Dunn","kind":"employee","cells":[]}],)"
              R"("jobs":[{"name":"Cedar Ln","cells":[]}]})");
    // An empty grid still writes all four keys, as empty arrays.
    EXPECT_EQ(view::json_text(view::WeekView{}), R"({"dates":[],"working":[],"people":[],"jobs":[]})");
}

TEST(ViewBuild, EntriesFillCells) {
    const Date d = mar(10);
    // The first two entries are identical and give one item; the third differs by its times and so
    // gives a second.
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", d), Entry("Ana Ruiz", "Oak St", d),
                         Entry("Ana Ruiz", "Oak St", d).times(420, 600),
                         Entry("Ana Ruiz", "Oak St", mar(20)),           // outside the dates
                         Entry("Dee Fox", "Elm St", mar(20)),            // outside the dates: no row
                         Entry("Ben Carter", "Pine Rd", d).status(Status::Off),
                         Entry({}, "Ash Ct", d),                          // no person: a job row, no cell
                         Entry("Cal Dunn", "Shop", d), Entry("Cal Dunn", "Travel", mar(11))},
                        {d, mar(11)});
    r.jobs = {"Oak St", "Travel"};
    const auto v = grid(r);
    // Dee Fox has no row because her only entry is outside the dates, yet her name is still found
    // in assignment_names at index 4 below.
    EXPECT_EQ(row_names(v), (Strings{"Ana Ruiz", "Ben Carter", "Cal Dunn"}));
    EXPECT_EQ(v.people[0].cells[0].items, (Strings{"Oak St", "Oak St 7a\u201310a"}));
    EXPECT_TRUE(v.people[0].cells[1].items.empty());
    EXPECT_EQ(v.people[1].cells[0].items, Strings{"Off"});
    EXPECT_EQ(v.people[2].cells[0].items, Strings{"Shop"});
    EXPECT_EQ(v.people[2].cells[1].items, Strings{"Travel"});
    // The shop gets no row; travel gets one only as a job label, and keeps its people.
    EXPECT_EQ(job_names(v), (Strings{"Oak St", "Pine Rd", "Ash Ct", "Travel"}));
    // Three entries put Ana here on this day, but a job cell lists each person once.
    EXPECT_EQ(v.jobs[0].cells[0].people, Strings{"Ana Ruiz"});
    EXPECT_TRUE(v.jobs[1].cells[0].people.empty());  // a day off is not work at the job
    EXPECT_TRUE(v.jobs[2].cells[0].people.empty());
    EXPECT_EQ(v.jobs[3].cells[1].people, Strings{"Cal Dunn"});
    EXPECT_EQ(v.assignment_names.size(), r.assignments.size());
    EXPECT_EQ(v.assignment_names[4].first, "Dee Fox");
}

TEST(ViewBuild, MarksAndRowOrder) {
    const Date mon = mar(10), tue = mar(11);
    auto r = reading_of({Entry("Laborer 2", "Oak St", mon), Entry("Ana Ruiz", "Oak St", mon),
                         Entry("Rivera Roofing LLC", "Oak St", mon), Entry("Ben Carter", "Oak St", mon)},
                        {mon, tue});
    r.crew_list = Strings{"Cal Dunn"};
    // The order of the findings is part of the test: Ana's amber finding comes before her red one,
    // Ben's red one before his amber, and both cells must end red.
    const auto v = grid(r, {
                                   finding(FlagKind::NotBooked, mon, "Cal Dunn"),
                                   finding(FlagKind::NotBooked, tue, "Ana Ruiz"),
                                   finding(FlagKind::DoubleBooked, tue, "Ana Ruiz"),
                                   finding(FlagKind::AssignedWhileOff, mon, "Ben Carter"),
                                   finding(FlagKind::NotBooked, mon, "Ben Carter"),
                                   finding(FlagKind::NotBooked, tue, "ben carter"),  // case differs: no row
                                   finding(FlagKind::NotBooked, mar(12), "Ben Carter"),  // no column
                                   finding(FlagKind::Unstaffed, tue, {}, "Oak St"),
                                   finding(FlagKind::Unstaffed, tue, {}, "Nowhere"),
                           });
    // Cal Dunn, known only from the crew list, comes ahead of the employees found in entries. The
    // placeholder and then the subcontractor follow, although Laborer 2 has the first entry.
    EXPECT_EQ(row_names(v), (Strings{"Cal Dunn", "Ana Ruiz", "Ben Carter", "Laborer 2", "Rivera Roofing LLC"}));
    EXPECT_EQ(v.people[3].kind, PersonKind::Placeholder);
    EXPECT_EQ(v.people[4].kind, PersonKind::Subcontractor);
    EXPECT_EQ(v.people[0].cells[0].mark, Mark::Amber);  // a crew name without entries still gets marks
    EXPECT_EQ(v.people[1].cells[1].mark, Mark::Red);    // amber, then red
    EXPECT_EQ(v.people[2].cells[0].mark, Mark::Red);    // red stays red
    // Both findings that might have reached this cell miss it: one by the case of the name, the
    // other by its day.
    EXPECT_EQ(v.people[2].cells[1].mark, std::nullopt);
    EXPECT_TRUE(v.jobs[0].cells[1].unstaffed);
    EXPECT_FALSE(v.jobs[0].cells[0].unstaffed);
}

// "Nobody" is for a job nobody is on. An open slot on a job with people keeps them in the cell and
// counts the one more wanted; an open slot alone is nobody, with the slot counted.
TEST(ViewBuild, OpenSlotsBesidePeopleAreNotNobody) {
    const Date mon = mar(10), tue = mar(11);
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mon), Entry({}, "Oak St", mon).open(),
                         Entry({}, "Elm St", mon).open(), Entry("Ben Carter", "Elm St", tue)},
                        {mon, tue});
    // open_slot separates a finding about a place still to fill from one saying that nobody is on
    // the job.
    auto slot = [](Date d, std::string job) {
        auto f = finding(FlagKind::Unstaffed, d, {}, std::move(job));
        f.open_slot = true;
        return f;
    };
    const auto v = grid(r, {slot(mon, "Oak St"), slot(mon, "Oak St"), slot(mon, "Elm St"),
                            finding(FlagKind::Unstaffed, tue, {}, "Oak St")});
    ASSERT_EQ(job_names(v), (Strings{"Oak St", "Elm St"}));
    const auto& oak = v.jobs[0].cells;
    EXPECT_EQ(oak[0].people, Strings{"Ana Ruiz"});
    EXPECT_FALSE(oak[0].unstaffed);
    // The count follows the findings, not the entries: the reading has one open place at Oak St,
    // but two findings give 2.
    EXPECT_EQ(oak[0].needed, 2u);
    EXPECT_TRUE(oak[1].unstaffed);
    // This finding has no open slot, so the job is unstaffed with nothing counted.
    EXPECT_EQ(oak[1].needed, 0u);
    EXPECT_TRUE(v.jobs[1].cells[0].unstaffed);
    EXPECT_EQ(v.jobs[1].cells[0].needed, 1u);
    const auto json = view::to_json(v);
    EXPECT_EQ(json["jobs"][0]["cells"][0]["needed"], 2);
    EXPECT_FALSE(json["jobs"][0]["cells"][1].contains("needed"));  // left out when none is wanted
}

TEST(ViewBuild, CrowdedCellsKeepEachTextOnceInOrder) {
    // Past a handful of texts a cell is indexed; the result must not change.
    const Date d = mar(10);
    std::vector<model::Assignment> entries;
    Strings expected_items, expected_people;
    // The second round repeats each entry of the first, so it must add nothing; the expected lists
    // are filled in round 0 only.
    for (int round = 0; round < 2; ++round)
        for (uint16_t i = 0; i < 40; ++i) {
            entries.push_back(Entry("Ana Ruiz", "Oak St", d).times(static_cast<uint16_t>(i * 15), 1000));
            // The number keeps the names distinct once the letters start again: i = 0 gives "Crew
            // A0" and i = 26 gives "Crew A26".
            entries.push_back(Entry("Crew " + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i),
                                    "Oak St", d));
            if (round == 0) {
                expected_items.push_back("Oak St " + view::time_text(static_cast<uint16_t>(i * 15)) + "\u2013" +
                                         view::time_text(1000));
                expected_people.push_back("Crew " + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i));
            }
        }
    const auto v = grid(reading_of(entries, {d}));
    ASSERT_FALSE(v.people.empty());
    EXPECT_EQ(v.people[0].name, "Ana Ruiz");
    EXPECT_EQ(v.people[0].cells[0].items, expected_items);
    ASSERT_EQ(v.jobs.size(), 1u);
    // 40 crew names and Ana, who comes first because her entry precedes the first crew entry.
    ASSERT_EQ(v.jobs[0].cells[0].people.size(), 41u);
    EXPECT_EQ(v.jobs[0].cells[0].people[0], "Ana Ruiz");
    EXPECT_EQ(Strings(v.jobs[0].cells[0].people.begin() + 1, v.jobs[0].cells[0].people.end()), expected_people);
}
