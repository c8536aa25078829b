/*
 * Builds compound files in memory, reads them back through CompoundFile, then overwrites single
 * header, directory or table fields to see how much is still readable. The tests hold the reader
 * to one rule: a stream comes back whole or not at all. Damage to the directory or the main
 * allocation table's location stops the container from opening, while damage to one stream's chain
 * costs that stream alone. Each damaged image starts as a fresh copy of a good one, so the cases
 * do not affect each other.
 */
#include <gtest/gtest.h>

#include "support/binary_builders.hpp"
#include "read/container/cfb.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using read::CompoundFile;

namespace {

// Different seeds give different bytes at the same position, so a stream returned under the wrong
// name fails the comparison. The sum is cut to a char, so values wrap and include zero and high
// bytes.
std::string pattern(std::size_t n, char seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i * 7);
    return s;
}

}  // namespace

TEST(CompoundFile, ReadsSmallAndLargeStreamsBelowTheRoot) {
    const std::string small = pattern(1000, 'a');  // mini stream
    const std::string large = pattern(9000, 'b');  // regular sectors
    // The \x05 escape ends before the S because S is not a hex digit; a name starting with A to F
    // would be swallowed into the escape.
    const auto img = build_cfb({{"Workbook", large}, {"\x05SummaryInformation", small}, {"Empty", ""}});
    auto cf = CompoundFile::open(img.bytes);
    ASSERT_TRUE(cf);
    EXPECT_EQ(cf->root_streams(), (std::vector<std::string>{"Workbook", "\x05SummaryInformation", "Empty"}));
    EXPECT_EQ(cf->stream("Workbook"), large);
    EXPECT_EQ(cf->stream("WORKBOOK"), large);  // names compare without case
    EXPECT_EQ(cf->stream("\x05summaryinformation"), small);
    // An empty stream that exists gives an empty string, which differs from the empty optional for
    // a name that is absent.
    EXPECT_EQ(cf->stream("Empty"), std::string());
    EXPECT_FALSE(cf->stream("Book"));
}

TEST(CompoundFile, RefusesWhatIsNotACompoundFile) {
    EXPECT_FALSE(CompoundFile::open(""));
    EXPECT_FALSE(CompoundFile::open(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)));  // header cut short
    auto img = build_cfb({{"Workbook", pattern(5000, 'c')}});
    std::string bad_order = img.bytes;
    bad_order[28] = 0;  // byte-order mark
    EXPECT_FALSE(CompoundFile::open(bad_order));
    std::string bad_shift = img.bytes;
    // The field is a power of two: 20 means 1 << 20 bytes, where the 512-byte sectors used here
    // need 9.
    bad_shift[30] = 20;  // 1 MiB sectors
    EXPECT_FALSE(CompoundFile::open(bad_shift));
}

TEST(CompoundFile, DamagedChainsAndSizesGiveNothing) {
    const std::string large = pattern(6000, 'd');  // 12 sectors, from sector 0
    const std::string small = pattern(300, 'e');   // 5 mini sectors
    const auto img = build_cfb({{"Workbook", large}, {"Small", small}});
    // The cases below edit table entries 3, 4 and 5 by number, which hits Workbook's chain only if
    // it starts at sector 0.
    ASSERT_EQ(img.starts[0], 0u);

    struct Case {
        const char* what;
        std::size_t at;
        uint32_t value;
        bool opens;  // whether the container itself still opens
    };
    // Sector n starts at (n + 1) * 512, since the header fills the first 512 bytes. Directory
    // entries take 128 bytes each: the root comes first, then Workbook at dir_entry + 128. Within
    // an entry, 72 is a sibling link, 76 the child link, 116 the start sector and 120 the size.
    const std::size_t dir_entry = 512 + static_cast<std::size_t>(img.directory_sector) * 512;
    // Ending the chain at sector 4 leaves sectors 0 to 4, or 2560 of the 6000 bytes, and the
    // reader must return nothing instead of that shorter part.
    const Case cases[] = {
        {"chain loops back to its start", fat_entry_offset(img, 5), 0, true},
        {"chain points at itself", fat_entry_offset(img, 3), 3, true},
        {"chain ends early", fat_entry_offset(img, 4), kEnd, true},
        {"chain runs to a free sector", fat_entry_offset(img, 4), kFree, true},
        {"chain leaves the file", fat_entry_offset(img, 4), 0x00FFFFFF, true},
        {"declared size beyond the file", dir_entry + 128 + 120, 0xFFFFFFF0, true},
        {"stream starts beyond the table", dir_entry + 128 + 116, 0x7FFFFFFF, true},
        {"directory chain loops", fat_entry_offset(img, img.directory_sector), img.directory_sector, false},
        {"huge allocation-table count", 44, 0x7FFFFFFF, false},
        {"allocation table outside the file", 76, 0x00FFFFFF, false},
        {"directory outside the file", 48, 0x00FFFFFF, false},
        {"sibling link loops to the root's child", dir_entry + 128 + 72, 1, false},
        {"child link outside the directory", dir_entry + 76, 4000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = img.bytes;
        set32(bytes, c.at, c.value);
        auto cf = CompoundFile::open(bytes);
        ASSERT_EQ(static_cast<bool>(cf), c.opens);
        if (cf) {
            EXPECT_FALSE(cf->stream("Workbook"));
            EXPECT_EQ(cf->stream("Small"), small);  // the mini stream does not share the damage
        }
    }
}

// The 5000-byte stream is above the format's 4096-byte cutoff and never needs the mini table; the
// 200-byte one is found only through it.
TEST(CompoundFile, DamagedMiniTableLosesOnlySmallStreams) {
    const std::string large = pattern(5000, 'f');
    const std::string small = pattern(200, 'g');
    auto img = build_cfb({{"Workbook", large}, {"Small", small}});
    std::string bytes = img.bytes;
    set32(bytes, 60, 0x00FFFFFF);  // first mini-table sector outside the file
    auto cf = CompoundFile::open(bytes);
    ASSERT_TRUE(cf);
    EXPECT_EQ(cf->stream("Workbook"), large);
    EXPECT_FALSE(cf->stream("Small"));
}

TEST(CompoundFile, TruncatedFileNeverReadsPastItsEnd) {
    const std::string large = pattern(20000, 'h');
    const auto img = build_cfb({{"Workbook", large}, {"Small", pattern(100, 'i')}});
    // The step of 211 shares no factor with 512, so cuts fall at varying positions inside sectors
    // and not just on their borders. Failing to open is an accepted outcome for a cut.
    for (std::size_t cut = 0; cut < img.bytes.size(); cut += 211) {
        auto cf = CompoundFile::open(std::string_view(img.bytes).substr(0, cut));
        if (!cf) continue;
        auto s = cf->stream("Workbook");
        if (s) {
            EXPECT_EQ(*s, large);  // whatever comes back is whole
        }
    }
}
