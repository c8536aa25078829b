// The saved workbook's week grid: a jobs cell names one person a line and counts an open slot
// beside them; "Nobody on it" only where nobody is.

#include <gtest/gtest.h>

#include "crewlark/export.hpp"
#include "crewlark/lib.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "support/support.hpp"

using namespace crewlark;

TEST(ExportWeekSheet, JobsCellsNameWhoIsOnThemAndWhatIsStillNeeded) {
    session::Session s;
    // The open slot comes first on 2 March yet must be counted last in the cell, and the quoted
    // name has a comma of its own, so a comma could not separate people. On 3 March Walnut Dr has
    // only the open slot.
    s.source = session::source::File{"open.csv",
                                     "Date,Employee,Job\n"
                                     "2026-03-02,TBD,Walnut Dr\n"
                                     "2026-03-02,\"Okafor, Bill\",Walnut Dr\n"
                                     "2026-03-02,Kim Tran,Walnut Dr\n"
                                     "2026-03-03,TBD,Walnut Dr\n"
                                     "2026-03-03,Kim Tran,Aspen Way\n"};
    s.settings.today = crewlark::testing::ymd(2026, 3, 1);
    const auto report = analyze_with(s.input(), s.settings, s.answers, matching::NoModel{});
    ASSERT_FALSE(report.error);
    const auto read = read::read_spreadsheet(export_::workbook(s, report));
    // The pointer looks into the local result, which therefore has to stay alive until the last
    // cell is read.
    const auto* book = std::get_if<read::Workbook>(&read);
    ASSERT_TRUE(book);
    const auto& grid = book->sheets.at(1);
    ASSERT_EQ(grid.name, "Week grid");
    std::vector<std::string> walnut;
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        if (read::cell_at(grid, r, 0).text != "Walnut Dr") continue;
        // Columns 1 and 2 are Monday 2 and Tuesday 3 March. With no matching row the vector stays
        // empty and the comparison below fails.
        walnut = {read::cell_at(grid, r, 1).text, read::cell_at(grid, r, 2).text};
    }
    EXPECT_EQ(walnut, (std::vector<std::string>{"Okafor, Bill\nKim Tran\n+1 needed", "Nobody on it"}));
}
