/*
 * Checks how the command line becomes settings. There are two readers: remove_scratch_folder
 * accepts one exact form of the whole line, and parse goes through the arguments from left to
 * right into an Options. Neither reports an error here, so a refused or unknown argument shows
 * only as a field left unset, false or zero.
 */
#include <gtest/gtest.h>

#include "options.hpp"

namespace crewlark::options {
namespace {

// Puts a program name first, as argv has it, so the arguments under test start at index 1.
std::vector<std::string> line(std::initializer_list<const char*> args) {
    std::vector<std::string> out{"crewlark"};
    out.insert(out.end(), args.begin(), args.end());
    return out;
}

TEST(Options, RemoveScratchOnlyAsTheWholeLine) {
    EXPECT_EQ(remove_scratch_folder(line({"--remove-scratch", "/tmp/x", "123"})), "/tmp/x");
    EXPECT_EQ(remove_scratch_folder(line({"--remove-scratch", "/tmp/x", "not a pid"})), "/tmp/x");
    EXPECT_EQ(remove_scratch_folder(line({"--remove-scratch", "/tmp/x"})), std::nullopt);
    EXPECT_EQ(remove_scratch_folder(line({"--remove-scratch", "/tmp/x", "1", "2"})), std::nullopt);
    // Also three arguments, as in the accepted form, so the count alone is not enough: the option
    // has to come first.
    EXPECT_EQ(remove_scratch_folder(line({"--self-test", "--remove-scratch", "/tmp/x"})), std::nullopt);
    // Outside that form the option is unknown and passed over.
    const Options options = parse(line({"--remove-scratch", "/tmp/x"}));
    EXPECT_FALSE(options.self_test);
    EXPECT_FALSE(options.install_model);
}

TEST(Options, ValuesAreTheNextArgumentWhateverItLooksLike) {
    // The value is taken without looking at it, so "--self-test" becomes the output name and is no
    // longer seen as a flag.
    Options o = parse(line({"--json-out", "--self-test"}));
    EXPECT_EQ(o.json_out, "--self-test");
    EXPECT_FALSE(o.self_test);

    o = parse(line({"--json-out", "a", "--json-out", "b"}));
    EXPECT_EQ(o.json_out, "b");
    // A trailing option without its value empties the setting.
    o = parse(line({"--json-out", "a", "--json-out"}));
    EXPECT_EQ(o.json_out, std::nullopt);

    o = parse(line({"--self-test", "--install-model", "x", "--self-test"}));
    EXPECT_TRUE(o.self_test);
    EXPECT_EQ(o.install_model, "x");
    EXPECT_EQ(parse(line({"--install-model"})).install_model, std::nullopt);
    EXPECT_EQ(parse(line({"--install-model", "a", "--install-model"})).install_model, std::nullopt);
}

// One leading "+" is allowed, then digits to the end; anything else counts as 0. The largest
// accepted value is 2^64 - 1. One more would wrap to exactly 0, which looks the same as a refusal,
// so 10^20 is tried too: wrapped, it would give 7766279631452241920.
TEST(Options, LingerSeconds) {
    const struct {
        std::vector<std::string> args;
        std::uint64_t seconds;
    } cases[] = {
        {line({"--linger", "7"}), 7},
        {line({"--linger", "+7"}), 7},
        {line({"--linger", "-7"}), 0},
        {line({"--linger", "x"}), 0},
        {line({"--linger", ""}), 0},
        {line({"--linger", "+"}), 0},
        {line({"--linger", "-"}), 0},
        {line({"--linger", "7s"}), 0},
        {line({"--linger", "18446744073709551615"}), 18446744073709551615ull},
        {line({"--linger", "18446744073709551616"}), 0},
        {line({"--linger", "100000000000000000000"}), 0},
        {line({"--linger", "5", "--linger"}), 0},
        {line({"--linger", "5", "--linger", "9"}), 9},
        {line({"--linger"}), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.args).linger_seconds, c.seconds) << c.args.back();
    }
}

TEST(Options, UnknownSpellingsArePassedOver) {
    // "--json-out=a" is neither split at the "=" nor read as "--json-out", which would have taken
    // "file.xlsx" as its value.
    const Options o = parse(line({"--SELF-TEST", "--self-test=1", "-s", "--json-out=a", "file.xlsx", "--linger=5"}));
    EXPECT_FALSE(o.self_test);
    EXPECT_EQ(o.json_out, std::nullopt);
    EXPECT_EQ(o.linger_seconds, 0u);
    EXPECT_EQ(o.install_model, std::nullopt);
}

}  // namespace
}  // namespace crewlark::options
