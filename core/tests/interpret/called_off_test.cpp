// Work written on the schedule and then called off for that day, in the words offices use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/cells.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

using namespace crewlark;

TEST(CalledOff, CancelledPostponedOnHoldOrMovedToAnotherDay) {
    const std::vector<std::string> called_off = {
        "CXL", "Cancelled", "canceled", "Cancelado", "anulada", "annulé", "Oak St (cancelled)", "Whitfield - CXL",
        "CXL - homeowner rescheduled to next wk", "Cancelled - cust fixed breaker", "HO cancelled - insurance denied",
        "Aplazado al 15/09", "postponed", "RESCHED to 3/30", "moved to Thu", "Owhata driveway (moved to 16/7)",
        "Feldman 12B pushed to Wed", "bumped till next week", "cambiado al jueves", "ON HOLD", "On hold - pool inspector",
        "on hold till March", "HOLD", "Suspended", "SUSPENDIDA hasta nuevo aviso", "called off", "CXL'd",
        "Customer cancelled, rebook April"};
    for (const std::string& t : called_off) EXPECT_TRUE(lexicon::is_called_off(text::key(t))) << t;

    // Work moved here, moved to another place or person, a machine moved, a hold point, a ceiling type,
    // and work nobody calls off.
    const std::vector<std::string> worked = {
        "Rebooked from Wed", "rescheduled from Tue", "moved from Mon", "moved to Pine St", "Reggie moved to Dale's job",
        "Kieran - Wroughton am, GWH pm (move 360)", "Hold point inspection", "Suspended ceiling install",
        "Cita CFE 8:00 – no cancelar", "not cancelled", "Oak St", "Push pit 4", "move to do roof", "Scheduled",
        "Completed", "Shifted crew"};
    for (const std::string& t : worked) EXPECT_FALSE(lexicon::is_called_off(text::key(t))) << t;
}

TEST(CalledOff, ACellLineCalledOffNamesNobodyAndNoSite) {
    using cells::Mode;
    struct Case {
        std::string text;
        Mode mode;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"Oak St (cancelled)", Mode::Sites, {}},
        {"Vicent, Toni (cancelled)", Mode::People, {}},
        {"CXL - client", Mode::Sites, {}},
        {"moved to Thu", Mode::People, {}},
        // Only the line that is called off: the other lines of the cell stand.
        {"Ana, Ben\nCy (cancelled)", Mode::People, {"Ana", "Ben"}},
        {"Oak St\nPine Rd - CXL", Mode::Sites, {"Oak St"}},
    };
    for (const Case& c : cases) {
        const cells::Parsed p = cells::parse_cell(c.text, c.mode);
        std::vector<std::string> items;
        for (const auto& item : p.items) items.push_back(item.text);
        EXPECT_EQ(items, c.items) << c.text;
        EXPECT_TRUE(p.inactive) << c.text;
        EXPECT_FALSE(p.status) << c.text;
    }
}
