#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "layout/internal.hpp"
#include "layout/list/list.hpp"
#include "crewlark/tiebreaker.hpp"
#include "support/layout_sheets.hpp"

using namespace crewlark;
using namespace crewlark::testing_sheets;
using layout_list::Role;

namespace {

// A tiebreaker that answers every column-role call with one fixed text, and remembers the calls.
class ColumnOracle final : public matching::NoModel {
public:
    explicit ColumnOracle(std::optional<std::string> answer) : answer_(std::move(answer)) {}
    std::optional<std::string> column_role(std::string_view title, const std::vector<std::string>& samples) const override {
        calls.emplace_back(std::string(title), samples);
        return answer_;
    }
    bool available() const override { return true; }

    mutable std::vector<std::pair<std::string, std::vector<std::string>>> calls;

private:
    std::optional<std::string> answer_;
};

struct Read {
    std::vector<layout::Candidate> candidates;
    const layout::Candidate& only() const { return candidates.at(0); }
};

Read read_rows(const Rows& rows, const model::Answers& answers = {}, const matching::Tiebreaker& tb = kNoModel,
               Date on = today()) {
    const auto g = grid_of(rows);
    const layout::SheetCtx ctx(g, on, answers, tb);
    return Read{layout_list::read(ctx)};
}

std::optional<std::vector<Role>> roles_of(const Rows& rows, const model::Answers& answers = {},
                                          const matching::Tiebreaker& tb = kNoModel, layout::Sink* sink = nullptr) {
    const auto g = grid_of(rows);
    const layout::SheetCtx ctx(g, today(), answers, tb);
    const auto header = layout_list::find_header_row(g);
    const auto data = layout_list::data_rows(ctx, header);
    layout::Sink local;
    return layout_list::assign_roles(ctx, header, data, sink ? *sink : local);
}

model::Answers picked(const std::string& header, const std::string& role) {
    model::Answers a;
    a.push(model::question::ColumnRole{header, {}, {}}, model::Answer::pick(role));
    return a;
}

// One line per assignment: date, person, job or status, cell row.
std::vector<std::string> lines(const layout::Candidate& c) {
    std::vector<std::string> out;
    for (const auto& a : c.assignments) {
        std::string what = a.unstaffed ? "OPEN " + a.job.value_or("") : a.job.value_or("");
        if (a.status) what = fmt::format("status {}", static_cast<int>(*a.status));
        out.push_back(fmt::format("{} {} {} r{}", calendar::iso(a.date), a.person.value_or("-"), what, a.cell.row));
    }
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

// ---- Column roles ----

TEST(ListRoles, TitleIsTheHeaderTextOrTheSheetColumn) {
    const auto g = grid_of({{"", "", " Crew  Lead ", ""}, {"", "Dana", "", "Oak St"}});
    EXPECT_EQ(layout_list::column_title(g, 0, 1), "Crew Lead");
    EXPECT_EQ(layout_list::column_title(g, 0, 0), "Column 2");  // grid column 0 is sheet column 1
    EXPECT_EQ(layout_list::column_title(g, std::nullopt, 1), "Column 3");
}

TEST(ListRoles, DateColumnNeedsHalfItsCellsOrAHeader) {
    const Rows headed = {{"Date", "Name", "Job"},
                         {"3/3/2025", "Dana Smith", "Oak St"},
                         {"Oak", "Ben Lee", "Elm St"},
                         {"Elm", "Raj Patel", "Oak St"}};
    EXPECT_EQ(roles_of(headed)->at(0), Role::Date);  // one date in three, with the header word
    Rows unheaded = headed;
    unheaded[0][0] = "When";
    EXPECT_EQ(roles_of(unheaded)->at(0), Role::Ignore);
}

TEST(ListRoles, HeadedDateColumnWinsElseTheRightmost) {
    const Rows two = {{"Fecha", "Logged", "Name", "Job"},
                      {"3/3/2025", "3/1/2025", "Dana Smith", "Oak St"},
                      {"3/4/2025", "3/1/2025", "Ben Lee", "Elm St"}};
    auto roles = roles_of(two);
    EXPECT_EQ(roles->at(0), Role::Date);
    EXPECT_EQ(roles->at(1), Role::Ignore);
    // Without headers both score alike and the rightmost wins.
    const Rows bare = {{"3/3/2025", "3/1/2025", "Dana Smith", "Oak St"},
                       {"3/4/2025", "3/1/2025", "Ben Lee", "Elm St"}};
    roles = roles_of(bare);
    EXPECT_EQ(roles->at(0), Role::Ignore);
    EXPECT_EQ(roles->at(1), Role::Date);
}

TEST(ListRoles, WeekdayColumnBesideADateColumnIsSetAside) {
    const Rows with_date = {{"Date", "Day", "Name", "Job"},
                            {"3/3/2025", "Mon", "Dana Smith", "Oak St"},
                            {"3/4/2025", "Tue", "Ben Lee", "Elm St"}};
    auto roles = roles_of(with_date);
    EXPECT_EQ(*roles, (std::vector<Role>{Role::Date, Role::Ignore, Role::Person, Role::Job}));
    const auto read = read_rows(with_date);
    ASSERT_EQ(read.only().columns.size(), 4u);
    EXPECT_EQ(read.only().columns[1], (model::ColumnReading{"Day", "Ignore", 1}));

    const Rows without = {{"Day", "Name", "Job"}, {"Mon", "Dana Smith", "Oak St"}, {"Tue", "Ben Lee", "Elm St"}};
    EXPECT_EQ(roles_of(without)->at(0), Role::Day);
}

TEST(ListRoles, StartAndEndTimes) {
    const Rows bare = {{"Dana Smith", "Oak St", "7:00", "3:30"}, {"Ben Lee", "Elm St", "6:30", "2:00"}};
    auto roles = roles_of(bare);
    EXPECT_EQ(roles->at(2), Role::StartTime);
    EXPECT_EQ(roles->at(3), Role::EndTime);

    const Rows headed = {{"Name", "Job", "Start", "End"},
                         {"Dana Smith", "Oak St", "7:00", "3:30"},
                         {"Ben Lee", "Elm St", "6:30", "2:00"}};
    roles = roles_of(headed);
    EXPECT_EQ(roles->at(2), Role::StartTime);
    EXPECT_EQ(roles->at(3), Role::EndTime);

    Rows in_out = headed;
    in_out[0][2] = "In";
    in_out[0][3] = "Out";
    roles = roles_of(in_out);
    EXPECT_EQ(roles->at(2), Role::StartTime);
    EXPECT_EQ(roles->at(3), Role::EndTime);  // «Out» beside «In», as on a time card

    Rows out_alone = headed;
    out_alone[0][2] = "Shift";
    out_alone[0][3] = "Out";
    roles = roles_of(out_alone);
    EXPECT_EQ(roles->at(3), Role::Ignore);  // «out» alone is a status word, no time header
}

TEST(ListRoles, ColumnStatsCountWhatTheCellsReadAs) {
    const Rows rows = {{"Name", "Time", "Start"},
                       {"Dana Smith", "7-3:30", "7:00"},
                       {"Ben Lee", "7am-3pm", "7"},
                       {"Raj Patel", "off", "3pm"},
                       {"Ann Wu", "", "Oak St"}};
    const auto g = grid_of(rows);
    const model::Answers none;
    const layout::SheetCtx ctx(g, today(), none, kNoModel);
    const auto header = layout_list::find_header_row(g);
    const auto stats = layout_list::column_stats(ctx, layout_list::data_rows(ctx, header));
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[1].counted, 3u);
    EXPECT_EQ(stats[1].ranges, 2u);
    EXPECT_EQ(stats[1].statuses, 1u);
    EXPECT_EQ(stats[2].times, 3u);
    EXPECT_EQ(stats[2].clock_times, 2u);  // «7» is a time, not written like a clock
    EXPECT_EQ(stats[2].ranges, 0u);
    EXPECT_GT(stats[0].person_sum, stats[0].site_sum);
}

// The reader counts the costly evidence only for the columns that come to need it; the roles are
// those of the evidence counted in full.
TEST(ListRoles, EvidenceCountedAsNeededDecidesAsTheFullCount) {
    const Rows sheets[] = {
        {{"Date", "Name", "Job", "Start", "End", "Notes"},
         {"3/3/2025", "Dana Smith", "Oak St", "7:00", "3:30", ""},
         {"3/3/2025", "Ben Lee", "Elm St", "6:30", "2:00", "bring ladder"}},
        {{"Dana Smith", "Oak St", "7:00", "3:30"}, {"Ben Lee", "Elm St", "6:30", "2:00"}},
        {{"3/3/2025", "Dana Smith", "Oak St", "7-3:30", "off"}, {"3/4/2025", "Ben Lee", "Elm St", "6-2", "PTO"}},
        {{"Date", "Name", "Hours", "Job", "In", "Out"},
         {"3/3/2025", "Dana Smith", "7-3:30", "Oak St", "7", "x"},
         {"3/4/2025", "Ben Lee", "6-2", "Elm St", "6", "y"}},
    };
    for (const Rows& rows : sheets) {
        const auto g = grid_of(rows);
        const model::Answers none;
        const layout::SheetCtx ctx(g, today(), none, kNoModel);
        const auto header = layout_list::find_header_row(g);
        const auto data = layout_list::data_rows(ctx, header);
        layout::Sink counted_as_needed, counted_in_full;
        const auto needed = layout_list::assign_roles(ctx, header, data, counted_as_needed);
        const auto full = layout_list::assign_roles(ctx, header, data, layout_list::column_stats(ctx, data), counted_in_full);
        EXPECT_EQ(needed, full) << rows[0][0];
        EXPECT_TRUE(needed.has_value()) << rows[0][0];
        EXPECT_EQ(counted_as_needed.questions, counted_in_full.questions) << rows[0][0];
    }
}

TEST(ListRoles, UnheadedStatusColumnNeedsNinetyPercent) {
    Rows rows;
    for (int i = 0; i < 10; ++i) rows.push_back({"3/3/2025", "Dana Smith", i % 2 ? "off" : "PTO"});
    EXPECT_EQ(roles_of(rows)->at(2), Role::Status);
    for (auto& row : rows) row[2] = "off";
    rows[0][2] = "Oak St";  // 90 % still passes
    EXPECT_EQ(roles_of(rows)->at(2), Role::Status);
    rows.push_back({"3/4/2025", "Ben Lee", "Elm St"});  // 9 in 11: no longer
    EXPECT_NE(roles_of(rows)->at(2), Role::Status);
}

TEST(ListRoles, PeopleAndJobColumns) {
    const Rows rows = {{"Date", "Lead", "Helper", "Driver", "Job", "Site"},
                       {"3/3/2025", "Dana Smith", "Ben Lee", "Raj Patel", "Oak St", "Oak St"},
                       {"3/4/2025", "Ann Wu", "Tom Jones", "Sam Cole", "Elm St", "Elm St"}};
    const auto roles = roles_of(rows);
    EXPECT_EQ(roles->at(1), Role::Person);
    EXPECT_EQ(roles->at(2), Role::Person);
    EXPECT_EQ(roles->at(3), Role::Person);
    EXPECT_EQ(roles->at(4), Role::Job);  // equal job evidence: the leftmost
    EXPECT_EQ(roles->at(5), Role::Ignore);
}

TEST(ListRoles, TheJobIsTheColumnThatNamesItNotWhereItIs) {
    // An address reads more like a site than a job's name does; the header says which names the job.
    struct Case {
        Rows rows;
        std::size_t job;
    };
    const std::vector<Case> cases = {
        {{{"Date", "Electrician", "Job", "Address"},
          {"3/3/2025", "Dana Smith", "Hale bathroom", "4 Church Rd, Combe Down"},
          {"3/4/2025", "Ben Lee", "Dental studio", "19 Moorland Rd"}},
         2},
        {{{"Date", "Tech", "Address", "Client"},
          {"3/3/2025", "Dana Smith", "12 Emery Ave, Palmerston", "Palmerston fitout"},
          {"3/4/2025", "Ben Lee", "7 Kitchener Dr", "Waterfront VRF"}},
         3},
        // A «Job» after the customer is the kind of work.
        {{{"Time", "Engineer", "Customer", "Address", "Job"},
          {"8:00", "Dana Smith", "Bath Dental Studio", "19 Moorland Rd", "Boiler service"},
          {"10:30", "Ben Lee", "Oldfield Park Lettings", "4 Church Rd", "Bathroom refit"}},
         2},
        // Headers of two words, as bilingual offices write them.
        {{{"Fecha", "T\u00e9cnico", "Obra / Cliente", "Hora entrada"},
          {"3/3/2025", "Dana Smith", "Nave 14 \u2013 Parque Industrial", "7:00"},
          {"3/4/2025", "Ben Lee", "Plaza Jurica \u2013 local 12", "9:00"}},
         2},
    };
    for (const auto& c : cases) {
        const auto roles = roles_of(c.rows);
        ASSERT_TRUE(roles) << c.rows[0][c.job];
        for (std::size_t col = 0; col < roles->size(); ++col)
            EXPECT_EQ(roles->at(col) == Role::Job, col == c.job) << c.rows[0][c.job] << " column " << col;
    }
    EXPECT_EQ(roles_of(cases[3].rows)->at(3), Role::StartTime);
}

TEST(ListRoles, NoPeopleNoRoles) {
    EXPECT_FALSE(roles_of({{"Date", "Job"}, {"3/3/2025", "Oak St"}, {"3/4/2025", "Elm St"}}));
    EXPECT_TRUE(read_rows({{"Date", "Job"}, {"3/3/2025", "Oak St"}, {"3/4/2025", "Elm St"}}).candidates.empty());
}

TEST(ListRoles, RosterHeadedColumnIsThePeopleOnlyAsALastResort) {
    const Rows alone = {{"Date", "Roster", "Job"},
                        {"3/3/2025", "Dana Smith", "Oak St"},
                        {"3/4/2025", "Ben Lee", "Elm St"}};
    EXPECT_EQ(roles_of(alone)->at(1), Role::Person);
    const Rows beside = {{"Date", "Name", "Roster", "Job"},
                         {"3/3/2025", "Dana Smith", "Raj Patel", "Oak St"},
                         {"3/4/2025", "Ben Lee", "Ann Wu", "Elm St"}};
    const auto roles = roles_of(beside);
    EXPECT_EQ(roles->at(1), Role::Person);
    EXPECT_EQ(roles->at(2), Role::Ignore);
}

TEST(ListRoles, PickedAnswersDecide) {
    const Rows rows = {{"Date", "Name", "Crew", "Where"},
                       {"3/3/2025", "Dana Smith", "Raj Patel", "Oak St"},
                       {"3/4/2025", "Ben Lee", "Ann Wu", "Elm St"}};
    for (const char* pick : {"site", "Job", "job", " JOB "}) {
        const auto roles = roles_of(rows, picked("crew", pick));
        EXPECT_EQ(roles->at(2), Role::Job) << pick;  // 9.0 beats every measured job column
        EXPECT_EQ(roles->at(3), Role::Ignore) << pick;
    }
    auto roles = roles_of(rows, picked("Where", "Person"));
    EXPECT_EQ(roles->at(3), Role::Person);
    roles = roles_of(rows, picked("Name", "Ignore"));
    EXPECT_EQ(roles->at(1), Role::Ignore);
    roles = roles_of(rows, picked("Name", "Note"));
    EXPECT_EQ(roles->at(1), Role::Note);
    roles = roles_of(rows, picked("Where", "Start time"));
    EXPECT_EQ(roles->at(3), Role::StartTime);
    // Yes, No and unknown picks are no answer.
    model::Answers no;
    no.push(model::question::ColumnRole{"Where", {}, {}}, model::Answer::no());
    EXPECT_EQ(roles_of(rows, no)->at(3), Role::Job);
    EXPECT_EQ(roles_of(rows, picked("Where", "banana"))->at(3), Role::Job);
}

// A column whose person and site evidence lie close together, on a sheet without headers.
namespace {

const Rows kClose = {{"3/3/2025", "Dana Smith", "Oak St", "Lee Oak"}, {"3/4/2025", "Ben Lee", "Elm St", "Lee Oak"}};

std::vector<layout_list::ColumnStats> close_stats(float p, float s) {
    std::vector<layout_list::ColumnStats> stats(4);
    stats[0] = {2, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    stats[1] = {2, 0, 0, 0, 0, 0, 0, 2, 1.9f, 0.2f};
    stats[2] = {2, 0, 0, 0, 0, 0, 0, 2, 0.2f, 1.8f};
    stats[3] = {2, 0, 0, 0, 0, 0, 0, 2, 2 * p, 2 * s};
    return stats;
}

std::optional<std::vector<Role>> close_roles(float p, float s, const matching::Tiebreaker& tb, layout::Sink& sink,
                                             const Rows& rows = kClose, const model::Answers& answers = {}) {
    const auto g = grid_of(rows);
    const layout::SheetCtx ctx(g, today(), answers, tb);
    const auto header = layout_list::find_header_row(g);
    const auto data = layout_list::data_rows(ctx, header);
    return layout_list::assign_roles(ctx, header, data, close_stats(p, s), sink);
}

}  // namespace

TEST(ListRoles, CloseColumnGoesToTheAssistantThenTheUser) {
    {
        ColumnOracle none(std::nullopt);
        layout::Sink sink;
        const auto roles = close_roles(0.40f, 0.36f, none, sink);
        ASSERT_EQ(none.calls.size(), 1u);
        EXPECT_EQ(none.calls[0].first, "Column 4");
        EXPECT_EQ(none.calls[0].second, (std::vector<std::string>{"Lee Oak", "Lee Oak"}));
        const model::Question want = model::question::ColumnRole{"Column 4", {"Person", "Job"}, "Person"};
        EXPECT_EQ(sink.questions, (std::vector<model::Question>{want}));
        // Below 0.45 the column is no person column; it competes for the job and loses to the
        // clearer one.
        EXPECT_EQ(roles->at(3), Role::Ignore);
        EXPECT_EQ(roles->at(2), Role::Job);
    }
    {  // leaning the other way
        ColumnOracle none(std::nullopt);
        layout::Sink sink;
        close_roles(0.40f, 0.45f, none, sink);
        ASSERT_EQ(sink.questions.size(), 1u);
        EXPECT_EQ(sink.questions[0].as<model::question::ColumnRole>()->chosen, "Job");
    }
    for (const char* odd : {"Person", "person ", "people"}) {
        ColumnOracle oracle{std::string(odd)};
        layout::Sink sink;
        const auto roles = close_roles(0.40f, 0.36f, oracle, sink);
        EXPECT_EQ(sink.questions.size(), 1u) << odd;
        EXPECT_EQ(roles->at(3), Role::Ignore) << odd;
    }
    {
        ColumnOracle oracle{std::string("person")};
        layout::Sink sink;
        EXPECT_EQ(close_roles(0.40f, 0.36f, oracle, sink)->at(3), Role::Person);
        EXPECT_TRUE(sink.questions.empty());
    }
    {
        ColumnOracle oracle{std::string("site")};
        layout::Sink sink;
        EXPECT_EQ(close_roles(0.40f, 0.36f, oracle, sink)->at(3), Role::Job);
        EXPECT_TRUE(sink.questions.empty());
    }
    {  // answered columns are never asked about again
        ColumnOracle oracle(std::nullopt);
        layout::Sink sink;
        EXPECT_EQ(close_roles(0.40f, 0.36f, oracle, sink, kClose, picked("Column 4", "Person"))->at(3), Role::Person);
        EXPECT_TRUE(oracle.calls.empty());
        EXPECT_TRUE(sink.questions.empty());
    }
    {  // a header row decides without the assistant
        Rows headed = kClose;
        headed.insert(headed.begin(), {"Date", "Name", "Job", "Other"});
        ColumnOracle oracle(std::nullopt);
        layout::Sink sink;
        close_roles(0.40f, 0.36f, oracle, sink, headed);
        EXPECT_TRUE(oracle.calls.empty());
        EXPECT_TRUE(sink.questions.empty());
    }
    {  // far apart: no call
        ColumnOracle oracle(std::nullopt);
        layout::Sink sink;
        close_roles(0.40f, 0.2f, oracle, sink);
        EXPECT_TRUE(oracle.calls.empty());
    }
}

// ---- Reading ----

TEST(ListRead, OneRowPerAssignment) {
    const auto read = read_rows({{"Date", "Name", "Job", "Status"},
                                 {"3/3/2025", "Tom Baker", "Smith house", "PTO"},
                                 {"3/4/2025", "Raj Patel", "Lee kitchen", ""},
                                 {"3/4/2025", "Dana Smith", "", ""}});
    const auto& c = read.only();
    EXPECT_EQ(c.layout, model::Layout::LongList);
    EXPECT_EQ(c.arrangement, model::Arrangement::Single);
    EXPECT_EQ(lines(c), (Lines{"2025-03-03 Tom Baker Smith house r1", "2025-03-03 Tom Baker status 1 r1",
                               "2025-03-04 Raj Patel Lee kitchen r2", "2025-03-04 Dana Smith Lee kitchen r3"}));
    EXPECT_EQ(c.assignments[0].cell, (model::CellRef{0, 1, 1}));
    EXPECT_EQ(c.cells_read, 3u);
    EXPECT_EQ(c.dates, (std::set<Date>{ymd(2025, 3, 3), ymd(2025, 3, 4)}));
    EXPECT_EQ(c.columns, (std::vector<model::ColumnReading>{{"Date", "Date", 0}, {"Name", "Person", 1},
                                                            {"Job", "Job", 2}, {"Status", "Status", 3}}));
    // Dana's blank job took Raj's from the row above, once: the fill-down question.
    EXPECT_EQ(c.questions, (std::vector<model::Question>{model::question::FillDown{"Job", 1}}));
}

TEST(ListRead, NameWithoutJobOrStatusIsUnplaced) {
    const auto read = read_rows({{"Date", "Name", "Job"},
                                 {"3/3/2025", "Tom Baker", "Smith house"},
                                 {"3/4/2025", "Dana Smith", "off"}});  // off: takes no job from above
    const auto& c = read.only();
    EXPECT_EQ(lines(c), (Lines{"2025-03-03 Tom Baker Smith house r1", "2025-03-04 Dana Smith status 0 r2"}));
    const auto none = read_rows({{"Date", "Name", "Job"},
                                 {"3/3/2025", "Tom Baker", ""},
                                 {"3/4/2025", "Dana Smith", "Oak St"}});
    EXPECT_EQ(lines(none.only()), (Lines{"2025-03-04 Dana Smith Oak St r2"}));
    EXPECT_EQ(none.only().cells_unplaced, 1u);
    EXPECT_EQ(none.only().cells_read, 1u);
}

// An export writes a framed placeholder where a row has no client: the row is at the firm's own
// place its other cells name, or a day off they state, and never takes the job of the row above.
TEST(ListRead, PlaceholderClientIsNoJob) {
    const auto read = read_rows({{"Date", "Assigned To", "Client", "Property", "Title"},
                                 {"3/3/2025", "Tom Baker", "Lee, Ann", "12 Elm St", "Leak"},
                                 {"3/3/2025", "Raj Patel", "\u2014 INTERNAL \u2014", "Shop, 40 Main St", "Stock trucks"},
                                 {"3/4/2025", "Tom Baker", "Lee, Ann", "12 Elm St", "Return visit"},
                                 {"3/4/2025", "Raj Patel", "\u2014 INTERNAL \u2014", "Shop, 40 Main St", "TIME OFF - PTO"}});
    EXPECT_EQ(lines(read.only()),
              (Lines{"2025-03-03 Tom Baker Lee, Ann r1", "2025-03-03 Raj Patel Shop, 40 Main St r2",
                     "2025-03-04 Tom Baker Lee, Ann r3", "2025-03-04 Raj Patel status 1 r4"}));
}

// A one-day dispatch sheet that gives someone a row with nothing on it lists its crew: he is on it
// with nothing that day. Over several days such a row is a slip, and no crew list is made of it.
TEST(ListRead, ARowWithNothingOnADaySheetListsTheCrew) {
    const auto day = read_rows({{"Date", "Tech", "1st call", "2nd call", "Notes"},
                                {"5/13/2027", "Dana Smith", "8:00 Lee - leak", "10:00 Moss - toilet", ""},
                                {"5/13/2027", "Raj Patel", "", "", "(no calls yet)"},
                                {"5/13/2027", "Ben Lee", "OFF - sick", "", ""}});
    EXPECT_EQ(day.only().crew_list, (std::optional<std::vector<std::string>>{{"Dana Smith", "Ben Lee", "Raj Patel"}}));
    const auto week = read_rows({{"Date", "Tech", "Job"},
                                 {"5/13/2027", "Dana Smith", "Lee"},
                                 {"5/14/2027", "Dana Smith", "Moss"},
                                 {"5/14/2027", "Raj Patel", ""}});
    EXPECT_FALSE(week.only().crew_list);
}

// A line under a one-day sheet's table that holds a job for whoever comes free is an open place on
// that job, in English and Spanish, with or without the hour it is held for; a line that is only a
// remark, or that names no job, holds none.
TEST(ListRead, AJobHeldForTheNextFreeHandIsOpen) {
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"HOLD FOR NEXT AVAILABLE: 10:00 Moss Park Library - sewer backup (PRIORITY)",
         {"2027-05-13 - OPEN Moss Park Library r4"}},
        {"Sin asignar: Ruiz res", {"2027-05-13 - OPEN Ruiz res r4"}},
        {"Office: 210-555-0150. Parts run 11:00", {}},
        {"Next available:", {}},
    };
    for (const auto& [line, open] : cases) {
        const auto read = read_rows({{"Date", "Tech", "1st call", "2nd call"},
                                     {"5/13/2027", "Dana Smith", "8:00 Lee - leak", "10:00 Moss - toilet"},
                                     {"5/13/2027", "Ben Lee", "7:30 Oak Ridge Elem - grease trap", ""},
                                     {"", "", "", ""},
                                     {line, "", "", ""}});
        Lines held;
        for (const std::string& l : lines(read.only()))
            if (l.find("OPEN") != std::string::npos) held.push_back(l);
        EXPECT_EQ(held, open) << line;
    }
}

