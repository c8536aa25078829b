// What the drawing of a sheet's cells says: text struck through is work called off, fills a key on
// the sheet explains take the key's status, and a key whose colours cannot be read is noted.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "crewlark/lib.hpp"
#include "layout/drawing.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;
using crewlark::testing::messages;
using crewlark::testing::ymd;

namespace {

settings::Settings drawing_day(Date today) {
    settings::Settings s;
    s.today = today;
    return s;
}

model::Report check_drawn(const std::string& name, Date today) {
    return analyze_with(model::FileInput{name, fixture_bytes(name)}, drawing_day(today), {}, matching::NoModel{});
}

// One line per entry of a person: date, then the job or the status.
std::vector<std::string> days_of(const model::Report& r, const std::string& person) {
    std::vector<std::string> out;
    for (const auto& a : r.reading.assignments) {
        if (a.person != person) continue;
        const std::string what = a.status ? std::string(model::debug_name(*a.status)) : a.job.value_or("-");
        out.push_back(fmt::format("{} {}", calendar::iso(a.date), what));
    }
    return out;
}

bool has_message(const model::Report& r, const std::string& text) {
    const auto all = messages(r);
    return std::find(all.begin(), all.end(), text) != all.end();
}

bool has_note_starting(const model::Report& r, std::string_view start) {
    return std::any_of(r.reading.notes.begin(), r.reading.notes.end(), [&](const std::string& n) { return n.starts_with(start); });
}

using Days = std::vector<std::string>;

}  // namespace

// The same crew week saved in three formats: Ana's Birch Ave struck through on Wednesday, the second
// job of Ben's Tuesday struck through, Ben's yellow cells vacation by the key under the table.
class DrawnWeek : public ::testing::TestWithParam<const char*> {};

TEST_P(DrawnWeek, StruckWorkIsCalledOffAndKeyedColoursAreStatuses) {
    const model::Report r = check_drawn(GetParam(), ymd(2026, 3, 10));
    EXPECT_EQ(days_of(r, "Ana Ruiz"), (Days{"2026-03-09 Oak St", "2026-03-10 Oak St", "2026-03-12 Oak St", "2026-03-13 Oak St"}));
    EXPECT_EQ(days_of(r, "Ben Cole"), (Days{"2026-03-09 Pine Rd", "2026-03-10 Elm St", "2026-03-11 Vacation",
                                            "2026-03-12 Vacation", "2026-03-13 Elm St", "2026-03-13 Vacation"}));
    EXPECT_TRUE(has_message(r, "Ana Ruiz has nothing on Wed 3/11."));
    EXPECT_FALSE(has_message(r, "Ben Cole has nothing on Wed 3/11."));
    const auto all = messages(r);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const std::string& m) { return m.find("Birch Ave") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(r.flags.begin(), r.flags.end(), [](const model::Flag& f) {
        return f.kind == model::FlagKind::AssignedWhileOff && f.person == "Ben Cole" && f.date == ymd(2026, 3, 13);
    }));
    EXPECT_TRUE(has_note_starting(r, "On “Crew”, 1 struck-through cell was read as called off."));
    EXPECT_TRUE(has_note_starting(r, "Cell colours on “Crew” were read as its key says: Yellow as «vacation»."));
}

INSTANTIATE_TEST_SUITE_P(Formats, DrawnWeek, ::testing::Values("drawn_cells.xlsx", "drawn_cells.xls", "drawn_cells.ods"));

// On a job board, a day struck through, «CXL» or «moved to Thu» is no day nobody is on, and its people
// have nothing that day.
TEST(DrawnBoard, CalledOffDaysAreNoJobsNobodyIsOn) {
    const model::Report r = check_drawn("drawn_board.xlsx", ymd(2026, 3, 10));
    for (const auto& f : r.flags) EXPECT_NE(f.kind, model::FlagKind::Unstaffed) << f.message;
    EXPECT_TRUE(has_message(r, "Ana has nothing on Wed 3/11."));
    EXPECT_TRUE(has_message(r, "Cy has nothing on Wed 3/11."));
    EXPECT_TRUE(has_message(r, "Ben has nothing on Tue 3/10."));
}

