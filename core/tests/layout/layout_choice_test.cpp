#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/classify.hpp"
#include "layout/choice.hpp"

using namespace crewlark;
using model::Layout;

namespace {

const Date kMonday = *calendar::make(2025, 3, 10);

// A candidate of `entries` status entries (nobody named, so person likeness plays no part) whose
// cells were read `read` times and left unplaced `unplaced` times: its score is exactly
// entries / (entries + 2) × read / (read + unplaced).
layout::Candidate counted(Layout layout, std::size_t entries, std::size_t read, std::size_t unplaced) {
    layout::Candidate c;
    c.layout = layout;
    for (std::size_t i = 0; i < entries; ++i) {
        model::Assignment a;
        a.date = kMonday;
        a.status = model::Status::Off;
        a.cell = {0, static_cast<uint32_t>(i), 0};
        c.assignments.push_back(a);
    }
    c.cells_read = read;
    c.cells_unplaced = unplaced;
    return c;
}

// A candidate whose entries name these people, every cell read.
layout::Candidate with_people(Layout layout, const std::vector<std::string>& people) {
    layout::Candidate c;
    c.layout = layout;
    for (const auto& p : people) {
        model::Assignment a;
        a.person = p;
        a.job = "Oak St";
        a.date = kMonday;
        c.assignments.push_back(a);
    }
    c.cells_read = people.size();
    return c;
}

std::string label(Layout l) { return std::string(model::layout_label(l)); }

model::Answers answered(model::Question q, model::Answer a) {
    model::Answers answers;
    answers.push(std::move(q), std::move(a));
    return answers;
}

const std::optional<std::vector<std::string>> kNoRoster;

grid::Grid named_grid(const std::vector<std::vector<std::string>>& rows, std::string name = "Sheet1") {
    read::Sheet sheet;
    sheet.name = std::move(name);
    for (const auto& row : rows) {
        std::vector<read::Cell> cells;
        for (const auto& t : row) cells.push_back(read::text_cell(t));
        sheet.rows.push_back(std::move(cells));
    }
    return grid::Grid(sheet, 0);
}

}  // namespace

TEST(LayoutScore, FewEntriesUnplacedCellsAndUnlikelyNamesHoldACandidateBack) {
    EXPECT_EQ(layout::score(counted(Layout::LongList, 0, 5, 0)), 0.0f);
    EXPECT_FLOAT_EQ(layout::score(counted(Layout::LongList, 8, 4, 0)), 0.8f);
    EXPECT_FLOAT_EQ(layout::score(counted(Layout::LongList, 2, 1, 0)), 0.5f);
    EXPECT_FLOAT_EQ(layout::score(counted(Layout::LongList, 10, 3, 1)), 10.0f / 12.0f * 0.75f);
    // Entries without any counted cell have no evidence of fit at all.
    EXPECT_EQ(layout::score(counted(Layout::LongList, 8, 0, 0)), 0.0f);

    // People who look like names keep the score; a list of sites read as people loses up to half.
    const auto names = with_people(Layout::PersonByDay, {"Dana Smith", "Ben Carter", "Ana Ruiz", "Dana Smith"});
    const auto sites = with_people(Layout::PersonByDay, {"Oak St", "Maple Ave", "Oak St", "Oak St"});
    EXPECT_FLOAT_EQ(layout::person_likeness(names), classify::person_score("Dana Smith"));
    EXPECT_FLOAT_EQ(layout::score(names), (0.5f * layout::person_likeness(names) + 0.5f) * (4.0f / 6.0f));
    EXPECT_LT(layout::score(sites), layout::score(names));
}

TEST(LayoutScore, PersonLikenessCountsEachDistinctSpellingOnce) {
    const auto c = with_people(Layout::LongList, {"Oak St", "Dana Smith", "Dana Smith", "Dana Smith", "dana smith"});
    const float expected = (classify::person_score("Oak St") + 2 * classify::person_score("Dana Smith")) / 3.0f;
    EXPECT_FLOAT_EQ(layout::person_likeness(c), expected);
    EXPECT_EQ(layout::person_likeness(counted(Layout::LongList, 3, 3, 0)), 0.0f);
}

