#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crewlark/cells.hpp"
#include "crewlark/text.hpp"
#include "layout/shift_codes.hpp"

using namespace crewlark;

namespace {

using CodeStrings = std::vector<std::string>;

// The codes a legend text defines, as «code=meaning» strings.
CodeStrings codes_of(const std::string& text) {
    CodeStrings out;
    for (const auto& [code, meaning] : layout::legend_codes(text)) out.push_back(code + "=" + meaning);
    return out;
}

// What a legend's words make of a code, in a word: shift, status, nothing or work, with the hours and
// the job a work code names.
std::string kind_of(const std::string& meaning) {
    const layout::CodeMeaning m = layout::code_meaning(meaning);
    std::string out;
    switch (m.kind) {
        case layout::CodeMeaning::Kind::Shift: out = "shift"; break;
        case layout::CodeMeaning::Kind::Status: out = "status"; break;
        case layout::CodeMeaning::Kind::Nothing: out = "nothing"; break;
        case layout::CodeMeaning::Kind::Work: out = "work"; break;
        case layout::CodeMeaning::Kind::Unrostered: out = "unrostered"; break;
    }
    if (m.span) out += " " + std::to_string(m.span->start) + "-" + std::to_string(m.span->end);
    if (!m.job.empty()) out += " " + m.job;
    return out;
}

}  // namespace

TEST(ShiftCodes, LegendTextsDefineTheirCodesWhateverTheySetThemApartWith) {
    struct Case {
        std::string text;
        CodeStrings want;
    };
    const std::vector<Case> cases = {
        {"D = Day 0600-1430", {"D=Day 0600-1430"}},
        {"O = day off    V = vacation (yellow)    S = sick", {"O=day off", "V=vacation (yellow)", "S=sick"}},
        {"Legend: D = Day 06:00-14:00; OFF = Rostered off; - = not rostered at this location",
         {"D=Day 06:00-14:00", "OFF=Rostered off", "-=not rostered at this location"}},
        {"Float codes: WP = Westfield Parramatta, MQ = Macquarie Uni, NW = Norwest, then the shift",
         {"WP=Westfield Parramatta", "MQ=Macquarie Uni", "NW=Norwest, then the shift"}},
        {"A-M Landaben mañana (6-14) \u00b7 A-T Landaben tarde (14-22)",
         {"A-M=Landaben mañana (6-14)", "A-T=Landaben tarde (14-22)"}},
        {"HT = Halsted Tower, 1200 W Van Buren - 6:00p-2:30a", {"HT=Halsted Tower, 1200 W Van Buren - 6:00p-2:30a"}},
        {"M = ma\u00f1ana (6:00-10:00) / T = tarde (15:00-20:00)", {"M=ma\u00f1ana (6:00-10:00)", "T=tarde (15:00-20:00)"}},
        // Sentences under a key define nothing.
        {"Time off: Darius - Tue 1/6 (court date)", {}},
        {"El 7 en rojo. Koldo cubre las vacaciones de Mikel.", {}},
        {"12/31 NYE - all buildings release crews at 10:00p", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(codes_of(c.text), c.want) << c.text;
}

TEST(ShiftCodes, ALegendsWordsMakeEachCodeAShiftALeaveOrTheWorkItself) {
    struct Case {
        std::string meaning;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"Day 0700-1530", "shift 420-930"},
        {"Night 10pm-6:30am (stores after close)", "shift 1320-390"},
        {"Early", "shift"},
        {"mañana (6-14)", "shift 360-840"},
        {"Annual leave", "status"},
        {"Rostered day off", "status"},
        {"Time in lieu", "status"},
        {"Apprentice trade school", "status"},
        {"Hillside School", "work Hillside School"},
        {"Public holiday (site closed)", "status"},
        {"not rostered (casual)", "unrostered"},
        {"not rostered at this location", "unrostered"},
        {"On call 20:00-08:00 for the week (phone only)", "nothing 1200-480"},
        {"guardia localizable fin de semana", "nothing"},
        {"West Hull patch 08:00-16:30", "work 480-990 West Hull patch"},
        // Bare figures outside brackets are no hours: floors, levels, units.
        {"Canary Wharf - 25 Cabot Sq, floors 6-8 CAT A", "work Canary Wharf - 25 Cabot Sq, floors 6-8 CAT A"},
        // The time of day a place's name ends on is the shift there, no part of the job's name.
        {"Landaben Componentes mañana (6-14)", "work 360-840 Landaben Componentes"},
        {"Halcyon House, Wellington St - evenings 17:30-20:30", "work 1050-1230 Halcyon House, Wellington St"},
        {"oficina técnica", "work oficina técnica"},
        {"Norwest, then the shift", "work Norwest"},
        // How much of the day, in any of its words, is still a time of the day; a rest day in any of
        // its forms is a day off.
        {"todo el día", "shift"},
        {"solo mañana", "shift"},
        {"all day", "shift"},
        {"toute la journée", "shift"},
        {"descansa", "status"},
        {"día de descanso", "status"},
        {"La Tarde Winery", "work La Tarde Winery"},
    };
    for (const auto& c : cases) EXPECT_EQ(kind_of(c.meaning), c.want) << c.meaning;
}

// A shift's code in brackets after a job gives the work there the shift's hours, so a morning at one
// job and an afternoon at another are told apart; hours written in the cell stay as written.
TEST(ShiftCodes, AShiftCodeInBracketsAfterAJobGivesItTheShiftsHours) {
    layout::ShiftCodes codes;
    for (const auto& [code, meaning] : layout::legend_codes("M = ma\u00f1ana (6:00-10:00) / T = tarde (15:00-20:00)"))
        codes.by_key.emplace(text::key(code), layout::code_meaning(meaning));
    struct Case {
        std::string text;
        std::vector<std::optional<times::Span>> spans;
    };
    const std::vector<Case> cases = {
        {"Castellana 140 (M) / Alcal\u00e1 212 (T)", {times::Span{360, 600}, times::Span{900, 1200}}},
        {"Hotel P. Toledo (M)", {times::Span{360, 600}}},
        {"Hotel P. Toledo 7:00-9:00 (T)", {times::Span{420, 540}}},
        {"Nave Getafe (planta 2)", {std::nullopt}},
    };
    for (const auto& c : cases) {
        cells::Parsed parsed = cells::parse_cell(c.text, cells::Mode::Sites);
        layout::read_codes(codes, c.text, parsed);
        std::vector<std::optional<times::Span>> spans;
        for (const auto& item : parsed.items) spans.push_back(item.span);
        EXPECT_EQ(spans, c.spans) << c.text;
    }
}