// A key that names its colours in words only: each takes the sheet's one fill of that colour, not the
// header's; a code the key defines is the status itself.
TEST(DrawnKey, ColoursNamedInWordsTakeTheSheetsFillOfThatColour) {
    const model::Report r = check_drawn("drawn_theme.xlsx", ymd(2026, 3, 10));
    EXPECT_EQ(days_of(r, "Dan Hart"), (Days{"2026-03-09 Oak St", "2026-03-10 Vacation", "2026-03-11 Oak St"}));
    EXPECT_EQ(days_of(r, "Eve Lund"), (Days{"2026-03-09 Vacation", "2026-03-10 Oak St", "2026-03-11 Oak St"}));
    EXPECT_EQ(days_of(r, "Flo Marsh"), (Days{"2026-03-09 Pine Rd", "2026-03-10 Pine Rd", "2026-03-11 Pine Rd", "2026-03-11 Sick"}));
    EXPECT_TRUE(has_note_starting(r, "Cell colours on “Rota” were read as its key says: green as «vacation» and red as «sick»."));
}

// A file that keeps no colours, with a key that gives them a meaning: the reading says so plainly.
TEST(DrawnKey, AKeyOfColoursInAFileWithoutThemIsNoted) {
    const std::string csv = "Crew week of 3/9/2026\nName,Mon 3/9,Tue 3/10\nAna Ruiz,Oak St,Oak St\nBen Cole,,Pine Rd\n\n"
                            "Key: yellow = vacation\n";
    const model::Report r = analyze_with(model::FileInput{"week.csv", csv}, drawing_day(ymd(2026, 3, 10)), {}, matching::NoModel{});
    EXPECT_TRUE(has_note_starting(r, "Colours not read: the key on “"));
    // The note says what the colours may change.
    const auto note = std::find_if(r.reading.notes.begin(), r.reading.notes.end(),
                                   [](const std::string& n) { return n.starts_with("Colours not read"); });
    ASSERT_NE(note, r.reading.notes.end());
    EXPECT_NE(note->find("«yellow = vacation»"), std::string::npos);
    EXPECT_NE(note->find("not booked"), std::string::npos);
}

// Filled cells with no key to explain them, and status words in coloured cells of the schedule
// itself, change nothing.
TEST(DrawnKey, FillsWithoutAKeyChangeNothing) {
    read::Sheet sheet;
    sheet.name = "Week";
    const auto t = [](std::string_view s) { return read::text_cell(s); };
    sheet.rows = {{t("Name"), t("Mon 3/9"), t("Tue 3/10")},
                  {t("Ana Ruiz"), t("Oak St"), t("Holiday")},
                  {t("Holiday"), t("Oak St"), t("Oak St")},
                  {t("Ben Cole"), t("Sick"), t("Pine Rd")}};
    for (uint32_t c = 0; c < 3; ++c) sheet.formats.push_back({0, c, 0xD9D9D9, false});
    sheet.formats.push_back({1, 2, 0xFFFF00, false});
    sheet.formats.push_back({2, 0, 0xD9D9D9, false});
    sheet.formats.push_back({3, 1, 0xFF9999, false});
    const layout::DrawnGrid drawn = layout::drawn_grid(sheet, 0, true);
    EXPECT_TRUE(drawn.notes.empty());
    EXPECT_EQ(drawn.grid.cell(2, 1).text, "Oak St");
    EXPECT_EQ(drawn.grid.cell(1, 1).text, "Oak St");
}

// A key's entry under its title needs no «=» («Course / training» in a blue cell); a cell of that colour
// whose text names what the entry says («Induction course») is the status itself, another keeps its text
// beside the status, and one the cell reader reads as time away already («CSCS course») stays as written.
TEST(DrawnKey, EntriesUnderAKeysTitleAndCellsThatNameThem) {
    read::Sheet sheet;
    sheet.name = "Labour";
    const auto t = [](std::string_view s) { return read::text_cell(s); };
    sheet.rows = {{t("Name"), t("Mon 14th"), t("Tue 15th")},
                  {t("Jordan"), t("Induction course"), t("Crookes")},
                  {t("Stevie"), t("Totley"), t("Yard")},
                  {t("Ryan"), t("CSCS course"), t("Totley")},
                  {t("KEY")},
                  {t("Course / training")}};
    constexpr uint32_t blue = 0xBDD7EE;
    sheet.formats = {{1, 1, blue, false}, {2, 2, blue, false}, {3, 1, blue, false}, {5, 0, blue, false}};
    const layout::DrawnGrid drawn = layout::drawn_grid(sheet, 0, true);
    EXPECT_EQ(drawn.grid.cell(1, 1).text, "training");
    EXPECT_EQ(drawn.grid.cell(3, 1).text, "CSCS course");
    EXPECT_EQ(drawn.grid.cell(2, 2).text, "Yard - training");
    EXPECT_EQ(drawn.grid.cell(2, 1).text, "Totley");
    ASSERT_EQ(drawn.notes.size(), 1u);
    EXPECT_EQ(drawn.notes.front(), "Cell colours on “Labour” were read as its key says: blue as «training».");
}