TEST(LayoutChoice, TheLayoutQuestionIsRaisedOnlyForACloseCallBetweenFamilies) {
    struct Case {
        const char* what;
        layout::Candidate first, second;
        bool asked;
    };
    const Case cases[] = {
            {"0.80 grid against 0.78 list", counted(Layout::PersonByDay, 8, 39, 0), counted(Layout::LongList, 8, 39, 1),
             true},
            {"0.80 against 0.76", counted(Layout::PersonByDay, 8, 1, 0), counted(Layout::LongList, 8, 19, 1), false},
            {"one family either way round", counted(Layout::PersonByDay, 8, 1, 0),
             counted(Layout::DayByPerson, 8, 79, 1), false},
            {"a runner-up at 0.5 or below", counted(Layout::PersonByDay, 2, 1, 0), counted(Layout::LongList, 2, 99, 1),
             false},
    };
    for (const auto& c : cases) {
        // The list reader comes last, so the better grid candidate is chosen whatever the order.
        auto chosen = layout::choose_layout({c.second, c.first}, {}, kNoRoster);
        ASSERT_TRUE(chosen) << c.what;
        EXPECT_EQ(chosen->layout, c.first.layout) << c.what;
        const model::Question q =
                model::question::PickLayout{{label(c.first.layout), label(c.second.layout)}, label(c.first.layout)};
        EXPECT_EQ(chosen->questions, c.asked ? std::vector<model::Question>{q} : std::vector<model::Question>{})
                << c.what;
        EXPECT_EQ(chosen->layout_options,
                  (std::vector<std::string>{label(c.first.layout), label(c.second.layout)}))
                << c.what;
    }
}

TEST(LayoutChoice, EqualScoresKeepTheReaderOrderAndOptionsAreListedOnce) {
    auto chosen = layout::choose_layout({counted(Layout::CalendarMonth, 8, 4, 0), counted(Layout::JobByDay, 8, 4, 0),
                                         counted(Layout::CalendarMonth, 2, 4, 0), counted(Layout::LongList, 8, 4, 0)},
                                        {}, kNoRoster);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->layout, Layout::CalendarMonth);
    EXPECT_EQ(chosen->layout_options, (std::vector<std::string>{label(Layout::CalendarMonth), label(Layout::JobByDay),
                                                                label(Layout::LongList)}));
    // A tie between families is a close call.
    EXPECT_EQ(chosen->questions.size(), 1u);
}

TEST(LayoutChoice, APickedLayoutIsObeyedOnlyWhenSomeReaderFoundIt) {
    const model::Question any_pick = model::question::PickLayout{};
    const auto calendar = model::Answer::pick(label(Layout::CalendarMonth));

    auto forced = layout::choose_layout(
            {counted(Layout::CalendarMonth, 8, 39, 1), counted(Layout::PersonByDay, 8, 39, 0)},
            answered(any_pick, calendar), kNoRoster);
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->layout, Layout::CalendarMonth);
    EXPECT_TRUE(forced->questions.empty());  // the user decided; no question however close
    EXPECT_EQ(forced->layout_options.front(), label(Layout::PersonByDay));

    // Not found on this sheet, answered yes or no, or an answer to another question: the best wins
    // and the close call is still asked about.
    for (const auto& answers : {answered(any_pick, calendar), answered(any_pick, model::Answer::yes()),
                                answered(model::question::PickSheet{}, model::Answer::pick(label(Layout::LongList)))}) {
        auto chosen = layout::choose_layout({counted(Layout::LongList, 8, 39, 1), counted(Layout::PersonByDay, 8, 39, 0)},
                                            answers, kNoRoster);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->layout, Layout::PersonByDay);
        EXPECT_EQ(chosen->questions.size(), 1u);
    }
}

