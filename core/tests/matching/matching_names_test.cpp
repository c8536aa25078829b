/*
 * Pins down the name rules that person matching builds on, from parsing a spelling to comparing
 * two parsed names. PersonName::parse turns a written name into a folded first name, surname words
 * and a suffix, and initial_fits and first_names_fit take that parsed form. surnames_fit takes
 * plain word lists, and jaro_winkler and the nickname functions take bare strings. Most tests are
 * tables whose failure message prints the input, so a failing row can be found without a debugger.
 */
#include <gtest/gtest.h>

#include "matching/names.hpp"

using namespace crewlark;
using matching::FirstNameFit;
using matching::PersonName;

namespace {
// Splits on spaces and skips empty pieces, so "" gives an empty list. The tables rely on that to
// write "no surname" as an empty string.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < s.size()) {
        auto end = s.find(' ', start);
        // The last word has no space after it. Ending it at the string's size also puts start past
        // the end, which stops the loop.
        if (end == std::string_view::npos) end = s.size();
        if (end > start) out.emplace_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}
}  // namespace

TEST(PersonNameParse, ReordersSplitsAndDropsSuffixes) {
    struct Case {
        std::string in;
        std::string first;
        std::string surnames;
        // Holds personal suffixes such as "jr". The "LLC" of a company name is dropped from the
        // words too, but leaves this empty.
        std::optional<std::string> suffix;
        // First name and surnames put together without the suffix, so "Jon Ferris Jr." and
        // "Ferris, Jon" both give "jon ferris".
        std::string joined;
    };
    const std::vector<Case> cases = {
        {"Ferris, Jon", "jon", "ferris", std::nullopt, "jon ferris"},
        {"Ferris,", "ferris", "", std::nullopt, "ferris"},           // empty tail: not reordered
        {"Ferris Lee, Jon", "ferris", "lee jon", std::nullopt, "ferris lee jon"},  // head with a space
        {"Jon Ferris Jr.", "jon", "ferris", "jr", "jon ferris"},
        {"Jon Ferris Jr Sr", "jon", "ferris sr", "jr", "jon ferris sr"},  // only the first suffix goes
        {"Ferris Roofing LLC", "ferris", "roofing", std::nullopt, "ferris roofing"},
        {"José  Peña", "jose", "pena", std::nullopt, "jose pena"},
        {"O'Neil, Mary", "mary", "oneil", std::nullopt, "mary oneil"},
        {"-- ?", "", "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto p = PersonName::parse(c.in);
        EXPECT_EQ(p.first, c.first) << c.in;
        EXPECT_EQ(p.surnames, words(c.surnames)) << c.in;
        EXPECT_EQ(p.suffix, c.suffix) << c.in;
        EXPECT_EQ(p.joined, c.joined) << c.in;
    }
}

TEST(PersonNameParse, KindComesFromTheSpellingAsWritten) {
    EXPECT_EQ(PersonName::parse("Laborer 3").kind, classify::EntityKind::Placeholder);
    EXPECT_EQ(PersonName::parse("Rivera Roofing").kind, classify::EntityKind::Company);
    EXPECT_EQ(PersonName::parse("Anna Lopez").kind, classify::EntityKind::Other);
}

// The values fit two points for a full word and one for a single letter: "Jon Ferris" is 2 + 2 =
// 4, "Jon F" is 2 + 1 = 3 and "J F" is 1 + 1 = 2. An empty name still weighs 1.
TEST(PersonNameWeight, CountsInitialsOnce) {
    struct Case {
        std::string in;
        unsigned weight;
    };
    const std::vector<Case> cases = {
        {"J Ferris", 3}, {"Jon Ferris", 4}, {"Jon F", 3}, {"Ferris", 2}, {"J F", 2}, {"Jon Ferris Lee", 6}, {"", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PersonName::parse(c.in).weight(), c.weight) << c.in;
}

TEST(JaroWinkler, ExampleValuesToTheLastDigit) {
    struct Case {
        std::string a, b;
        double expected;
    };
    // Worked example for "dana" and "dina": three of four letters match in order, so the base is
    // (3/4 + 3/4 + 1) / 3 = 0.8333. One shared leading letter adds 0.1 of the remaining 0.1667,
    // which gives 0.85. "martha" and "marhta" match in six letters with one swap: (1 + 1 + 5/6) /
    // 3 = 0.9444, and three leading letters raise it to 0.9611.
    const std::vector<Case> cases = {
        {"", "", 1.0},
        {"", "a", 0.0},
        {"a", "", 0.0},
        {"ab", "ba", 0.0},  // window 0: only equal positions match
        {"martha", "marhta", 0.9611111111111111},
        {"dwayne", "duane", 0.8400000000000001},
        {"dana", "dina", 0.8500000000000001},
        {"abxxxx", "abyyyy", 0.6444444444444444},  // the prefix bonus applies below 0.7 too
        {"ferris", "farris", 0.9},
        {"jon", "jon", 1.0},
        {"abc", "xyz", 0.0},
    };
    for (const auto& c : cases) {
        // Compared exactly, without a tolerance, so even reordering the floating-point operations
        // can fail a row. The swapped call below demands the same bits in both directions.
        EXPECT_EQ(matching::jaro_winkler(c.a, c.b), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(matching::jaro_winkler(c.b, c.a), c.expected) << c.b << " / " << c.a;
    }
    // The result lies one rounding step above 0.85. A change in the arithmetic that loses it would
    // put this pair on the other side of a >= 0.85 test.
    EXPECT_GE(matching::jaro_winkler("dana", "dina"), 0.85);
}

// With four characters a side, three match and three lead: 0.8333 + 0.3 * 0.1667 = 0.8833.
// Counting "josé" as five bytes would give about 0.848.
TEST(JaroWinkler, CountsCharactersNotBytes) {
    // "é" is two bytes; counted as bytes the window and lengths would differ from "e".
    EXPECT_DOUBLE_EQ(matching::jaro_winkler("josé", "josa"), matching::jaro_winkler("jose", "josa"));
}

TEST(Nicknames, FormsAreOneWayAndOrdered) {
    EXPECT_EQ(matching::nick_forms("bert"), (std::vector<std::string>{"albert", "robert"}));
    // A full form has no forms of its own, so the table leads from the short name to the full one
    // and not back. The lookup is also case-sensitive: pass the lowercase first name that parse
    // produces.
    EXPECT_TRUE(matching::nick_forms("robert").empty());
    EXPECT_TRUE(matching::nick_forms("Bob").empty());
    EXPECT_TRUE(matching::nick_forms("william").empty());
    EXPECT_EQ(matching::nick_forms("chema"), (std::vector<std::string>{"jose maria"}));

    // Unlike nick_forms, the fit works in both directions. Two names fit when one is a form of the
    // other or when they share a form.
    EXPECT_TRUE(matching::nicknames_fit("bill", "william"));
    EXPECT_TRUE(matching::nicknames_fit("william", "bill"));
    EXPECT_TRUE(matching::nicknames_fit("bill", "will"));  // both stand for william
    EXPECT_TRUE(matching::nicknames_fit("pepe", "chepe"));
    EXPECT_FALSE(matching::nicknames_fit("william", "robert"));
    EXPECT_FALSE(matching::nicknames_fit("jon", "jane"));
}

// The initial has to be one byte, and the name's first word has to be longer than an initial
// itself. It may then match the first letter of that word or of a full form from the nickname
// table, so "Bill" accepts both "b" and "w".
TEST(InitialFits, LetterOfTheFirstNameOrOfItsFullForm) {
    EXPECT_TRUE(matching::initial_fits("j", PersonName::parse("Jon Ferris")));
    EXPECT_FALSE(matching::initial_fits("jo", PersonName::parse("Jon Ferris")));  // two bytes: no initial
    EXPECT_TRUE(matching::initial_fits("w", PersonName::parse("Bill Okafor")));  // through william
    EXPECT_TRUE(matching::initial_fits("b", PersonName::parse("Bill Okafor")));
    EXPECT_FALSE(matching::initial_fits("r", PersonName::parse("Bill Okafor")));
    EXPECT_FALSE(matching::initial_fits("j", PersonName::parse("J Ferris")));  // an initial fits no initial
    // A lone word counts as a first name only when the list knows it.
    EXPECT_TRUE(matching::initial_fits("j", PersonName::parse("James")));
    EXPECT_FALSE(matching::initial_fits("j", PersonName::parse("Jqzx")));
}

TEST(FirstNamesFit, EqualThenInitialsThenNicknames) {
    struct Case {
        std::string a, b;
        // LeftInitial and RightInitial say which argument holds the initial, so swapping the
        // arguments swaps them. Nicknames report SameFirst just like equal names. Empty means no
        // fit, which includes near misses such as "jhon" and "john", since likeness is not weighed
        // here.
        std::optional<FirstNameFit> fit;
    };
    const std::vector<Case> cases = {
        {"Jon Ferris", "Jon Farris", FirstNameFit::SameFirst},
        {"J Ferris", "Jon Ferris", FirstNameFit::LeftInitial},
        {"Jon Ferris", "J Ferris", FirstNameFit::RightInitial},
        {"Bill Okafor", "William Okafor", FirstNameFit::SameFirst},
        {"W Okafor", "Bill Okafor", FirstNameFit::LeftInitial},
        {"Jon Ferris", "Rhea Ferris", std::nullopt},
        {"Jhon Ferris", "John Ferris", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matching::first_names_fit(PersonName::parse(c.a), PersonName::parse(c.b)), c.fit)
            << c.a << " / " << c.b;
}

// Words are compared by position from the front. "ferris" against "ferris lee" is therefore
// Compatible, while "lee" against "ferris lee" conflicts on its first word. One conflicting word
// decides the whole result: ferris and farris are 0.9 alike, but lee and lea at 0.82 are not
// enough.
TEST(SurnamesFit, FourResults) {
    struct Case {
        std::string a, b;
        matching::SurnameFit result;
    };
    const std::vector<Case> cases = {
        {"", "", matching::SurnameFit::Same},
        {"", "ferris", matching::SurnameFit::MissingOrInitial},
        {"ferris", "", matching::SurnameFit::MissingOrInitial},
        {"ferris", "ferris", matching::SurnameFit::Same},
        {"f", "ferris lee", matching::SurnameFit::MissingOrInitial},
        {"ferris lee", "f", matching::SurnameFit::MissingOrInitial},
        {"ferris", "ferris lee", matching::SurnameFit::Compatible},
        {"lee", "ferris lee", matching::SurnameFit::Conflicting},
        {"ferris", "farris", matching::SurnameFit::Compatible},
        {"ferris lee", "lee ferris", matching::SurnameFit::Conflicting},
        {"ferris lopez", "farris lopes", matching::SurnameFit::Compatible},
        {"ferris lee", "farris lea", matching::SurnameFit::Conflicting},  // lee and lea are only 0.82 alike
        {"ferris", "okafor", matching::SurnameFit::Conflicting},
        {"f", "g", matching::SurnameFit::Conflicting},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matching::surnames_fit(words(c.a), words(c.b)), c.result) << c.a << " / " << c.b;
}
