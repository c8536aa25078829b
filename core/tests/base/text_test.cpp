#include <gtest/gtest.h>

#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

using namespace crewlark;

TEST(TextClean, CollapsesUnicodeWhiteSpace) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {" \t\n\u00A0\u3000", ""},
        {"  Eva\u00A0\u00A0\tLópez  ", "Eva López"},
        {"a\u200Bb c", "a\u200Bb c"},        // zero-width space is not white space
        {"\uFEFFx", "\uFEFFx"},             // nor is the byte-order mark
        {"a\u2028\u2029b", "a b"},
        {"A\u0085B\u202FC\u205FD", "A B C D"},
        {"Keep, CASE! ", "Keep, CASE!"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::clean(c.in), c.out) << c.in;
}

TEST(TextKey, FoldsCanonicalOnlyAndLowerCases) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {" RENÉ  Peña ", "rene pena"},
        {"Œuvre", "œuvre"},
        {"ﬁne", "ﬁne"},               // compatibility ligature stays
        {"Straße", "straße"},         // ß is not decomposed
        {"Ø ł æ", "ø ł æ"},
        {"Åsa Müller", "asa muller"},
        {"Ｆｕｌｌ", "ｆｕｌｌ"},         // full-width letters only lower-case
        {"a \u0301 b", "a  b"},       // a lone mark between spaces leaves two spaces
        {"e\u0301", "e"},             // already decomposed text folds the same
        {"ΟΔΟΣ", "οδος"},             // final sigma
    };
    for (const auto& c : cases) EXPECT_EQ(text::key(c.in), c.out) << c.in;
    // İ decomposes to I + U+0307, the mark is dropped, then I lower-cases to i.
    EXPECT_EQ(text::key("İ"), "i");
    EXPECT_EQ(text::fold_accents("한"), "\u1112\u1161\u11AB");
}

TEST(TextTokens, WordsOfTheKey) {
    struct Case {
        std::string in;
        std::vector<std::string> out;
    };
    const std::vector<Case> cases = {
        {"O’Neil & Sons, Inc.", {"oneil", "sons", "inc"}},
        {"rock 'n' roll", {"rock", "n", "roll"}},
        {"7th-St.", {"7th", "st"}},
        {"'", {}},
        {"--", {}},
        {"José_García", {"jose", "garcia"}},
        {"Ⅻ ½ ٣", {"ⅻ", "½", "٣"}},  // Nl, No and Nd are word characters
    };
    for (const auto& c : cases) EXPECT_EQ(text::tokens(c.in), c.out) << c.in;
}

TEST(UnicodeTrim, BothEndsAndMalformedTails) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"  a b  ", "a b"},
        {"\u3000é\u00A0", "é"},
        {"x\u2003\u2003", "x"},
        {"\xe2\x80", "\xe2\x80"},   // a cut-off character is kept
        {"a\x80 ", "a\x80"},
        {" \u00A0\t", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(unicode::trim(c.in), c.out) << c.in;
    EXPECT_TRUE(unicode::is_blank("\u2028 \u00A0"));
    EXPECT_FALSE(unicode::is_blank(" \u200B "));
}