TEST(ListRead, JobCellStatusAndOpenSlot) {
    const auto read = read_rows({{"Date", "Name", "Name", "Job"},
                                 {"3/3/2025", "Tom Baker", "Raj Patel", "OFF"},
                                 {"3/4/2025", "Dana Smith", "NEED GUY", "Oak St"}});
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-03 Tom Baker status 0 r1", "2025-03-03 Raj Patel status 0 r1",
                                         "2025-03-04 Dana Smith Oak St r2", "2025-03-04 - OPEN Oak St r2"}));
    EXPECT_EQ(read.only().assignments[3].cell.column, 2u);
}

TEST(ListRead, StatusTwiceWhenJobAndStatusColumnBothSayIt) {
    const auto read = read_rows({{"Date", "Name", "Job", "Status"},
                                 {"3/3/2025", "Tom Baker", "Off", "Sick"},
                                 {"3/4/2025", "Dana Smith", "Oak St", ""}});
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-03 Tom Baker status 0 r1", "2025-03-03 Tom Baker status 3 r1",
                                         "2025-03-04 Dana Smith Oak St r2"}));
}

TEST(ListRead, TimesNotesAndCrews) {
    const auto read = read_rows({{"Crew 1: Dana Smith, Ben Lee", "", "", "", "", ""},
                                 {"Date", "Name", "Job", "Start", "End", "Notes"},
                                 {"3/3/2025", "Crew 1 (gate code)", "Oak St (gate code)", "7", "3:30", "bring ladder"},
                                 {"3/4/2025", "Raj Patel 6-2", "Elm St", "", "", "gate code"}});
    const auto& c = read.only();
    ASSERT_EQ(c.assignments.size(), 3u);
    EXPECT_TRUE(c.crew_expanded);
    EXPECT_EQ(c.assignments[0].person, "Dana Smith");
    EXPECT_EQ(c.assignments[1].person, "Ben Lee");
    EXPECT_EQ(c.assignments[0].start, 420);
    EXPECT_EQ(c.assignments[0].end, 930);
    // The person's and the job's notes are both kept, even when equal.
    EXPECT_EQ(c.assignments[0].note, "gate code; gate code; bring ladder");
    EXPECT_EQ(c.assignments[2].start, 360);
    EXPECT_EQ(c.assignments[2].end, 840);
    EXPECT_EQ(c.assignments[2].note, "gate code");
}

