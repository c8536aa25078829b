// A page call split into its name and its arguments' text, without decoding the arguments.

#include <gtest/gtest.h>

#include "call.hpp"

namespace crewlark::window {
namespace {

TEST(PageCall, SplitsTheNameAndKeepsTheArgumentsAsSent) {
    struct Case {
        std::string text;
        std::optional<Call> call;
    } cases[] = {
        {R"(["paste",{"text":"a,b\n"}])", Call{"paste", R"({"text":"a,b\n"})"}},
        {" [ \"about\" , {} ] \n", Call{"about", "{}"}},
        {R"(["a\"b\u0041",null])", Call{"a\"bA", "null"}},
        // Arguments the command refuses are still handed on as they are: the task says why.
        {R"(["set_table",[[[[[[[[]]]]]]]]])", Call{"set_table", "[[[[[[[[]]]]]]]]"}},
        {R"(["x",1,2])", Call{"x", "1,2"}},
        {"", std::nullopt},
        {"{}", std::nullopt},
        {R"([1,{}])", std::nullopt},
        {R"(["x"])", std::nullopt},
        {R"(["x",])", std::nullopt},
        {R"(["x",{})", std::nullopt},
        {R"(["x\",{}])", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = split_call(c.text);
        ASSERT_EQ(got.has_value(), c.call.has_value()) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->name, c.call->name) << c.text;
        EXPECT_EQ(got->args, c.call->args) << c.text;
    }
}

// A nesting deep enough to exhaust a recursive reader's stack is split in one pass over its text.
TEST(PageCall, DeepArgumentsAreSplitWithoutBeingRead) {
    const std::size_t depth = 1'000'000;
    const std::string args = std::string(depth, '[') + std::string(depth, ']');
    const auto got = split_call("[\"set_table\"," + args + "]");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->args.size(), args.size());
}

}  // namespace
}  // namespace crewlark::window
