#pragma once
// Crews a schedule defines in its own legend, and what a cell that names one means.
//
// Offices name crews by a code or a label in the cells («C1: Elm St», «G1 - Hoe Rd», «Equipo A») and
// list each crew's people once, in a key block, a side column or a line under the table («C1 - Hector
// Ruiz (lead), Luis Campos», «G1 = Dan, Tyler, Kai», «CREW 1 = Jono + Baz   CREW 2 = Pete + Simmo»).
// Such a line is known by its form (a short label, then two or more people), not by its words; and a
// cell that names the label stands for those people, as its own words adjust them («C1 (Jono only)»,
// «C2 minus Dale», «Ben w/ C1»).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/cells.hpp"

namespace crewlark::layout {

struct Crews;
struct Gathered;

// One crew a legend line defines: its label as written, the other keys a cell may name it by («C1» for
// «CREW 1», «A» for «Equipo A»), and its people as written.
struct LegendCrew {
    std::string label;
    std::vector<std::string> alias_keys;
    std::vector<std::string> members;
    bool operator==(const LegendCrew&) const = default;
};

// The crews a cell's text defines, one per line or per part set apart by a wide gap; none for a text
// that is no legend (one whose every part, a title aside, defines a crew). `in_key` says the text sits
// beside lines that define crews, in one key block: there a label in any words of its own («Poda
// (arbolado)» under «Equipo A (mantenimiento)») names a crew too, but for a person, a status, a weekday
// or a column header. `one_member` takes a crew of one person too, where the sheet says its labels are
// crews (under a «Crew» column header: «Irrigation - Hank» beside «Crew 1 - Carlos, Ben»).
std::vector<LegendCrew> legend_crews(std::string_view text, const cells::SurnameFirst& surname_first,
                                     bool in_key = false, bool one_member = false);

// What a person text that names a crew stands for: people, and whether they are the crew's members as
// the legend lists them (false for the one person «Ben w/ C1» puts beside the crew, and for members the
// text itself picks out: «C1 (Jono only)», «G1 (all 3)»).
struct CrewUse {
    std::vector<std::string> people;
    bool members = true;
    // When the text goes on after the label with words that say nothing of its people («C1 Lara»):
    // the label and those words, which belong to the job the line names.
    std::string label = {};
    std::string rest = {};
    // The crew's members the text leaves out («C1 (Jono only)» leaves out Baz).
    std::vector<std::string> left_out = {};
};

// The people a cell's person text stands for when it names a crew of `crews`: its members, with what
// the text writes beside the label («(Jono only)», «minus Dale», «(all 3)»), or the one person a text
// such as «Ben w/ C1» puts with the crew. `remark`, when given, is what the cell wrote beside a text
// that is the label alone (the note a cell's reading took out of «B (solo David)»). None when the text
// names no crew.
std::optional<CrewUse> crew_people(const Crews& crews, std::string_view text,
                                   const std::optional<std::string>& remark = std::nullopt);

// Settles a reading's crews with the people it names on their own: a member the same day's reading
// says is off is not on his crew's job that day («C3: Novak» with «Eli - off»), unless it says so in
// a note under the crews' table, which leaves the crew as it stands; and a member named by a short
// form of the legend's name («Eli» for «Eli Brandt») is that member. A member the sheet writes out
// of his crew on a day he is off stays on it where another day of his time off leaves the crew
// whole: the office cuts him out by hand, and a day it did not is the clash to report.
void settle_crews(Gathered& reading);

}  // namespace crewlark::layout
