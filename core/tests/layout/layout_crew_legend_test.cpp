#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crewlark/text.hpp"
#include "layout/crew_legend.hpp"
#include "layout/internal.hpp"
#include "support/layout_sheets.hpp"

using namespace crewlark;
using namespace crewlark::testing_sheets;

namespace {

using Names = std::vector<std::string>;

// The crews a legend text defines, as «label: members» strings.
Names legend_of(const std::string& text) {
    Names out;
    for (const auto& crew : layout::legend_crews(text, cells::SurnameFirst{})) {
        std::string line = crew.label + ":";
        for (const auto& m : crew.members) line += " " + m + ";";
        out.push_back(line);
    }
    return out;
}

layout::Crews legend_crews_of(const std::vector<std::string>& lines) {
    layout::Crews crews;
    for (const auto& line : lines)
        for (const auto& crew : layout::legend_crews(line, cells::SurnameFirst{})) {
            crews.by_key.try_emplace(text::key(crew.label), layout::Crew{crew.label, crew.members});
            for (const auto& alias : crew.alias_keys)
                crews.by_key.try_emplace(alias, layout::Crew{crew.label, crew.members});
        }
    return crews;
}

}  // namespace

TEST(CrewLegend, ALabelAndTwoOrMorePeopleDefineACrew) {
    struct Case {
        std::string text;
        Names crews;
    };
    const std::vector<Case> cases = {
        {"C1 - Hector Ruiz (lead), Luis Campos, Manny Ortiz", {"C1: Hector Ruiz; Luis Campos; Manny Ortiz;"}},
        {"G1 = Dan, Tyler, Kai", {"G1: Dan; Tyler; Kai;"}},
        {"CREW 1 = Jono + Baz     CREW 2 = Pete + Simmo", {"CREW 1: Jono; Baz;", "CREW 2: Pete; Simmo;"}},
        {"CREWS:\nCrew A: Dana Cruz, Ben Ortiz\nCrew B: Sam Hill, Jo Tran",
         {"Crew A: Dana Cruz; Ben Ortiz;", "Crew B: Sam Hill; Jo Tran;"}},
        {"Equipo A (mantenimiento): Luis Moreno, Sergio Blanco", {"Equipo A: Luis Moreno; Sergio Blanco;"}},
        // One person, or a place, is no crew list: «Crew A - Oak Ave» is a crew at work.
        {"C1 - Hector Ruiz", {}},
        {"Crew A - Oak Ave", {}},
        // A status, a weekday or a column header lists people for another reason.
        {"PTO: Dan, Kai", {}},
        {"Mon: Dan, Kai", {}},
        // A day's box that writes one code with its people among other lines is no legend.
        {"HV - Phil / Framing crew\nBM - Tyrell, Eddie", {}},
        // A key of jobs with one code among them that lists two words is no legend either.
        {"LV = Liberty Village condos   YE = Yonge & Eglinton towers   JM = Jean-Marc", {}},
        // A label written in words that are no crew's is a person's or a job's.
        {"Elm St: Dan, Kai", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(legend_of(c.text), c.crews) << c.text;
}

TEST(CrewLegend, ACellThatNamesACrewStandsForItsPeopleAsItsWordsSay) {
    const auto crews = legend_crews_of({"C1 - Hector Ruiz (lead), Luis Campos, Manny Ortiz",
                                        "CREW 2 = Dale Jensen + Ben Walsh", "Equipo B: Carmen Ortega, David Rubio"});
    struct Case {
        std::string text;
        std::optional<std::string> remark;
        std::optional<Names> people;
        bool members = true;
    };
    const std::vector<Case> cases = {
        {"C1", std::nullopt, Names{"Hector Ruiz", "Luis Campos", "Manny Ortiz"}},
        {"c1", std::nullopt, Names{"Hector Ruiz", "Luis Campos", "Manny Ortiz"}},
        // «Crew 2» written short, «Equipo B» as its letter.
        {"C2", std::nullopt, Names{"Dale Jensen", "Ben Walsh"}},
        {"B", std::nullopt, Names{"Carmen Ortega", "David Rubio"}},
        {"C1 (Hector only)", std::nullopt, Names{"Hector Ruiz"}, false},
        {"C1 minus Luis", std::nullopt, Names{"Hector Ruiz", "Manny Ortiz"}},
        {"C1 (all 3)", std::nullopt, Names{"Hector Ruiz", "Luis Campos", "Manny Ortiz"}, false},
        {"C1 (app)", std::nullopt, Names{"Hector Ruiz", "Luis Campos", "Manny Ortiz"}},
        {"B", std::string("solo David"), Names{"David Rubio"}, false},
        {"Ben w/ C1", std::nullopt, Names{"Ben"}, false},
        // A one-letter label followed by a word is a name of its own.
        {"B Smith", std::nullopt, std::nullopt},
        {"Hector Ruiz", std::nullopt, std::nullopt},
        {"C3", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto use = layout::crew_people(crews, c.text, c.remark);
        ASSERT_EQ(use.has_value(), c.people.has_value()) << c.text;
        if (!use) continue;
        EXPECT_EQ(use->people, *c.people) << c.text;
        EXPECT_EQ(use->members, c.members) << c.text;
    }
}

TEST(CrewLegend, ACrewKeyedByABareCodeIsNamedWithACrewWordBeforeIt) {
    // A «GANGS» key lists «A = …», and the board's cells write «Gang A».
    const auto crews = legend_crews_of({"A = Lee (C/H), Ricky, Jay", "B = Sol, Marcin, Kyle"});
    const std::vector<std::pair<std::string, std::optional<Names>>> cases = {
        {"Gang A", Names{"Lee", "Ricky", "Jay"}},
        {"crew b", Names{"Sol", "Marcin", "Kyle"}},
        {"Gang B less Kyle", Names{"Sol", "Marcin"}},
        {"Team A (Ricky only)", Names{"Ricky"}},
        {"Gang C", std::nullopt},
        {"Gang", std::nullopt},
    };
    for (const auto& [text, people] : cases) {
        const auto use = layout::crew_people(crews, text);
        ASSERT_EQ(use.has_value(), people.has_value()) << text;
        if (!use) continue;
        EXPECT_EQ(use->people, *people) << text;
    }
}

TEST(CrewLegend, TheSheetContextKeysCrewsItsLegendDefinesOnceAndUsesTheirCells) {
    // The legend's cells are no entries; a code defined in two cells is a schedule line, not a legend.
    const auto g = grid_of({{"Mon 3/2", "Tue 3/3", "CREWS"},
                            {"C1: Elm St", "C1: Elm St", "C1 - Hector Ruiz, Luis Campos"},
                            {"RM: Toni, Jose", "RM: Toni, Jose", "C2 - Dale Jensen, Ben Walsh"},
                            {"", "", "RN: Ana, Eva"},
                            {"", "", "RN: Ana, Eva"}});
    const layout::SheetCtx ctx(g, today(), kNoAnswers, kNoModel);
    ASSERT_NE(ctx.crews.members("C1"), nullptr);
    EXPECT_EQ(*ctx.crews.members("C2"), (Names{"Dale Jensen", "Ben Walsh"}));
    EXPECT_EQ(ctx.crews.members("RN"), nullptr);
    EXPECT_EQ(ctx.crews.members("RM"), nullptr);
    EXPECT_TRUE(ctx.is_used(1, 2));
    EXPECT_FALSE(ctx.is_used(1, 0));
    EXPECT_FALSE(ctx.is_used(3, 2));
}