TEST(ListRead, AStartWithoutAnEndIsKept) {
    const auto read = read_rows({{"Date", "Name", "Job", "Start", "End"},
                                 {"3/3/2025", "Dana Smith", "Oak St", "7:00", ""},
                                 {"3/3/2025", "Ben Lee", "Elm St", "", "3:30"},
                                 {"3/3/2025", "Raj Patel 6-2", "Elm St", "7:00", ""},
                                 {"3/3/2025", "Tom Baker", "Elm St", "soon", ""}});
    const auto& c = read.only();
    ASSERT_EQ(c.assignments.size(), 4u);
    const std::vector<std::pair<std::optional<uint16_t>, std::optional<uint16_t>>> want = {
        {420, std::nullopt},  // the start alone
        {std::nullopt, std::nullopt},  // an end alone says nothing
        {360, 840},  // the person's own hours win
        {std::nullopt, std::nullopt}};  // no time of day
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(c.assignments[i].start, want[i].first) << i;
        EXPECT_EQ(c.assignments[i].end, want[i].second) << i;
    }
}

TEST(ListRead, HeaderRowSearch) {
    // Rows 0 and 2 both hold three header words: the first wins; four words later win.
    const Rows rows = {{"Date", "Name", "Job", ""},
                       {"3/3/2025", "Dana Smith", "Oak St", ""},
                       {"Date", "Name", "Job", "x"},
                       {"3/4/2025", "Ben Lee", "Elm St", ""}};
    EXPECT_EQ(layout_list::find_header_row(grid_of(rows)), 0u);
    Rows four = rows;
    four[2][3] = "Notes";
    EXPECT_EQ(layout_list::find_header_row(grid_of(four)), 2u);
    // Only the first 25 rows are searched.
    Rows deep;
    for (int i = 0; i < 30; ++i) deep.push_back({"3/3/2025", "Dana Smith", "Oak St"});
    deep.push_back({"Date", "Name", "Job"});
    deep.push_back({"3/4/2025", "Ben Lee", "Elm St"});
    EXPECT_EQ(layout_list::find_header_row(grid_of(deep)), std::nullopt);
    const auto read = read_rows(deep);
    EXPECT_EQ(read.only().columns.at(1).header, "Column 2");
}

