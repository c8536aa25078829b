/*
 * Checks how a report becomes rows of findings, then CSV text, and how the default file name is
 * chosen. sample builds a report whose entries each bring out a special case; the row and CSV
 * tests expect its exact contents, so a change there must be carried into both. Rows hold the
 * plain text, and guarding and quoting show up only in the CSV.
 */
#include <gtest/gtest.h>

#include "export/findings.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::ymd;
using model::FlagKind;
using model::InfoKind;

namespace {

// The chips are indexes into the report's merges. Date, person and job are the same for each flag
// made here, so rows differ only by what the caller passes.
model::Flag flag(FlagKind kind, std::string message, std::vector<std::string> sites = {},
                 std::vector<std::size_t> chips = {}) {
    model::Flag f;
    f.kind = kind;
    f.date = ymd(2026, 3, 9);
    f.person = "Ana Ruiz";
    f.job = "Oak Street";
    f.sites = std::move(sites);
    f.message = std::move(message);
    f.merges_used = std::move(chips);
    return f;
}

model::Report sample() {
    model::Report r;
    r.merges = {{"ana ruiz", "Ana Ruiz", matching::MergeKind::Person, matching::MergeReason::Spelling},
                {"Oak St", "Oak Street", matching::MergeKind::Job, matching::MergeReason::Address}};
    // The report has two merges, so index 7 points past them and must be skipped. The other
    // messages start with a minus, a tab and a carriage return, which the CSV has to guard.
    r.flags = {flag(FlagKind::DoubleBooked, "Ana is at two jobs.", {"Oak Street", "Elm St"}, {0, 7, 1}),
               flag(FlagKind::NotBooked, "-3 hours"), flag(FlagKind::Unstaffed, "\tstarts with a tab"),
               flag(FlagKind::AssignedWhileOff, "\rreturn")};
    r.flags[2].person.reset();
    model::Info info;
    info.kind = InfoKind::SplitDay;
    info.date = ymd(2026, 3, 10);
    info.person = "Bo";
    info.message = "=1+1 \"quoted\"";
    r.infos = {info};
    return r;
}

TEST(ExportFindings, RowsOfFindingsThenNotes) {
    // Four flags come first and the one info last, making 5 rows.
    const auto rows = export_::finding_rows(sample());
    ASSERT_EQ(rows.size(), 5u);
    // When sites are given they replace the job, joined by commas. Chips 0 and 1 become texts, and
    // 7 leaves no trace.
    EXPECT_EQ(rows[0], (export_::FindingRow{"Double-booked", "Mon 3/9/2026", "Ana Ruiz", "Oak Street, Elm St",
                                            "Ana is at two jobs.",
                                            "Treating ana ruiz as Ana Ruiz; Treating Oak St as Oak Street"}));
    EXPECT_EQ(rows[1][0], "Not booked");
    EXPECT_EQ(rows[1][3], "Oak Street");  // no sites: the job
    EXPECT_EQ(rows[1][5], "");
    EXPECT_EQ(rows[2][2], "");  // no person
    EXPECT_EQ(rows[4], (export_::FindingRow{"Split day", "Tue 3/10/2026", "Bo", "", "=1+1 \"quoted\"", ""}));
}

TEST(ExportFindings, CsvGuardsFormulasAndQuotes) {
    // The text opens with the UTF-8 byte-order mark. The guarding apostrophe belongs to the field,
    // so it lands inside the quotes: =1+1 "quoted" gets the apostrophe, its quotes are doubled,
    // and the whole is wrapped in quotes. A comma, quote or carriage return brings quoting, a tab
    // does not.
    const std::string expected =
        "\xEF\xBB\xBF"
        "Finding,Date,Person,Job,Details,Matches used\n"
        "Double-booked,Mon 3/9/2026,Ana Ruiz,\"Oak Street, Elm St\",Ana is at two jobs.,"
        "Treating ana ruiz as Ana Ruiz; Treating Oak St as Oak Street\n"
        "Not booked,Mon 3/9/2026,Ana Ruiz,Oak Street,'-3 hours,\n"
        "Unstaffed,Mon 3/9/2026,,Oak Street,'\tstarts with a tab,\n"
        "Assigned while off,Mon 3/9/2026,Ana Ruiz,Oak Street,\"'\rreturn\",\n"
        "Split day,Tue 3/10/2026,Bo,,\"'=1+1 \"\"quoted\"\"\",\n";
    EXPECT_EQ(export_::findings_csv(sample()), expected);
    EXPECT_EQ(export_::findings_csv(model::Report{}),
              "\xEF\xBB\xBF"
              "Finding,Date,Person,Job,Details,Matches used\n");
}

TEST(ExportFindings, CsvRepairsBytesThatAreNotUtf8) {
    auto report = sample();
    report.flags.resize(1);
    report.infos.clear();
    report.flags[0].message = "bad \xFF byte";
    const auto csv = export_::findings_csv(report);
    // The stray byte becomes U+FFFD, written as EF BF BD, and the text around it survives.
    EXPECT_NE(csv.find("bad \xEF\xBF\xBD byte"), std::string::npos);
}

TEST(ExportFindings, DefaultNameIsTheMondayOfTheFirstWeek) {
    model::Report report;
    settings::Settings settings;
    settings.today = ymd(2026, 10, 11);  // a Sunday
    // No dates were read, so today decides: Sunday 11 October goes back six days to Monday the
    // 5th.
    EXPECT_EQ(export_::default_name(report, settings), "Schedule check - week of 2026-10-05.xlsx");
    // The first date decides: Wednesday the 11th goes back two days to the 9th, and the 16th in
    // the next week has no say.
    report.reading.dates = {ymd(2026, 3, 11), ymd(2026, 3, 16)};  // a Wednesday first
    EXPECT_EQ(export_::default_name(report, settings), "Schedule check - week of 2026-03-09.xlsx");
    report.reading.dates = {ymd(2026, 3, 9)};
    EXPECT_EQ(export_::default_name(report, settings), "Schedule check - week of 2026-03-09.xlsx");
}

}  // namespace
