#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "read/container/zip.hpp"
#include "support/zip_builder.hpp"

using namespace crewlark;
using crewlark::testing::make_zip;

TEST(ZipArchive, NamesInArchiveOrderAndMembersByExactName) {
    const std::string bytes = make_zip({{"b.txt", "bee"}, {"a/c.xml", "<c/>"}, {"caf\x82.txt", "cp437"}, {"empty", ""}});
    const auto archive = read::ZipArchive::open(bytes);
    ASSERT_TRUE(archive);
    // A name that is not UTF-8 is read as code page 437 (0x82 is é there).
    EXPECT_EQ(archive->names(), (std::vector<std::string>{"b.txt", "a/c.xml", "café.txt", "empty"}));
    EXPECT_EQ(read::zip_entry(*archive, "b.txt"), "bee");
    EXPECT_EQ(read::zip_entry(*archive, "a/c.xml"), "<c/>");
    EXPECT_EQ(read::zip_entry(*archive, "empty"), "");
    EXPECT_EQ(read::zip_entry(*archive, "B.txt"), std::nullopt);
    EXPECT_EQ(read::zip_entry(*archive, "c.xml"), std::nullopt);
    EXPECT_EQ(read::zip_entry(*archive, "missing"), std::nullopt);
}

TEST(ZipArchive, CrcMismatchGivesNothingButACutMemberReadsItsStart) {
    const std::string data(1000, 'x');
    const std::string bytes = make_zip({{"bad", data, true}, {"good", "0123456789abcdef"}});
    const auto archive = read::ZipArchive::open(bytes);
    ASSERT_TRUE(archive);
    EXPECT_EQ(read::zip_entry(*archive, "bad"), std::nullopt);
    // Cut at the limit: the rest is never read, so its check cannot fail.
    EXPECT_EQ(read::zip_entry(*archive, "bad", 10), std::string(10, 'x'));
    EXPECT_EQ(read::zip_entry(*archive, "good", 4), "0123");
    EXPECT_EQ(read::zip_entry(*archive, "good", 16), "0123456789abcdef");
    EXPECT_EQ(read::zip_entry(*archive, "good", 0), "");
}

TEST(ZipArchive, DamagedArchives) {
    const std::string bytes = make_zip({{"a.xml", std::string(500, 'a')}, {"b.xml", "bbb"}});
    EXPECT_FALSE(read::ZipArchive::open(std::string_view()));
    EXPECT_FALSE(read::ZipArchive::open(std::string_view("PK\x03\x04 not really")));
    // Cut anywhere before its end, the directory at the end is gone.
    for (std::size_t keep : {std::size_t{4}, bytes.size() / 2, bytes.size() - 10})
        EXPECT_FALSE(read::ZipArchive::open(std::string_view(bytes).substr(0, keep))) << keep;

    // Member data overwritten in place: the directory still opens, the member fails its check.
    std::string damaged = bytes;
    damaged[60] = 'Z';
    const auto archive = read::ZipArchive::open(damaged);
    ASSERT_TRUE(archive);
    EXPECT_EQ(read::zip_entry(*archive, "a.xml"), std::nullopt);
    EXPECT_EQ(read::zip_entry(*archive, "b.xml"), "bbb");

    // An archive without members opens and lists nothing.
    const std::string empty = make_zip({});
    const auto none = read::ZipArchive::open(empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->names().empty());
}

TEST(ZipArchive, DeflatedMembersAreCheckedAgainstTheirDirectoryEntry) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "<c r=\"A" + std::to_string(i) + "\"><v>" + std::to_string(i * 7) + "</v></c>";
    const auto size = static_cast<uint32_t>(text.size());
    const std::string bytes = make_zip({
        {"good", text, false, true},
        {"empty", "", false, true},
        {"bad crc", text, true, true},
        {"declared shorter", text, false, true, size - 1},
        {"declared longer", text, false, true, size + 1},
        {"declared far longer", text, false, true, size * 100},
    });
    const auto archive = read::ZipArchive::open(bytes);
    ASSERT_TRUE(archive);
    EXPECT_EQ(read::zip_entry(*archive, "good"), text);
    EXPECT_EQ(read::zip_entry(*archive, "empty"), "");
    EXPECT_EQ(read::zip_entry(*archive, "bad crc"), std::nullopt);
    // Cut at the limit, a member is read only as far as that.
    EXPECT_EQ(read::zip_entry(*archive, "good", 100), text.substr(0, 100));
    EXPECT_EQ(read::zip_entry(*archive, "bad crc", 100), text.substr(0, 100));
    // A member whose bytes do not end at its declared size gives the bytes it really holds.
    for (const char* name : {"declared shorter", "declared longer", "declared far longer"})
        EXPECT_EQ(read::zip_entry(*archive, name), text) << name;
}

TEST(ZipArchive, RelationshipTargetsResolveToMemberNames) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"xl/", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"xl/worksheets/", "../media/a.bin", "xl/media/a.bin"},
        {"xl/", "/xl/workbook.xml", "xl/workbook.xml"},
        {"xl/", "./styles.xml", "xl/styles.xml"},
        {"", "xl//a.xml", "xl/a.xml"},
        {"xl/", "../../../a.xml", "a.xml"},
    };
    for (const auto& [folder, target, name] : cases)
        EXPECT_EQ(read::resolve_part_name(folder, target), name) << folder << " + " << target;
}