TEST(ListRead, RepeatedHeaderTotalsAndWeekTitlesAreNoData) {
    const auto read = read_rows({{"Day", "Name", "Job"},
                                 {"Week of 3/10/2025", "", ""},
                                 {"Mon", "Dana Smith", "Oak St"},
                                 {"Day", "Name", "Job"},
                                 {"Total", "2", ""},
                                 {"Tue", "Ben Lee", "Elm St"},
                                 {"Prepared by", "Dana", ""}});
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-10 Dana Smith Oak St r2", "2025-03-11 Ben Lee Elm St r5"}));
    EXPECT_EQ(read.only().cells_unplaced, 0u);
}

TEST(ListRead, ADatedRowIsNoRepeatedHeaderWhateverWordsItHolds) {
    // «Carpenter» and «leave» are both words a header may hold; the row's date makes it an entry.
    const auto read = read_rows({{"date", "worker", "trade", "project", "status"},
                                 {"2026-08-05", "Cole Friesen", "Carpenter", "Stonebridge Clinic", "scheduled"},
                                 {"2026-08-05", "Hunter Bear", "Carpenter", "", "leave"},
                                 {"date", "worker", "trade", "project", "status"},
                                 {"2026-08-06", "Hunter Bear", "Carpenter", "Evergreen School", "scheduled"}});
    const Lines got = lines(read.only());
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "2026-08-05 Cole Friesen Stonebridge Clinic r1");
    EXPECT_TRUE(got[1].starts_with("2026-08-05 Hunter Bear status ") && got[1].ends_with(" r2")) << got[1];
    EXPECT_EQ(got[2], "2026-08-06 Hunter Bear Evergreen School r4");
}

TEST(ListRead, HeadingRowsDateTheRowsBelow) {
    const auto read = read_rows({{"Name", "Job"},
                                 {"Monday 3/3/2025", ""},
                                 {"Dana Smith", "Oak St"},
                                 {"Ben Lee", "Elm St"},
                                 {"Tuesday 3/4/2025", ""},
                                 {"Dana Smith", "Elm St"}});
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-03 Dana Smith Oak St r2", "2025-03-03 Ben Lee Elm St r3",
                                         "2025-03-04 Dana Smith Elm St r5"}));
    // Weekday headings fall in the week of the title above them.
    const auto weekdays = read_rows({{"Week of 3/17/2025", ""},
                                     {"Name", "Job"},
                                     {"Wed", ""},
                                     {"Dana Smith", "Oak St"},
                                     {"Ben Lee", "Elm St"}});
    EXPECT_EQ(lines(weekdays.only()), (Lines{"2025-03-19 Dana Smith Oak St r3", "2025-03-19 Ben Lee Elm St r4"}));
}

TEST(ListRead, AWeekdayInTheDateColumnFallsInTheWeekOfItsTitle) {
    // The two «Tue» cells stand one under the other, each in its own week.
    const auto read = read_rows({{"Week of 3/3/2025", "", ""},
                                 {"Date", "Name", "Job"},
                                 {"3/3/2025", "Dana Smith", "Oak St"},
                                 {"Tue", "Ben Lee", "Elm St"},
                                 {"Week of 3/10/2025", "", ""},
                                 {"Tue", "Ben Lee", "Oak St"},
                                 {"3/10/2025", "Dana Smith", "Elm St"}});
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-03 Dana Smith Oak St r2", "2025-03-04 Ben Lee Elm St r3",
                                         "2025-03-11 Ben Lee Oak St r5", "2025-03-10 Dana Smith Elm St r6"}));
}

TEST(ListRead, DayFirstFromTheDateColumn) {
    auto read = read_rows({{"Date", "Name", "Job"}, {"13/3", "Dana Smith", "Oak St"}, {"4/3", "Ben Lee", "Elm St"}});
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-13 Dana Smith Oak St r1", "2025-03-04 Ben Lee Elm St r2"}));
    read = read_rows({{"Date", "Name", "Job"},
                      {"13/3", "Dana Smith", "Oak St"},
                      {"4/3", "Ben Lee", "Elm St"},
                      {"3/13", "Raj Patel", "Elm St"}});
    EXPECT_EQ(read.only().assignments.at(0).date, ymd(2025, 4, 3));
    EXPECT_EQ(read.only().assignments.at(1).date, ymd(2025, 3, 13));
    EXPECT_EQ(read.only().cells_unplaced, 1u);  // «13/3» read month first names no day
}

TEST(ListRead, WrittenWeekdayThatContradictsTheDate) {
    const Rows rows = {{"Date", "Name", "Job"}, {"Mon 3/4/2025", "Dana Smith", "Oak St"}, {"3/5/2025", "Ben Lee", "Elm St"}};
    const model::Question q = model::question::WeekdayMismatch{"Mon 3/4/2025", ymd(2025, 3, 4)};
    auto read = read_rows(rows);
    EXPECT_EQ(read.only().assignments[0].date, ymd(2025, 3, 4));
    EXPECT_EQ(read.only().questions, (std::vector<model::Question>{q}));

    model::Answers no;
    no.push(q, model::Answer::no());
    read = read_rows(rows, no);
    EXPECT_EQ(read.only().assignments[0].date, ymd(2025, 3, 3));
    EXPECT_EQ(read.only().questions, (std::vector<model::Question>{q}));

    model::Answers yes;
    yes.push(q, model::Answer::yes());
    EXPECT_EQ(read_rows(rows, yes).only().assignments[0].date, ymd(2025, 3, 4));
}

TEST(ListRead, BlankDatesFillDownUnlessTheUserSaysNo) {
    const Rows rows = {{"Date", "Name", "Job"},
                       {"3/3/2025", "Dana Smith", "Oak St"},
                       {"", "Ben Lee", "Elm St"},
                       {"3/4/2025", "Raj Patel", "Oak St"}};
    const model::Question q = model::question::FillDown{"Date", 1};
    auto read = read_rows(rows);
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-03 Dana Smith Oak St r1", "2025-03-03 Ben Lee Elm St r2",
                                         "2025-03-04 Raj Patel Oak St r3"}));
    EXPECT_EQ(read.only().questions, (std::vector<model::Question>{q}));

    model::Answers no;
    no.push(q, model::Answer::no());
    read = read_rows(rows, no);
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-03 Dana Smith Oak St r1", "2025-03-04 Raj Patel Oak St r3"}));
    EXPECT_EQ(read.only().cells_unplaced, 1u);
    EXPECT_EQ(read.only().questions, (std::vector<model::Question>{q}));
}

TEST(ListRead, PeopleFillDownInSparseSheets) {
    // Two of five dated rows (40 %) have no name: each repeats the last name above.
    const Rows sparse = {{"Date", "Name", "Job"},
                         {"3/3/2025", "Dana Smith", "Oak St"},
                         {"3/4/2025", "", "Elm St"},
                         {"3/5/2025", "Ben Lee", "Oak St"},
                         {"3/6/2025", "", "Pine Rd"},
                         {"3/7/2025", "Raj Patel", "Oak St"}};
    auto read = read_rows(sparse);
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-03 Dana Smith Oak St r1", "2025-03-04 Dana Smith Elm St r2",
                                         "2025-03-05 Ben Lee Oak St r3", "2025-03-06 Ben Lee Pine Rd r4",
                                         "2025-03-07 Raj Patel Oak St r5"}));
    // One in four (25 %): no name is repeated, and Elm St is a job with nobody on it that day.
    const Rows dense = {{"Date", "Name", "Job"},
                        {"3/3/2025", "Dana Smith", "Oak St"},
                        {"3/4/2025", "", "Elm St"},
                        {"3/5/2025", "Ben Lee", "Oak St"},
                        {"3/6/2025", "Raj Patel", "Oak St"}};
    read = read_rows(dense);
    ASSERT_EQ(read.only().assignments.size(), 4u);
    const model::Assignment& nobody = read.only().assignments[1];
    EXPECT_FALSE(nobody.person);
    EXPECT_EQ(nobody.job, std::optional<std::string>("Elm St"));
    EXPECT_FALSE(nobody.unstaffed);
    EXPECT_EQ(read.only().cells_unplaced, 0u);
}

namespace {

// A list of `rows` grid rows (a header and rows - 1 entries) over six weeks from Monday 3/3/2025.
Rows long_list(int rows) {
    static const char* kNames[] = {"Dana Smith", "Ben Lee", "Raj Patel", "Ann Wu", "Tom Baker"};
    static const char* kJobs[] = {"Oak St", "Elm St", "Pine Rd", "Smith house"};
    Rows out = {{"Date", "Name", "Job"}};
    for (int i = 0; i < rows - 1; ++i) {
        const Date d = calendar::add_days(ymd(2025, 3, 3), (i * 42) / (rows - 1));
        out.push_back({calendar::format(d, "%-m/%-d/%Y"), kNames[i % 5], kJobs[i % 4]});
    }
    return out;
}

}  // namespace

