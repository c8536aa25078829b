/*
 * Pins down what the schedule check reports, from the time rules for two pieces of work up to the
 * complete lists of findings and notes, wording and order included. Most tests build a reading
 * from Entry values and dates, run it through check and compare messages. Tests about merges or
 * open questions call the matching step and analyze::analyze separately, so they can inspect or
 * alter the match in between. The dates fall in a March whose 10th is a Monday. Near the end, a
 * plain pair-by-pair model of the overlap rules is compared with the real check on random days.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "analyze/internal.hpp"
#include "support/week_support.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using model::FlagKind;
using model::InfoKind;
using model::Part;
using model::Status;

namespace {

// Keeps the flags in their original order, so a test that compares the filtered messages as a list
// still checks the sorting within one kind.
std::vector<model::Flag> of_kind(const std::vector<model::Flag>& flags, FlagKind kind) {
    std::vector<model::Flag> out;
    for (const auto& f : flags)
        if (f.kind == kind) out.push_back(f);
    return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(AnalyzeList, JoinsNamesWithAnd) {
    // Nothing to join gives an empty string, and a single name comes back bare. From two names on,
    // the last pair is joined by "and" with no comma before it.
    EXPECT_EQ(analyze::list({}), "");
    EXPECT_EQ(analyze::list({"Elm"}), "Elm");
    EXPECT_EQ(analyze::list({"Elm", "Oak"}), "Elm and Oak");
    EXPECT_EQ(analyze::list({"Elm", "Oak", "Pine"}), "Elm, Oak and Pine");
    EXPECT_EQ(analyze::list({"A", "B", "C", "D"}), "A, B, C and D");
}

TEST(AnalyzeSpans, SpansAndOverlaps) {
    using K = analyze::WorkMinutes::Kind;
    // All works here share one site, so the cases below differ only in start, end and part.
    auto w = [](std::optional<uint16_t> s, std::optional<uint16_t> e, std::optional<Part> p = {}) {
        return analyze::Work{"x", s, e, p};
    };
    // An end that is not later than the start belongs to the next day, so 1440 is added: 22:00 is
    // 1320, and 02:00 becomes 120 + 1440 = 1560. Spans may therefore run past 1440.
    EXPECT_EQ(analyze::span(w(hm(22), hm(2))), (analyze::WorkMinutes{K::Range, 1320, 1560}));
    // Equal times mean a full 24 hours, 480 to 480 + 1440 = 1920, and not an empty span.
    EXPECT_EQ(analyze::span(w(hm(8), hm(8))), (analyze::WorkMinutes{K::Range, 480, 1920}));
    // An end without a start cannot be placed in the day, so the work counts as the whole day.
    EXPECT_EQ(analyze::span(w({}, hm(15))).kind, K::WholeDay);
    // Only a start: the work holds the person for the least time a job takes.
    EXPECT_EQ(analyze::span(w(hm(7), {})), (analyze::WorkMinutes{K::Range, 420, 540}));
    // A half day does not say which half, so there is no range to give. It outranks a lone start,
    // which would otherwise yield 420 to 540.
    EXPECT_EQ(analyze::span(w(hm(7), {}, Part::HalfDay)).kind, K::Unknown);
    EXPECT_EQ(analyze::span(w({}, {}, Part::HalfDay)).kind, K::Unknown);
    // A morning or afternoon also outranks a lone start: the 7:00 is dropped and the afternoon
    // runs from noon, 720, to midnight, 1440.
    EXPECT_EQ(analyze::span(w(hm(7), {}, Part::Pm)), (analyze::WorkMinutes{K::Range, 720, 1440}));
    EXPECT_EQ(analyze::span(w({}, {}, Part::Am)), (analyze::WorkMinutes{K::Range, 0, 720}));
    // Both times win over a part.
    EXPECT_EQ(analyze::span(w(hm(6), hm(9), Part::Pm)), (analyze::WorkMinutes{K::Range, 360, 540}));

    struct Case {
        analyze::Work a, b;
        bool overlap;
    };
    // Ranges are half-open, so 7 to 12 and 12 to 16 meet at 720 without overlapping, while an end
    // at 12:01 is 721 and does overlap. A lone start lasts 120 minutes: starts at 7:00 and 7:30
    // give 420 to 540 and 450 to 570, which overlap, but a start at 9:00 is clear of work that
    // ends at 540.
    const std::vector<Case> cases = {
            {w(hm(22), hm(2)), w(hm(1), hm(3)), false},   // past midnight is not the early morning
            {w(hm(7), hm(12)), w(hm(12), hm(16)), false},  // touching
            {w(hm(7), hm(12, 1)), w(hm(12), hm(16)), true},
            {w({}, {}), w({}, {}, Part::HalfDay), true},  // a whole day overlaps everything
            {w({}, {}, Part::HalfDay), w({}, {}, Part::HalfDay), false},
            {w(hm(7), {}, Part::HalfDay), w(hm(7), hm(9)), false},  // no span overlaps only a whole day
            {w(hm(8), {}), w(hm(7), hm(9)), true},   // starting elsewhere in the middle of other work
            {w(hm(9), {}), w(hm(7), hm(9)), false},  // starting as the other work ends
            {w(hm(7), {}), w(hm(7), {}), true},      // two jobs starting at once
            {w(hm(7), {}), w(hm(13), {}), false},
            {w(hm(7), {}), w(hm(7, 30), {}), true},  // two starts half an hour apart
            {w(hm(7), {}), w(hm(8), hm(12)), true},  // work elsewhere before the first can be over
            {w(hm(7), hm(8)), w(hm(8), {}), false},  // an end before the next start
            {w(hm(7), {}), w({}, {}), true},
            {w({}, {}, Part::Am), w({}, {}, Part::Pm), false},
            {w({}, {}, Part::Am), w(hm(11), hm(13)), true},
    };
    // Each pair is tried in both orders because the answer must not depend on which work comes
    // first. The pair-by-pair model further down relies on this when it visits a pair only once.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(analyze::overlap(cases[i].a, cases[i].b), cases[i].overlap) << i;
        EXPECT_EQ(analyze::overlap(cases[i].b, cases[i].a), cases[i].overlap) << i;
    }
}

TEST(AnalyzeDay, DoubleBookingAcrossTwoSpellings) {
    // Two spellings of one person, and two of one site; the longer site spelling is shown.
    const auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)).times(hm(7), hm(15)),
                               Entry("ANA  RUIZ", "Elm St", mar(10)).times(hm(9), hm(12)),
                               Entry("Ana Ruiz", "Oak Street", mar(11))},
                              {mar(10), mar(11)});
    // Only the two site spellings produce a merge. The two spellings of the person differ just in
    // case and spacing, and they are treated as one name without a merge being recorded.
    const auto m = match(r);
    ASSERT_EQ(m.merges.size(), 1u);
    EXPECT_EQ(m.merges[0].treated, "Oak Street");
    const auto result = analyze::analyze(r, in_the_week(), m);
    ASSERT_EQ(result.flags.size(), 1u);
    const auto& f = result.flags[0];
    EXPECT_EQ(f.kind, FlagKind::DoubleBooked);
    EXPECT_EQ(f.date, mar(10));
    EXPECT_EQ(f.person, "Ana Ruiz");
    // A double booking is about a person, so the places go into sites and job stays empty.
    // Findings about an unstaffed job do the reverse.
    EXPECT_EQ(f.job, std::nullopt);
    EXPECT_EQ(f.sites, (Strings{"Oak Street", "Elm St"}));
    EXPECT_EQ(f.message, "Ana Ruiz is at Oak Street and Elm St on Mon 3/10.");
    // These are indexes into m.merges, so the 0 points at the Oak Street merge checked above. A
    // change to the order of the merges changes what a flag refers to.
    EXPECT_EQ(f.merges_used, std::vector<std::size_t>{0});
    EXPECT_EQ(f.status, std::nullopt);
    EXPECT_FALSE(f.open_slot);
    EXPECT_TRUE(result.infos.empty());
}

TEST(AnalyzeDay, PersonDayCases) {
    // Both lists are the complete expected output of a case, so a surplus message fails the test
    // just as a missing one does.
    struct Case {
        const char* what;
        std::vector<model::Assignment> entries;
        Strings flags;
        Strings infos;
    };
    const Date d = mar(10);
    const std::string ana = "Ana Ruiz";
    // A person with overlapping job sites gets a finding, and the split-day note appears only when
    // no two places clash. Sites are named in the order of the entries, not by start time: Elm St
    // from 7:00 comes after Oak St from 9:00 because it is written later. In that case Ash Ct and
    // Oak St do not overlap each other, yet both are named since each overlaps Elm St. Companies
    // get at most a note, and placeholders get nothing.
    const std::vector<Case> cases = {
            {"touching spans split the day",
             {Entry(ana, "Oak St", d).times(hm(7), hm(12)), Entry(ana, "Elm St", d).times(hm(12), hm(16))},
             {},
             {"Ana Ruiz splits Mon 3/10 between Oak St and Elm St at different times."}},
            {"whole day against a half day",
             {Entry(ana, "Oak St", d), Entry(ana, "Elm St", d).part(Part::HalfDay)},
             {"Ana Ruiz is at Oak St and Elm St on Mon 3/10."},
             {}},
            {"two half days have no spans",
             {Entry(ana, "Oak St", d).part(Part::HalfDay), Entry(ana, "Elm St", d).part(Part::HalfDay)},
             {},
             {"Ana Ruiz splits Mon 3/10 between Oak St and Elm St at different times."}},
            {"listed twice, and double-booked with a second site",
             {Entry(ana, "Oak St", d), Entry(ana, "Oak St", d), Entry(ana, "Elm St", d)},
             {"Ana Ruiz is at Oak St and Elm St on Mon 3/10."},
             {"Ana Ruiz is listed twice at Oak St on Mon 3/10."}},
            {"listed twice without overlap is no note",
             {Entry(ana, "Oak St", d).times(hm(7), hm(9)), Entry(ana, "Oak St", d).times(hm(13), hm(15))},
             {},
             {}},
            {"the shop never clashes",
             {Entry(ana, "Oak St", d).times(hm(7), hm(15)), Entry(ana, "Shop", d).times(hm(8), hm(9))},
             {},
             {"Ana Ruiz is at Oak St and Shop on Mon 3/10."}},
            {"only the overlapping sites are named, in the day's order",
             {Entry(ana, "Ash Ct", d).times(hm(6), hm(8)), Entry(ana, "Oak St", d).times(hm(9), hm(12)),
              Entry(ana, "Elm St", d).times(hm(11), hm(14))},
             {"Ana Ruiz is at Oak St and Elm St on Mon 3/10."},
             {}},
            {"named in the order of the day, not of discovery",
             {Entry(ana, "Ash Ct", d).times(hm(6), hm(8)), Entry(ana, "Oak St", d).times(hm(9), hm(10)),
              Entry(ana, "Elm St", d).times(hm(7), hm(14))},
             {"Ana Ruiz is at Ash Ct, Oak St and Elm St on Mon 3/10."},
             {}},
            {"split day names own places too",
             {Entry(ana, "Oak St", d).times(hm(7), hm(9)), Entry(ana, "Shop", d).times(hm(9), hm(10)),
              Entry(ana, "Elm St", d).times(hm(10), hm(14))},
             {},
             {"Ana Ruiz splits Mon 3/10 between Oak St, Shop and Elm St at different times."}},
            {"the shop alone", {Entry(ana, "Shop", d)}, {}, {}},
            {"travel alone", {Entry(ana, "Travel", d)}, {}, {}},
            {"shop and travel", {Entry(ana, "Shop", d), Entry(ana, "Travel", d)}, {},
             {"Ana Ruiz is at Shop and Travel on Mon 3/10."}},
            {"a company at two sites, overlapping and twice",
             {Entry("Rivera Roofing LLC", "Oak St", d), Entry("Rivera Roofing LLC", "Oak St", d),
              Entry("Rivera Roofing LLC", "Elm St", d), Entry("Rivera Roofing LLC", "Shop", d)},
             {},
             {"Rivera Roofing LLC is at Oak St and Elm St on Mon 3/10. That's normal for a subcontractor."}},
            {"a placeholder at two overlapping sites",
             {Entry("Laborer 3", "Oak St", d), Entry("Laborer 3", "Elm St", d)},
             {},
             {}},
    };
    for (const auto& c : cases) {
        // The reading has a single date on which the person is written, so findings about days
        // without work do not mix into these lists.
        const auto result = check(reading_of(c.entries, {d}));
        EXPECT_EQ(messages(result.flags), c.flags) << c.what;
        EXPECT_EQ(messages(result.infos), c.infos) << c.what;
    }
}

TEST(AnalyzeDay, RecordsCarryTheirFields) {
    const Date d = mar(10);
    const auto result = check(reading_of({Entry("Ana Ruiz", "Oak St", d), Entry("Ana Ruiz", "Oak St", d),
                                          Entry("Ana Ruiz", "Shop", d)},
                                         {d}));
    ASSERT_EQ(result.infos.size(), 2u);
    // The duplicate note names its site once, although two entries caused it. Whole records are
    // compared here, so the kind, date, person and sites are checked along with the message.
    EXPECT_EQ(result.infos[0], (model::Info{InfoKind::DuplicateEntry, d, "Ana Ruiz", {"Oak St"},
                                            "Ana Ruiz is listed twice at Oak St on Mon 3/10."}));
    // The repeated Oak St entries collapse to one name here too, and the shop is listed beside the
    // site. The note about the duplicate comes before this one for the same person and day.
    EXPECT_EQ(result.infos[1], (model::Info{InfoKind::InternalPlusSite, d, "Ana Ruiz", {"Oak St", "Shop"},
                                            "Ana Ruiz is at Oak St and Shop on Mon 3/10."}));
}

TEST(AnalyzeOffDay, SickDayWithWork) {
    const Date thu = mar(13);
    const auto r = reading_of({Entry("Eva López", "Harbor Plaza", thu).times(hm(6, 30), hm(15)),
                               Entry("Eva López", {}, thu).status(Status::Sick)},
                              {thu});
    const auto result = check(r);
    // Exactly one flag is expected: the status entry has no job, so it adds no second place and no
    // double booking.
    ASSERT_EQ(result.flags.size(), 1u);
    const auto& f = result.flags[0];
    EXPECT_EQ(f.kind, FlagKind::AssignedWhileOff);
    EXPECT_EQ(f.person, "Eva López");
    // The status travels in the flag itself, so a reader of the record does not have to recover it
    // from the message text.
    EXPECT_EQ(f.status, Status::Sick);
    EXPECT_EQ(f.sites, Strings{"Harbor Plaza"});
    EXPECT_EQ(f.message, "Eva López is out sick on Thu 3/13 but is also on Harbor Plaza.");
}

TEST(AnalyzeOffDay, PartsOfTheDay) {
    const Date d = mar(10);
    const std::string ana = "Ana Ruiz";
    // Builds a status entry with no job. Without a part the status covers the whole day, so
    // off({}) stands for a full day off.
    auto off = [&](std::optional<Part> p, Status s = Status::Off) {
        Entry e(ana, {}, d);
        e.status(s);
        if (p) e.part(*p);
        return e;
    };
    struct Case {
        const char* what;
        std::vector<model::Assignment> entries;
        Strings flags;
    };
    // A morning off covers 0 to 720 and an afternoon off 720 to 1440. Work from 13 to 17 is clear
    // of the morning, 11 to 13 is 660 to 780 and reaches into it, and 6 to 12 ends exactly where
    // the afternoon begins. A half-day work entry conflicts with a morning off, although in the
    // overlap rules a half day meets only a whole day. A half-day status, in contrast, conflicts
    // with nothing, not even untimed work.
    const std::vector<Case> cases = {
            {"off in the morning, working the afternoon",
             {off(Part::Am), Entry(ana, "Oak St", d).times(hm(13), hm(17))},
             {}},
            {"off in the morning, working into it",
             {off(Part::Am), Entry(ana, "Oak St", d).times(hm(11), hm(13))},
             {"Ana Ruiz is off on Mon 3/10 but is also on Oak St."}},
            {"off in the afternoon, working the morning", {off(Part::Pm), Entry(ana, "Oak St", d).times(hm(6), hm(12))},
             {}},
            {"off in the afternoon, working past noon",
             {off(Part::Pm), Entry(ana, "Oak St", d).times(hm(6), hm(12, 30))},
             {"Ana Ruiz is off on Mon 3/10 but is also on Oak St."}},
            {"off in the afternoon, night work past midnight",
             {off(Part::Pm), Entry(ana, "Oak St", d).times(hm(6), hm(2))},
             {"Ana Ruiz is off on Mon 3/10 but is also on Oak St."}},
            {"off in the morning, an entry with no times", {off(Part::Am), Entry(ana, "Oak St", d)},
             {"Ana Ruiz is off on Mon 3/10 but is also on Oak St."}},
            {"off in the morning, an afternoon entry", {off(Part::Am), Entry(ana, "Oak St", d).part(Part::Pm)}, {}},
            {"off in the morning, a half-day entry", {off(Part::Am), Entry(ana, "Oak St", d).part(Part::HalfDay)},
             {"Ana Ruiz is off on Mon 3/10 but is also on Oak St."}},
            {"a half-day status never conflicts", {off(Part::HalfDay), Entry(ana, "Oak St", d)}, {}},
            {"half day, then off: the off speaks",
             {off(Part::HalfDay, Status::Pto), off({}), Entry(ana, "Oak St", d)},
             {"Ana Ruiz is off on Mon 3/10 but is also on Oak St."}},
            {"the first conflicting status wins",
             {off({}, Status::Vacation), off({}, Status::Holiday), Entry(ana, "Oak St", d)},
             {"Ana Ruiz is on vacation on Mon 3/10 but is also on Oak St."}},
            {"a status alone is nothing", {off({})}, {}},
            {"each site once, the shop included",
             {off({}, Status::Out), Entry(ana, "Oak St", d).times(hm(6), hm(8)), Entry(ana, "Shop", d).times(hm(8), hm(9)),
              Entry(ana, "Oak St", d).times(hm(13), hm(15))},
             {"Ana Ruiz is out on Mon 3/10 but is also on Oak St and Shop."}},
            {"a company's day off is not checked", {Entry("Rivera Roofing LLC", {}, d).status(Status::Off),
                                                    Entry("Rivera Roofing LLC", "Oak St", d)},
             {}},
    };
    for (const auto& c : cases) {
        const auto result = check(reading_of(c.entries, {d}));
        // Only this kind is compared, so the cases stay independent of other findings their
        // entries may cause.
        EXPECT_EQ(messages(of_kind(result.flags, FlagKind::AssignedWhileOff)), c.flags) << c.what;
    }
}

TEST(AnalyzeOffDay, StatusPhrases) {
    // Each phrase has to read correctly between "is" and "on" in a finding, as in "is out sick on
    // Thu 3/13". That is why some carry their own preposition.
    EXPECT_EQ(analyze::status_phrase(Status::Off), "off");
    EXPECT_EQ(analyze::status_phrase(Status::Pto), "on PTO");
    EXPECT_EQ(analyze::status_phrase(Status::Vacation), "on vacation");
    EXPECT_EQ(analyze::status_phrase(Status::Sick), "out sick");
    EXPECT_EQ(analyze::status_phrase(Status::Holiday), "off for the holiday");
    EXPECT_EQ(analyze::status_phrase(Status::Out), "out");
}

TEST(AnalyzeNotBooked, NothingOnAWorkingDay) {
    // Mon to Sat; Saturday is not a working day, Wednesday is a day off.
    std::vector<Date> dates;
    for (unsigned d = 10; d <= 15; ++d) dates.push_back(mar(d));
    settings::Settings s = in_the_week();
    // The seven values start at Monday, so the two false ones at the end are Saturday and Sunday.
    s.workdays = {true, true, true, true, true, false, false};
    s.days_off = {mar(12)};
    // Any entry that accounts for the person on a date keeps them off the list: a day off, a
    // half-day sick note or time in the shop. That clears Tuesday for both and Thursday for Ana,
    // and leaves Ben on Thursday and both on Friday. The placeholder and the company are not
    // expected on any day, though they are written only on Monday.
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)), Entry("Ana Ruiz", {}, mar(11)).status(Status::Off),
                         Entry("Ana Ruiz", "Shop", mar(13)), Entry("Ben Carter", "Oak St", mar(10)),
                         Entry("Ben Carter", {}, mar(11)).status(Status::Sick).part(Part::HalfDay),
                         Entry("Laborer 2", "Oak St", mar(10)), Entry("Rivera Roofing LLC", "Oak St", mar(10))},
                        dates);
    const auto flags = of_kind(check(r, s).flags, FlagKind::NotBooked);
    // Findings are sorted by date first and by name within a date.
    EXPECT_EQ(messages(flags), (Strings{"Ben Carter has nothing on Thu 3/13.", "Ana Ruiz has nothing on Fri 3/14.",
                                        "Ben Carter has nothing on Fri 3/14."}));
    ASSERT_FALSE(flags.empty());
    EXPECT_EQ(flags[0].person, "Ben Carter");
    // A finding about a person with no work has no place to name, so both sites and job stay
    // empty.
    EXPECT_TRUE(flags[0].sites.empty());
    EXPECT_FALSE(flags[0].job);
}

TEST(AnalyzeNotBooked, ADayOneOfTwoAskedNamesIsBookedWaitsForTheAnswer) {
    // «Benny» may be «Ben Clarke»: the question is asked, and neither has nothing on a day the
    // other is on a job. On a day neither is booked, both have nothing whatever the answer.
    auto r = reading_of({Entry("Ben Clarke", "Te Aro", mar(10)), Entry("Benny", "Te Aro", mar(11)),
                         Entry("Ana Ruiz", "Oak St", mar(10)), Entry("Ana Ruiz", "Oak St", mar(11)),
                         Entry("Ana Ruiz", "Oak St", mar(12))},
                        {mar(10), mar(11), mar(12)});
    // Gives each entry a cell in a row of its own, so no two entries claim the same position in
    // the sheet.
    for (uint32_t row = 0; row < r.assignments.size(); ++row) r.assignments[row].cell = {0, row, 0};
    const auto m = match(r);
    // The match must really leave the question open. If the two names were merged or kept apart
    // without asking, the messages below would test a different rule.
    ASSERT_EQ(m.questions.size(), 1u);
    // The open question hides Benny on Monday, when Ben Clarke works, and Ben Clarke on Tuesday,
    // when Benny works. Ana is booked on all three dates and does not appear.
    EXPECT_EQ(messages(of_kind(analyze::analyze(r, in_the_week(), m).flags, FlagKind::NotBooked)),
              (Strings{"Ben Clarke has nothing on Wed 3/12.", "Benny has nothing on Wed 3/12."}));
}

TEST(AnalyzeNotBooked, CrewListDecidesWhoIsChecked) {
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)), Entry("Ben Carter", "Oak St", mar(10))}, {mar(10), mar(11)});
    // The list replaces the people found in the entries. Ben Carter is booked on Monday only, yet
    // is not missed on Tuesday because he is not on it, while Cal Dunn is missed on both dates
    // without having a single entry.
    r.crew_list = Strings{"Ana Ruiz", "Cal Dunn"};
    EXPECT_EQ(messages(of_kind(check(r).flags, FlagKind::NotBooked)),
              (Strings{"Cal Dunn has nothing on Mon 3/10.", "Ana Ruiz has nothing on Tue 3/11.",
                       "Cal Dunn has nothing on Tue 3/11."}));
    // An empty list is not the same as no list: it says that nobody is expected, where an absent
    // one falls back on the people written in the schedule.
    r.crew_list = Strings{};
    EXPECT_TRUE(of_kind(check(r).flags, FlagKind::NotBooked).empty());

    // No working dates: nobody is missing.
    r.crew_list.reset();
    // The crew list was cleared first, so the empty result below comes from the missing working
    // dates and not from an empty list.
    settings::Settings none = in_the_week();
    none.workdays = {};
    EXPECT_TRUE(of_kind(check(r, none).flags, FlagKind::NotBooked).empty());
}

TEST(AnalyzeNotBooked, HelpSeenOnFewDatesOfALongScheduleIsNotExpectedDaily) {
    // Two weeks, Mon to Fri: Ana works every day; Cal on the 12th only; Dee on two days of ten;
    // Eli on three of ten, each in a different week, and off once.
    std::vector<Date> dates;
    for (unsigned d : {10u, 11u, 12u, 13u, 14u, 17u, 18u, 19u, 20u, 21u}) dates.push_back(mar(d));
    std::vector<model::Assignment> entries;
    for (const Date d : dates) entries.push_back(Entry("Ana Ruiz", "Oak St", d));
    entries.push_back(Entry("Cal Dunn", "Oak St", mar(12)));
    entries.push_back(Entry("Dee Moss", "Oak St", mar(12)));
    entries.push_back(Entry("Dee Moss", "Oak St", mar(19)));
    entries.push_back(Entry("Eli Park", "Oak St", mar(10)));
    // This day off is what separates Eli from Dee. Both work on two dates, but the status counts
    // as a third date on which Eli is written, and that is enough to be treated as regular crew.
    entries.push_back(Entry("Eli Park", {}, mar(17)).status(Status::Off));
    entries.push_back(Entry("Eli Park", "Oak St", mar(19)));
    const auto r = reading_of(entries, dates);
    // A set of names is enough here, since Eli is missed on each of the seven dates without an
    // entry and would repeat in a list.
    std::set<std::string> missing;
    // Dereferencing person relies on every NotBooked flag naming one, as this kind of finding is
    // about a person.
    for (const auto& f : of_kind(check(r).flags, FlagKind::NotBooked)) missing.insert(*f.person);
    EXPECT_EQ(missing, (std::set<std::string>{"Eli Park"}));

    // One week: everyone written is crew, however little they are on.
    const std::vector<Date> week(dates.begin(), dates.begin() + 5);
    const auto short_one = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)), Entry("Cal Dunn", "Oak St", mar(12))}, week);
    // Ana and Cal are each written on one of five dates, so each is missing on four: 4 + 4 = 8.
    EXPECT_EQ(of_kind(check(short_one).flags, FlagKind::NotBooked).size(), 8u);

    // A crew list keeps everyone on it expected.
    auto listed = r;
    listed.crew_list = Strings{"Ana Ruiz", "Cal Dunn"};
    // Ana works all ten dates and Cal only one, which leaves 10 - 1 = 9 findings, all for Cal.
    // Being on the list overrides the rule that dropped Cal above, and Eli is no longer checked
    // because the list leaves Eli out.
    EXPECT_EQ(of_kind(check(listed).flags, FlagKind::NotBooked).size(), 9u);
}

TEST(AnalyzeNotBooked, AWeekdayKeptWithASkeletonCrewExpectsNobody) {
    // Eight people, Mon to Fri: Monday is a holiday on which only Ana is on call; Hal has nothing
    // on Thursday.
    std::vector<Date> dates;
    for (unsigned d = 10; d <= 14; ++d) dates.push_back(mar(d));
    const Strings crew{"Ana Ruiz", "Ben Carter", "Cal Dunn", "Dee Moss", "Eli Park", "Fay Wong", "Gus Hale", "Hal Ito"};
    std::vector<model::Assignment> entries{Entry("Ana Ruiz", "Oak St", mar(10))};
    // Tuesday to Friday are full apart from Hal's Thursday. If Monday counted as an ordinary
    // working day, the seven people not on call would each add a finding for it.
    for (unsigned d = 11; d <= 14; ++d)
        for (const auto& name : crew)
            if (!(name == "Hal Ito" && d == 13)) entries.push_back(Entry(name, "Oak St", mar(d)));
    const auto r = reading_of(entries, dates);
    EXPECT_EQ(messages(of_kind(check(r).flags, FlagKind::NotBooked)), (Strings{"Hal Ito has nothing on Thu 3/13."}));

    // A week that is thin every day has no busy days to tell a holiday by: each gap is found.
    std::vector<model::Assignment> thin;
    // Puts a different person on each day, Ana on Monday through Eli on Friday. With Fay added on
    // Monday, no day has more than two of the six people.
    for (unsigned d = 10; d <= 14; ++d) thin.push_back(Entry(crew[d - 10], "Oak St", mar(d)));
    thin.push_back(Entry("Fay Wong", "Oak St", mar(10)));
    // Six people over five days make 30 places, and six of them are filled, which leaves 24 gaps.
    EXPECT_EQ(of_kind(check(reading_of(thin, dates)).flags, FlagKind::NotBooked).size(), 24u);
}

TEST(AnalyzeUnstaffed, OpenSlotsAndNobody) {
    std::vector<Date> dates;
    for (unsigned d = 10; d <= 15; ++d) dates.push_back(mar(d));
    settings::Settings s = in_the_week();
    s.workdays = {true, true, true, true, true, false, false};
    // An open slot is reported even when someone else already works that job on the date, as Ana
    // does at Oak St on Wednesday. It is also reported for the shop and on Saturday, which is not
    // a working day here.
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)), Entry("Ana Ruiz", "Oak St", mar(11)),
                         Entry({}, "Oak St", mar(12)).open(), Entry("Ana Ruiz", "Oak St", mar(12)),
                         Entry("Ana Ruiz", "Oak St", mar(13)), Entry("Ana Ruiz", "Oak St", mar(14)),
                         Entry("Ben Carter", "Elm St", mar(15)).open(), Entry({}, "Shop", mar(13)).open(),
                         // Pine Rd worked Monday and Thursday and written with nobody on it Tuesday,
                         // which the sheet says is closed, and Wednesday.
                         Entry("Ben Carter", "Pine Rd", mar(10)), Entry("Ben Carter", "Pine Rd", mar(13)),
                         Entry({}, "Pine Rd", mar(11)), Entry({}, "Pine Rd", mar(12)),
                         Entry("Ben Carter", "Travel", mar(11)), Entry("Ben Carter", "Shop", mar(12)),
                         Entry("Ben Carter", "Travel", mar(14))},
                        dates);
    // Cedar Ln is listed as a job but has no entries at all, so it lacks people on each working
    // date the sheet does not close. The yard is listed in the same way and yet gives no finding.
    r.jobs = {"Oak St", "Cedar Ln", "the yard"};
    // The double space in this Cedar Ln is deliberate: the closed day has to reach the job through
    // the same name matching as the rest, or Tuesday would be reported.
    r.inactive_days = {{"Cedar  Ln", mar(11)}, {"Pine Rd", mar(11)}};
    const auto flags = of_kind(check(r, s).flags, FlagKind::Unstaffed);
    // Pine Rd's empty Tuesday is a day the sheet says nobody works there.
    EXPECT_EQ(messages(flags), (Strings{"Nobody is on Cedar Ln on Mon 3/10.",
                                        "Nobody is on Cedar Ln on Wed 3/12.", "Oak St still needs someone on Wed 3/12.",
                                        "Nobody is on Pine Rd on Wed 3/12.", "Nobody is on Cedar Ln on Thu 3/13.",
                                        "Shop still needs someone on Thu 3/13.", "Nobody is on Cedar Ln on Fri 3/14.",
                                        "Elm St still needs someone on Sat 3/15."}));
    for (const auto& f : flags) {
        EXPECT_FALSE(f.person);
        EXPECT_TRUE(f.sites.empty());
        // The flag and the wording must agree: open_slot is set exactly when the message says
        // "still needs", and clear when it says that nobody is on the job.
        EXPECT_EQ(f.open_slot, f.message.find("still needs") != std::string::npos);
    }
    // Index 2 is the first open slot in the sorted list, after the two Cedar Ln findings of Monday
    // and Wednesday.
    EXPECT_EQ(flags[2].job, "Oak St");

    // Without working dates only the open slots remain.
    settings::Settings none = in_the_week();
    none.workdays = {};
    EXPECT_EQ(messages(of_kind(check(r, none).flags, FlagKind::Unstaffed)),
              (Strings{"Oak St still needs someone on Wed 3/12.", "Shop still needs someone on Thu 3/13.",
                       "Elm St still needs someone on Sat 3/15."}));
}

TEST(AnalyzeUnstaffed, OnlyAJobWrittenOnTheDayCanLackPeople) {
    // A job without a row of its own runs on the days it is written: the days between two of them
    // are no days it needs anyone (a customer called Thursday and Saturday needs nobody on Friday).
    std::vector<Date> dates;
    // Thursday to Tuesday, so the range crosses a weekend and the two settings used below can
    // differ on Saturday.
    for (unsigned d = 13; d <= 18; ++d) dates.push_back(mar(d));
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(14)), Entry("Ana Ruiz", "Oak St", mar(17)),
                         Entry("Ana Ruiz", "Elm St", mar(13)), Entry("Ana Ruiz", "Elm St", mar(15)),
                         Entry("Ana Ruiz", "Elm St", mar(16)), Entry("Ana Ruiz", "Elm St", mar(18))},
                        dates);
    settings::Settings weekdays = in_the_week();
    weekdays.workdays = {true, true, true, true, true, false, false};
    // Both jobs have unwritten days between written ones, Oak St from Saturday to Sunday and Elm
    // St on Friday and Monday. None of these gaps is reported under either setting.
    EXPECT_TRUE(of_kind(check(r, weekdays).flags, FlagKind::Unstaffed).empty());
    EXPECT_TRUE(of_kind(check(r).flags, FlagKind::Unstaffed).empty());
    // Written with nobody on it: a finding on a working date only.
    r.assignments.push_back(Entry({}, "Elm St", mar(14)));
    // Oak St is written empty on a Saturday. The weekday settings pass over it, while the check
    // without settings counts that date as worked and reports it.
    r.assignments.push_back(Entry({}, "Oak St", mar(15)));
    EXPECT_EQ(messages(of_kind(check(r, weekdays).flags, FlagKind::Unstaffed)), (Strings{"Nobody is on Elm St on Fri 3/14."}));
    EXPECT_EQ(messages(of_kind(check(r).flags, FlagKind::Unstaffed)),
              (Strings{"Nobody is on Elm St on Fri 3/14.", "Nobody is on Oak St on Sat 3/15."}));
}

TEST(AnalyzeNotBooked, ASchedulesMostlyQuietWeekendsAskNobodyOnItsBusierSaturday) {
    // Sat 3/8 to Sun 3/16 for four people, every weekday full. Sat 3/8 has three of them at work; the
    // other weekend days are quiet, so the weekend is overtime and Dee is not missing on Sat 3/8. When
    // every Saturday is busy, the office works Saturdays and Dee is missed on each.
    struct Case {
        std::vector<unsigned> dates;
        std::vector<unsigned> busy_weekend;  // weekend days three of the four work
        Strings not_booked;
    };
    // What decides is the share of weekend dates in the schedule that are busy. In the first case
    // it is one of four and the weekend does not count, in the second two of two, in the third one
    // of two, which is still enough. The quiet Sunday of the third case stays unreported, so a
    // weekend that counts does not make its empty days count.
    const std::vector<Case> cases = {
        {{8, 9, 10, 11, 12, 13, 14, 15, 16}, {8}, {}},
        {{8, 10, 11, 12, 13, 14, 15}, {8, 15}, {"Dee has nothing on Sat 3/8.", "Dee has nothing on Sat 3/15."}},
        // Half the weekend busy: a Saturday worked, a Sunday off, as one week shows it.
        {{8, 9, 10, 11, 12, 13, 14}, {8}, {"Dee has nothing on Sat 3/8."}},
    };
    for (const auto& c : cases) {
        std::vector<model::Assignment> entries;
        std::vector<Date> dates;
        for (const unsigned d : c.dates) {
            dates.push_back(mar(d));
            // Weekdays are numbered from Monday as 0, so 5 and 6 are Saturday and Sunday.
            const bool weekend = calendar::weekday(mar(d)) >= 5;
            const bool busy = std::find(c.busy_weekend.begin(), c.busy_weekend.end(), d) != c.busy_weekend.end();
            // A quiet weekend day gets no entries but was already added to the dates, so the check
            // still sees it as part of the schedule.
            if (weekend && !busy) continue;
            for (const char* who : {"Ana Ruiz", "Ben Carter", "Cal Ortiz"}) entries.push_back(Entry(who, "Oak St", mar(d)));
            // Dee works on weekdays only, which makes her the one person who can be missing on a
            // busy weekend day.
            if (!weekend) entries.push_back(Entry("Dee", "Elm St", mar(d)));
        }
        EXPECT_EQ(messages(of_kind(check(reading_of(entries, dates)).flags, FlagKind::NotBooked)), c.not_booked)
            << c.dates.size();
    }
}

TEST(AnalyzeDoubleBooked, AHalfDayAtOneJobLeavesTheRestOfTheDayToAnUntimedOne) {
    struct Case {
        std::vector<model::Assignment> entries;
        bool double_booked;
    };
    // Sets the part on the assignment directly because it may be empty, which is how the untimed
    // entries of the table are made.
    auto at = [](const char* job, std::optional<Part> part) {
        model::Assignment e = Entry("Shaz Lee", job, mar(12));
        e.part = part;
        return e;
    };
    // By the plain time rules a morning, 0 to 720, overlaps an untimed whole day. With exactly two
    // jobs the untimed one is taken as the other half instead, 720 to 1440, and the two only
    // touch. A third job or two equal halves leave the plain rules in force.
    const std::vector<Case> cases = {
        {{at("Hove", Part::Am), at("Kemp Town", std::nullopt)}, false},
        {{at("Hove", std::nullopt), at("Kemp Town", Part::Pm)}, false},
        // Both mornings, or three jobs, is more than a split day holds.
        {{at("Hove", Part::Am), at("Kemp Town", Part::Am)}, true},
        {{at("Hove", Part::Am), at("Kemp Town", std::nullopt), at("Preston Park", std::nullopt)}, true},
        {{at("Hove", std::nullopt), at("Kemp Town", std::nullopt)}, true},
    };
    for (const auto& c : cases) {
        const auto flags = of_kind(check(reading_of(c.entries)).flags, FlagKind::DoubleBooked);
        // The failure text reads the second entry, so each case needs at least two entries.
        EXPECT_EQ(flags.size(), c.double_booked ? 1u : 0u) << c.entries.size() << " " << c.entries[1].job.value_or("");
    }
}

TEST(AnalyzeEntries, HoursWithNoJobBookThePersonAndStaffNothing) {
    std::vector<Date> dates;
    // Three dates are needed for Dee Fox: if the bare Monday entry made Dee someone to check,
    // Tuesday and Wednesday would each add a finding.
    for (unsigned d = 10; d <= 12; ++d) dates.push_back(mar(d));
    // Ana has hours on Tuesday at no named job, Cal only a start; Oak St is Ana's job around it.
    const auto r = reading_of({Entry("Ana Ruiz", "Oak St", mar(10)), Entry("Ana Ruiz", {}, mar(11)).times(hm(7), hm(15)),
                               Entry("Ana Ruiz", "Oak St", mar(12)), Entry("Cal Dunn", {}, mar(10)).start(hm(7)),
                               Entry("Cal Dunn", "Elm St", mar(11)), Entry("Cal Dunn", "Elm St", mar(12)),
                               Entry("Dee Fox", {}, mar(10))},
                              dates);
    const auto result = check(r);
    // Dee Fox has an entry with neither job nor times nor status: nothing to check. Oak St, with no
    // row of its own, is no job that runs on Tuesday.
    EXPECT_TRUE(messages(result.flags).empty());
    EXPECT_TRUE(result.infos.empty());
}

TEST(AnalyzeEntries, WhatEachEntryCountsAs) {
    const Date d = mar(10);
    // A status entry's job is not staffed; a job without a person is ignored; an open slot with a
    // name beside it is only the open slot and does not make the name someone to check.
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", d).status(Status::Off), Entry({}, "Elm St", d),
                         Entry("Cal Dunn", "Ash Ct", d).open(), Entry("Ben Carter", "Pine Rd", d)},
                        {d});
    r.jobs = {"Oak St", "Elm St"};
    const auto result = check(r);
    // Open slots and empty jobs are not grouped apart. They sort together by job name, so Ash Ct
    // comes before Elm St and Oak St.
    EXPECT_EQ(messages(result.flags), (Strings{"Ash Ct still needs someone on Mon 3/10.",
                                               "Nobody is on Elm St on Mon 3/10.", "Nobody is on Oak St on Mon 3/10."}));
}

TEST(AnalyzeOrder, FindingsAndNotesInReadingOrder) {
    const Date mon = mar(10), tue = mar(11);
    auto r = reading_of({// Tuesday first in the reading, to show dates sort.
                         Entry("Ben Carter", "Oak St", tue), Entry("Ben Carter", "Elm St", tue),
                         Entry("Ben Carter", {}, tue).status(Status::Pto),
                         Entry("Ana Ruiz", "Oak St", mon), Entry("Ana Ruiz", "Elm St", mon),
                         Entry("Ana Ruiz", {}, mon).status(Status::Sick), Entry("Zoë Park", "Ash Ct", mon),
                         Entry("Zoë Park", "Shop", mon), Entry("Émile Roy", "Ash Ct", mon),
                         Entry("Émile Roy", "Shop", mon), Entry("abe Lin", "Ash Ct", mon), Entry("abe Lin", "Shop", mon),
                         Entry({}, "Pine Rd", mon).open()},
                        {mon, tue});
    r.jobs = {"Pine Rd", "Cedar Ln"};
    const auto result = check(r);
    // Findings sort by date, then by kind: double bookings, work on a day off, people with no
    // work, jobs with no people. Names decide within a kind, so Cedar Ln with nobody comes before
    // the open slot at Pine Rd. Pine Rd is written on Monday only and is not reported for Tuesday,
    // whereas Cedar Ln is listed but written nowhere and is reported on both dates.
    EXPECT_EQ(messages(result.flags),
              (Strings{"Ana Ruiz is at Oak St and Elm St on Mon 3/10.",
                       "Ana Ruiz is out sick on Mon 3/10 but is also on Oak St and Elm St.",
                       "Ben Carter has nothing on Mon 3/10.",
                       "Nobody is on Cedar Ln on Mon 3/10.",
                       "Pine Rd still needs someone on Mon 3/10.",
                       "Ben Carter is at Oak St and Elm St on Tue 3/11.",
                       "Ben Carter is on PTO on Tue 3/11 but is also on Oak St and Elm St.",
                       "Ana Ruiz has nothing on Tue 3/11.",
                       "Zoë Park has nothing on Tue 3/11.",
                       "abe Lin has nothing on Tue 3/11.",
                       "Émile Roy has nothing on Tue 3/11.",
                       "Nobody is on Cedar Ln on Tue 3/11."}));
    // Upper case before lower case, accents after plain letters.
    EXPECT_EQ(messages(result.infos), (Strings{"Zoë Park is at Ash Ct and Shop on Mon 3/10.",
                                               "abe Lin is at Ash Ct and Shop on Mon 3/10.",
                                               "Émile Roy is at Ash Ct and Shop on Mon 3/10."}));
}

TEST(AnalyzeOrder, OpenSlotBeforeNobodyOfTheSameName) {
    // Two sites that the user split apart show the same name; the open slot keeps first place.
    const Date d = mar(10);
    auto r = reading_of({Entry({}, "Oak", d).open()}, {d});
    r.jobs = {"Oak St"};
    model::Answers split;
    // Answering no keeps the two sites separate in the match. Merged into one, they could not give
    // two findings under a single name.
    split.push(model::question::SameSite{"Oak", "Oak St"}, model::Answer::no());
    auto m = matching::match_entities(r, split, matching::NoModel{});
    // Changes only the name shown for the first site, so both read "Oak St". Date, kind and job
    // name are then equal, and only the open slot can decide the order.
    m.sites.set(m.site("Oak"), "Oak St");
    const auto result = analyze::analyze(r, in_the_week(), m);
    EXPECT_EQ(messages(result.flags),
              (Strings{"Oak St still needs someone on Mon 3/10.", "Nobody is on Oak St on Mon 3/10."}));
}

TEST(AnalyzeChips, FindingsCarryTheMergesTheyShow) {
    const Date d = mar(10);
    auto r = reading_of({Entry("Ana Ruiz", "Oak St", d), Entry("Ana Ruiz", "Elm St", d)}, {d, mar(11)});
    r.jobs = {"Pine Rd"};
    auto m = match(r);
    // Replaces the merges after matching, so the indexes expected below are fixed by this list and
    // do not depend on what the matcher finds in the reading.
    m.merges = {{"Anna Ruiz", "Ana Ruiz", matching::MergeKind::Person, matching::MergeReason::Spelling},
                {"Oak Street", "Oak St", matching::MergeKind::Job, matching::MergeReason::Address},
                {"Oak St", "Ana Ruiz", matching::MergeKind::Job, matching::MergeReason::Spelling},
                {"Pine Road", "Pine Rd", matching::MergeKind::Job, matching::MergeReason::Address},
                {"ana ruiz", "Ana Ruiz", matching::MergeKind::Person, matching::MergeReason::Spelling},
                {"Elm", "Elm St", matching::MergeKind::Job, matching::MergeReason::JobNumber}};
    const auto result = analyze::analyze(r, in_the_week(), m);
    // Stops the test if the list differs, because the lines below pick flags by position.
    ASSERT_EQ(messages(result.flags), (Strings{"Ana Ruiz is at Oak St and Elm St on Mon 3/10.",
                                               "Nobody is on Pine Rd on Mon 3/10.", "Ana Ruiz has nothing on Tue 3/11.",
                                               "Nobody is on Pine Rd on Tue 3/11."}));
    // The flag shows Ana Ruiz, Oak St and Elm St, which picks 0 and 4 for the person and 1 and 5
    // for the sites. Merge 2 also ends in "Ana Ruiz" but is a job merge, so it does not match the
    // person.
    EXPECT_EQ(result.flags[0].merges_used, (std::vector<std::size_t>{0, 1, 4, 5}));
    EXPECT_EQ(result.flags[1].merges_used, (std::vector<std::size_t>{3}));
    // This finding names only the person, so the site merges drop out even though Ana works at
    // those sites on the other date.
    EXPECT_EQ(result.flags[2].merges_used, (std::vector<std::size_t>{0, 4}));
}

TEST(AnalyzeEmpty, EmptyReadingGivesNothing) {
    // With no dates, people or jobs, both matching and the check have to cope with empty input and
    // return empty lists.
    const auto result = check(model::Reading{});
    EXPECT_TRUE(result.flags.empty());
    EXPECT_TRUE(result.infos.empty());
}

namespace {

// The overlap rules applied pair by pair, as a reference for the sorted sweep.
struct Reference {
    // Both are indexed by place, where site letter 'a' is 0. An entry in twice means two
    // overlapping works at that place, and one in clash means an overlap with a different job
    // site.
    std::vector<bool> twice, clash;
};

// A day of exactly two job sites, one only for a morning or an afternoon and the other untimed, is a
// split day: the untimed one holds the other half.
std::vector<analyze::Work> split_halves(std::vector<analyze::Work> works, const std::vector<bool>& is_job) {
    // Sorts the job sites by how their works are written. These are sets, so several entries for
    // one site count as one site.
    std::set<std::string> halves, untimed, other;
    std::set<Part> parts;
    for (const auto& w : works) {
        // Works at the shop do not take part: they neither prevent a split day nor get changed by
        // it.
        if (!is_job[static_cast<std::size_t>(w.site[0] - 'a')]) continue;
        if (!w.start && !w.end && (w.part == Part::Am || w.part == Part::Pm)) {
            halves.insert(w.site);
            parts.insert(*w.part);
        } else if (!w.start && !w.part) {
            // A work with only an end lands here as well, in line with span, which treats it as a
            // whole day.
            untimed.insert(w.site);
        } else {
            // Timed works, lone starts and half days without a side end up here, and a single one
            // of them rules out the split.
            other.insert(w.site);
        }
    }
    // The split needs one half-day site, one untimed site, nothing else and a single side of the
    // day. A site written both for the morning and untimed fails the last test, and one written
    // for morning and afternoon fails the parts test.
    if (halves.size() != 1 || untimed.size() != 1 || !other.empty() || parts.size() != 1 ||
        *halves.begin() == *untimed.begin())
        return works;
    for (auto& w : works)
        if (w.site == *untimed.begin()) {
            // Clears a lone end so that the part alone sets the span. Every work at this site is
            // changed, and all of them are untimed, since a timed one would have filled other and
            // returned above.
            w.end.reset();
            w.part = *parts.begin() == Part::Am ? Part::Pm : Part::Am;
        }
    return works;
}

Reference pairwise(std::vector<analyze::Work> works, std::size_t places, const std::vector<bool>& is_job) {
    // The split has to be applied before any pair is compared, because it turns untimed works into
    // half days and so removes overlaps. It works on the copy taken by value.
    works = split_halves(std::move(works), is_job);
    Reference ref{std::vector<bool>(places), std::vector<bool>(places)};
    for (std::size_t i = 0; i < works.size(); ++i)
        for (std::size_t j = i + 1; j < works.size(); ++j) {
            if (!analyze::overlap(works[i], works[j])) continue;
            const auto a = static_cast<std::size_t>(works[i].site[0] - 'a');
            const auto b = static_cast<std::size_t>(works[j].site[0] - 'a');
            // Two works at one place count as listed twice wherever they are, the shop included.
            // Works at different places clash only if both are job sites, and then both are
            // marked.
            if (a == b) ref.twice[a] = true;
            else if (is_job[a] && is_job[b]) ref.clash[a] = ref.clash[b] = true;
        }
    return ref;
}

}  // namespace

TEST(AnalyzeDay, MatchesThePairwiseRulesOnRandomDays) {
    // Places a to e are job sites, f is the shop. Each random day is checked through the whole week
    // check and compared with the pair-by-pair rules.
    const std::vector<std::string> names = {"Ash Ct", "Birch Ln", "Cedar Rd", "Dogwood Dr", "Elm St", "Shop"};
    const std::vector<bool> is_job = {true, true, true, true, true, false};
    // The fixed seed lets a failing round be reproduced by running the test again, and the round
    // number in the failure text shows where to look.
    std::mt19937 rng(20250310);
    const Date d = mar(10);
    for (int round = 0; round < 400; ++round) {
        // Gives two to eight works over six places, so repeated places and crowded days are
        // common.
        const int n = 2 + static_cast<int>(rng() % 7);
        std::vector<model::Assignment> entries;
        std::vector<analyze::Work> works;
        for (int i = 0; i < n; ++i) {
            const auto place = rng() % names.size();
            Entry e("Ana Ruiz", names[place], d);
            // Two of the six outcomes, 4 and 5, fall to the default, so works with both times are
            // the most frequent kind.
            switch (rng() % 6) {
                case 0: break;  // whole day
                case 1: e.part(rng() % 2 ? Part::Am : Part::Pm); break;
                case 2: e.part(Part::HalfDay); break;
                case 3: e.start(static_cast<uint16_t>(rng() % 1440)); break;
                // Full hours make touching spans, equal starts and ends, and ends before the start
                // turn up often, which random minutes would seldom do.
                default: e.times(static_cast<uint16_t>(rng() % 24 * 60), static_cast<uint16_t>(rng() % 24 * 60)); break;
            }
            if (rng() % 20 == 0) e = Entry("Ana Ruiz", names[place], d);  // more whole days now and then
            entries.push_back(e);
            // The reference reads its times and part from the stored assignment, so both sides
            // work on the same data even when the entry was replaced just above.
            const model::Assignment& a = entries.back();
            works.push_back({std::string(1, static_cast<char>('a' + place)), a.start, a.end, a.part});
        }
        const auto ref = pairwise(works, names.size(), is_job);
        const auto result = check(reading_of(entries, {d}));

        // Builds the expected lists in the order in which places first appear in the day, since
        // that is the order the check has to use. A place visited before is skipped, so each is
        // named once.
        std::vector<std::string> twice, clash;
        std::vector<bool> seen(names.size());
        for (const auto& w : works) {
            const auto p = static_cast<std::size_t>(w.site[0] - 'a');
            if (seen[p]) continue;
            seen[p] = true;
            if (ref.twice[p]) twice.push_back(names[p]);
            if (ref.clash[p]) clash.push_back(names[p]);
        }
        std::vector<std::string> got_twice;
        // Only duplicate notes are collected. The random days also produce notes on split days or
        // the shop, which the reference does not model.
        for (const auto& info : result.infos)
            if (info.kind == InfoKind::DuplicateEntry) got_twice.push_back(info.sites.at(0));
        EXPECT_EQ(got_twice, twice) << "round " << round;
        const auto doubles = of_kind(result.flags, FlagKind::DoubleBooked);
        if (clash.empty()) EXPECT_TRUE(doubles.empty()) << "round " << round;
        else {
            // With one person and one date, all clashes have to be gathered in a single finding,
            // however many pairs overlap.
            ASSERT_EQ(doubles.size(), 1u) << "round " << round;
            EXPECT_EQ(doubles[0].sites, clash) << "round " << round;
        }
    }
}

TEST(AnalyzeScale, ManyEntriesOnOneDayAndManyPeople) {
    // A pasted sheet can pile thousands of entries onto one day; the check must still finish quickly.
    std::vector<model::Assignment> entries;
    const Date d = mar(10);
    // Neighbouring entries alternate between the sites and overlap by a minute: entry 0 is Elm St
    // from 0 to 2, entry 1 is Oak St from 1 to 3. Comparing 6000 entries pair by pair would take
    // about 18 million steps.
    for (int i = 0; i < 6000; ++i)
        entries.push_back(Entry("Ana Ruiz", i % 2 ? "Oak St" : "Elm St", d)
                                  .times(static_cast<uint16_t>(i % 1000), static_cast<uint16_t>(i % 1000 + 2)));
    // The morning off ends at minute 720, so many of the entries at both sites fall inside it and
    // one status has to be set against thousands of works.
    entries.push_back(Entry("Ana Ruiz", {}, d).status(Status::Off).part(Part::Am));
    const auto result = check(reading_of(entries, {d}));
    // Thousands of overlaps still give one finding of each kind, with each site named once. Elm St
    // comes first because entry 0 is there.
    EXPECT_EQ(messages(result.flags), (Strings{"Ana Ruiz is at Elm St and Oak St on Mon 3/10.",
                                               "Ana Ruiz is off on Mon 3/10 but is also on Elm St and Oak St."}));
}
