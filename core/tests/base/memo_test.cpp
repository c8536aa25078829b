#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/memo.hpp"

using crewlark::IdMemo;
using crewlark::TextMemo;

TEST(TextMemo, MakesEachTextOnceAndKeepsValuesInPlaceAsItGrows) {
    TextMemo<std::string> memo;
    std::vector<std::string> asked;
    const auto upper = [&](std::string_view t) {
        asked.emplace_back(t);
        std::string out(t);
        for (char& ch : out) ch = static_cast<char>(ch - ('a' <= ch && ch <= 'z' ? 32 : 0));
        return out;
    };
    const std::string& oak = memo.get("oak st", upper);
    // Looked up through a view into a larger text: the key is the view's bytes, not the whole text.
    const std::string line = "oak st|elm";
    EXPECT_EQ(&memo.get(std::string_view(line).substr(0, 6), upper), &oak);
    for (int i = 0; i < 1000; ++i) memo.get("site " + std::to_string(i), upper);
    EXPECT_EQ(&memo.get("oak st", upper), &oak);
    EXPECT_EQ(oak, "OAK ST");
    EXPECT_EQ(memo.get("", upper), "");
    EXPECT_EQ(asked.size(), 1002u);
    EXPECT_EQ(memo.size(), 1002u);
}

TEST(TextMemo, RuleMayAskTheSameMemo) {
    TextMemo<std::size_t> memo;
    // The length of a text's first word plus that of the rest, each remembered on its own.
    std::function<std::size_t(std::string_view)> rule = [&](std::string_view t) -> std::size_t {
        const auto space = t.find(' ');
        if (space == std::string_view::npos) return t.size();
        return memo.get(t.substr(0, space), rule) + memo.get(t.substr(space + 1), rule);
    };
    EXPECT_EQ(memo.get("dana lee smith", rule), 12u);
    EXPECT_EQ(memo.get("lee smith", rule), 8u);  // worked out on the way
    EXPECT_EQ(memo.size(), 5u);
}

TEST(IdMemo, MakesEachIdOnceSizedOrGrowing) {
    std::vector<std::size_t> asked;
    const auto square = [&](std::size_t id) {
        asked.push_back(id);
        return id * id;
    };
    IdMemo<std::size_t> sized(4);
    const std::size_t& three = sized.get(3, square);
    EXPECT_EQ(sized.get(0, square), 0u);
    EXPECT_EQ(&sized.get(3, square), &three);  // sized up front: no reading moves
    EXPECT_EQ(asked, (std::vector<std::size_t>{3, 0}));

    IdMemo<std::size_t> growing;
    EXPECT_EQ(growing.get(9, square), 81u);
    EXPECT_EQ(growing.get(2, square), 4u);
    EXPECT_EQ(growing.get(9, square), 81u);
    EXPECT_EQ(growing.size(), 10u);
    EXPECT_EQ(asked, (std::vector<std::size_t>{3, 0, 9, 2}));
}

TEST(IdMemo, RuleMayGrowTheMemoItFills) {
    IdMemo<std::string> memo;
    // Each id's value names the next one's, made first: the memo grows under the rule.
    std::function<std::string(std::size_t)> rule = [&](std::size_t id) -> std::string {
        return id >= 40 ? std::string("end") : std::to_string(id) + ">" + memo.get(id + 1, rule).substr(0, 3);
    };
    EXPECT_EQ(memo.get(38, rule), "38>39>");
    EXPECT_EQ(memo.get(40, rule), "end");
    EXPECT_EQ(memo.size(), 41u);
}