TEST(LayoutChoice, CandidatesWithNothingAreDroppedButJobLabelsAloneCount) {
    EXPECT_FALSE(layout::choose_layout({}, {}, kNoRoster));
    EXPECT_FALSE(layout::choose_layout({counted(Layout::LongList, 0, 9, 0)}, {}, kNoRoster));

    auto jobs_only = counted(Layout::JobByDay, 0, 0, 3);
    jobs_only.jobs = {"Oak St"};
    auto chosen = layout::choose_layout({counted(Layout::CalendarMonth, 0, 1, 0), jobs_only}, {}, kNoRoster);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->layout, Layout::JobByDay);
    EXPECT_EQ(layout::score(*chosen), 0.0f);
    EXPECT_EQ(chosen->layout_options, std::vector<std::string>{label(Layout::JobByDay)});
}

TEST(LayoutChoice, ExpandedCrewsAndTheRosterShapeTheChosenCandidate) {
    auto crews = counted(Layout::JobByDay, 8, 4, 0);
    crews.crew_expanded = true;
    crews.crew_list = std::vector<std::string>{"Crew A"};
    crews.notes = {"reader note"};
    const std::optional<std::vector<std::string>> roster = std::vector<std::string>{"Dana", "Ben", "Cy"};
    auto chosen = layout::choose_layout({crews, counted(Layout::LongList, 8, 39, 1)}, {}, roster);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->layout, Layout::CrewBased);
    EXPECT_EQ(chosen->layout_options, (std::vector<std::string>{label(Layout::JobByDay), label(Layout::LongList)}));
    // The question names the reader's own layout, never "crews with a crew list".
    EXPECT_EQ(chosen->questions, (std::vector<model::Question>{model::question::PickLayout{
                                         {label(Layout::JobByDay), label(Layout::LongList)}, label(Layout::JobByDay)}}));
    EXPECT_EQ(chosen->crew_list, roster);
    EXPECT_EQ(chosen->notes, (std::vector<std::string>{"reader note",
                                                       "Using the roster block (3 names) as the full crew list."}));

    auto single = layout::choose_layout({counted(Layout::LongList, 3, 3, 0)}, {},
                                        std::vector<std::string>{"Dana"});
    EXPECT_EQ(single->notes, std::vector<std::string>{"Using the roster block (1 name) as the full crew list."});
}