TEST(ListRead, VeryLongFilesReadFourWeeks) {
    auto read = read_rows(long_list(20001));
    const auto& c = read.only();
    EXPECT_EQ(c.notes,
              (std::vector<std::string>{"This file has 20001 rows. Only the first 4 weeks found (3/3/2025 to 3/30/2025) were read."}));
    ASSERT_FALSE(c.assignments.empty());
    for (const auto& a : c.assignments) EXPECT_LT(a.date, ymd(2025, 3, 31));
    EXPECT_EQ(*c.dates.rbegin(), ymd(2025, 3, 30));
    EXPECT_EQ(c.cells_unplaced, 0u);  // rows of later weeks are neither read nor unplaced

    read = read_rows(long_list(20000));
    EXPECT_TRUE(read.only().notes.empty());
    EXPECT_EQ(read.only().assignments.size(), 19999u);
    EXPECT_EQ(*read.only().dates.rbegin(), ymd(2025, 4, 13));
}

// A running list is checked where today is, not where it begins, however it is sorted: from this
// week on, the last four weeks when the list ends before today, the first four when it starts after.
TEST(ListRead, VeryLongFilesReadTheWeeksOfToday) {
    struct Case {
        Date today;
        Date first, last;
        std::string which;
    };
    const std::vector<Case> cases = {
        {ymd(2025, 3, 19), ymd(2025, 3, 17), ymd(2025, 4, 13), "the 4 weeks found from this week on"},
        {ymd(2025, 3, 9), ymd(2025, 3, 3), ymd(2025, 3, 30), "the 4 weeks found from this week on"},
        {ymd(2025, 4, 9), ymd(2025, 3, 17), ymd(2025, 4, 13), "the last 4 weeks found"},
        {ymd(2025, 6, 2), ymd(2025, 3, 17), ymd(2025, 4, 13), "the last 4 weeks found"},
        {ymd(2025, 1, 6), ymd(2025, 3, 3), ymd(2025, 3, 30), "the first 4 weeks found"},
    };
    Rows newest_first = long_list(20001);
    std::reverse(newest_first.begin() + 1, newest_first.end());
    for (const auto& c : cases) {
        const auto read = read_rows(newest_first, {}, kNoModel, c.today);
        const auto& got = read.only();
        const std::string at = calendar::iso(c.today);
        EXPECT_EQ(got.notes, (std::vector<std::string>{fmt::format("This file has 20001 rows. Only {} ({} to {}) were read.", c.which,
                                                                   calendar::format(c.first, "%-m/%-d/%Y"),
                                                                   calendar::format(c.last, "%-m/%-d/%Y"))}))
            << at;
        ASSERT_FALSE(got.assignments.empty()) << at;
        for (const auto& a : got.assignments) {
            EXPECT_GE(a.date, c.first) << at;
            EXPECT_LE(a.date, c.last) << at;
        }
        EXPECT_EQ(*got.dates.begin(), c.first) << at;
    }
}

TEST(ListRead, NoDateSourceNoReading) {
    EXPECT_TRUE(read_rows({{"Name", "Job"}, {"Dana Smith", "Oak St"}, {"Ben Lee", "Elm St"}}).candidates.empty());
    EXPECT_TRUE(read_rows({}).candidates.empty());
}

TEST(ListRead, StrayFarDateCoversOnlyTheEntriesDays) {
    const auto read = read_rows({{"Date", "Name", "Job"},
                                 {"3/3/2025", "Dana Smith", "Oak St"},
                                 {"9999-12-31", "Ben Lee", "Elm St"}});
    EXPECT_EQ(read.only().dates, (std::set<Date>{ymd(2025, 3, 3), ymd(9999, 12, 31)}));
}

TEST(ListRead, ResolveTok) {
    const dates::DayTok wed = dates::Weekday{dates::Day::Wednesday};
    EXPECT_EQ(layout_list::resolve_tok(today(), wed, false, ymd(2025, 3, 10)), ymd(2025, 3, 12));
    EXPECT_EQ(layout_list::resolve_tok(today(), wed, false, std::nullopt), ymd(2025, 3, 5));  // Saturday: next week
    const dates::DayTok pair = dates::NumericPair{std::nullopt, 4, 3, std::nullopt};
    EXPECT_EQ(layout_list::resolve_tok(today(), pair, true, std::nullopt), ymd(2025, 3, 4));
    EXPECT_EQ(layout_list::resolve_tok(today(), pair, false, std::nullopt), ymd(2025, 4, 3));
}

// ---- Work called off ----

TEST(ListCalledOff, ARowWhoseStatusOrNoteCallsItsWorkOffIsNoWork) {
    const Rows rows = {{"Date", "Tech", "Customer", "Status", "Notes"},
                       {"3/3/2025", "Dana Smith", "Oak St", "Scheduled", ""},
                       {"3/3/2025", "Eli Park", "Pine Rd", "Cancelled", "customer rang"},
                       {"3/4/2025", "Dana Smith", "Elm St", "Scheduled", "CXL - rescheduled to next wk"},
                       {"3/4/2025", "Eli Park", "Ash Ln", "On Hold", ""},
                       {"3/5/2025", "Dana Smith", "Birch Ave", "Scheduled", "Rebooked from Tue"},
                       {"3/5/2025", "Eli Park", "Fir Ct", "Scheduled", "no cancelar"}};
    const Read r = read_rows(rows);
    ASSERT_EQ(r.candidates.size(), 1u);
    EXPECT_EQ(lines(r.only()), (Lines{"2025-03-03 Dana Smith Oak St r1", "2025-03-05 Dana Smith Birch Ave r5",
                                      "2025-03-05 Eli Park Fir Ct r6"}));
}

// A row for the whole crew is no person: its holiday or status is everyone's that day who has
// nothing else, but those it leaves out; work written for the whole crew books nobody.
TEST(ListRead, ARowForTheWholeCrewGivesItsDayToEveryoneElse) {
    const auto read = read_rows({{"Date", "Name", "Job", "Notes"},
                                 {"3/3/2025", "Tom Baker", "Smith house", ""},
                                 {"3/3/2025", "Raj Patel", "Lee kitchen", ""},
                                 {"3/3/2025", "Dana Smith", "Oak St", ""},
                                 {"3/4/2025", "ALL", "MEMORIAL DAY - shop closed", ""},
                                 {"3/4/2025", "Tom Baker", "Smith house", "call-out"},
                                 {"3/5/2025", "TODOS / ALL", "Día libre / Day off", ""},
                                 {"3/6/2025", "everyone except Dana", "OFF", ""},
                                 {"3/6/2025", "Dana Smith", "Oak St", ""},
                                 {"3/7/2025", "All hands", "Toolbox talk", ""}});
    const Lines got = lines(read.only());
    for (const auto& line : got) EXPECT_EQ(line.find("ALL"), std::string::npos) << line;
    const auto has = [&](const std::string& l) { return std::find(got.begin(), got.end(), l) != got.end(); };
    EXPECT_TRUE(has("2025-03-04 Raj Patel status 4 r4"));
    EXPECT_TRUE(has("2025-03-04 Dana Smith status 4 r4"));
    EXPECT_TRUE(has("2025-03-04 Tom Baker Smith house r5"));
    EXPECT_FALSE(has("2025-03-04 Tom Baker status 4 r4"));  // at work on the holiday: no day off
    EXPECT_TRUE(has("2025-03-05 Tom Baker status 0 r6"));
    EXPECT_TRUE(has("2025-03-06 Raj Patel status 0 r7"));
    EXPECT_FALSE(has("2025-03-06 Dana Smith status 0 r7"));
    for (const auto& line : got) EXPECT_FALSE(line.starts_with("2025-03-07")) << line;
}

// What each person does, written beside the name, names nobody: by its header, or, unheaded, by
// cells that are mostly trade and role titles.
TEST(ListRead, ATradeColumnBesideTheNamesIsNoPeople) {
    for (const std::string header : {"Trade", "Column"}) {
        const auto read = read_rows({{"Date", "Worker", header, "Job"},
                                     {"3/3/2025", "Tom Baker", "Superintendent", "Smith house"},
                                     {"3/3/2025", "Raj Patel", "Labourer", "Smith house"},
                                     {"3/3/2025", "Dana Smith", "Carpenters", "Lee kitchen"},
                                     {"3/3/2025", "Ana Ruiz", "Shop hand", "Lee kitchen"}});
        for (const auto& a : read.only().assignments)
            EXPECT_TRUE(a.person == "Tom Baker" || a.person == "Raj Patel" || a.person == "Dana Smith" ||
                        a.person == "Ana Ruiz")
                    << header << ": " << a.person.value_or("-");
        EXPECT_EQ(read.only().assignments.size(), 4u) << header;
    }
}

// ---- Rows that run over several days ----

