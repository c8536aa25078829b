#include <gtest/gtest.h>

#include "wording/placeholders.hpp"

using namespace crewlark;
using diagnostics::Replacement;

TEST(Placeholders, NumbersGoByTextKeyInEachTableSeparately) {
    diagnostics::Tables t;
    EXPECT_EQ(t.people.get("Person", "Rosa"), "Person 1");
    EXPECT_EQ(t.people.get("Person", "ROSA"), "Person 1");
    EXPECT_EQ(t.people.get("Person", " rosa "), "Person 1");
    EXPECT_EQ(t.people.get("Person", "Tom"), "Person 2");
    EXPECT_EQ(t.people.get("Person", "Ramón"), "Person 3");
    EXPECT_EQ(t.people.get("Person", "Ramon"), "Person 3");  // accents fold in the key
    EXPECT_EQ(t.sites.get("Site", "Oak St"), "Site 1");
    EXPECT_EQ(t.texts.get("Text", "Rosa"), "Text 1");
}

TEST(Placeholders, WholeWordsOnlyInAnyScript) {
    EXPECT_EQ(diagnostics::word_matches("Helena Lena2 (Lena) Lena's", "Lena"), (std::vector<std::size_t>{14, 20}));
    EXPECT_EQ(diagnostics::word_matches("Lena", "Lena"), (std::vector<std::size_t>{0}));
    EXPECT_EQ(diagnostics::word_matches("éLena Lenaß Lena", "Lena"), (std::vector<std::size_t>{14}));
    EXPECT_EQ(diagnostics::word_matches("aaa", "aa"), (std::vector<std::size_t>{}));  // resumes after each find
    EXPECT_TRUE(diagnostics::word_matches("text", "").empty());
}

TEST(Placeholders, ShortAndNumericNamesAreNotListed) {
    std::vector<Replacement> list;
    for (const char* name : {"A", "7", "2024", " é ", "", "Al", "4B", "  Bo  "}) diagnostics::add_replacement(list, name, "P");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Al");
    EXPECT_EQ(list[1].name, "4B");
    EXPECT_EQ(list[2].name, "Bo");
}

TEST(Placeholders, ReplacementGoesLongestFirstIgnoringOnlyAsciiCase) {
    EXPECT_EQ(diagnostics::replace_names("Birch Lane and Birch", {{"Birch", "Site 2"}, {"Birch Lane", "Site 1"}}),
              "Site 1 and Site 2");
    EXPECT_EQ(diagnostics::replace_names("Nora Vega Diaz; nora vega", {{"Nora Vega", "Person 2"}, {"Nora Vega Diaz", "Person 1"}}),
              "Person 1; Person 2");
    EXPECT_EQ(diagnostics::replace_names("RAMON and RAMÓN", {{"Ramon", "Person 1"}, {"Ramón", "Person 1"}}),
              "Person 1 and RAMÓN");
    EXPECT_EQ(diagnostics::replace_names("Al at Al's", {{"Al", "Person 1"}}), "Person 1 at Person 1's");
    EXPECT_EQ(diagnostics::replace_names("unchanged", {}), "unchanged");
    // Later entries see earlier placeholders as text, and a name repeated with its own placeholder holding
    // it as a word is applied again, as the rules say.
    EXPECT_EQ(diagnostics::replace_names("Bob Text", {{"Bob Text", "Text 1"}, {"Text", "Text 2"}}), "Text 2 1");
    EXPECT_EQ(diagnostics::replace_names("Rosa and Rosa", {{"Rosa", "Person 1"}, {"Rosa", "Person 1"}}),
              "Person 1 and Person 1");
}

// Names are looked for only where the text holds all of their words; the words placeholders write into
// the text count too, and names that start or end with punctuation, carry accents or are not UTF-8 are
// still found.
TEST(Placeholders, NamesAreFoundWhereverTheirWordsStand) {
    struct Case {
        std::string text;
        std::vector<diagnostics::Replacement> list;
        std::string replaced;
    };
    const std::vector<Case> cases = {
        {"Oak Street Job today", {{"Site 1", "Text 9"}, {"Oak Street Job", "Site 1"}}, "Text 9 today"},
        {"(Lena) and José's crew", {{"(Lena)", "Person 1"}, {"José", "Person 2"}}, "Person 1 and Person 2's crew"},
        {"ab\xff cd and ab", {{"ab\xff", "Text 1"}}, "Text 1 cd and ab"},
        {"Oak and Street", {{"Oak Street", "Site 1"}}, "Oak and Street"},
        {"#12 Oak-St, #12", {{"#12 Oak-St", "Site 3"}, {"#12", "Site 4"}}, "Site 3, Site 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(diagnostics::replace_names(c.text, c.list), c.replaced) << c.text;
}
