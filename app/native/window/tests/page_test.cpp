/*
 * Checks the page and identity data built into the program: the table of compressed files, the
 * lookup by path, the unpacking, the content policy and the window icon. The tests read the real
 * embedded data, so a changed set of page files can fail them without any change in the code.
 */
#include <gtest/gtest.h>

#include <regex>

#include "identity.hpp"
#include "page.hpp"

namespace crewlark::page {
namespace {

TEST(EmbeddedPage, EveryFileUnpacksAndTheHtmlNamesTheOthers) {
    ASSERT_EQ(kAssetCount, 3u);
    const auto html = unpack(lookup("/index.html"));
    ASSERT_TRUE(html);
    for (std::size_t i = 0; i < kAssetCount; ++i) {
        const auto bytes = unpack(kAssets[i]);
        ASSERT_TRUE(bytes) << kAssets[i].path;
        EXPECT_EQ(bytes->size(), kAssets[i].size);
        EXPECT_LT(kAssets[i].compressed_size, kAssets[i].size);
        if (kAssets[i].path == "/index.html") continue;
        // Content-named: "/assets/{stem}-{eight letters or digits}.{css|js}", referred to by the page.
        EXPECT_TRUE(std::regex_match(std::string(kAssets[i].path), std::regex(R"(/assets/[^/]+-[A-Za-z0-9]{8}\.(css|js))")))
            << kAssets[i].path;
        // The quotes are part of the search, so a longer path that merely contains this one does
        // not count.
        EXPECT_NE(html->find("\"" + std::string(kAssets[i].path) + "\""), std::string::npos) << kAssets[i].path;
    }
}

// An unknown path gets the page instead of an error, even when it ends in ".js".
TEST(EmbeddedPage, AnyOtherPathServesThePage) {
    EXPECT_EQ(lookup("/").path, "/index.html");
    EXPECT_EQ(lookup("/no/such/file.js").path, "/index.html");
    EXPECT_EQ(lookup("/index.html?reload=1#top").path, "/index.html");
    EXPECT_EQ(lookup("/index.html").content_type, "text/html");
}

TEST(EmbeddedPage, DamagedBytesDoNotUnpack) {
    Asset damaged = lookup("/index.html");
    damaged.compressed_size /= 2;
    EXPECT_FALSE(unpack(damaged));
    // Starts again from an intact copy, so only the size is wrong: the bytes unpack to one fewer
    // than stated, and that alone is refused.
    damaged = lookup("/index.html");
    damaged.size += 1;
    EXPECT_FALSE(unpack(damaged));
}

TEST(EmbeddedPage, PolicyKeepsThePageToItsOwnFiles) {
    const std::string policy = content_security_policy();
    EXPECT_TRUE(policy.starts_with("default-src 'self'; connect-src 'none'; img-src 'self' data:; style-src 'self'; "));
    EXPECT_NE(policy.find("script-src 'self' '" + std::string(kScriptHash) + "'"), std::string::npos);
    // A SHA-256 hash has 32 bytes, which base64 writes as 43 characters and one "=".
    EXPECT_TRUE(std::regex_match(std::string(kScriptHash), std::regex(R"(sha256-[A-Za-z0-9+/]{43}=)")));
    EXPECT_EQ(policy.find("unsafe"), std::string::npos);
}

TEST(Identity, IconIsThirtyTwoSquareWithTransparentCorners) {
    const auto icon = identity::icon_rgba();
    // 32 x 32 pixels of 4 bytes make 4096. Alpha is the fourth byte of a pixel, so row 16, column
    // 16 has it at 528 * 4 + 3 = 2115.
    EXPECT_EQ(icon.size(), 4096u);
    EXPECT_EQ(icon[3], 0);                        // top-left corner outside the rounded tile
    EXPECT_EQ(icon[(16 * 32 + 16) * 4 + 3], 255);  // the middle is opaque
    EXPECT_EQ(identity::kVersion, "0.1.0");
    EXPECT_TRUE(std::regex_match(std::string(identity::kIdentifier), std::regex(R"(com\.[a-z]+\.crewlark)")));
}

}  // namespace
}  // namespace crewlark::page