// A row with a first and a last date covers every working day between them: the weekend days only
// where some row of the list is dated on that weekday.
TEST(ListRuns, ARowFromOneDateToAnotherCoversItsWorkingDays) {
    struct Case {
        const char* what;
        Rows rows;
        Lines want;
    };
    const Rows head = {{"Name", "Job", "From", "To"}};
    auto with = [&](Rows more) {
        Rows all = head;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const std::vector<Case> cases = {
            {"over a weekend not worked",
             with({{"Tom Baker", "Oak St", "3/6/2025", "3/11/2025"},
                   {"Raj Patel", "Elm St", "3/3/2025", "3/3/2025"},
                   {"Dana Smith", "Pine Rd", "3/4/2025", "3/5/2025"}}),
             {"2025-03-06 Tom Baker Oak St r1", "2025-03-07 Tom Baker Oak St r1", "2025-03-10 Tom Baker Oak St r1",
              "2025-03-11 Tom Baker Oak St r1", "2025-03-03 Raj Patel Elm St r2", "2025-03-04 Dana Smith Pine Rd r3",
              "2025-03-05 Dana Smith Pine Rd r3"}},
            {"Saturdays worked where a row starts on one",
             with({{"Tom Baker", "Oak St", "3/6/2025", "3/11/2025"}, {"Raj Patel", "Elm St", "3/1/2025", "3/3/2025"}}),
             {"2025-03-06 Tom Baker Oak St r1", "2025-03-07 Tom Baker Oak St r1", "2025-03-08 Tom Baker Oak St r1",
              "2025-03-10 Tom Baker Oak St r1", "2025-03-11 Tom Baker Oak St r1", "2025-03-01 Raj Patel Elm St r2",
              "2025-03-03 Raj Patel Elm St r2"}},
            {"day first; a slip that ends before it starts is its first day",
             with({{"Tom Baker", "Oak St", "13/03/2025", "14/03/2025"}, {"Raj Patel", "Elm St", "14/03/2025", "13/03/2025"},
                   {"Dana Smith", "Pine Rd", "13/03/2025", "13/03/2025"}, {"Ana Ruiz", "Ash Ln", "13/03/2025", "13/03/2025"},
                   {"Ben Lee", "Fir Ct", "14/03/2025", "14/03/2025"}}),
             {"2025-03-13 Tom Baker Oak St r1", "2025-03-14 Tom Baker Oak St r1", "2025-03-14 Raj Patel Elm St r2",
              "2025-03-13 Dana Smith Pine Rd r3", "2025-03-13 Ana Ruiz Ash Ln r4", "2025-03-14 Ben Lee Fir Ct r5"}},
            // A calendar export: an all-day event ends at midnight of the day after its last.
            {"ending at midnight",
             {{"Subject", "Start Date", "Start Time", "End Date", "End Time", "Required Attendees"},
              {"Oak St", "3/3/2025", "12:00:00 AM", "3/4/2025", "12:00:00 AM", "Tom Baker"},
              {"Elm St", "3/4/2025", "12:00:00 AM", "3/6/2025", "12:00:00 AM", "Tom Baker"},
              {"Pine Rd", "3/4/2025", "7:00:00 AM", "3/4/2025", "3:30:00 PM", "Raj Patel"}},
             {"2025-03-03 Tom Baker Oak St r1", "2025-03-04 Tom Baker Elm St r2", "2025-03-05 Tom Baker Elm St r2",
              "2025-03-04 Raj Patel Pine Rd r3"}},
    };
    for (const Case& c : cases) {
        const auto read = read_rows(c.rows);
        ASSERT_EQ(read.candidates.size(), 1u) << c.what;
        EXPECT_EQ(lines(read.only()), c.want) << c.what;
    }
}

// Dates across the top of a grid, or a second date column that is not after the first on most
// rows, are no runs.
TEST(ListRuns, TwoDateColumnsAreARunOnlyWhenMostRowsRun) {
    const auto read = read_rows({{"Date", "Name", "Job", "Booked on"},
                                 {"3/10/2025", "Tom Baker", "Oak St", "3/3/2025"},
                                 {"3/11/2025", "Raj Patel", "Elm St", "3/3/2025"},
                                 {"3/12/2025", "Dana Smith", "Pine Rd", "3/13/2025"}});
    ASSERT_EQ(read.candidates.size(), 1u);
    EXPECT_EQ(lines(read.only()), (Lines{"2025-03-10 Tom Baker Oak St r1", "2025-03-11 Raj Patel Elm St r2",
                                         "2025-03-12 Dana Smith Pine Rd r3"}));
}

// A day the whole crew is off, written as a row of its own, breaks every run over it; the runs'
// own first and last days stay as written.
TEST(ListRuns, ADayTheWholeCrewIsOffBreaksTheRunsOverIt) {
    const auto read = read_rows({{"Name", "Job", "From", "To", "Notes"},
                                 {"ALL", "BANK HOLIDAY", "3/5/2025", "3/5/2025", "office closed"},
                                 {"Tom Baker", "Oak St", "3/4/2025", "3/6/2025", ""},
                                 {"Raj Patel", "Elm St", "3/5/2025", "3/6/2025", "call-out"}});
    const Lines got = lines(read.only());
    const auto has = [&](const std::string& l) { return std::find(got.begin(), got.end(), l) != got.end(); };
    EXPECT_TRUE(has("2025-03-04 Tom Baker Oak St r2"));
    EXPECT_FALSE(has("2025-03-05 Tom Baker Oak St r2"));
    EXPECT_TRUE(has("2025-03-05 Tom Baker status 4 r1"));
    EXPECT_TRUE(has("2025-03-06 Tom Baker Oak St r2"));
    EXPECT_TRUE(has("2025-03-05 Raj Patel Elm St r3"));  // written to start on the holiday: at work
}

// An absence written as a row of its own with no job: the status stands in another of its cells.
TEST(ListRead, AnAbsenceRowWithoutAJobIsOffByItsOtherCell) {
    const auto runs = read_rows({{"Job No", "Client", "Type", "Crew", "Start", "Finish"},
                                 {"J1", "Hinds School", "Pool fence", "Aaron + Mike", "3/3/2025", "3/5/2025"},
                                 {"LEAVE", "", "Annual leave", "Hamish", "3/4/2025", "3/5/2025"}});
    EXPECT_EQ(lines(runs.only()),
              (Lines{"2025-03-03 Aaron Hinds School r1", "2025-03-03 Mike Hinds School r1",
                     "2025-03-04 Aaron Hinds School r1", "2025-03-04 Mike Hinds School r1",
                     "2025-03-05 Aaron Hinds School r1", "2025-03-05 Mike Hinds School r1",
                     "2025-03-04 Hamish status 5 r2", "2025-03-05 Hamish status 5 r2"}));
    const auto days = read_rows({{"Date", "Name", "Client", "Type"},
                                 {"3/3/2025", "Tom Baker", "Oak St", "Repair"},
                                 {"3/4/2025", "Tom Baker", "", "Vacation"}});
    EXPECT_EQ(lines(days.only()), (Lines{"2025-03-03 Tom Baker Oak St r1", "2025-03-04 Tom Baker status 2 r2"}));
}

// A people column that writes one name a cell surname first holds one person a cell, whatever its
// surnames and however rare its first names, named first name first; a column that lists first
// names around commas still holds several.
TEST(ListRead, APeopleColumnOfNamesWrittenSurnameFirstHoldsOneAPerCell) {
    const auto read = read_rows({{"Fecha", "Fontanero", "Cliente"},
                                 {"9/9/2025", "Postigo Jurado, Rafael", "Bar La Tranca"},
                                 {"9/9/2025", "Vega Núñez, José Carlos", "Sra. Carmen Lara"},
                                 {"9/10/2025", "Torres Gil, Miguel Ángel", "Bar La Tranca"}});
    EXPECT_EQ(lines(read.only()), (Lines{"2025-09-09 Rafael Postigo Jurado Bar La Tranca r1",
                                         "2025-09-09 José Carlos Vega Núñez Sra. Carmen Lara r2",
                                         "2025-09-10 Miguel Ángel Torres Gil Bar La Tranca r3"}));
    const auto rare = read_rows({{"Date", "Tech", "Building"},
                                 {"10/14/2024", "Castillo, Reinier", "Brickell Point Plaza"},
                                 {"10/14/2024", "Cruz, Reinaldo (Rey)", "Doral Logistics Center"},
                                 {"10/14/2024", "Hernández, Yoandy", "Kendall Town Center"},
                                 {"10/15/2024", "García, Yunior", "Doral Logistics Center"}});
    EXPECT_EQ(lines(rare.only()), (Lines{"2024-10-14 Reinier Castillo Brickell Point Plaza r1",
                                         "2024-10-14 Reinaldo Cruz Doral Logistics Center r2",
                                         "2024-10-14 Yoandy Hernández Kendall Town Center r3",
                                         "2024-10-15 Yunior García Doral Logistics Center r4"}));
    EXPECT_EQ(rare.only().assignments[1].note, "Rey");
    // Among names all written surname first, a surname that is also a first name is no list of two.
    const auto ibrahim = read_rows({{"Date", "Assigned To", "Building"},
                                    {"4/20/26", "Alvarez, Rosa", "Chem Bldg"},
                                    {"4/20/26", "Baker, Tom", "North Quad"},
                                    {"4/20/26", "Ibrahim, Sami", "Chem Bldg"},
                                    {"4/21/26", "Chen, Wei", "Rec Center"},
                                    {"4/21/26", "Dunn, Patrick", "Hatcher Library"}});
    EXPECT_EQ(lines(ibrahim.only())[2], "2026-04-20 Sami Ibrahim Chem Bldg r3");
    const auto crews = read_rows({{"Date", "Crew", "Job"},
                                  {"3/3/2025", "Tom, Luis", "Oak St"},
                                  {"3/4/2025", "Ana, Ben", "Elm St"}});
    EXPECT_EQ(lines(crews.only()), (Lines{"2025-03-03 Tom Oak St r1", "2025-03-03 Luis Oak St r1",
                                          "2025-03-04 Ana Elm St r2", "2025-03-04 Ben Elm St r2"}));
}

// A shift written by its name and its hours («Early 06:00-09:00») under a time header gives the row
// its hours, so an early shift at one site and an evening one at another are a split day.
TEST(ListRead, AShiftWrittenByItsNameAndHoursGivesTheRowItsHours) {
    const Rows rows = {{"Date", "Site", "Shift", "Cleaner(s)"},
                       {"4/2/2025", "Sandyford", "Early 06:00-09:00", "Ana"},
                       {"4/2/2025", "Blanchardstown", "Evening 17:30-21:00", "Ana"},
                       {"4/2/2025", "IFSC", "08:00-14:00 deep clean", "Fatima"},
                       {"4/2/2025", "Office", "-", "Eimear"}};
    EXPECT_EQ(roles_of(rows)->at(2), Role::Time);
    const auto read = read_rows(rows);
    const auto& a = read.only().assignments;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].start, 6 * 60);
    EXPECT_EQ(a[0].end, 9 * 60);
    EXPECT_EQ(a[1].start, 17 * 60 + 30);
    EXPECT_EQ(a[2].end, 14 * 60);
    EXPECT_FALSE(a[3].start);
    // A column of words with a clock time now and then, under no time header, stays what it was.
    const Rows notes = {{"Date", "Site", "Remarks", "Cleaner(s)"},
                        {"4/2/2025", "Sandyford", "Early 06:00-09:00", "Ana"},
                        {"4/2/2025", "Blanchardstown", "Evening 17:30-21:00", "Ana"}};
    EXPECT_NE(roles_of(notes)->at(2), Role::Time);
}

