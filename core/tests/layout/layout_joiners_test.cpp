#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/joiners.hpp"

using crewlark::layout::people_joining;

namespace {

struct JoinersCase {
    const char* note;
    std::vector<std::string> people;
};

}  // namespace

TEST(PeopleJoining, APlusBeforeNamesAddsThem) {
    const std::vector<JoinersCase> cases = {
        {"+ Sam", {"Sam"}},
        {"+Sam", {"Sam"}},
        {"plus Dana & Ray", {"Dana", "Ray"}},
        {"+ Rafa y Ana", {"Rafa", "Ana"}},
        {"+ Dana and Ray", {"Dana", "Ray"}},
        // The plus in a bracket of a longer note, and among other notes of the cell.
        {"bed refresh (+ Sam)", {"Sam"}},
        {"gate code 1234; + Ben", {"Ben"}},
    };
    for (const auto& c : cases) EXPECT_EQ(people_joining(c.note), c.people) << c.note;
}

TEST(PeopleJoining, NotesThatAddNobodyAddNobody) {
    // «w/ Shane» says whom the row's person works beside; Shane has a row of his own.
    for (const char* note : {"", "bring ladder", "+ skip", "+ 2 extra days", "w/ Shane", "with Dana & Ray",
                             "+ Sam's van", "+ TBC", "+ off", "Sam", "bed refresh", "plus VAT"})
        EXPECT_TRUE(people_joining(note).empty()) << note;
}
