/*
 * Pins down how names become keys for comparison and which spelling is shown for a key. Person and
 * site keys follow different rules, so each has its own table of exact input and output pairs. The
 * display store is checked apart from them, under a fixed key.
 */
#include <gtest/gtest.h>

#include "matching/identity.hpp"

using namespace crewlark;

TEST(PersonKey, StripsEdgeMarksAndLowerCasesKeepingAccents) {
    struct Case {
        std::string in, out;
    };
    // Outer spaces are trimmed before the edge marks and not again after, which is why the second
    // case keeps a leading space.
    const std::vector<Case> cases = {
        {"Jon Ferris.", "jon ferris"},
        {"- Jon Ferris", " jon ferris"},  // the hyphen goes, the space it exposed stays
        {"***", ""},
        {"José", "josé"},
        {"  *Ferris,  Jon*  ", "ferris, jon"},
        {"Mary-Ann O'Neil", "mary-ann o'neil"},  // inner punctuation stays
        {"ÉMILE", "émile"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(identity::person_key(c.in), c.out) << c.in;
}

TEST(SiteKey, DropsTheAndFoldsStreetWords) {
    struct Case {
        std::string in, out;
    };
    // Unlike a person key, a site key loses its accents, and text with nothing left gives an empty
    // key.
    const std::vector<Case> cases = {
        {"The Smith House", "smith house"},
        {"smith house", "smith house"},
        {"Avenue", "ave"},
        {"Av", "ave"},
        {"123 Main Street", "123 main st"},
        {"123 main st.", "123 main st"},
        {"North Ridge Apartments, Building 4", "n ridge apts bldg 4"},
        {"Smith job #4521", "smith job 4521"},
        {"O'Brien's Deck", "obriens deck"},
        {"Calle Peña", "calle pena"},
        {"the", ""},
        {"--- !!", ""},
        {"Theater St", "theater st"},  // only the whole word "the" goes
    };
    for (const auto& c : cases) EXPECT_EQ(identity::site_key(c.in), c.out) << c.in;
}

TEST(Names, KeepsTheFullestSpelling) {
    struct Case {
        std::vector<std::string> spellings;
        std::string kept;
    };
    // Length decides before accents: counted in bytes, "Zoë" and "Zoey" would tie at four and the
    // accent would win.
    const std::vector<Case> cases = {
        {{"Renee", "Renée"}, "Renée"},  // same length, more non-ASCII characters
        {{"Renée", "Renee"}, "Renée"},
        {{"Rob", "Robert"}, "Robert"},
        {{"Bob", "Rob"}, "Bob"},  // a full tie keeps the first
        {{"Mary  Ann "}, "Mary Ann"},
        // Lengths count characters, not bytes: "Zoë" is three characters in four bytes.
        {{"Zoë", "Zoey"}, "Zoey"},
        {{"Zoey", "Zoë"}, "Zoey"},
    };
    for (const auto& c : cases) {
        // A fresh store per case, since all cases share the key "k".
        identity::Names names;
        for (const auto& s : c.spellings) names.add("k", s);
        EXPECT_EQ(names.display("k"), c.kept) << c.spellings.front();
    }
}

TEST(Names, SetStoresAsGivenAndDisplayFallsBackToTheKey) {
    identity::Names names;
    EXPECT_EQ(names.display("jon ferris"), "jon ferris");
    names.add("k", "Jon Ferris");
    names.set("k", "  raw  text ");
    EXPECT_EQ(names.display("k"), "  raw  text ");
    // A shorter spelling replaces the longer one here, which add would not allow.
    names.set("k", "B");
    EXPECT_EQ(names.display("k"), "B");
    // One entry, so displaying the unknown "jon ferris" stored nothing.
    EXPECT_EQ(names.size(), 1u);
}
