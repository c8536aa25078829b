#include <gtest/gtest.h>

#include <limits>

#include "read/numbers/numbers.hpp"
#include "support/numbers_builder.hpp"
#include "read/numbers/iwa.hpp"

using namespace crewlark;
using namespace crewlark::read_numbers;
namespace nb = numbers_builder;

TEST(NumbersFields, FirstFieldOfNumberAndWireType) {
    const std::string varint150 = nb::bytes_of({0x08, 0x96, 0x01});
    EXPECT_EQ(varint_field(varint150, 1), 150u);
    EXPECT_EQ(varint_field(varint150, 2), std::nullopt);

    const std::string nested = nb::bytes_of({0x0A, 0x02, 0x08, 0x07, 0x12, 0x00});
    EXPECT_EQ(refs(nested, 1), std::vector<uint64_t>{7});
    ASSERT_TRUE(bytes_field(nested, 2).has_value());  // present and empty, not missing
    EXPECT_EQ(*bytes_field(nested, 2), "");
    EXPECT_EQ(varint_field(nested, 1), std::nullopt);  // field 1 is length-delimited here

    // Same number, other wire types first: a fixed32 and a fixed64 are passed over.
    const std::string mixed = nb::key(3, 5) + "abcd" + nb::key(3, 1) + "12345678" + nb::vfield(3, 9) + nb::vfield(3, 10);
    EXPECT_EQ(varint_field(mixed, 3), 9u);
    // Field numbers are compared in 32 bits.
    EXPECT_EQ(varint_field(nb::vfield((uint64_t{1} << 32) + 4, 5), 4), 5u);
    // References without a field 1 contribute nothing; the others keep their order.
    const std::string list = nb::ref(2, 30) + nb::bfield(2, nb::vfield(2, 99)) + nb::ref(2, 10) + nb::ref(3, 77);
    EXPECT_EQ(refs(list, 2), (std::vector<uint64_t>{30, 10}));
}