TEST(SheetChoice, PurchaseListsAreKnownByTwoHeaderWordsInTheTopRows) {
    EXPECT_TRUE(layout::is_purchase_list(named_grid({{"Item", "Qty", "Price"}})));
    EXPECT_FALSE(layout::is_purchase_list(named_grid({{"Item", "Notes"}})));
    EXPECT_TRUE(layout::is_purchase_list(named_grid({{"Crew order"}, {"QTY:", "Part #", "Who"}})));
    EXPECT_TRUE(layout::is_purchase_list(named_grid({{"Order No.", "Unit price"}})));
    EXPECT_FALSE(layout::is_purchase_list(named_grid({{"Item", "item", "ITEM"}})));  // one word, three times
    // Only the top six rows of the grid count.
    EXPECT_FALSE(layout::is_purchase_list(
            named_grid({{"Name"}, {"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"Item", "Qty"}})));
}

TEST(SheetChoice, ASheetIsNamedAsTheScheduleOnlyByAWholeWord) {
    for (const char* yes : {"Week 12", "Crew-Board", "SCHEDULE", "horario_obra", "Semana 3", "Dispatch board"})
        EXPECT_TRUE(layout::names_schedule(yes)) << yes;
    for (const char* no : {"Weekly", "Schedules", "Totals", "Sheet1", "Week12", ""})
        EXPECT_FALSE(layout::names_schedule(no)) << no;
}

namespace {

layout::SheetCandidate sheet_with(uint16_t index, std::size_t people, bool purchase = false) {
    static const std::vector<std::string> names = {"Dana Smith", "Ben Carter", "Ana Ruiz", "Eva Lopez", "Cy Young"};
    std::vector<std::string> ps;
    for (std::size_t i = 0; i < people; ++i) ps.push_back(names[i % names.size()]);
    auto c = with_people(Layout::LongList, ps);
    c.notes = {"from sheet " + std::to_string(index)};
    return {index, purchase, std::move(c)};
}

}  // namespace

TEST(SheetChoice, ANamedSheetWinsWithoutAQuestion) {
    const std::vector<std::string> names = {"Week 12", "Totals"};
    const auto reading = layout::choose_sheet({sheet_with(0, 4), sheet_with(1, 5)}, names, {"book note"}, {});
    EXPECT_EQ(reading.sheet, "Week 12");
    EXPECT_TRUE(reading.questions.empty());
    EXPECT_EQ(reading.notes, (std::vector<std::string>{"book note", "from sheet 0"}));
}

TEST(SheetChoice, TwoPlausibleSheetsAskWhichAndTheAnswerIsObeyed) {
    const std::vector<std::string> names = {"Sheet1", "Sheet2", "Empty"};
    auto reading = layout::choose_sheet({sheet_with(0, 5), sheet_with(1, 4)}, names, {}, {});
    EXPECT_EQ(reading.sheet, "Sheet1");
    EXPECT_EQ(reading.questions, (std::vector<model::Question>{model::question::PickSheet{names, "Sheet1"}}));

    const auto answers = answered(model::question::PickSheet{{"x"}, "x"}, model::Answer::pick("  SHEET2 "));
    reading = layout::choose_sheet({sheet_with(0, 5), sheet_with(1, 4)}, names, {}, answers);
    EXPECT_EQ(reading.sheet, "Sheet2");
    EXPECT_EQ(reading.notes, std::vector<std::string>{"from sheet 1"});
    EXPECT_EQ(reading.questions, (std::vector<model::Question>{model::question::PickSheet{names, "Sheet2"}}));

    // Two named sheets are no single answer: the question stays.
    reading = layout::choose_sheet({sheet_with(0, 5), sheet_with(1, 4)}, {"Week 1", "Week 2"}, {}, {});
    EXPECT_EQ(reading.sheet, "Week 1");
    EXPECT_EQ(reading.questions.size(), 1u);
}

// The sheets offered put those that read as a schedule first; a picked sheet that holds none is
// not obeyed in silence: the note says which sheet is checked instead.
TEST(SheetChoice, SchedulesAreOfferedFirstAndAnUnreadablePickIsSaid) {
    const std::vector<std::string> names = {"Materials", "Sheet1", "Phone list", "Sheet2"};
    auto reading = layout::choose_sheet({sheet_with(1, 4), sheet_with(2, 2), sheet_with(3, 5)}, names, {}, {});
    const std::vector<std::string> offered = {"Sheet1", "Sheet2", "Materials", "Phone list"};
    EXPECT_EQ(reading.sheet, "Sheet2");
    EXPECT_EQ(reading.sheets, offered);
    EXPECT_EQ(reading.questions, (std::vector<model::Question>{model::question::PickSheet{offered, "Sheet2"}}));

    reading = layout::choose_sheet({sheet_with(1, 4), sheet_with(2, 2), sheet_with(3, 5)}, names, {},
                                   answered(model::question::PickSheet{}, model::Answer::pick("materials")));
    EXPECT_EQ(reading.sheet, "Sheet2");
    EXPECT_EQ(reading.notes, (std::vector<std::string>{
                                     "from sheet 3", "The sheet “Materials” holds no schedule I can read, so I'm "
                                                     "checking “Sheet2”."}));
    // A sheet that reads as something, however little, is checked when picked.
    reading = layout::choose_sheet({sheet_with(1, 4), sheet_with(2, 2), sheet_with(3, 5)}, names, {},
                                   answered(model::question::PickSheet{}, model::Answer::pick("Phone list")));
    EXPECT_EQ(reading.sheet, "Phone list");
    EXPECT_EQ(reading.notes, std::vector<std::string>{"from sheet 2"});

    // One sheet offers nothing to choose; a single readable sheet among several still lists them all.
    EXPECT_TRUE(layout::choose_sheet({sheet_with(0, 4)}, {"Only"}, {}, {}).sheets.empty());
    reading = layout::choose_sheet({sheet_with(1, 4)}, {"Notes", "Crew"}, {}, {});
    EXPECT_TRUE(reading.questions.empty());
    EXPECT_EQ(reading.sheets, (std::vector<std::string>{"Crew", "Notes"}));
}

TEST(SheetChoice, SmallSheetsAndPurchaseListsAreNeverPlausible) {
    // A sheet with two entries is never a rival, however well it scores.
    auto reading = layout::choose_sheet({sheet_with(0, 5), sheet_with(1, 2)}, {"A", "B"}, {}, {});
    EXPECT_EQ(reading.sheet, "A");
    EXPECT_TRUE(reading.questions.empty());

    // A better-scored purchase list sorts behind the schedule...
    reading = layout::choose_sheet({sheet_with(0, 9, true), sheet_with(1, 3)}, {"Orders", "Crew"}, {}, {});
    EXPECT_EQ(reading.sheet, "Crew");
    EXPECT_TRUE(reading.questions.empty());
    // ...but is read when it is the only sheet with a candidate, and can be picked.
    reading = layout::choose_sheet({sheet_with(0, 9, true)}, {"Orders"}, {}, {});
    EXPECT_EQ(reading.sheet, "Orders");
    reading = layout::choose_sheet({sheet_with(0, 9, true), sheet_with(1, 3)}, {"Orders", "Crew"}, {},
                                   answered(model::question::PickSheet{}, model::Answer::pick("orders")));
    EXPECT_EQ(reading.sheet, "Orders");
}

TEST(SheetChoice, TheReadingCarriesTheChosenCandidate) {
    auto s = sheet_with(1, 3);
    auto& c = s.candidate;
    c.layout = Layout::DayByJob;
    c.arrangement = model::Arrangement::Stacked;
    c.jobs = {"Oak St"};
    c.dates = {*calendar::make(2025, 3, 12), kMonday};
    c.columns = {{"Name", "Person", 0}};
    c.inactive_days = {{"Oak St", kMonday}};
    c.crew_list = std::vector<std::string>{"Dana Smith"};
    c.layout_options = {label(Layout::DayByJob)};
    c.questions = {model::question::FillDown{"Job", 3}};
    const auto expected_assignments = c.assignments;

    const auto reading = layout::choose_sheet({sheet_with(0, 4), std::move(s)}, {"Sheet1", "Sheet2"}, {"n"},
                                              answered(model::question::PickSheet{}, model::Answer::pick("Sheet2")));
    EXPECT_EQ(reading.sheet, "Sheet2");
    EXPECT_EQ(reading.layout, Layout::DayByJob);
    EXPECT_EQ(reading.arrangement, model::Arrangement::Stacked);
    EXPECT_EQ(reading.assignments, expected_assignments);
    EXPECT_EQ(reading.jobs, std::vector<std::string>{"Oak St"});
    EXPECT_EQ(reading.dates, (std::vector<Date>{kMonday, *calendar::make(2025, 3, 12)}));
    EXPECT_EQ(reading.columns.size(), 1u);
    EXPECT_EQ(reading.inactive_days.size(), 1u);
    EXPECT_EQ(reading.crew_list, std::vector<std::string>{"Dana Smith"});
    EXPECT_EQ(reading.layout_options, std::vector<std::string>{label(Layout::DayByJob)});
    EXPECT_EQ(reading.questions, (std::vector<model::Question>{model::question::PickSheet{{"Sheet1", "Sheet2"}, "Sheet2"},
                                                               model::question::FillDown{"Job", 3}}));
    EXPECT_EQ(reading.notes, (std::vector<std::string>{"n", "from sheet 1"}));
}

TEST(SheetChoice, AWorkbookWithoutCandidatesGivesTheEmptyReadingWithItsNotes) {
    read::Workbook book;
    book.sheets.push_back(read::Sheet{"Blank", {}, {}, {}});
    book.notes = {"1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty."};
    const auto reading = layout::read_workbook(book, {}, {}, matching::NoModel{});
    model::Reading expected;
    expected.notes = book.notes;
    EXPECT_EQ(reading, expected);
}

namespace {

// A sheet of these people at `job`, on each of `days` from kMonday (a weekday offset each).
layout::SheetCandidate dated_sheet(uint16_t index, const std::vector<std::string>& people, const std::string& job,
                                   const std::vector<int>& days) {
    auto s = sheet_with(index, 0);
    for (const int d : days) {
        const Date date = calendar::add_days(kMonday, d);
        s.candidate.dates.insert(date);
        for (const auto& p : people) {
            model::Assignment a;
            a.person = p;
            a.job = job;
            a.date = date;
            a.cell = {index, 0, 0};
            s.candidate.assignments.push_back(a);
        }
    }
    s.candidate.cells_read = s.candidate.assignments.size();
    return s;
}

}  // namespace

// Tabs of one week that hold different entries are one schedule read together, with a note; tabs of
// other weeks, copies of one another, or tabs whose weekdays name no week stay rivals to pick from.
TEST(SheetChoice, TabsOfOneWeekWithDifferentEntriesAreReadTogether) {
    const std::vector<std::string> crew_a = {"Dana Smith", "Ben Carter"}, crew_b = {"Ana Ruiz", "Eva Lopez"};
    const std::vector<int> week = {0, 1, 2, 3, 4};
    // A tab per site: two crews, the same week.
    auto reading = layout::choose_sheet({dated_sheet(0, crew_a, "Oak St", week), dated_sheet(1, crew_b, "Elm St", week)},
                                        {"Oak", "Elm"}, {}, {});
    EXPECT_EQ(reading.sheet, "Oak + Elm");
    EXPECT_EQ(reading.sheets, (std::vector<std::string>{"Oak + Elm", "Oak", "Elm"}));
    EXPECT_EQ(reading.assignments.size(), 20u);
    EXPECT_EQ(reading.jobs, (std::vector<std::string>{}));
    EXPECT_TRUE(reading.questions.empty());
    ASSERT_FALSE(reading.notes.empty());
    EXPECT_EQ(reading.notes.front(),
              "The tabs “Oak” and “Elm” hold the same kind of table for the same week, so I read them together as "
              "one schedule.");
    // A tab per day, and last week's tab beside them: this week's days are read; the stray tab is no rival
    // as strong as the week.
    const std::vector<std::string> crew_c = {"Dana Smith", "Ben Carter", "Cy Young"};
    reading = layout::choose_sheet({dated_sheet(0, crew_c, "Oak St", {-3}), dated_sheet(1, crew_c, "Oak St", {0}),
                                    dated_sheet(2, crew_b, "Elm St", {1}), dated_sheet(3, crew_c, "Oak St", {2})},
                                   {"Fri", "Mon", "Tue", "Wed"}, {}, {}, {kMonday, std::nullopt});
    EXPECT_EQ(reading.sheet, "Mon + Tue + Wed");
    EXPECT_EQ(reading.dates.size(), 3u);
    EXPECT_TRUE(reading.questions.empty());

    // Not parts of one schedule: two weeks, a copy, undated weekdays.
    auto undated = dated_sheet(1, crew_b, "Elm St", week);
    undated.candidate.undated_weekdays = true;
    const std::vector<std::vector<layout::SheetCandidate>> rivals = {
            {dated_sheet(0, crew_a, "Oak St", week), dated_sheet(1, crew_b, "Elm St", {7, 8, 9})},
            {dated_sheet(0, crew_a, "Oak St", week), dated_sheet(1, crew_a, "Oak St", week)},
            {dated_sheet(0, crew_a, "Oak St", week), std::move(undated)},
    };
    for (const auto& pair : rivals) {
        reading = layout::choose_sheet(pair, {"One", "Two"}, {}, {});
        EXPECT_EQ(reading.sheet, "One");
        EXPECT_EQ(reading.questions.size(), 1u);
    }
    // Names a spreadsheet program gave say nothing of what splits the tabs: they may be two versions.
    for (const auto& names : std::vector<std::vector<std::string>>{{"Sheet1", "Sheet2"}, {"Hoja 1", "Hoja 2"}}) {
        reading = layout::choose_sheet(
                {dated_sheet(0, crew_a, "Oak St", week), dated_sheet(1, crew_b, "Elm St", week)}, names, {}, {});
        EXPECT_EQ(reading.sheet, names.front());
        EXPECT_EQ(reading.questions.size(), 1u);
    }
}