TEST(DrawnKey, MeaningsOfColoursAsKeysWriteThem) {
    struct Case {
        std::string text;
        std::vector<std::string> meanings;  // «colour: meaning -> status»
    };
    const std::vector<Case> cases = {
        {"Yellow = A/L, red = sick, TOIL = time off in lieu.", {"Yellow: A/L -> A/L", "red: sick -> sick"}},
        {"O = day off    V = vacation (yellow)    S = sick", {"yellow: V = vacation -> vacation"}},
        {"KEY: A/L = annual leave (yellow)   O/T = overtime", {"yellow: A/L = annual leave -> annual leave"}},
        {"vert / green = vacances / vacation", {"vert: vacances / vacation -> vacances"}},  // the first leave word, in either language
        {"rose / pink = malade, congé / sick, day off", {"rose: malade, congé / sick, day off -> malade"}},
        {"orange = PTO / vacation", {"orange: PTO / vacation -> PTO"}},
        {"Amarillo = vacaciones", {"Amarillo: vacaciones -> vacaciones"}},
        {"Blue = snow event (everyone on routes unless noted). Weekends: standby", {"Blue: snow event (everyone on routes unless noted) -> -"}},
        {"El 7 en rojo.", {}},
        {"Red Rock Office Pk", {}},
        {"Rose St - rough-in", {}},
        {"ROB GREEN - labourer", {}},
        {"Green - vacation", {"Green: vacation -> vacation"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const auto& m : layout::colour_meanings(c.text))
            got.push_back(fmt::format("{}: {} -> {}", m.colour, m.meaning, layout::status_in(m.meaning).value_or("-")));
        EXPECT_EQ(got, c.meanings) << c.text;
    }
}

TEST(DrawnKey, FillsAreSeenAsTheColoursKeysName) {
    using layout::Hue;
    struct Case {
        uint32_t rgb;
        std::optional<Hue> hue;
    };
    const std::vector<Case> cases = {
        {0xFFFF00, Hue::Yellow}, {0xFFD966, Hue::Yellow}, {0xFFFF99, Hue::Yellow}, {0xFFC000, Hue::Orange},
        {0xF4B183, Hue::Orange}, {0xF8CBAD, Hue::Orange}, {0xFF9999, Hue::Red},    {0xC00000, Hue::Red},
        {0xFFC7CE, Hue::Red},    {0xFF99CC, Hue::Pink},   {0xC6EFCE, Hue::Green},  {0xC3D69B, Hue::Green},
        {0xDDEBF7, Hue::Blue},   {0x376092, Hue::Blue},   {0xD9C3E9, Hue::Purple}, {0xD9D9D9, Hue::Grey},
        {0xFFFFFF, std::nullopt}, {0x000000, std::nullopt},
        // Hues exactly on a band's edge (170 and 50 degrees) fall on the side the edge belongs to.
        {0x00AE91, Hue::Blue},   {0x1B190F, Hue::Yellow}};
    for (const Case& c : cases) EXPECT_EQ(layout::hue_of(c.rgb), c.hue) << fmt::format("{:06X}", c.rgb);
    EXPECT_EQ(layout::colour_word("amarillo"), Hue::Yellow);
    EXPECT_EQ(layout::colour_word("gray"), Hue::Grey);
    EXPECT_EQ(layout::colour_word("oak"), std::nullopt);
}

// A Word memo's table: a row struck through in its Job and Crew cells is called off, and a name struck
// out of a crew cell is off that job while the rest of the cell stands.
TEST(DrawnMemo, StruckRowsAndNamesOfADocumentAreCalledOff) {
    for (const Date today : {ymd(2026, 3, 10), ymd(2025, 6, 2), ymd(2028, 1, 15)}) {
        const model::Report r = check_drawn("drawn_memo.docx", today);
        EXPECT_EQ(days_of(r, "Ana"), (Days{"2026-03-09 Oak St", "2026-03-10 Oak St", "2026-03-12 Oak St"}));
        EXPECT_EQ(days_of(r, "Cy"), (Days{"2026-03-09 Elm St", "2026-03-10 Oak St", "2026-03-11 Elm St"}));
        const auto not_booked = [&](const std::string& person, Date date) {
            return std::any_of(r.flags.begin(), r.flags.end(), [&](const model::Flag& f) {
                return f.kind == model::FlagKind::NotBooked && f.person == person && f.date == date;
            });
        };
        EXPECT_TRUE(not_booked("Ben", ymd(2026, 3, 11)));
        EXPECT_TRUE(not_booked("Cy", ymd(2026, 3, 12)));
        for (const auto& f : r.flags) EXPECT_NE(f.job, std::optional<std::string>("Pine Rd")) << f.message;
    }
}
