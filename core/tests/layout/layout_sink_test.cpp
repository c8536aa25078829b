/*
 * Checks how what a cell says turns into entries, counters and questions on a Sink. The Sink tests
 * call its methods directly with a crew table, a person, a day and fallback values; the JobCell
 * tests go one step higher and hand a parsed cell to job_cell, which fills the same Sink. The
 * FillDown tests cover labels repeated down a column and the question this may raise for the user.
 * A Sink accumulates, so a case either starts with a fresh one or counts on from the entries
 * already there. Times are minutes from midnight, so 420 is 7:00.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/cells.hpp"
#include "layout/internal.hpp"
#include "crewlark/text.hpp"
#include "support/layout_sheets.hpp"

using namespace crewlark;
using namespace crewlark::testing_sheets;
using layout::EntryDefaults;
using layout::LabelEntry;
using layout::Sink;

namespace {

// The table is keyed by text::key(name) while the crew keeps its name as written. A lookup
// therefore has to go through the same key, which is how «crew 2» finds «Crew 2» below.
layout::Crews crews_with(const std::string& name, std::vector<std::string> members) {
    layout::Crews crews;
    crews.by_key[text::key(name)] = layout::Crew{name, std::move(members)};
    return crews;
}

// The place and the day are passed through untouched and play no part in the decisions tested
// here; WorkExpandsACrew checks that both come out on each entry as given.
const model::CellRef kCell{0, 4, 2};
const Date kDay = ymd(2025, 3, 3);

// An entry without a person shows as «-», so it keeps its position in the list and a comparison
// fails visibly instead of coming up one name short.
std::vector<std::string> persons(const Sink& s) {
    std::vector<std::string> out;
    for (const auto& a : s.assignments) out.push_back(a.person.value_or("-"));
    return out;
}

}  // namespace

// One call for a crew gives one entry per member, each with the same job, hours, notes, day and
// cell. The crew is written in lower case and the job with stray spaces, so matching by key and
// tidying of the job label are covered too.
TEST(Sink, WorkExpandsACrew) {
    Sink s;
    const auto crews = crews_with("Crew 2", {"Dana", "Ben"});
    cells::Item item{"Crew 2", std::string("gate code"), times::Span{420, 900}, std::nullopt};
    // The item has a note and so do the defaults: both are kept, the item's first, joined by «; ».
    // The part of the day comes from the defaults alone.
    s.work(crews, "crew 2", " Maple  Ave ", kDay, item, EntryDefaults{std::string("bring ladder"), {}, model::Part::Am},
           kCell);
    ASSERT_EQ(persons(s), (std::vector<std::string>{"Dana", "Ben"}));
    EXPECT_TRUE(s.crew_expanded);
    for (const auto& a : s.assignments) {
        EXPECT_EQ(a.job, "Maple Ave");
        EXPECT_EQ(a.note, "gate code; bring ladder");
        EXPECT_EQ(a.start, 420);
        EXPECT_EQ(a.end, 900);
        EXPECT_EQ(a.part, model::Part::Am);
        EXPECT_EQ(a.date, kDay);
        EXPECT_EQ(a.cell, kCell);
        EXPECT_FALSE(a.unstaffed);
        EXPECT_FALSE(a.status);
    }
    // Both counters are unsigned, so a sum of zero means each is zero: work that succeeds does not
    // count the cell as read. That count shows up only in the tests that go through job_cell.
    EXPECT_EQ(s.cells_read + s.cells_unplaced, 0u);
}

// With no note or hours on the item, the note, span and part all come from the defaults. An empty
// crew table leaves the name standing for itself, with its spaces tidied and crew_expanded still
// false.
TEST(Sink, WorkTakesTheDefaultsWhenTheItemIsSilent) {
    Sink s;
    s.work({}, "  Dana   Smith ", "Oak St", kDay, cells::Item{"Dana Smith", {}, {}, {}},
           EntryDefaults{std::string("n"), times::Span{360, 840}, model::Part::Pm}, kCell);
    ASSERT_EQ(s.assignments.size(), 1u);
    EXPECT_EQ(s.assignments[0].person, "Dana Smith");
    EXPECT_EQ(s.assignments[0].note, "n");
    EXPECT_EQ(s.assignments[0].start, 360);
    EXPECT_EQ(s.assignments[0].part, model::Part::Pm);
    EXPECT_FALSE(s.crew_expanded);
}

// A refused entry leaves no assignment and adds one to cells_unplaced. The rule for numbers
// differs by side: as a job «40» is refused and «400» kept, while as a person even the four digits
// of «2231» are refused. «-1e3» counts as a number despite its letter.
TEST(Sink, WorkRefusesDaysNumbersAndMarks) {
    struct Case {
        std::string person, job;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"Monday", "Oak St", false}, {"12", "Oak St", false},  {"3.5", "Oak St", false}, {"-1e3", "Oak St", false},
        {"Dana", "Tue", false},      {"Dana", "3/4", false},   {"Dana", "40", false},    {"Dana", "10.5", false},
        // A bare number of three or more digits where a job belongs is the job's number.
        {"Dana", "400", true},       {"Dana", " 2231 ", true}, {"2231", "Oak St", false},
        // A text with no letter and no digit names no one.
        {"***", "Oak St", false},    {"---", "Oak St", false}, {"?!", "Oak St", false},  {"Ana-María", "Oak St", true},
    };
    for (const auto& c : cases) {
        Sink s;
        s.work({}, c.person, c.job, kDay, cells::Item{c.person, {}, {}, {}}, {}, kCell);
        EXPECT_EQ(s.assignments.size(), c.kept ? 1u : 0u) << c.person << " / " << c.job;
        EXPECT_EQ(s.cells_unplaced, c.kept ? 0u : 1u) << c.person << " / " << c.job;
    }
}

// Hours can be booked for people with no job named. Crews expand as they do for work, and each
// entry has neither a job nor a status, so code that reads entries cannot assume that one of the
// two is set.
TEST(Sink, BookedKeepsHoursWithNoJob) {
    Sink s;
    s.booked(crews_with("Crew 2", {"Dana", "Ben"}), "Crew 2", kDay,
             EntryDefaults{std::string("late"), times::Span{420, 930}, {}}, kCell);
    ASSERT_EQ(persons(s), (std::vector<std::string>{"Dana", "Ben"}));
    EXPECT_TRUE(s.crew_expanded);
    for (const auto& a : s.assignments) {
        EXPECT_FALSE(a.job);
        EXPECT_FALSE(a.status);
        EXPECT_EQ(a.start, 420);
        EXPECT_EQ(a.end, 930);
        EXPECT_EQ(a.note, "late");
    }
    // A start alone is kept alone; a person that is no name is refused as work is.
    s.booked({}, "Ray", kDay, EntryDefaults{{}, {}, {}, 420}, kCell);
    EXPECT_EQ(s.assignments.back().start, 420);
    EXPECT_FALSE(s.assignments.back().end);
    s.booked({}, "***", kDay, EntryDefaults{{}, times::Span{420, 930}, {}}, kCell);
    // Still three entries: Dana, Ben and Ray. The refused «***» shows only in cells_unplaced,
    // although it came with valid hours.
    EXPECT_EQ(s.assignments.size(), 3u);
    EXPECT_EQ(s.cells_unplaced, 1u);
}

// The fourth default is a start with no end. It is used only when there is no span: the first
// entry starts at 420 with no end, while the second has its own 480 to 600 and the 420 is dropped
// rather than mixed in.
TEST(Sink, WorkKeepsALoneStartOnlyWithoutASpan) {
    Sink s;
    s.work({}, "Dana", "Oak St", kDay, cells::Item{"Dana", {}, {}, {}}, EntryDefaults{{}, {}, {}, 420}, kCell);
    s.work({}, "Dana", "Oak St", kDay, cells::Item{"Dana", {}, times::Span{480, 600}, {}},
           EntryDefaults{{}, {}, {}, 420}, kCell);
    ASSERT_EQ(s.assignments.size(), 2u);
    EXPECT_EQ(s.assignments[0].start, 420);
    EXPECT_FALSE(s.assignments[0].end);
    EXPECT_EQ(s.assignments[1].start, 480);
    EXPECT_EQ(s.assignments[1].end, 600);
}

// The words for infinity and not-a-number are names and places like any other.
TEST(Sink, WorkKeepsNamesThatSpellNumberWords) {
    // Standard parsers such as strtod accept these spellings as numbers, so a number check that
    // relies on one alone would refuse them. Each word is used as person and as job, which puts
    // both checks to the test in one call.
    for (const std::string name : {"Nan", "NaN", "Inf", "Infinity", "nan", "-inf"}) {
        Sink s;
        s.work({}, name, name, kDay, cells::Item{name, {}, {}, {}}, {}, kCell);
        ASSERT_EQ(s.assignments.size(), 1u) << name;
        EXPECT_EQ(s.cells_unplaced, 0u);
    }
}

// The machine moves out of the name and into the note, with or without brackets, so «Rob digger»
// and «Rob (digger)» both end up as the person Rob. A bracketed «sub» also leaves the name but is
// noted as it stands.
TEST(Sink, APersonNamedWithTheMachineHeBringsIsHiredIn) {
    struct HiredCase {
        const char* written;
        const char* person;
        const char* note;  // "" for none
    };
    const std::vector<HiredCase> cases = {
        {"Rob digger", "Rob", "contractor (digger)"},
        {"Bob mini digger", "Bob", "contractor (mini digger)"},
        {"Rob (digger)", "Rob", "contractor (digger)"},
        {"Paco retroexcavadora", "Paco", "contractor (retroexcavadora)"},
        {"Rob (sub)", "Rob", "sub"},
        // A van is driven by the crew, and a word that is no first name is no operator.
        {"Rob van", "Rob van", ""},
        {"Yard digger", "Yard digger", ""},
        {"Rob", "Rob", ""},
    };
    for (const auto& c : cases) {
        Sink s;
        s.work({}, c.written, "Cambridge", kDay, cells::Item{c.written, {}, {}, {}}, {}, kCell);
        ASSERT_EQ(s.assignments.size(), 1u) << c.written;
        EXPECT_EQ(s.assignments[0].person.value_or("-"), c.person) << c.written;
        EXPECT_EQ(s.assignments[0].note.value_or(""), c.note) << c.written;
    }
}

// The flag tells that a crew's name was matched, not that entries came of it: the job «40» is
// refused, yet crew_expanded is set.
TEST(Sink, RefusedCrewEntryStillMarksTheCrew) {
    Sink s;
    s.work(crews_with("Crew 2", {"Dana"}), "Crew 2", "40", kDay, cells::Item{"Crew 2", {}, {}, {}}, {}, kCell);
    EXPECT_TRUE(s.assignments.empty());
    EXPECT_TRUE(s.crew_expanded);
    EXPECT_EQ(s.cells_unplaced, 1u);
}

// Status entries expand a crew too but, unlike work and booked, leave crew_expanded false.
TEST(Sink, StatusForACrew) {
    Sink s;
    s.status(crews_with("Crew 2", {"Dana", "Ben"}), "Crew 2", kDay, model::Status::Pto, model::Part::Am,
             std::string("dentist"), kCell);
    ASSERT_EQ(persons(s), (std::vector<std::string>{"Dana", "Ben"}));
    EXPECT_FALSE(s.crew_expanded);
    EXPECT_EQ(s.assignments[0].status, model::Status::Pto);
    EXPECT_EQ(s.assignments[0].part, model::Part::Am);
    EXPECT_EQ(s.assignments[0].note, "dentist");
    EXPECT_FALSE(s.assignments[0].job);
    // No checks: even a day word gets its entry; only a text that names no one does not.
    s.status({}, "Monday", kDay, model::Status::Off, {}, {}, kCell);
    EXPECT_EQ(s.assignments.size(), 3u);
    s.status({}, "***", kDay, model::Status::Off, {}, {}, kCell);
    EXPECT_EQ(s.assignments.size(), 3u);
    // A status for «***» is dropped without a trace, where work and booked would have added one to
    // cells_unplaced.
    EXPECT_EQ(s.cells_read + s.cells_unplaced, 0u);
}

// Labels are compared by key, which ignores case, extra spaces and accents, and the first spelling
// is the one kept.
TEST(Sink, GridJobKeepsOneLabelPerKey) {
    Sink s;
    for (const char* j : {"Elm St", "elm  st", "Élm St", "Oak St"}) s.grid_job(j);
    EXPECT_EQ(s.jobs, (std::vector<std::string>{"Elm St", "Oak St"}));
    // The check for duplicates has to see what the jobs list itself holds. If it knew only the
    // labels that came through grid_job, «pine rd» would be added as a fourth.
    s.jobs.push_back("Pine Rd");  // added directly by a reader
    s.grid_job("pine rd");
    EXPECT_EQ(s.jobs.size(), 3u);
}

TEST(JobCell, PeopleStatusOpenSlotInactiveAndNotes) {
    struct Case {
        std::string text;
        std::size_t entries, read, unplaced, inactive;
    };
    // The numbers are entries, cells read, cells unplaced and inactive days. Cells are counted,
    // not people: two names make two entries but one cell read. A status with nobody named has no
    // one to attach to, so «off» is unplaced and not read. The open slot «TBD» makes an entry
    // without a person.
    const std::vector<Case> cases = {
        {"Dana, Ben 7-3", 2, 1, 0, 0},
        {"off", 0, 0, 1, 0},
        {"TBD", 1, 1, 0, 0},
        {"rain day", 0, 1, 0, 1},
        {"Mon", 0, 1, 1, 0},  // a day where a person belongs: refused, yet the cell had an item
        {"***", 0, 1, 1, 0},  // a mark in place of a name: nobody
    };
    for (const auto& c : cases) {
        Sink s;
        const auto parsed = cells::parse_cell(c.text, cells::Mode::People);
        layout::job_cell(s, {}, "Maple Ave", kDay, parsed, {}, kCell);
        EXPECT_EQ(s.assignments.size(), c.entries) << c.text;
        EXPECT_EQ(s.cells_read, c.read) << c.text;
        EXPECT_EQ(s.cells_unplaced, c.unplaced) << c.text;
        EXPECT_EQ(s.inactive_days.size(), c.inactive) << c.text;
    }
    {
        Sink s;
        layout::job_cell(s, {}, "Maple Ave", kDay, cells::parse_cell("Dana, Ben 7-3", cells::Mode::People), {}, kCell);
        EXPECT_EQ(s.assignments[1].person, "Ben");
        // «7-3» is read as 7:00 to 15:00, that is 7 * 60 = 420 and 15 * 60 = 900.
        EXPECT_EQ(s.assignments[1].start, 420);
        EXPECT_EQ(s.assignments[1].end, 900);
    }
    {
        Sink s;
        layout::job_cell(s, {}, " Maple  Ave", kDay, cells::parse_cell("TBD", cells::Mode::People), {}, kCell);
        // at() throws when no entry was made, which fails the test instead of reading past the end
        // of an empty vector.
        const auto& slot = s.assignments.at(0);
        EXPECT_TRUE(slot.unstaffed);
        EXPECT_FALSE(slot.person);
        EXPECT_EQ(slot.job, "Maple Ave");
    }
    {  // a note alone moves nothing
        Sink s;
        cells::Parsed note_only;
        note_only.note = "call first";
        layout::job_cell(s, {}, "Maple Ave", kDay, note_only, {}, kCell);
        EXPECT_TRUE(s.assignments.empty());
        EXPECT_EQ(s.cells_read + s.cells_unplaced, 0u);
    }
}

// Hours go by the nearest source: the item's own, then the cell's, then the defaults. Ben keeps
// his 600, Dana takes the cell's 420, and the default span of 1 to 2 would show at once if it won.
// Notes add up instead, in that same order.
TEST(JobCell, CellSpanAndNotesOverTheDefaults) {
    Sink s;
    cells::Parsed p;
    p.items = {cells::Item{"Dana", {}, {}, {}}, cells::Item{"Ben", std::string("late"), times::Span{600, 900}, {}}};
    p.note = "gate code";
    p.span = times::Span{420, 930};
    layout::job_cell(s, {}, "Oak St", kDay, p, EntryDefaults{std::string("bring ladder"), times::Span{1, 2}, model::Part::Pm},
                     kCell);
    ASSERT_EQ(s.assignments.size(), 2u);
    EXPECT_EQ(s.assignments[0].note, "gate code; bring ladder");
    EXPECT_EQ(s.assignments[0].start, 420);
    EXPECT_EQ(s.assignments[0].part, model::Part::Pm);
    EXPECT_EQ(s.assignments[1].note, "late; gate code; bring ladder");
    EXPECT_EQ(s.assignments[1].start, 600);
}

// The parsed cell is built by hand so that a person, a status, an open slot and an inactive mark
// all apply at once. The status with its person wins: one entry, no inactive day and no job.
TEST(JobCell, StatusWithPeopleIgnoresOpenSlotAndInactive) {
    Sink s;
    cells::Parsed p;
    p.items = {cells::Item{"Dana", std::string("sick kid"), {}, {}}};
    p.status = cells::StatusPart{model::Status::Off, model::Part::Am};
    p.note = "cell note";
    p.open_slot = true;
    p.inactive = true;
    layout::job_cell(s, {}, "Oak St", kDay, p, EntryDefaults{std::string("row note"), {}, {}}, kCell);
    ASSERT_EQ(s.assignments.size(), 1u);
    EXPECT_EQ(s.assignments[0].status, model::Status::Off);
    EXPECT_EQ(s.assignments[0].part, model::Part::Am);
    // Only the person's own note is kept here; the cell's and the row's notes are not appended as
    // they are for work.
    EXPECT_EQ(s.assignments[0].note, "sick kid");
    EXPECT_FALSE(s.assignments[0].job);
    EXPECT_TRUE(s.inactive_days.empty());
    EXPECT_EQ(s.cells_read, 1u);
}

namespace {

// Rows are numbered from 0 by position in the list. The flag tells whether a blank at that place
// is one that needs a label.
std::vector<LabelEntry> labels(std::initializer_list<std::pair<const char*, bool>> spec) {
    std::vector<LabelEntry> out;
    std::size_t row = 0;
    for (const auto& [t, fillable] : spec) out.push_back(LabelEntry{t, row++, fillable});
    return out;
}

std::vector<std::string> texts(const std::vector<LabelEntry>& ls) {
    std::vector<std::string> out;
    for (const auto& l : ls) out.push_back(l.text);
    return out;
}

// The question for the column «Job» at 7, the same title and number the tests pass to the
// fill-down functions. Questions compare by value, so this one serves for the expected result and
// for giving an answer.
const model::Question kFill = model::question::FillDown{"Job", 7};

}  // namespace

// A run is a label with the blanks it fills directly below. Two runs are taken as the sheet's
// habit and raise no question; a single run is filled as well, but the user is asked about it.
TEST(FillDown, RunsDecideTheQuestion) {
    const model::Answers none;
    {  // two runs: filled, no question
        Sink s;
        auto ls = labels({{"A", true}, {"", true}, {"", true}, {"B", true}, {"", true}});
        layout::fill_down_labels(ls, "Job", s, 7, none);
        EXPECT_EQ(texts(ls), (std::vector<std::string>{"A", "A", "A", "B", "B"}));
        EXPECT_TRUE(s.questions.empty());
    }
    {  // one run: filled, and the question once
        Sink s;
        // The question is already on the Sink before the call, and the list must still hold it
        // just once afterwards.
        s.questions.push_back(kFill);
        auto ls = labels({{"A", true}, {"", true}, {"B", true}});
        layout::fill_down_labels(ls, "Job", s, 7, none);
        EXPECT_EQ(texts(ls), (std::vector<std::string>{"A", "A", "B"}));
        EXPECT_EQ(s.questions, (std::vector<model::Question>{kFill}));
    }
    {  // a blank that needs no label breaks no run but starts none either
        Sink s;
        auto ls = labels({{"A", true}, {"", false}, {"", true}});
        layout::fill_down_labels(ls, "Job", s, 7, none);
        EXPECT_EQ(texts(ls), (std::vector<std::string>{"A", "", ""}));
        EXPECT_TRUE(s.questions.empty());
    }
    {  // ... while a run is filled, a blank that needs no label stays blank and the text carries on
        Sink s;
        auto ls = labels({{"A", true}, {"", true}, {"", false}, {"", true}});
        layout::fill_down_labels(ls, "Job", s, 7, none);
        EXPECT_EQ(texts(ls), (std::vector<std::string>{"A", "A", "", "A"}));
        EXPECT_EQ(s.questions.size(), 1u);
    }
    {  // nothing above the blank
        Sink s;
        auto ls = labels({{"", true}, {"", true}, {"B", true}});
        layout::fill_down_labels(ls, "Job", s, 7, none);
        EXPECT_EQ(texts(ls), (std::vector<std::string>{"", "", "B"}));
        EXPECT_TRUE(s.questions.empty());
    }
}

// The result gives, for each record, the index of the record whose label it ends up with, or its
// own index when nothing is filled. In a slot the first flag says the label is blank, the second
// that the record needs one.
TEST(FillDown, SourcesNameTheLabelEachRecordEndsWith) {
    const model::Answers none;
    using Slots = std::vector<layout::FillSlot>;
    using Sources = std::vector<std::size_t>;
    struct Case {
        const char* what;
        Slots slots;
        Sources sources;
        std::size_t questions;
    };
    // In the third case record 2 is blank but needs no label, so it keeps index 2, while record 3
    // below it still takes the label of record 0. That makes one run and therefore one question. A
    // labelled record can start a run even when it needs no label itself.
    const Case cases[] = {
        {"two runs take the label written above each", {{false, true}, {true, true}, {false, true}, {true, true}},
         {0, 0, 2, 2}, 0},
        {"one run, and the question", {{false, true}, {true, true}, {true, true}}, {0, 0, 0}, 1},
        {"a blank that needs no label keeps its own", {{false, true}, {true, true}, {true, false}, {true, true}},
         {0, 0, 2, 0}, 1},
        {"nothing above", {{true, true}, {false, true}}, {0, 1}, 0},
        {"a labelled record needs no label of its own", {{false, false}, {true, true}, {false, false}}, {0, 0, 2}, 1},
        {"no blanks", {{false, true}, {false, false}}, {0, 1}, 0},
        {"one record", {{true, true}}, {0}, 0},
    };
    for (const Case& c : cases) {
        Sink s;
        EXPECT_EQ(layout::fill_down_sources(c.slots, "Job", s, 7, none), c.sources) << c.what;
        EXPECT_EQ(s.questions.size(), c.questions) << c.what;
    }
    model::Answers no;
    no.push(kFill, model::Answer::no());
    Sink s;
    EXPECT_EQ(layout::fill_down_sources({{false, true}, {true, true}}, "Job", s, 7, no), (Sources{0, 1}));
    EXPECT_EQ(s.questions, (std::vector<model::Question>{kFill}));
}

// The answer is stored under «  job » and still applies to «Job», so answers are matched without
// regard to case and outer spaces. An answered question stays in the Sink's list, whether the
// answer was no or yes.
TEST(FillDown, AnswerNoFillsNothing) {
    model::Answers no;
    no.push(model::question::FillDown{"  job ", 7}, model::Answer::no());
    Sink s;
    auto ls = labels({{"A", true}, {"", true}, {"B", true}});
    layout::fill_down_labels(ls, "Job", s, 7, no);
    EXPECT_EQ(texts(ls), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(s.questions, (std::vector<model::Question>{kFill}));

    // Another block of the same column is a question of its own.
    Sink other;
    auto more = labels({{"A", true}, {"", true}, {"B", true}});
    layout::fill_down_labels(more, "Job", other, 8, no);
    EXPECT_EQ(texts(more), (std::vector<std::string>{"A", "A", "B"}));

    model::Answers yes;
    yes.push(kFill, model::Answer::yes());
    Sink s2;
    auto ls2 = labels({{"A", true}, {"", true}});
    layout::fill_down_labels(ls2, "Job", s2, 7, yes);
    EXPECT_EQ(texts(ls2), (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(s2.questions.size(), 1u);
}

// Two equal notes are written once. With one side missing the other is returned unchanged, and
// with both missing the result is no note at all, not an empty string.
TEST(JoinNotes, Cases) {
    using O = std::optional<std::string>;
    EXPECT_EQ(layout::join_notes(O("bring ladder"), O("bring ladder")), O("bring ladder"));
    EXPECT_EQ(layout::join_notes(O("bring ladder"), O("gate code")), O("bring ladder; gate code"));
    EXPECT_EQ(layout::join_notes(O("a"), std::nullopt), O("a"));
    EXPECT_EQ(layout::join_notes(std::nullopt, O("b")), O("b"));
    EXPECT_EQ(layout::join_notes(std::nullopt, std::nullopt), std::nullopt);
}