// A note that is only a part of the day («AM», «PM») marks the half of the day the row's work takes;
// the same word in a column that is no note (a work type «PM», preventive maintenance) does not.
TEST(ListRead, ANoteThatIsOnlyAPartOfTheDayMarksTheRowsHalf) {
    const Rows rows = {{"Date", "Customer", "Lead", "Notes"},
                       {"3/23/2026", "Johnson", "Gary", "AM"},
                       {"3/23/2026", "Chen", "Gary", "PM"},
                       {"3/23/2026", "Alvarez", "Rigo", "dumpster dropped Fri"}};
    const auto read = read_rows(rows);
    const auto& a = read.only().assignments;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].part, model::Part::Am);
    EXPECT_EQ(a[1].part, model::Part::Pm);
    EXPECT_FALSE(a[2].part);
    const auto typed = read_rows({{"Date", "Building", "Assigned To", "Type"},
                                  {"4/20/2026", "Chem Bldg", "Rosa Alvarez", "PM"},
                                  {"4/20/2026", "North Quad", "Rosa Alvarez", "Corrective"}});
    for (const auto& x : typed.only().assignments) EXPECT_FALSE(x.part);
}

// A column of names each of which stands on rows of several jobs of one day, day after day, names
// who looks after the work («Supervisor»), not who does it; a lead and crew beside each other, each
// on one job a day, are both people who work.
TEST(ListRead, AColumnOfNamesOnSeveralJobsOfOneDayNamesWhoOverseesTheWork) {
    Rows rows = {{"Date", "Tech", "Building", "Supervisor"}};
    for (const char* day : {"10/14/2024", "10/15/2024", "10/16/2024"}) {
        rows.push_back({day, "Reinier Castillo", "Brickell Point Plaza", "Sup. Pérez"});
        rows.push_back({day, "Yunior García", "Doral Logistics Center", "Sup. Pérez"});
        rows.push_back({day, "Lázaro Díaz", "Hialeah Distribution Warehouse", "Sup. Valdés"});
        rows.push_back({day, "Osniel Rodríguez", "Miami Lakes Corporate Park", "Sup. Valdés"});
        rows.push_back({day, "Yoandy Pérez", "Kendall Town Center", "—"});
    }
    const auto read = read_rows(rows);
    ASSERT_EQ(read.only().assignments.size(), 15u);
    for (const auto& a : read.only().assignments) {
        ASSERT_TRUE(a.person);
        EXPECT_EQ(a.person->find("Sup"), std::string::npos) << *a.person;
        EXPECT_NE(*a.person, "Valdés");
    }
    const auto crews = read_rows({{"Date", "Job", "Lead", "Crew"},
                                  {"3/23/2026", "Alvarez", "Rigo", "JP, Beto"},
                                  {"3/23/2026", "Nguyen", "Dennis", "Cody, Trey"},
                                  {"3/24/2026", "Alvarez", "Rigo", "JP, Beto"},
                                  {"3/24/2026", "Nguyen", "Dennis", "Cody, Trey"}});
    EXPECT_EQ(crews.only().assignments.size(), 12u);
}

// A slash in a job label joins the words of one job («Hail inspections / adjuster mtgs», «C/» for
// a street) unless the column also writes one of its sides alone: then the row names two jobs.
TEST(ListRead, ASlashSplitsAJobLabelOnlyWhereTheColumnWritesASideAlone) {
    const auto read = read_rows({{"Fecha", "Fontanero", "Cliente / Obra"},
                                 {"9/9/2025", "Antonio Moreno", "Reforma integral C/ Compás de la Victoria 12"},
                                 {"9/9/2025", "Tina Lowe", "Hail inspections / adjuster mtgs"},
                                 {"9/10/2025", "Tina Lowe", "Hail inspections / adjuster mtgs"},
                                 {"9/10/2025", "Dana Smith", "Oak St / Pine Rd"},
                                 {"9/11/2025", "Dana Smith", "Oak St"}});
    EXPECT_EQ(lines(read.only()),
              (Lines{"2025-09-09 Antonio Moreno Reforma integral C/ Compás de la Victoria 12 r1",
                     "2025-09-09 Tina Lowe Hail inspections / adjuster mtgs r2",
                     "2025-09-10 Tina Lowe Hail inspections / adjuster mtgs r3", "2025-09-10 Dana Smith Oak St r4",
                     "2025-09-10 Dana Smith Pine Rd r4", "2025-09-11 Dana Smith Oak St r5"}));
}

// A whole span written in the start column («7:00-11:30») is the row's hours, so a later start the
// same day elsewhere is a split day.
TEST(ListRead, ASpanWrittenInTheStartColumnIsTheRowsHours) {
    const auto read = read_rows({{"Date", "Painter", "Job", "Start"},
                                 {"11/25/2025", "Mike Ramirez", "Patel residence", "7:00-11:30"},
                                 {"11/25/2025", "Mike Ramirez", "Thompson", "12:30"}});
    const auto& a = read.only().assignments;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].start, 7 * 60);
    EXPECT_EQ(a[0].end, 11 * 60 + 30);
    EXPECT_EQ(a[1].start, 12 * 60 + 30);
    EXPECT_FALSE(a[1].end);
}

// A payroll export: a column of employee numbers beside the names keys them and names nobody, and
// leave spelled out in the job column («Paid Time Off») is the person's leave, not a job.
TEST(ListRead, EmployeeNumbersBesideTheNamesAndLeaveSpelledOut) {
    const Rows rows = {{"Work Date", "Emp #", "Employee", "Job Name"},
                       {"8/3/2026", "1001", "JOHNSON, MIKE", "Riverside Medical Office Bldg"},
                       {"8/3/2026", "1006", "MARTINEZ, KYLE", "Paid Time Off"},
                       {"8/4/2026", "1001", "JOHNSON, MIKE", "Riverside Medical Office Bldg"},
                       {"8/4/2026", "1006", "MARTINEZ, KYLE", "Oak Creek Elementary Addition"}};
    const auto roles = roles_of(rows);
    EXPECT_NE(roles->at(1), Role::Person);
    EXPECT_EQ(roles->at(2), Role::Person);
    const auto read = read_rows(rows);
    const auto& a = read.only().assignments;
    ASSERT_EQ(a.size(), 4u);
    for (const auto& x : a) EXPECT_EQ(x.person->find_first_of("0123456789"), std::string::npos) << *x.person;
    EXPECT_EQ(a[1].status, model::Status::Pto);
    EXPECT_FALSE(a[1].job);
}

// A block of totals per person beside the list («WEEK HRS»: each name once) is no column of who
// works each row.
TEST(ListRead, ABlockThatWritesEachNameOnceBesideTheListNamesNobodyAtWork) {
    const auto read = read_rows({{"Date", "Job", "Painter", "Hrs", "WEEK HRS", ""},
                                 {"1/12/2026", "Froedtert Clinic", "Ted Kowalczyk", "8", "Ted Kowalczyk", "40"},
                                 {"1/12/2026", "Bay View Lofts", "Marcus Jefferson", "8", "Marcus Jefferson", "40"},
                                 {"1/12/2026", "St. Josaphat Parish Hall", "Derek Olson", "8", "Derek Olson", "32"},
                                 {"1/13/2026", "Froedtert Clinic", "Ted Kowalczyk", "8", "", ""},
                                 {"1/13/2026", "Bay View Lofts", "Marcus Jefferson", "8", "", ""},
                                 {"1/13/2026", "St. Josaphat Parish Hall", "Derek Olson", "8", "", ""}});
    EXPECT_EQ(lines(read.only()),
              (Lines{"2026-01-12 Ted Kowalczyk Froedtert Clinic r1", "2026-01-12 Marcus Jefferson Bay View Lofts r2",
                     "2026-01-12 Derek Olson St. Josaphat Parish Hall r3", "2026-01-13 Ted Kowalczyk Froedtert Clinic r4",
                     "2026-01-13 Marcus Jefferson Bay View Lofts r5",
                     "2026-01-13 Derek Olson St. Josaphat Parish Hall r6"}));
}

// A column whose text is the same on every row of one job says where the job is, beside a column of
// names that changes within a job's rows: it names nobody.
TEST(ListRoles, AColumnThatFollowsTheJobNamesNobody) {
    const auto roles = roles_of({{"Date", "Roofer", "Job", "Column"},
                                 {"3/3/2025", "Stevie McLeod", "Shawlands - 45 Kilmarnock Rd", "Southside"},
                                 {"3/3/2025", "Gordon Baird", "Shawlands - 45 Kilmarnock Rd", "Southside"},
                                 {"3/3/2025", "Jamie Reid", "Bearsden - 12 Roman Rd", "Bearsden"},
                                 {"3/3/2025", "Connor Boyle", "Bearsden - 12 Roman Rd", "Bearsden"},
                                 {"3/4/2025", "Stevie McLeod", "Bearsden - 12 Roman Rd", "Bearsden"},
                                 {"3/4/2025", "Gordon Baird", "Shawlands - 45 Kilmarnock Rd", "Southside"},
                                 {"3/4/2025", "Scott Fraser", "Paisley - Abbey Mill", "Paisley"},
                                 {"3/4/2025", "Euan Murray", "Paisley - Abbey Mill", "Paisley"},
                                 {"3/5/2025", "Scott Fraser", "Paisley - Abbey Mill", "Paisley"},
                                 {"3/5/2025", "Euan Murray", "Paisley - Abbey Mill", "Paisley"}});
    ASSERT_TRUE(roles);
    EXPECT_EQ(*roles, (std::vector<Role>{Role::Date, Role::Person, Role::Job, Role::Ignore}));
}