TEST(NumbersFields, VarintsOfAtMostTenBytes) {
    const std::string max = nb::bytes_of({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    EXPECT_EQ(varint_field(max, 1), std::numeric_limits<uint64_t>::max());
    // The tenth byte's bits past the 64th are dropped.
    const std::string wide = nb::bytes_of({0x08, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x7E});
    EXPECT_EQ(varint_field(wide, 1), 0u);
    // Eleven bytes are malformed, and so is a varint cut off by the end.
    const std::string eleven = nb::bytes_of({0x08, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
    EXPECT_EQ(varint_field(eleven, 1), std::nullopt);
    EXPECT_EQ(varint_field(nb::bytes_of({0x08, 0x80}), 1), std::nullopt);
}

TEST(NumbersFields, MalformedFieldEndsTheScanKeepingWhatCameBefore) {
    const std::string after_group = nb::ref(1, 5) + nb::key(4, 3) + nb::ref(1, 6) + nb::vfield(2, 1);
    EXPECT_EQ(refs(after_group, 1), std::vector<uint64_t>{5});
    EXPECT_EQ(varint_field(after_group, 2), std::nullopt);

    for (int wire : {3, 4, 6, 7}) EXPECT_EQ(varint_field(nb::key(1, wire) + nb::vfield(2, 1), 2), std::nullopt) << wire;

    // A length or a fixed-size value that runs past the end.
    EXPECT_EQ(bytes_field(nb::vfield(1, 1) + nb::key(2, 2) + nb::varint(5) + "abc", 2), std::nullopt);
    EXPECT_EQ(varint_field(nb::vfield(1, 1) + nb::key(2, 1) + "1234567", 1), 1u);
    EXPECT_EQ(bytes_field(nb::key(2, 2) + nb::bytes_of({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), 2),
              std::nullopt);
}

TEST(NumbersChunks, DecompressAndJoinInOrder) {
    std::string stream;
    for (int i = 0; i < 3000; ++i) stream += "crew " + std::to_string(i % 17) + ";";
    // Small chunks split the stream anywhere, even inside a record.
    const auto joined = object_stream(nb::iwa(stream, 1000));
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(*joined, stream);
    EXPECT_EQ(object_stream(""), std::string());
    // A block of nothing but its length preamble decompresses to nothing.
    EXPECT_EQ(object_stream(nb::chunk(nb::bytes_of({0x00}))), std::string());
}

TEST(NumbersChunks, DamagedChunksAreRejected) {
    const std::string good = nb::iwa("payload bytes");
    std::string not_zero = good;
    not_zero[0] = 0x01;
    std::string corrupt_block = nb::chunk(nb::bytes_of({0x0A, 0x7F}));  // declares 10 bytes, holds a bad tag
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"first byte not 0", not_zero},
        {"length past the end", good.substr(0, good.size() - 1)},
        {"three trailing bytes", good + std::string(3, '\0')},
        {"empty block", good + nb::chunk("")},
        {"block the decoder rejects", good + corrupt_block},
        {"declared length too short", nb::chunk(nb::bytes_of({0x02, 0x0C, 'a', 'b', 'c', 'd'}))},
    };
    for (const auto& [what, member] : cases) EXPECT_EQ(object_stream(member), std::nullopt) << what;
}

TEST(NumbersChunks, DeclaredLengthIsBoundedBeforeAnythingIsSetAside) {
    // Seven bytes that declare 4 GiB.
    const std::string huge = nb::chunk(nb::bytes_of({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x61}));
    EXPECT_EQ(object_stream(huge), std::nullopt);
    // 200 MiB is within the member limit but far past what a 5-byte block can give.
    EXPECT_EQ(object_stream(nb::chunk(nb::varint(200u << 20) + "\x00\x61")), std::nullopt);

    // The densest block possible: one literal byte, then copies of 64 bytes at offset 1 (3 bytes each).
    const std::size_t copies = 5000;
    std::string dense = nb::varint(1 + 64 * copies);
    const std::size_t preamble = dense.size();
    dense += nb::bytes_of({0x00, 'a'});
    for (std::size_t i = 0; i < copies; ++i) dense += nb::bytes_of({(63 << 2) | 2, 0x01, 0x00});
    EXPECT_LE(1 + 64 * copies, snappy_bound(dense.size() - preamble));
    const auto out = object_stream(nb::chunk(dense));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, std::string(1 + 64 * copies, 'a'));

    // The joined stream of one member stays within the limit it is given.
    EXPECT_TRUE(object_stream(nb::iwa("0123456789"), 10).has_value());
    EXPECT_EQ(object_stream(nb::iwa("0123456789") + nb::iwa("x"), 10), std::nullopt);
}

TEST(NumbersRecords, FirstPayloadOfEachRecordByIdentifier) {
    // A record with two message entries: the second payload is skipped, the next record follows it.
    const std::string two_entries_header =
        nb::vfield(1, 5) + nb::bfield(2, nb::vfield(1, 6000) + nb::vfield(3, 3)) + nb::bfield(2, nb::vfield(1, 7) + nb::vfield(3, 4));
    const std::string stream = nb::record(9, 1, "old") + nb::varint(two_entries_header.size()) + two_entries_header + "abc" +
                               "wxyz" + nb::record(9, 2, "new") +
                               nb::varint(2) + nb::vfield(1, 11) +                       // no message entry
                               nb::varint(4) + nb::vfield(1, 12) + nb::bfield(2, "") +  // entry without type or length
                               nb::record(13, 70000, "t");
    ObjectMap objects;
    ASSERT_TRUE(add_objects(stream, objects));
    EXPECT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects.at(5).type, 6000u);
    EXPECT_EQ(objects.at(5).message, "abc");
    EXPECT_EQ(objects.at(9).type, 2u);
    EXPECT_EQ(objects.at(9).message, "new");
    EXPECT_FALSE(objects.contains(11));
    EXPECT_EQ(objects.at(12).type, 0u);
    EXPECT_EQ(objects.at(12).message, "");
    EXPECT_EQ(objects.at(13).type, 70000u);
}

TEST(NumbersRecords, DamagedStreamsAreRejected) {
    const std::string no_id_header = nb::bfield(2, nb::vfield(1, 1) + nb::vfield(3, 0));
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"header length past the end", nb::record(1, 1, "x").substr(0, 3)},
        {"header length varint cut off", nb::bytes_of({0x80})},
        {"header without identifier", nb::varint(no_id_header.size()) + no_id_header},
        {"payload past the end", nb::record(1, 1, "abcdef").substr(0, 10)},
    };
    for (const auto& [what, stream] : cases) {
        ObjectMap objects;
        EXPECT_FALSE(add_objects(stream, objects)) << what;
    }
}

TEST(NumbersRecords, AllMembersShareOneRoom) {
    const std::string a = nb::record(1, 1, "document"), b = nb::record(2, 2, "sheet");
    const auto package = crewlark::testing::make_zip({{"Index/A.iwa", nb::iwa(a)}, {"Index/B.iwa", nb::iwa(b)}});
    const auto archive = read::ZipArchive::open(package);
    ASSERT_TRUE(archive);
    const auto objects = load_objects(*archive, a.size() + b.size());
    ASSERT_TRUE(objects.has_value());
    EXPECT_EQ(objects->size(), 2u);
    EXPECT_EQ(load_objects(*archive, a.size() + b.size() - 1), std::nullopt);
}
