/*
 * Checks how a session hands its source to the readers, records choices and holds an edited table.
 * Choices and day toggles change the answers and settings, while set_table swaps the source for
 * TSV text and leaves the rest alone. The table tests go the other way, from source back to rows,
 * and expect nullopt for empty, unreadable or oversized input.
 */
#include <gtest/gtest.h>

#include "crewlark/example.hpp"
#include "session/tsv.hpp"
#include "support/support.hpp"

using namespace crewlark;
using session::Rows;
using session::Session;

namespace {
using crewlark::testing::ymd;

// Sets the source alone, so sessions built from equal arguments differ only in what a test changes
// afterwards.
Session file_session(std::string name, std::string bytes) {
    Session s;
    s.source = session::source::File{std::move(name), std::move(bytes)};
    return s;
}
}  // namespace

TEST(Session, ExampleIsAVersionOneTableNamedExampleWeek) {
    settings::Settings settings;
    // A fixed date lets the expected text below be rebuilt from the same day.
    settings.today = ymd(2026, 10, 14);
    settings.workdays = {true, true, true, true, true, false, false};
    const auto s = Session::example(settings);
    EXPECT_EQ(s.version, 1u);
    EXPECT_EQ(s.source, session::Source(session::source::Table{"Example week", example::text(settings.today)}));
    EXPECT_TRUE(s.answers.items.empty());
    EXPECT_EQ(s.settings, settings);
    // A table's name never reaches the readers.
    EXPECT_EQ(s.input(), model::Input(model::TextInput{example::text(settings.today)}));
}

TEST(Session, InputCopiesTheSource) {
    EXPECT_EQ(file_session("crew.xlsx", "PK\x03\x04").input(), model::Input(model::FileInput{"crew.xlsx", "PK\x03\x04"}));
    Session paste;
    paste.source = session::source::Paste{"Mon\tShop\n"};
    EXPECT_EQ(paste.input(), model::Input(model::TextInput{"Mon\tShop\n"}));
}

// Two sessions are equal only when every field is: a change to any one of them tells them apart.
TEST(Session, EqualityLooksAtEveryField) {
    // Must hold a File source: the "source" change uses std::get, which throws on another
    // alternative.
    const Session base = file_session("crew.xlsx", "PK\x03\x04");
    // The loop covers just the fields listed here, so a new field of Session needs its own entry.
    const std::vector<std::pair<const char*, void (*)(Session&)>> changes = {
        {"version", [](Session& s) { s.version = 2; }},
        {"source", [](Session& s) { std::get<session::source::File>(s.source).bytes += "x"; }},
        {"answers", [](Session& s) { s.answers.push(model::question::SamePerson{"Ana", "Anna"}, model::Answer::no()); }},
        {"settings", [](Session& s) { s.settings.days_off.insert(ymd(2026, 10, 14)); }},
        {"reopened_from", [](Session& s) { s.reopened_from = "check.xlsx"; }},
        {"notes", [](Session& s) { s.notes.push_back("reopened"); }},
    };
    for (const auto& [field, change] : changes) {
        // Each round starts from a fresh copy, so one change can't hide behind an earlier one.
        Session changed = base;
        change(changed);
        EXPECT_NE(changed, base) << field;
        // A clone that dropped the changed field would fail here.
        EXPECT_EQ(changed, changed.clone()) << field;
    }
}

TEST(Session, ChoicesAppendPairsAndTheLatestWins) {
    Session s;
    s.set_sheet("Week 1");
    s.set_sheet("Week 2");
    ASSERT_EQ(s.answers.items.size(), 2u);
    EXPECT_EQ(s.answers.items[0].first, model::Question(model::question::PickSheet{{}, "Week 1"}));
    // The question lists two sheets while the first recorded one lists none, yet the lookup must
    // still find the latest pick.
    EXPECT_EQ(*s.answers.get(model::question::PickSheet{{"Week 1", "Week 2"}, "Week 1"}), model::Answer::pick("Week 2"));

    s.set_column_role("Name ", "Person");
    s.set_column_role("name", "Job");
    ASSERT_EQ(s.answers.items.size(), 4u);
    // "Name " and "name" share one subject, without case or trailing space, so the later "Job"
    // also answers for "Name ".
    EXPECT_EQ(s.answers.items[2].first.subject(), "column_role:name");
    EXPECT_EQ(s.answers.items[3].first.subject(), "column_role:name");
    EXPECT_EQ(*s.answers.get(model::question::ColumnRole{"Name ", {}, ""}), model::Answer::pick("Job"));

    // An empty layout is recorded as a pick of "", not skipped.
    s.set_layout("");
    EXPECT_EQ(s.answers.items.back(),
              (std::pair{model::Question(model::question::PickLayout{{}, ""}), model::Answer::pick("")}));
}

TEST(Session, ToggleDayOffAddsAndRemovesKeepingOrder) {
    Session s;
    s.toggle_day_off(ymd(2026, 10, 14));
    s.toggle_day_off(ymd(2026, 10, 12));
    s.toggle_day_off(ymd(2026, 10, 13));
    EXPECT_EQ(s.settings.days_off, (std::set<Date>{ymd(2026, 10, 12), ymd(2026, 10, 13), ymd(2026, 10, 14)}));
    // Two toggles of the 13th cancel out; the third, below, removes it.
    s.toggle_day_off(ymd(2026, 10, 13));
    s.toggle_day_off(ymd(2026, 10, 13));
    EXPECT_EQ(s.settings.days_off, (std::set<Date>{ymd(2026, 10, 12), ymd(2026, 10, 13), ymd(2026, 10, 14)}));
    s.toggle_day_off(ymd(2026, 10, 13));
    EXPECT_EQ(s.settings.days_off, (std::set<Date>{ymd(2026, 10, 12), ymd(2026, 10, 14)}));
}