// A lone clock time in a column of spans («EMERG 9am» among «8-10», «10-12») is when the row's work
// starts, so two calls hours apart are a split day.
TEST(ListRead, ALoneClockTimeInATimeColumnStartsTheRow) {
    const auto read = read_rows({{"Date", "Window", "Customer", "Tech"},
                                 {"7/5/2027", "EMERG 9am", "Haskins", "Jorge"},
                                 {"7/5/2027", "EMERG 2pm", "Tulsa Hills Dental", "Jorge"},
                                 {"7/6/2027", "8-10", "Mendoza", "Jorge"},
                                 {"7/6/2027", "10-12", "Park", "Jorge"},
                                 {"7/6/2027", "1-3", "Whitfield", "Jorge"}});
    const auto& a = read.only().assignments;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].start, 9 * 60);
    EXPECT_FALSE(a[0].end);
    EXPECT_EQ(a[1].start, 14 * 60);
    EXPECT_EQ(a[3].start, 10 * 60);
    EXPECT_EQ(a[3].end, 12 * 60);
}

// A row with no job whose note states an absence with a word on why («SICK - called in 6am») is the
// person's absence: it takes no job from the row above.
TEST(ListRead, ARowWithoutAJobIsOffByAStatusInItsNoteWithWordsOnWhy) {
    const auto dated = read_rows({{"Date", "Window", "Customer", "Notes", "Tech"},
                                  {"7/8/2027", "1-3", "Tran", "Tune-up", "Randy"},
                                  {"7/8/2027", "", "", "SICK - called in 6am", "Keisha"},
                                  {"7/8/2027", "1-3", "Okafor", "No cool", "Keisha"}});
    EXPECT_EQ(lines(dated.only()), (Lines{"2027-07-08 Randy Tran r1", "2027-07-08 Keisha status 3 r2",
                                          "2027-07-08 Keisha Okafor r3"}));
}

// A column headed as the time whose cells are single times of day says when each row starts: a call
// at 8:00 and another at 13:00 «after Sov Hill» are a split day.
TEST(ListRoles, ATimeColumnOfSingleTimesIsTheStart) {
    const Rows rows = {{"Date", "Tech", "Customer", "Time"},
                       {"23/04/2024", "Nathan", "Sovereign Hill", "8:00"},
                       {"23/04/2024", "Nathan", "Bunnings Delacombe", "13:00"},
                       {"24/04/2024", "Nathan", "Woolworths Wendouree", "7:00"}};
    EXPECT_EQ(roles_of(rows)->at(3), Role::StartTime);
    const auto read = read_rows(rows);
    const auto& a = read.only().assignments;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].start, 8 * 60);
    EXPECT_EQ(a[1].start, 13 * 60);
}

// A column giving each name a number of its own is read as who is who; a job's number (it follows
// the job) and a trade (shared by many names) are not.
TEST(ListRows, ANumberPerPersonIsReadAsWhoIsWho) {
    const Rows rows = {
            {"Work Date", "Emp #", "Employee", "Trade", "Job #", "Job Name"},
            {"2026-08-03", "1001", "JOHNSON, MIKE", "Carpenter", "2601", "Riverside"},
            {"2026-08-03", "1002", "GARCIA, JOSE", "Laborer", "2601", "Riverside"},
            {"2026-08-03", "1003", "LEE, RYAN", "Carpenter", "2605", "Oak Creek"},
            {"2026-08-03", "1048", "JOHNSON, MICHAEL", "Carpenter", "2609", "Fairview"},
            {"2026-08-04", "1001", "JOHNSON, MIKE", "Carpenter", "2601", "Riverside"},
            {"2026-08-04", "1002", "GARCIA, JOSE", "Laborer", "2605", "Oak Creek"},
            {"2026-08-04", "1003", "LEE, RYAN", "Carpenter", "2605", "Oak Creek"},
            {"2026-08-04", "1048", "JOHNSON, MICHAEL", "Carpenter", "2609", "Fairview"},
    };
    const auto r = read_rows(rows);
    ASSERT_EQ(r.candidates.size(), 1u);
    using Ids = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(r.only().person_ids, (Ids{{"JOHNSON, MIKE", "1001"}, {"GARCIA, JOSE", "1002"}, {"LEE, RYAN", "1003"},
                                        {"JOHNSON, MICHAEL", "1048"}}));
    // Without the number column nothing is claimed.
    Rows bare;
    for (const auto& row : rows) bare.push_back({row[0], row[2], row[3], row[4], row[5]});
    const auto b = read_rows(bare);
    ASSERT_EQ(b.candidates.size(), 1u);
    EXPECT_TRUE(b.only().person_ids.empty());
}

// A day's dispatch with a slot per call («1ST | 2ND | 3RD»): every slot holds a job of the row, each
// starting at the time written before it; a blank slot takes nothing from above, and an appointment
// at a time of day in one slot leaves the jobs in the others standing.
TEST(ListRead, NumberedJobColumnsAreSlotsOfOneRow) {
    const auto read =
            read_rows({{"Thursday, May 13, 2027", "", "", "", ""},
                       {"TECH", "1ST", "2ND", "3RD", "NOTES"},
                       {"Ray Garza", "7:30 Hinojosa - WH leaking", "10:00 Pearl lofts - toilet", "1:30 PM - Garza res", ""},
                       {"Dan Whitaker", "7:30 Leon Springs Elem", "9:00 Ruiz", "9:00 Salinas Tacos", ""},
                       {"Oscar Medina", "OFF - sick", "10:30 Olmos Park", "", "called in 6:15"},
                       {"Beto Flores", "Dentist 8:00 - in by 10", "10:30 Kim res", "", ""},
                       {"Kelsey Brandt", "7:30 Brooks City Base bldg 12 - backflow tests", "", "", ""},
                       {"Tony Ybarra", "", "", "", "(no calls yet)"}},
                      {}, kNoModel, ymd(2027, 5, 12));
    const auto& c = read.only();
    EXPECT_EQ(lines(c), (Lines{"2027-05-13 Ray Garza Hinojosa r2", "2027-05-13 Ray Garza Pearl lofts r2",
                               "2027-05-13 Ray Garza Garza res r2", "2027-05-13 Dan Whitaker Leon Springs Elem r3",
                               "2027-05-13 Dan Whitaker Ruiz r3", "2027-05-13 Dan Whitaker Salinas Tacos r3",
                               "2027-05-13 Oscar Medina status 3 r4", "2027-05-13 Oscar Medina Olmos Park r4",
                               "2027-05-13 Beto Flores Kim res r5", "2027-05-13 Kelsey Brandt Brooks City Base bldg 12 r6"}));
    std::vector<std::optional<uint16_t>> starts;
    for (const auto& a : c.assignments) starts.push_back(a.start);
    EXPECT_EQ(starts, (std::vector<std::optional<uint16_t>>{450, 600, 810, 450, 540, 540, std::nullopt, 630, 630, 450}));
    EXPECT_EQ(c.assignments[8].note, "Dentist 8:00 - in by 10");
    EXPECT_TRUE(c.questions.empty());
    // Numbered headings that skip a number, or a job column with none, are no series.
    for (const auto& heads : {std::vector<std::string>{"TECH", "1ST", "2ND", "4TH"},
                              std::vector<std::string>{"TECH", "JOB", "2ND", "3RD"}}) {
        const auto roles = roles_of({{heads[0], heads[1], heads[2], heads[3], "NOTES"},
                                     {"Ray Garza", "Hinojosa res", "Pearl lofts", "Garza res", ""},
                                     {"Dan Whitaker", "Leon Springs Elem", "Ruiz res", "Salinas Tacos", ""}});
        ASSERT_TRUE(roles);
        EXPECT_EQ(std::count(roles->begin(), roles->end(), Role::Job), 1) << heads[3];
    }
}

// A line above the list that gives one person their days («Dermot works Tue-Thu only») makes that
// person off on the list's other working days, but where a row books them; others are untouched.
TEST(ListRead, APersonsStatedDaysOfWorkLeaveTheOtherDaysOff) {
    const auto read = read_rows({{"Allocations", "", ""},
                                 {"Dermot works Tue-Thu only", "", ""},
                                 {"Electrician", "Job", "Date"},
                                 {"Dermot", "Annacotty", "20/10/2025"},
                                 {"Dermot", "Annacotty", "22/10/2025"},
                                 {"Kevin", "Raheen", "20/10/2025"},
                                 {"Kevin", "Raheen", "24/10/2025"}},
                                {}, kNoModel, ymd(2025, 10, 20));
    EXPECT_EQ(lines(read.only()),
              (Lines{"2025-10-20 Dermot Annacotty r3", "2025-10-22 Dermot Annacotty r4", "2025-10-20 Kevin Raheen r5",
                     "2025-10-24 Kevin Raheen r6", "2025-10-24 Dermot status 0 r1"}));
}

// «RESTO DEL PERSONAL | descansa»: the rest of the crew rests that day; a name written with an
// initial for someone who works that day («J. César Ramírez») is that person, and is not given the rest.
TEST(ListRead, TheRestOfTheCrewRestsButWhoWorksUnderAnotherSpelling) {
    const auto read = read_rows({{"Fecha", "Técnico", "Obra"},
                                 {"20/03/2026", "J. César Ramírez", "Nave 14"},
                                 {"20/03/2026", "Ricardo Olvera", "Oficina"},
                                 {"21/03/2026", "Julio César Ramírez", "Nave 14"},
                                 {"21/03/2026", "RESTO DEL PERSONAL", "descansa (sábado)"}},
                                {}, kNoModel, ymd(2026, 3, 16));
    EXPECT_EQ(lines(read.only()), (Lines{"2026-03-20 J. César Ramírez Nave 14 r1", "2026-03-20 Ricardo Olvera Oficina r2",
                                         "2026-03-21 Julio César Ramírez Nave 14 r3",
                                         "2026-03-21 Ricardo Olvera status 0 r4"}));
}