TEST(Session, ToTsvQuotesOnlyWhatWouldBreakACellOrRow) {
    EXPECT_EQ(session::to_tsv({}), "");
    // Each row ends in a newline, so one row without cells differs from no rows at all.
    EXPECT_EQ(session::to_tsv({{}}), "\n");
    EXPECT_EQ(session::to_tsv({{"a\"b"}}), "\"a\"\"b\"\n");
    // Tab, line feed and carriage return force quotes; the spaces around g do not.
    EXPECT_EQ(session::to_tsv({{"a\tb", "c\nd", "e\rf", " g "}, {"x", ""}}),
              "\"a\tb\"\t\"c\nd\"\t\"e\rf\"\t g \nx\t\n");
}

TEST(Session, SetTableNamesTheTableAfterTheSourceAndKeepsTheRest) {
    const Rows rows = {{"Crew", "Mon 10/12"}, {"Pete Lee", "Parker kitchen"}};
    auto s = file_session("crew.xlsx", "bytes");
    s.set_sheet("Week 2");
    s.toggle_day_off(ymd(2026, 10, 12));
    // Copied after the choice and the toggle, so the checks below compare filled answers and
    // settings, not defaults.
    const auto before = s;
    s.set_table(rows);
    EXPECT_EQ(s.source, session::Source(session::source::Table{"crew.xlsx (edited)", session::to_tsv(rows)}));
    EXPECT_EQ(s.answers, before.answers);
    EXPECT_EQ(s.settings, before.settings);
    // A second edit starts from a Table source and keeps its name, so "(edited)" isn't added
    // twice.
    s.set_table(rows);
    EXPECT_EQ(std::get<session::source::Table>(s.source).name, "crew.xlsx (edited)");

    Session paste;
    paste.source = session::source::Paste{"x"};
    paste.set_table(rows);
    EXPECT_EQ(std::get<session::source::Table>(paste.source).name, "Pasted schedule (edited)");

    auto example = Session::example({});
    example.set_table(rows);
    EXPECT_EQ(std::get<session::source::Table>(example.source).name, "Example week");
}

namespace {
// Each cell spells its own position, such as r2c1, so a shifted or swapped cell shows up in a
// comparison.
Rows grid(std::size_t rows, std::size_t columns) {
    Rows out(rows, std::vector<std::string>(columns));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) out[r][c] = "r" + std::to_string(r) + "c" + std::to_string(c);
    return out;
}

// Writes the rows as TSV through set_table, then parses them back with table.
std::optional<Rows> round_trip(const Rows& rows) {
    Session s;
    s.set_table(rows);
    return s.table("Pasted");
}
}  // namespace

TEST(Session, EditedTableReadsBackAsWritten) {
    // All rows have four cells because reading pads short rows, which would make a ragged table
    // compare unequal.
    const Rows awkward = {
        {"Crew", "Mon 10/12", "Tue 10/13", "Notes"},
        {"Pete \"P\" Lee", "Parker\tkitchen", "line one\nline two", "  leading and trailing  "},
        {"Eva Soto", "", "Oak Ridge Apts", "crlf\r\ninside"},
        {"", "", "", ""},
        {"Ray Shah", "\"", "a \"\" b", " "},
        {"\nstarts with a break", "ends with a break\n", "\t", "x"},
    };
    EXPECT_EQ(round_trip(awkward), awkward);
    // The largest size accepted: one more row fails even with 3 columns, and so does a single row
    // of 61 cells.
    EXPECT_EQ(round_trip(grid(400, 60)), grid(400, 60));
    EXPECT_EQ(round_trip(grid(401, 3)), std::nullopt);
    auto wide = grid(3, 3);
    wide[1].resize(61, "x");
    EXPECT_EQ(round_trip(wide), std::nullopt);
}

TEST(Session, TableShowsTheNamedSheetOfAWorkbook) {
    const auto s = file_session("sheets.xlsx", crewlark::testing::fixture_bytes("layout_sheets.xlsx"));
    const auto first = s.table("no such sheet");
    const auto second = s.table("Sheet2");
    ASSERT_TRUE(first && second);
    // The sheets must differ, or the fallback checks below would prove nothing.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(s.table("Sheet1"), first);
    EXPECT_EQ(s.table("sheet2"), first);  // names are matched byte for byte
    for (const auto& row : *second) EXPECT_EQ(row.size(), second->front().size());
}

TEST(Session, TableIsPaddedAndFallsBackToTheFirstSheet) {
    Session s;
    s.source = session::source::Paste{"a\tb\tc\nd\n"};
    // The second row has one cell and is padded to the three of the first.
    EXPECT_EQ(s.table("no such sheet"), (Rows{{"a", "b", "c"}, {"d", "", ""}}));
    s.source = session::source::Paste{""};
    EXPECT_EQ(s.table("Pasted"), std::nullopt);  // nothing to read
    EXPECT_EQ(file_session("x.xlsx", "PK\x03\x04 not a package").table(""), std::nullopt);
}
